// The Word and RTF exports write what the pane shows and add nothing to it:
// a cell merged down rows or across columns goes out merged, a regular heading regular, a
// paragraph mark's capitals on the mark alone and a shaded cell's text with
// no background of its own; each reads back as it was, and so does
// LibreOffice's save of each export, where LibreOffice is installed.

#include "app/documents/exchange/heading_styles.h"
#include "app/documents/tables/cell_shading.h"
#include "app/documents/text_control/document_text_control.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QBrush>
#include <QFont>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableCell>
#include <gtest/gtest.h>
#include <functional>
#include <iostream>
#include <string>

// Its own namespace: the file is compiled in one unit with others.
namespace exported_looks_test {
namespace {

using documents::DocumentTextControl;

QString fixture(const char* name) { return QStringLiteral(TRELLISANDE_DOCUMENT_FIXTURES "/") + name; }

struct Export {
    documents::DocumentFileFormat format;
    const char* file;
    const char* libreOfficeFilter;
};
constexpr Export kExports[] = {{documents::kWordXmlFormat, "exported.docx", "docx:MS Word 2007 XML"},
                               {documents::kRichTextFormat, "exported.rtf", "rtf"}};

const QTextTable* tableOf(const QTextDocument& text, const QString& part) {
    return QTextCursor(text.find(part)).currentTable();
}

class ExportedLooks : public testing_support::TextControlTest {
protected:
    QString path(const QString& name) const { return QString::fromStdString(m_folder.path()) + "/" + name; }

    // The control's text through each export, read back into a control of
    // its own: the file as written, then, where LibreOffice is installed, as
    // LibreOffice saves it again in its format.
    void expectThroughEachExport(const std::function<void(const QTextDocument&)>& expect) {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        for (const Export& exported : kExports) {
            SCOPED_TRACE(exported.file);
            ASSERT_EQ(control->Save(path(exported.file), 0, exported.format).number, 0);
            expectReadBack(path(exported.file), exported.format, expect);
            if (soffice.isEmpty()) continue;
            QProcess libreOffice;
            libreOffice.start(soffice, {"--headless", "-env:UserInstallation=file://" + path("profile"),
                                        "--convert-to", exported.libreOfficeFilter, "--outdir", path("again"),
                                        path(exported.file)});
            ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
                << "LibreOffice did not finish";
            ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
            SCOPED_TRACE("saved again by LibreOffice");
            expectReadBack(path(QStringLiteral("again/") + exported.file), exported.format, expect);
        }
        if (soffice.isEmpty()) std::cout << "LibreOffice (soffice) is not installed: its saves are not read\n";
    }

