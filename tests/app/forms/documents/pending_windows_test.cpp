/*
 * Shows two windows that do nothing yet: exec gives Rejected at once, the results and the text
 * stay as they were, and each call is noted by name.
 */
#include "app/forms/documents/frmDownloadWizard.h"
#include "app/forms/documents/frmMainDocumentTableDialog.h"
#include "app/base/pending_calls.h"
#include "tests/support/widget_application.h"

#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(PendingDocumentWindows, ShowingThemReturnsAtOnceWithNothingDone) {
    testing_support::ensureWidgetApplication();
    // The notes are shared by the program, so leftovers would spoil the exact comparison of names
    // and their order at the end.
    shell::ClearPendingCalls();
    frmDownloadWizard wizard;
    EXPECT_EQ(wizard.exec(), QDialog::Rejected);
    EXPECT_TRUE(wizard.PRV_UpgradeEXEPath.isEmpty());
    EXPECT_EQ(wizard.PRV_UpgradeEXEType, 0);
    EXPECT_FALSE(wizard.isVisible());

    QTextEdit text;
    text.setPlainText("kept");
    frmMainDocumentTableDialog table;
    table.TextControl = &text;
    EXPECT_EQ(table.exec(), QDialog::Rejected);
    EXPECT_EQ(text.toPlainText(), "kept");
    EXPECT_EQ(shell::PendingCalls(),
              (std::vector<std::string>{"frmDownloadWizard.Show", "frmMainDocumentTableDialog.Show"}));
}

} // namespace
