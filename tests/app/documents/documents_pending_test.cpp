/*
 * Pins down the parts of the document feature that only note their call so far. Each service is
 * called once, and its answer must say that nothing was done; the log of pending calls must then
 * hold their names in the same order. The second test builds the set of document controls on a
 * plain window and finds them again by object name, which other code can rely on for lookups.
 */
#include "app/documents/document_controls.h"
#include "app/documents/documents_pending.h"
#include "app/base/pending_calls.h"
#include "tests/support/widget_application.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace documents;

TEST(PendingDocumentServices, EachNotesItsCallAndAnswersThatNothingWasDone) {
    // The log is shared by the whole program, so calls noted by earlier tests have to go before
    // the full list is compared.
    shell::ClearPendingCalls();
    LabelDocument labels{};
    // A recognisable width is put in so that the check after the call can tell that the document
    // passed in was left untouched.
    labels.pageWidth = 12240;
    LabelDocumentFontInfo font{};
    EXPECT_EQ(BuildWireLabelDocument(labels, font, 1, 1, true), 0);
    EXPECT_EQ(labels.pageWidth, 12240);
    const LabelDocument blank = DefaultLabelTemplate();
    // The name is an array of fixed length filled with spaces, so its size is passed along instead
    // of relying on a terminating zero.
    EXPECT_EQ(std::string(blank.name, sizeof blank.name), std::string(48, ' '));
    DocumentImageProperties(0);
    // Lookups answer -1 for "none" here and for the layer button below, while the support address
    // comes back as the fallback that was handed in.
    EXPECT_EQ(DocumentIndexFromHwnd(5, -1), -1);
    EditDocumentHyperlink(0);
    EditDocumentActionLink(0);
    ExportDocument(3);
    // The two toolbar handlers are noted under the form and control they belong to, not under
    // their function names.
    ribDocumentToolbar_Click(1, 0);
    ribLabelToolbar_Click(0, 0);
    EXPECT_EQ(GetLayerButtonIndex(7), -1);
    InsertDocumentActionLink(0, "", "");
    InsertDocumentHyperlink(0);
    InsertFileIntoDocument(0);
    InsertImageIntoDocument(0);
    EXPECT_EQ(LookupSupportEmail("KEY", "support@example.org"), "support@example.org");
    PickDocumentColour(0, 1);
    ResetWireLabelsDocument();
    SelectDocumentTable(nullptr);
    SelectDocumentTableRow(nullptr);
    SelectDocumentTableCell(nullptr);
    ShowActiveHelpTopic(-1);
    ShowDocumentColours(0);
    ShowDocumentPrintPreview(0);
    ShowLabelTemplateName("Generic Labels");
    UpdateActiveHelpFromCursor();
    EXPECT_EQ(ValidateLabelPage(0, labels, false), 0);
    // Comparing the entire list in order also catches a service that notes itself twice or under
    // another's name.
    EXPECT_EQ(shell::PendingCalls(),
              (std::vector<std::string>{
                  "BuildWireLabelDocument", "DefaultLabelTemplate", "DocumentImageProperties", "DocumentIndexFromHwnd",
                  "EditDocumentHyperlink", "EditDocumentActionLink", "ExportDocument",
                  "frmMain.ribDocumentToolbar.Click", "frmMain.ribLabelToolbar.Click", "GetLayerButtonIndex",
                  "InsertDocumentActionLink", "InsertDocumentHyperlink", "InsertFileIntoDocument",
                  "InsertImageIntoDocument", "LookupSupportEmail", "PickDocumentColour", "ResetWireLabelsDocument",
                  "SelectDocumentTable", "SelectDocumentTableRow", "SelectDocumentTableCell", "ShowActiveHelpTopic",
                  "ShowDocumentColours", "ShowDocumentPrintPreview", "ShowLabelTemplateName",
                  "UpdateActiveHelpFromCursor", "ValidateLabelPage"}));
}

TEST(PendingDocumentControls, ArePlainWidgetsUnderTheirNames) {
    testing_support::ensureWidgetApplication();
    QWidget window;
    const DocumentControls controls(&window);
    for (int kind = 0; kind < 4; ++kind) {
        // The index is part of the object name, as in "txMainDocument(2)", and has to match the
        // place in the array.
        EXPECT_EQ(window.findChild<QTextEdit*>(QString("txMainDocument(%1)").arg(kind)), controls.txMainDocument[kind]);
        EXPECT_EQ(controls.txMainDocument[kind]->ViewMode, 0);
    }
    EXPECT_EQ(window.findChild<QWidget*>("TXRuler1(0)"), controls.TXRuler1[0]);
    EXPECT_EQ(window.findChild<QWidget*>("TXRuler1(1)"), controls.TXRuler1[1]);
    EXPECT_EQ(window.findChild<QWidget*>("TXButtonBar1"), controls.TXButtonBar1);
    EXPECT_EQ(window.findChild<QWidget*>("TXStatusBar1"), controls.TXStatusBar1);
    EXPECT_EQ(controls.picActiveHelp->findChild<QTextEdit*>("txActiveHelp"), controls.txActiveHelp);
    // The test stops here if the timer is not found, as the lines below read through the pointer.
    ASSERT_EQ(controls.picActiveHelp->findChild<QTimer*>("timerActiveHelp"), controls.timerActiveHelp);
    EXPECT_EQ(controls.timerActiveHelp->interval(), 250);
    EXPECT_TRUE(controls.timerActiveHelp->isSingleShot());
    // The timer is set to fire once after 250 milliseconds but must not run yet: building the
    // controls does not start it.
    EXPECT_FALSE(controls.timerActiveHelp->isActive());
    EXPECT_EQ(controls.picActiveHelp->findChild<QObject*>("winhookActiveHelp"), controls.winhookActiveHelp);
    EXPECT_EQ(controls.ucAnimatedBorderSimulationActionLink.size(), 1u);
}

} // namespace
