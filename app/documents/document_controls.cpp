// The document and help controls, made and named; the set registers itself
// in the program state so that the bars can be tied to a document.

#include "app/documents/document_controls.h"

#include "app/base/program_state.h"
#include "app/documents/help/active_help.h"
#include "app/documents/text_control/control_page_view.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_sheet.h"

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace documents {
namespace {

// Builds the set of document and help controls, names each one and publishes the set through the
// program state, where SetDocumentsRulerUnit finds it again. The order in the constructor matters:
// the help pane comes before its timer and the timer before the hook, since each is handed the
// earlier one. Registration comes last, so the published pointer leads to a set whose members are
// filled. The destructor only withdraws that pointer and deletes no control itself.
constexpr int kActiveHelpDelay = 250;

template <class Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

DocumentControls::DocumentControls(QWidget* parent, QWidget* pane) {
    // Kind 1 becomes a LabelSheet and gets no page renderer; kinds 0, 2 and 3 are plain text
    // controls that do.
    for (size_t kind = 0; kind < txMainDocument.size(); ++kind) {
        const bool sheet = kind == static_cast<size_t>(kWireLabelSheet);
        DocumentTextControl* control = sheet ? new LabelSheet(parent) : new DocumentTextControl(parent);
        txMainDocument[kind] = named(control, QString("txMainDocument(%1)").arg(kind));
        control->setDocumentKind(static_cast<int32_t>(kind));
        control->SetRulerUnit(shell::Program().Settings.rulerUnit);
        if (!sheet) UsePageRenderer(*control);
    }
    TXRuler1[0] = named(new DocumentRuler(Qt::Horizontal, parent), "TXRuler1(0)");
    TXRuler1[1] = named(new DocumentRuler(Qt::Vertical, parent), "TXRuler1(1)");
    TXButtonBar1 = named(new DocumentButtonBar(parent), "TXButtonBar1");
    TXStatusBar1 = named(new DocumentStatusBar(parent), "TXStatusBar1");
    auto* helpPane = named(new ActiveHelpPane(parent), "picActiveHelp");
    picActiveHelp = helpPane;
    txActiveHelp = helpPane->textControl();
    lblDebugActiveHelpInfo = helpPane->debugLabel();
    timerActiveHelp = named(new QTimer(picActiveHelp), "timerActiveHelp");
    timerActiveHelp->setInterval(kActiveHelpDelay);
    // Each start gives one timeout; starting the timer again while it runs begins the 250 ms
    // afresh.
    timerActiveHelp->setSingleShot(true);
    QObject::connect(timerActiveHelp, &QTimer::timeout, [] { UpdateActiveHelpFromCursor(); });
    winhookActiveHelp = named(new ActiveHelpHook(*timerActiveHelp, picActiveHelp), "winhookActiveHelp");
    ucAnimatedBorderSimulationActionLink.push_back(
        named(new ucAnimatedBorder(pane), "ucAnimatedBorderSimulationActionLink(0)"));
    ucAnimatedBorderSimulationActionLink[0]->hide();
    lblDocumentName = named(new QLabel(parent), "lblDocumentName");
    shell::Program().windows.MainDocuments = this;
}

DocumentControls::~DocumentControls() {
    // The comparison keeps a set that goes away after a newer one registered from clearing the
    // newer one's pointer.
    if (shell::Program().windows.MainDocuments == this) shell::Program().windows.MainDocuments = nullptr;
}

void SetDocumentsRulerUnit(int32_t unit) {
    DocumentControls* controls = shell::Program().windows.MainDocuments;
    // Without a registered set nothing is changed; a set made later takes its unit from
    // Settings.rulerUnit.
    if (controls == nullptr) return;
    for (DocumentTextControl* control : controls->txMainDocument) control->SetRulerUnit(unit);
    for (DocumentRuler* ruler : controls->TXRuler1) ruler->update();
}

} // namespace documents
