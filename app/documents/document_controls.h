// Pending: the controls of the documents and help that the shell places and
// shows. Until the documents, help and downloads subsystem is built they are
// plain widgets under their names: they show no document, no ruler or bar of
// their own, and no help topic, and the help timer and hook are not started.
#pragma once

#include "app/base/ucAnimatedBorder.h"
#include "app/documents/document_text_control.h"

#include <QTextEdit>
#include <array>
#include <cstdint>
#include <vector>

class QTimer;
class QWidget;

namespace documents {

// Children of the parent window: the four document text controls
// txMainDocument(0..3) (main document, wire-label sheet, workbook, notes),
// the rulers TXRuler1(0..1), the button bar TXButtonBar1 and the status bar
// TXStatusBar1; the Active Help pane picActiveHelp with its text control
// txActiveHelp, its 250 ms timer timerActiveHelp and its cursor hook
// winhookActiveHelp; and over the pane the borders of the simulation action
// links: ucAnimatedBorderSimulationActionLink(0), the hidden template, and
// those of the shown links (1..n), of which there are none yet.
struct DocumentControls {
    DocumentControls(QWidget* parent, QWidget* pane);

    std::array<DocumentTextControl*, 4> txMainDocument{};
    std::array<QWidget*, 2> TXRuler1{};
    QWidget* TXButtonBar1 = nullptr;
    QWidget* TXStatusBar1 = nullptr;
    QWidget* picActiveHelp = nullptr;
    QTextEdit* txActiveHelp = nullptr;
    QTimer* timerActiveHelp = nullptr;
    QObject* winhookActiveHelp = nullptr;
    std::vector<ucAnimatedBorder*> ucAnimatedBorderSimulationActionLink;
};

} // namespace documents
