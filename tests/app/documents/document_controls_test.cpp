#include "app/documents/document_controls.h"
#include "tests/support/widget_application.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace documents;

TEST(PendingDocumentControls, ArePlainWidgetsUnderTheirNames) {
    testing_support::ensureWidgetApplication();
    QWidget window;
    const DocumentControls controls(&window);
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(window.findChild<QTextEdit*>(QString("txMainDocument(%1)").arg(kind)), controls.txMainDocument[kind]);
        EXPECT_EQ(controls.txMainDocument[kind]->ViewMode(), 0);
    }
    EXPECT_EQ(window.findChild<QWidget*>("TXRuler1(0)"), controls.TXRuler1[0]);
    EXPECT_EQ(window.findChild<QWidget*>("TXRuler1(1)"), controls.TXRuler1[1]);
    EXPECT_EQ(window.findChild<QWidget*>("TXButtonBar1"), controls.TXButtonBar1);
    EXPECT_EQ(window.findChild<QWidget*>("TXStatusBar1"), controls.TXStatusBar1);
    EXPECT_EQ(controls.picActiveHelp->findChild<QTextEdit*>("txActiveHelp"), controls.txActiveHelp);
    ASSERT_EQ(controls.picActiveHelp->findChild<QTimer*>("timerActiveHelp"), controls.timerActiveHelp);
    EXPECT_EQ(controls.timerActiveHelp->interval(), 250);
    EXPECT_TRUE(controls.timerActiveHelp->isSingleShot());
    EXPECT_FALSE(controls.timerActiveHelp->isActive());
    EXPECT_EQ(controls.picActiveHelp->findChild<QObject*>("winhookActiveHelp"), controls.winhookActiveHelp);
    EXPECT_EQ(controls.ucAnimatedBorderSimulationActionLink.size(), 1u);
}

} // namespace
