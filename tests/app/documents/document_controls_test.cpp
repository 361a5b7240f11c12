/*
 * Makes one set of document controls on a bare window and compares each with what Qt's findChild
 * returns for its name, so a renamed or wrongly parented control fails. The states they start in,
 * such as view modes and the idle help timer, are checked along the way.
 */
#include "app/documents/document_controls.h"
#include "app/documents/wire_labels/label_sheet.h"
#include "tests/support/widget_application.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace documents;

TEST(DocumentControls, AreMadeUnderTheirNames) {
    testing_support::ensureWidgetApplication();
    QWidget window;
    // Declared after its parent, so it is destroyed first and leaves the window's child list; the
    // other order would delete it twice.
    QWidget pane(&window);
    const DocumentControls controls(&window, &pane);
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(window.findChild<QTextEdit*>(QString("txMainDocument(%1)").arg(kind)), controls.txMainDocument[kind]);
        EXPECT_EQ(controls.txMainDocument[kind]->ViewMode(), 0);
        EXPECT_EQ(dynamic_cast<LabelSheet*>(controls.txMainDocument[kind]) != nullptr, kind == 1)
            << "only the Wire Labels document is a label sheet";
    }
    EXPECT_EQ(window.findChild<QLabel*>("lblDocumentName"), controls.lblDocumentName);
    EXPECT_EQ(window.findChild<QWidget*>("TXRuler1(0)"), controls.TXRuler1[0]);
    EXPECT_EQ(window.findChild<QWidget*>("TXRuler1(1)"), controls.TXRuler1[1]);
    EXPECT_EQ(window.findChild<QWidget*>("TXButtonBar1"), controls.TXButtonBar1);
    EXPECT_EQ(window.findChild<QWidget*>("TXStatusBar1"), controls.TXStatusBar1);
    // The search starts at picActiveHelp, so this also proves that the text lies inside it.
    EXPECT_EQ(controls.picActiveHelp->findChild<QTextEdit*>("txActiveHelp"), controls.txActiveHelp);
    EXPECT_TRUE(controls.txActiveHelp->isReadOnly());
    EXPECT_EQ(controls.txActiveHelp->ViewMode(), 3);
    EXPECT_EQ(controls.picActiveHelp->findChild<QLabel*>("lblDebugActiveHelpInfo"), controls.lblDebugActiveHelpInfo);
    ASSERT_EQ(controls.picActiveHelp->findChild<QTimer*>("timerActiveHelp"), controls.timerActiveHelp);
    EXPECT_EQ(controls.timerActiveHelp->interval(), 250);
    EXPECT_TRUE(controls.timerActiveHelp->isSingleShot());
    EXPECT_FALSE(controls.timerActiveHelp->isActive());
    EXPECT_EQ(controls.picActiveHelp->findChild<QObject*>("winhookActiveHelp"), controls.winhookActiveHelp);
    EXPECT_FALSE(controls.winhookActiveHelp->IsEnabled()) << "the hook waits for the second pane to show the help";
    // Ends the test on any other size, because element 0 is read next.
    ASSERT_EQ(controls.ucAnimatedBorderSimulationActionLink.size(), 1u);
    EXPECT_EQ(pane.findChild<ucAnimatedBorder*>("ucAnimatedBorderSimulationActionLink(0)"),
              controls.ucAnimatedBorderSimulationActionLink[0]);
    // The test never shows the window, so isVisible would be false even for a control not hidden;
    // isVisibleTo tells whether it would appear with the window.
    EXPECT_FALSE(controls.ucAnimatedBorderSimulationActionLink[0]->isVisibleTo(&window)) << "the template stays hidden";
}

} // namespace
