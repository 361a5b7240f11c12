// The pending document and help controls, made and named.

#include "app/documents/document_controls.h"

#include "app/documents/control_page_view.h"

#include <QString>
#include <QTimer>
#include <QWidget>

namespace documents {
namespace {

constexpr int kActiveHelpDelay = 250;

template <class Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

DocumentControls::DocumentControls(QWidget* parent, QWidget* pane) {
    for (size_t kind = 0; kind < txMainDocument.size(); ++kind) {
        txMainDocument[kind] = named(new DocumentTextControl(parent), QString("txMainDocument(%1)").arg(kind));
        txMainDocument[kind]->setDocumentKind(static_cast<int32_t>(kind));
        UsePageRenderer(*txMainDocument[kind]);
    }
    for (size_t ruler = 0; ruler < TXRuler1.size(); ++ruler) {
        TXRuler1[ruler] = named(new QWidget(parent), QString("TXRuler1(%1)").arg(ruler));
    }
    TXButtonBar1 = named(new QWidget(parent), "TXButtonBar1");
    TXStatusBar1 = named(new QWidget(parent), "TXStatusBar1");
    picActiveHelp = named(new QWidget(parent), "picActiveHelp");
    txActiveHelp = named(new QTextEdit(picActiveHelp), "txActiveHelp");
    timerActiveHelp = named(new QTimer(picActiveHelp), "timerActiveHelp");
    timerActiveHelp->setInterval(kActiveHelpDelay);
    timerActiveHelp->setSingleShot(true);
    winhookActiveHelp = named(new QObject(picActiveHelp), "winhookActiveHelp");
    ucAnimatedBorderSimulationActionLink.push_back(
        named(new ucAnimatedBorder(pane), "ucAnimatedBorderSimulationActionLink(0)"));
    ucAnimatedBorderSimulationActionLink[0]->hide();
}

} // namespace documents