    testing_support::TemporaryFolder m_folder;

private:
    static void expectReadBack(const QString& file, documents::DocumentFileFormat format,
                               const std::function<void(const QTextDocument&)>& expect) {
        DocumentTextControl read;
        ASSERT_EQ(read.Load(file, 0, format).number, 0);
        expect(*read.document());
    }
};

// A cell merged over two rows, written merged down them (RTF's \clvmgf and
// \clvmrg), spans them again, with its text and its neighbours'.
TEST_F(ExportedLooks, ACellMergedDownRowsGoesOutMerged) {
    QTextTable* table = QTextCursor(control->document()).insertTable(3, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText("tall");
    table->cellAt(1, 1).firstCursorPosition().insertText("beside");
    table->cellAt(2, 0).firstCursorPosition().insertText("below");
    table->mergeCells(0, 0, 2, 1);
    expectThroughEachExport([](const QTextDocument& text) {
        const QTextTable* back = tableOf(text, "tall");
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->rows(), 3);
        EXPECT_EQ(back->cellAt(0, 0).rowSpan(), 2);
        EXPECT_EQ(back->cellAt(text.find("beside").position()).row(), 1);
        EXPECT_EQ(back->cellAt(text.find("below").position()).row(), 2);
        EXPECT_EQ(back->cellAt(2, 0).rowSpan(), 1);
    });
}

// A cell merged across columns, and one merged across columns and down
// rows, written as one wide cell in their rows (Word's grid spans, RTF's
// cell edges), span their columns again, beside their neighbours.
TEST_F(ExportedLooks, ACellMergedAcrossColumnsGoesOutMerged) {
    QTextTable* table = QTextCursor(control->document()).insertTable(4, 3);
    table->cellAt(1, 0).firstCursorPosition().insertText("wide");
    table->cellAt(1, 2).firstCursorPosition().insertText("right");
    table->cellAt(2, 0).firstCursorPosition().insertText("left");
    table->cellAt(2, 1).firstCursorPosition().insertText("block");
    table->mergeCells(1, 0, 1, 2);
    table->mergeCells(2, 1, 2, 2);
    expectThroughEachExport([](const QTextDocument& text) {
        const QTextTable* back = tableOf(text, "wide");
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->rows(), 4);
        ASSERT_EQ(back->columns(), 3);
        EXPECT_EQ(back->cellAt(1, 0).columnSpan(), 2);
        EXPECT_EQ(back->cellAt(text.find("right").position()).column(), 2);
        EXPECT_EQ(back->cellAt(text.find("left").position()).column(), 0);
        const QTextTableCell block = back->cellAt(text.find("block").position());
        EXPECT_EQ(block.column(), 1);
        EXPECT_EQ(block.columnSpan(), 2);
        EXPECT_EQ(block.rowSpan(), 2);
    });
}

// The paragraph holding the part is a heading of level 1 drawn in the weight.
void expectHeadingOfWeight(const QTextDocument& text, const char* part, int weight) {
    const QTextCursor heading = text.find(part);
    ASSERT_FALSE(heading.isNull()) << part;
    EXPECT_EQ(heading.block().blockFormat().headingLevel(), 1) << part;
    EXPECT_EQ(heading.charFormat().fontWeight(), weight) << part;
}

// The fixture's heading of level 1, whose style is not bold, drawn regular:
// both exports write it regular, its style too, so that LibreOffice applying
// the style keeps it so.
TEST_F(ExportedLooks, ARegularHeadingGoesOutRegular) {
    ASSERT_EQ(control->Load(fixture("plain-marks.docx"), 0, documents::kWordXmlFormat).number, 0);
    const auto expectRegular = [](const QTextDocument& text) {
        expectHeadingOfWeight(text, "Regular heading", QFont::Normal);
    };
    expectRegular(*control->document());
    expectThroughEachExport(expectRegular);
}

// Of two headings of one level, the first bold and the second made regular,
// with body text between them, each keeps its weight, the second against
// its level's bold style.
TEST_F(ExportedLooks, HeadingsOfOneLevelKeepTheirOwnWeights) {
    QTextCursor cursor(control->document());
    cursor.insertText("Bold heading");
    documents::ApplyHeadingLevel(cursor, 1);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("Body text");
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("Plain heading");
    documents::ApplyHeadingLevel(cursor, 1);
    QTextCharFormat regular;
    regular.setFontWeight(QFont::Normal);
    QTextCursor plain = control->document()->find("Plain heading");
    plain.mergeCharFormat(regular);
    plain.mergeBlockCharFormat(regular);
    expectThroughEachExport([](const QTextDocument& text) {
        expectHeadingOfWeight(text, "Bold heading", QFont::Bold);
        expectHeadingOfWeight(text, "Plain heading", QFont::Normal);
        EXPECT_EQ(text.find("Body text").block().blockFormat().headingLevel(), 0);
    });
}

// The fixture's paragraph whose mark alone is in capitals shows its letters
// as they are: the exports give the capitals to the mark, not to the text.
TEST_F(ExportedLooks, AParagraphMarksCapitalsStayTheMarks) {
    ASSERT_EQ(control->Load(fixture("plain-marks.docx"), 0, documents::kWordXmlFormat).number, 0);
    const auto expectAsTyped = [](const QTextDocument& text) {
        for (const char* part : {"Mark in capitals", "After the mark"}) {
            const QTextCursor found = text.find(part);
            ASSERT_FALSE(found.isNull()) << part;
            EXPECT_NE(found.charFormat().fontCapitalization(), QFont::AllUppercase) << part;
        }
    };
    expectAsTyped(*control->document());
    ASSERT_EQ(control->document()->find("Mark in capitals").block().charFormat().fontCapitalization(),
              QFont::AllUppercase);
    expectThroughEachExport(expectAsTyped);
}

// Text typed into a cell shaded in a highlight's colour takes the cell's
// format; the exports write the cell's shading alone, which comes back
// with no background behind the text.
TEST_F(ExportedLooks, AShadedCellsTextGetsNoHighlight) {
    QTextTable* table = QTextCursor(control->document()).insertTable(1, 2);
    documents::ShadeCells({table->cellAt(0, 0), table->cellAt(0, 1)}, 0xC0C0C0);
    control->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    type("shaded");
    expectThroughEachExport([](const QTextDocument& text) {
        const QTextCursor found = text.find("shaded");
        ASSERT_FALSE(found.isNull());
        EXPECT_EQ(documents::CellShading(found.currentTable()->cellAt(found.position())), 0xC0C0C0);
        const QBrush background = found.charFormat().background();
        EXPECT_EQ(background.style(), Qt::NoBrush) << background.color().name().toStdString();
    });
}

} // namespace
} // namespace exported_looks_test
