// Highlighted text of Word and RTF files: each of Word's highlight colours
// comes in as the characters' background, through styles and paragraph marks
// too, is drawn behind the text and its list label, and goes out through
// both exports as a highlight (other backgrounds as shading) and back; a
// shaded cell's text goes out with no highlight of its own.

#include "app/documents/text_control/document_text_control.h"
#include "app/documents/tables/cell_shading.h"
#include "tests/app/documents/python_docx_reading.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRect>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace highlights_test {
namespace {

using documents::DocumentTextControl;

QString fixture(const char* name) { return QStringLiteral(TRELLISANDE_DOCUMENT_FIXTURES "/") + name; }

// Word's highlights, each a run of the fixtures named by its colour.
const std::vector<std::pair<const char*, QRgb>> kWordHighlights{
    {"black", 0x000000},    {"blue", 0x0000FF},       {"cyan", 0x00FFFF},      {"green", 0x00FF00},
    {"magenta", 0xFF00FF},  {"red", 0xFF0000},        {"yellow", 0xFFFF00},    {"white", 0xFFFFFF},
    {"darkBlue", 0x000080}, {"darkCyan", 0x008080},   {"darkGreen", 0x008000}, {"darkMagenta", 0x800080},
    {"darkRed", 0x800000},  {"darkYellow", 0x808000}, {"darkGray", 0x808080},  {"lightGray", 0xC0C0C0},
};

// A colour as a failure shows it: its name, "none" for an invalid one.
QString shown(const QColor& colour) { return colour.isValid() ? colour.name() : QStringLiteral("none"); }

QString colourOf(const QBrush& brush) { return brush.style() == Qt::NoBrush ? shown(QColor()) : shown(brush.color()); }

// The colour behind the whole word, its first and last character alike.
QString backgroundOf(const QTextDocument& text, const QString& word) {
    QTextCursor found = text.find(QRegularExpression("\\b" + word + "\\b"));
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    const QString last = colourOf(found.charFormat().background());
    found.setPosition(found.selectionStart() + 1);
    EXPECT_EQ(colourOf(found.charFormat().background()), last) << word.toStdString() << " in parts";
    return last;
}

QString markBackgroundOf(const QTextDocument& text, const QString& word) {
    return colourOf(text.find(word).block().charFormat().background());
}

// What a file shows beside its sixteen colours: through a character style
// and its base, a highlight of "none" over the style's, a paragraph style's,
// a highlight over a shading, plain text, and a list item's paragraph mark
// (not its text).
struct Look {
    const char* word;
    QColor background;
};

struct HighlightedFile {
    const char* file;
    int32_t format;
    std::vector<Look> looks;
    QColor listMark;
};

// LibreOffice keeps no highlight of a character style or of a paragraph mark in the RTF it writes.
const HighlightedFile kFiles[] = {
    {"highlights.docx", documents::kWordXmlFormat,
     {{"styled", QColor(0x00FFFF)}, {"unmarked", QColor()}, {"paragraph styled", QColor(0xFFFF00)},
      {"over shading", QColor(0x00FF00)}, {"Plain", QColor()}, {"listed", QColor()}},
     QColor(0xC0C0C0)},
    {"highlights.rtf", documents::kRichTextFormat,
     {{"styled", QColor()}, {"unmarked", QColor()}, {"paragraph styled", QColor(0xFFFF00)},
      {"over shading", QColor(0x00FF00)}, {"Plain", QColor()}, {"listed", QColor()}},
     QColor()},
};

void expectHighlights(const QTextDocument& text, const HighlightedFile& file) {
    for (const auto& [name, colour] : kWordHighlights) EXPECT_EQ(backgroundOf(text, name), shown(QColor(colour)));
    for (const Look& look : file.looks) EXPECT_EQ(backgroundOf(text, look.word), shown(look.background)) << look.word;
    EXPECT_EQ(markBackgroundOf(text, "listed"), shown(file.listMark));
}

// The runs and paragraph marks of a Word file that have a background, as
// python-docx reads them: each its text, highlight and shading's fill.
std::string backgroundsReadByPythonDocx(const QString& path) {
    const QJsonArray backgrounds = testing_support::readByPythonDocx(path)["backgrounds"].toArray();
    return QJsonDocument(backgrounds).toJson(QJsonDocument::Compact).toStdString();
}

class Highlights : public testing_support::TextControlTest {
protected:
    QString path(const char* name) const { return QString::fromStdString(m_folder.file(name)); }

