// Pending: the controls of the documents and help that the shell places and
// shows. Until the documents, help and downloads subsystem is built they are
// plain widgets under their names: they show no document, no ruler or bar of
// their own, and no help topic, and the help timer and hook are not started.
#pragma once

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
// winhookActiveHelp; and the borders of the shown simulation action links,
// ucAnimatedBorderSimulationActionLink(1..n), of which there are none yet.
struct DocumentControls {
    explicit DocumentControls(QWidget* parent);

    std::array<DocumentTextControl*, 4> txMainDocument{};
    std::array<QWidget*, 2> TXRuler1{};
    QWidget* TXButtonBar1 = nullptr;
    QWidget* TXStatusBar1 = nullptr;
    QWidget* picActiveHelp = nullptr;
    QTextEdit* txActiveHelp = nullptr;
    QTimer* timerActiveHelp = nullptr;
    QObject* winhookActiveHelp = nullptr;
    // Element 0 is not a border.
    std::vector<QWidget*> ucAnimatedBorderSimulationActionLink{nullptr};
};

} // namespace documents
