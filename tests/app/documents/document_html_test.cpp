/*
 * Saves a text control to a file in its own format, loads it into another control, and checks the
 * status numbers for files and arguments that cannot be used. Save and Load return a status whose
 * number is 0 on success, and a failed Load leaves the control's text alone.
 */
#include "app/documents/document_html.h"

#include "app/documents/document_text_control.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

using documents::DocumentTextControl;

TEST(DocumentHtml, ADocumentSavedInItsOwnFormatLoadsBackAsItWas) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("main.tmp"));
    DocumentTextControl written;
    written.setHtml("<h2>Start-up</h2><p>Press <b>Start</b> &amp; wait for <i>M1</i> – 5 s.</p>");
    written.textCursor().insertTable(2, 2);
    ASSERT_EQ(written.Save(path, 0, DocumentTextControl::kOwnFormat).number, 0);

    DocumentTextControl read;
    // Old text in the reader shows that Load replaces the content instead of adding to it.
    read.setPlainText("the previous diagram's text");
    ASSERT_EQ(read.Load(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    // Qt writes a table's default spacing out once it has read it; the rest is as it was.
    EXPECT_EQ(read.toPlainText(), written.toPlainText());
    // Plain text would hide lost formatting, so the bold and italic runs are looked up as Qt
    // writes them.
    EXPECT_TRUE(read.toHtml().contains("<span style=\" font-weight:700;\">Start</span>"));
    EXPECT_TRUE(read.toHtml().contains("<span style=\" font-style:italic;\">M1</span>"));
    // Qt keeps a table as a child frame of the root frame; the cast tells it from an ordinary
    // frame.
    ASSERT_EQ(read.document()->rootFrame()->childFrames().size(), 1);
    EXPECT_NE(qobject_cast<QTextTable*>(read.document()->rootFrame()->childFrames()[0]), nullptr);
}

TEST(DocumentHtml, AFileThatCannotBeUsedChangesNothingAndSaysWhy) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("notes.tmp"));
    DocumentTextControl control;
    control.setPlainText("kept");

    const documents::DocumentFileStatus missing = control.Load(path, 0, DocumentTextControl::kOwnFormat);
    EXPECT_EQ(missing.number, 53);
    EXPECT_EQ(missing.description, "File not found");
    EXPECT_EQ(control.toPlainText(), "kept");

    const struct {
        const char* name;
        int32_t offset, format;
    } refused[] = {{"another format", 0, 1}, {"an offset", 10, DocumentTextControl::kOwnFormat}};
    // The refused Save creates no file, so Load answering 5 instead of 53 shows that the arguments
    // are checked before the file is looked for.
    for (const auto& r : refused) {
        EXPECT_EQ(control.Save(path, r.offset, r.format).number, 5) << r.name;
        EXPECT_FALSE(QFile::exists(path)) << r.name;
        EXPECT_EQ(control.Load(path, r.offset, r.format).number, 5) << r.name;
    }
    // The folder "gone" does not exist, and Save reports that instead of creating it.
    EXPECT_EQ(control.Save(QString::fromStdString(folder.file("gone/notes.tmp")), 0, 3).number, 76);
}

} // namespace