    testing_support::TemporaryFolder m_folder;
};

// The files come in as their word processor shows them, and each export
// read back shows the same.
TEST_F(Highlights, ComeInInEachOfWordsColoursAndGoOutAndBack) {
    for (const HighlightedFile& file : kFiles) {
        SCOPED_TRACE(file.file);
        ASSERT_EQ(control->Load(fixture(file.file), 0, file.format).number, 0);
        expectHighlights(*control->document(), file);
        for (const auto& [name, format] : {std::pair{"exported.docx", documents::kWordXmlFormat},
                                           std::pair{"exported.rtf", documents::kRichTextFormat}}) {
            SCOPED_TRACE(name);
            ASSERT_EQ(control->Save(path(name), 0, format).number, 0);
            DocumentTextControl read;
            ASSERT_EQ(read.Load(path(name), 0, format).number, 0);
            expectHighlights(*read.document(), file);
        }
    }
}

// Another reader finds Word's highlights by their names in the Word export,
// and a background of another colour as no highlight; the RTF export names a
// highlight's colour by \highlight and another background by the shading's \chcbpat.
TEST_F(Highlights, TheExportsWriteWordsColoursAsHighlightsAndOthersAsShading) {
    QTextCursor cursor(control->document());
    for (const auto& [word, colour] : {std::pair{"marked", QColor(0xFFFF00)}, std::pair{"navy", QColor(0x000080)},
                                       std::pair{"sky", QColor(0x99CCFF)}}) {
        QTextCharFormat background;
        background.setBackground(colour);
        cursor.insertText(word, background);
        cursor.insertText(" ", QTextCharFormat());
    }
    ASSERT_EQ(control->Save(path("written.docx"), 0, documents::kWordXmlFormat).number, 0);
    EXPECT_EQ(backgroundsReadByPythonDocx(path("written.docx")),
              R"([["marked","yellow",""],["navy","darkBlue",""],["sky","","99CCFF"]])");
    ASSERT_EQ(control->Save(path("written.rtf"), 0, documents::kRichTextFormat).number, 0);
    const QByteArray rtf = testing_support::fileBytes(path("written.rtf"));
    const QByteArray colours = "\\red255\\green255\\blue0;\\red0\\green0\\blue128;\\red153\\green204\\blue255;";
    EXPECT_TRUE(rtf.contains(colours)) << rtf.constData();
    for (const char* run : {"{\\highlight1 marked}", "{\\highlight2 navy}", "{\\chcbpat3 sky}"}) {
        EXPECT_TRUE(rtf.contains(run)) << run;
    }
}

// The label of a list item whose paragraph mark is highlighted stands on the highlight, as Word draws it.
TEST_F(Highlights, AHighlightedParagraphMarkIsDrawnBehindItsListLabel) {
    ASSERT_EQ(control->Load(fixture("highlights.docx"), 0, documents::kWordXmlFormat).number, 0);
    control->SetViewMode(0);
    QTextCursor item = control->document()->find("listed");
    item.setPosition(item.selectionStart());
    const QRect caret = control->cursorRect(item);
    const QImage pane = control->viewport()->grab().toImage();
    int highlighted = 0;
    for (int x = std::max(caret.left() - 40, 0); x < caret.left(); ++x) {
        if (pane.pixelColor(x, caret.center().y()) == QColor(0xC0C0C0)) ++highlighted;
    }
    EXPECT_GT(highlighted, 4);
}

// Text typed into a shaded cell takes the cell's format; the exports write
// the cell's shading and no background of its text, which reads back without one.
TEST_F(Highlights, AShadedCellsTextGoesOutWithNoBackgroundOfItsOwn) {
    QTextCursor cursor(control->document());
    cursor.insertText("Before");
    QTextTable* table = cursor.insertTable(1, 2);
    documents::ShadeCells({table->cellAt(0, 0)}, 0x00FF00);
    control->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    type("typed");
    ASSERT_EQ(backgroundOf(*control->document(), "typed"), "#00ff00") << "the cell's format";
    ASSERT_EQ(control->Save(path("cell.docx"), 0, documents::kWordXmlFormat).number, 0);
    EXPECT_EQ(backgroundsReadByPythonDocx(path("cell.docx")), "[]");
    ASSERT_EQ(control->Save(path("cell.rtf"), 0, documents::kRichTextFormat).number, 0);
    const QByteArray rtf = testing_support::fileBytes(path("cell.rtf"));
    EXPECT_FALSE(rtf.contains("\\highlight") || rtf.contains("\\chcbpat")) << rtf.constData();
    for (const auto& [name, format] : {std::pair{"cell.docx", documents::kWordXmlFormat},
                                       std::pair{"cell.rtf", documents::kRichTextFormat}}) {
        SCOPED_TRACE(name);
        DocumentTextControl read;
        ASSERT_EQ(read.Load(path(name), 0, format).number, 0);
        const QTextTable* back = read.document()->find("typed").currentTable();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(documents::CellShading(back->cellAt(0, 0)), 0x00FF00);
        EXPECT_EQ(backgroundOf(*read.document(), "typed"), "none");
    }
}

} // namespace
} // namespace highlights_test
