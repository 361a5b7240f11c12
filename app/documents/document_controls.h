// The controls of the documents and help that the shell places and shows:
// the document text controls with their rulers and bars, and the help pane,
// made and named.
#pragma once

#include "app/base/ucAnimatedBorder.h"
#include "app/documents/help/active_help_pane.h"
#include "app/documents/bars/document_button_bar.h"
#include "app/documents/bars/document_ruler.h"
#include "app/documents/bars/document_status_bar.h"
#include "app/documents/text_control/document_text_control.h"

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QTimer;
class QWidget;

namespace documents {

// Children of the parent window: the four document text controls
// txMainDocument(0..3) (main document, wire-label sheet, workbook, notes),
// the rulers TXRuler1(0..1), the button bar TXButtonBar1 and the status bar
// TXStatusBar1; the Active Help pane picActiveHelp with its read-only text
// control txActiveHelp, its label lblDebugActiveHelpInfo, its 250 ms
// one-shot timer timerActiveHelp, whose timeout shows the topic under the
// cursor, and its cursor hook winhookActiveHelp (off until the second pane
// shows the help); and over the pane the borders of the simulation action
// links: ucAnimatedBorderSimulationActionLink(0), the hidden template, and
// those of the shown links (1..n), of which there are none yet. The set
// registers itself in the program state while it lives, so that
// ConnectDocumentBars reaches the bars.
struct DocumentControls {
    DocumentControls(QWidget* parent, QWidget* pane);
    ~DocumentControls();
    DocumentControls(const DocumentControls&) = delete;
    DocumentControls& operator=(const DocumentControls&) = delete;

    std::array<DocumentTextControl*, 4> txMainDocument{};
    std::array<DocumentRuler*, 2> TXRuler1{};
    DocumentButtonBar* TXButtonBar1 = nullptr;
    DocumentStatusBar* TXStatusBar1 = nullptr;
    QWidget* picActiveHelp = nullptr;
    DocumentTextControl* txActiveHelp = nullptr;
    QLabel* lblDebugActiveHelpInfo = nullptr;
    QTimer* timerActiveHelp = nullptr;
    ActiveHelpHook* winhookActiveHelp = nullptr;
    std::vector<ucAnimatedBorder*> ucAnimatedBorderSimulationActionLink;
    // The Wire Labels pane's caption, the label template's name.
    QLabel* lblDocumentName = nullptr;
};

// Gives the four document controls the ruler unit (2 inches, 0 centimetres),
// which their rulers and windows then measure in, and redraws the rulers.
void SetDocumentsRulerUnit(int32_t unit);

} // namespace documents
