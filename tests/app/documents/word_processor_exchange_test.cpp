// Word and RTF files both ways: the paragraph layout, cell padding and nested
// tables of files word processors wrote come in as they show them, and every
// paragraph, table and picture format the windows set comes back from an
// export as it was shown.

#include "app/documents/tables/cell_lines.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/exchange/paragraph_spacing.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/table_widths.h"
#include "app/documents/frames/text_frame_format.h"
#include "tests/app/documents/every_format_document.h"
#include "tests/app/documents/python_docx_reading.h"
#include "tests/app/documents/shown_document.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/app/documents/text_pictures.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/deadline.h"

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextCursor>
#include <QTextTable>
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace word_processor_exchange_test {
namespace {

using documents::CellPadding;
using documents::DocumentTextControl;

QString fixture(const char* name) { return QStringLiteral(TRELLISANDE_DOCUMENT_FIXTURES "/") + name; }

class WordProcessorExchange : public testing_support::TextControlTest {
protected:
    QString path(const QString& name) const { return QString::fromStdString(m_folder.path()) + "/" + name; }

    testing_support::TemporaryFolder m_folder;
};

int32_t twips(double pixels) { return int32_t(std::lround(pixels * shell::TwipsPerPixel)); }

QTextBlock blockOf(const QTextDocument& text, const QString& part) {
    return text.findBlock(int(text.toPlainText().indexOf(part)));
}

// A paragraph as a word processor shows it, in twips, its line height as
// Qt's kind and its value (per cent, or twips).
struct ParagraphLayout {
    const char* text;
    int32_t left, right, firstLine, before, after;
    int lineKind;
    int32_t line;
};

// The fixture's paragraphs; python-docx's Normal style spaces each 10 points
// after and at 115 % lines.
const ParagraphLayout kFixtureParagraphs[] = {
    {"Indented", 1440, 720, 720, 0, 200, QTextBlockFormat::ProportionalHeight, 115},
    {"Hanging", 1080, 0, -360, 0, 200, QTextBlockFormat::ProportionalHeight, 115},
    {"Spaced", 0, 0, 0, 480, 240, QTextBlockFormat::ProportionalHeight, 200},
    {"Exact lines", 0, 0, 0, 0, 200, QTextBlockFormat::FixedHeight, 360},
    {"Sub paragraph", 1920, 0, 0, 0, 200, QTextBlockFormat::ProportionalHeight, 115},
};

ParagraphLayout layoutOf(const QTextDocument& text, const char* part) {
    const QTextBlockFormat format = blockOf(text, part).blockFormat();
    const bool proportional = format.lineHeightType() == QTextBlockFormat::ProportionalHeight;
    return {part,
            twips(format.leftMargin()),
            twips(format.rightMargin()),
            twips(format.textIndent()),
            twips(documents::OwnSpaceBefore(format).value_or(0)),
            twips(format.bottomMargin()),
            format.lineHeightType(),
            proportional ? int32_t(std::lround(format.lineHeight())) : twips(format.lineHeight())};
}

std::string describe(const ParagraphLayout& p) {
    return std::string(p.text) + ": indents " + std::to_string(p.left) + " " + std::to_string(p.right) + " " +
           std::to_string(p.firstLine) + ", spacing " + std::to_string(p.before) + " " + std::to_string(p.after) +
           ", line " + std::to_string(p.lineKind) + ":" + std::to_string(p.line);
}

const QTextTable* firstTable(const QTextDocument& text) {
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(frame)) return table;
    }
    return nullptr;
}

// The Word file and LibreOffice's RTF of it: each paragraph's indents,
// spacing and line spacing, the table's padding on each side and the cell
// padded on its own (top 0.3 in, left 0.05 in).
TEST_F(WordProcessorExchange, AWordProcessorsParagraphLayoutAndCellPaddingComeIn) {
    for (const auto& [file, format] : {std::pair{"paragraphs-and-padding.docx", documents::kWordXmlFormat},
                                       std::pair{"paragraphs-and-padding.rtf", documents::kRichTextFormat}}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(control->Load(fixture(file), 0, format).number, 0);
        const QTextDocument& text = *control->document();
        for (const ParagraphLayout& expected : kFixtureParagraphs) {
            EXPECT_EQ(describe(layoutOf(text, expected.text)), describe(expected));
        }
        const QTextTable* table = firstTable(text);
        ASSERT_NE(table, nullptr);
        const CellPadding tablePadding{144, 288, 144, 288};
        EXPECT_EQ(documents::TablePadding(table->format()), tablePadding);
        EXPECT_EQ(documents::PaddingOfCell(table->cellAt(0, 1), table->format()), tablePadding);
        EXPECT_EQ(documents::PaddingOfCell(table->cellAt(1, 1), table->format()), (CellPadding{432, 72, 144, 288}));
    }
}

// A table's text as rows of cells, a nested table in brackets where it stands.
std::string outline(const QTextFrame& frame);

std::string outlineOfTable(const QTextTable& table) {
    std::string text = "[";
    for (int row = 0; row < table.rows(); ++row) {
        if (row > 0) text += " / ";
        for (int column = 0; column < table.columns(); ++column) {
            if (column > 0) text += " | ";
            const QTextTableCell cell = table.cellAt(row, column);
            std::string content;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const auto* inner = qobject_cast<const QTextTable*>(it.currentFrame())) {
                    content += (content.empty() ? "" : " ") + outlineOfTable(*inner);
                } else if (!it.currentBlock().text().isEmpty()) {
                    content += (content.empty() ? "" : " ") + it.currentBlock().text().toStdString();
                }
            }
            text += content;
        }
    }
    return text + "]";
}

std::string outline(const QTextFrame& frame) {
    std::string text;
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame())) {
            text += outlineOfTable(*table) + " ";
        } else if (!it.currentBlock().text().isEmpty()) {
            text += it.currentBlock().text().toStdString() + " ";
        }
    }
    return text;
}

// A nested table as Word writes it: its rows' definitions after their cells,
// and text for readers without nested tables after each of its rows.
const char* const kWordNestedTable =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\n"
    "\\pard\\plain Before\\par\n"
    "\\trowd\\trgaph108\\cellx3000\\cellx6000\n"
    "\\pard\\intbl Outer one\\cell\n"
    "\\pard\\intbl Outer two\\par\n"
    "\\pard\\intbl\\itap2 Inner one\\nestcell Inner two\\nestcell\n"
    "{\\*\\nesttableprops\\trowd\\trgaph108\\cellx1000\\cellx2000\\nestrow}{\\nonesttables NESTED FALLBACK ONE\\par}\n"
    "\\pard\\intbl\\itap2 Inner three\\nestcell Inner four\\nestcell\n"
    "{\\*\\nesttableprops\\trowd\\trgaph108\\cellx1000\\cellx2000\\nestrow}{\\nonesttables NESTED FALLBACK TWO\\par}\n"
    "\\pard\\intbl\\itap1\\cell\n"
    "\\trowd\\trgaph108\\cellx3000\\cellx6000\\row\n"
    "\\pard\\plain After\\par}";

TEST_F(WordProcessorExchange, NestedRtfTablesComeInNestedWithoutTheirStandInText) {
    QFile word(path("word.rtf"));
    ASSERT_TRUE(word.open(QIODevice::WriteOnly));
    word.write(kWordNestedTable);
    word.close();
    const struct {
        const char* what;
        QString file;
        std::string outline;
    } cases[] = {
        {"as Word writes them", path("word.rtf"),
         "Before [Outer one | Outer two [Inner one | Inner two / Inner three | Inner four]] After "},
        {"as LibreOffice writes them, two deep", fixture("nested-tables.rtf"),
         "Before [Outer one | Outer two / Outer three [Inner one | Inner two / Inner three | [Deep one | Deep two]] | "
         "Outer four] After "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(control->Load(c.file, 0, documents::kRichTextFormat).number, 0);
        EXPECT_EQ(outline(*control->document()->rootFrame()), c.outline);
    }
}

// What the windows set on paragraphs, tables and pictures, lists left out:
// alignment, indents, spacing and line spacing, headings, a table padded on
// each side with a cell of its own padding, and a floating and an inline picture.
void fillEveryFormat(DocumentTextControl& control, const QString& picture) {
    QTextCursor cursor(control.document());
    cursor.insertText("Pump station");
    documents::ApplyHeadingLevel(cursor, 2);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    testing_support::addFormattedParagraph(cursor);
    QTextBlockFormat spaced;
    spaced.setTopMargin(32);
    spaced.setBottomMargin(32);
    spaced.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
    cursor.insertBlock(spaced, QTextCharFormat());
    cursor.insertText("Double spaced with 24 points before and after");
    QTextBlockFormat indented;
    indented.setLeftMargin(96);
    indented.setTextIndent(48);
    indented.setAlignment(Qt::AlignRight);
    cursor.insertBlock(indented, QTextCharFormat());
    cursor.insertText("Indented an inch, its first line half an inch more");
    QTextBlockFormat fixed;
    fixed.setLineHeight(24, QTextBlockFormat::FixedHeight);
    fixed.setTextIndent(-24);
    fixed.setLeftMargin(48);
    cursor.insertBlock(fixed, QTextCharFormat());
    cursor.insertText("Exact lines and a hanging first line");
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    control.setTextCursor(cursor);
    control.InsertTable(2, 3);
    control.SetTableAttributesAtCaret({true, 0.75, {60, 90, 120, 150}, 0, {1440, 0, 2880}});
    QTextTable* table = control.textCursor().currentTable();
    table->cellAt(0, 0).firstCursorPosition().insertText("K1");
    table->cellAt(1, 2).firstCursorPosition().insertText("Running");
    QTextTableCell own = table->cellAt(1, 1);
    documents::SetPaddingOfCell(own, {300, 30, 0, 45}, table->format());
    cursor.setPosition(table->lastPosition() + 1);
    cursor.insertText("After the table");
    control.setTextCursor(cursor);
    testing_support::addPictures(control, picture);
}

// The colour behind the characters at the start of the part; invalid for none.
QColor backgroundOf(const QTextDocument& text, const QString& part) {
    const int position = int(text.toPlainText().indexOf(part));
    const QTextBlock block = text.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QBrush background = it.fragment().charFormat().background();
        if (it.fragment().contains(position)) return background.style() == Qt::NoBrush ? QColor() : background.color();
    }
    return {};
}

// Each picture's distances from the text round it.
std::vector<std::array<int32_t, 4>> distancesOf(const QTextDocument& text) {
    std::vector<std::array<int32_t, 4>> distances;
    for (const QTextImageFormat& picture : testing_support::PicturesOf(text)) distances.push_back(documents::PictureDistances(picture));
    return distances;
}

const std::vector<QTextFrameFormat::Position> kLeftThenRight{QTextFrameFormat::FloatLeft, QTextFrameFormat::FloatRight};

// LibreOffice's RTF: its character backgrounds as shading (\chcbpat), and a
// picture aligned at each side of the column, which it places by
// \shpleft/\shpright from the column's left edge alone.
TEST_F(WordProcessorExchange, LibreOfficesCharacterBackgroundsAndFloatingPicturesComeIn) {
    ASSERT_EQ(control->Load(fixture("libreoffice_floats.rtf"), 0, documents::kRichTextFormat).number, 0);
    const QTextDocument& text = *control->document();
    EXPECT_EQ(backgroundOf(text, "highlighted"), QColor(255, 255, 0));
    EXPECT_EQ(backgroundOf(text, "shaded"), QColor(0x99, 0xcc, 0xff));
    EXPECT_EQ(backgroundOf(text, "Plain"), QColor());
    EXPECT_EQ(testing_support::PlacementsOf(text), kLeftThenRight);
}

// A document with words marked in two of Word's highlight colours and in
// another colour, and a floating picture at each side, as the windows make
// them, 0.1, 0.2, 0.3 and 0.4 inches from the text round them.
const std::array<int32_t, 4> kFloatDistances{144, 288, 432, 576};
const std::array<std::pair<const char*, QRgb>, 3> kMarkedWords{
    {{"marked", 0xFFFF00}, {"navy", 0x000080}, {"sky", 0x99CCFF}}};
void fillMarkedWordAndFloats(DocumentTextControl& control, const QString& picture) {
    QTextCursor cursor(control.document());
    cursor.insertText("Plain");
    for (const auto& [word, colour] : kMarkedWords) {
        QTextCharFormat marked;
        marked.setBackground(QColor(colour));
        cursor.insertText(" ", QTextCharFormat());
        cursor.insertText(word, marked);
    }
    cursor.insertText(" text.", QTextCharFormat());
    for (const int32_t side : {documents::kLeftAlignment, documents::kRightAlignment}) {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        control.setTextCursor(cursor);
        documents::ImageSpec floating;
        floating.alignment = side;
        floating.leftDistance = kFloatDistances[0];
        floating.topDistance = kFloatDistances[1];
        floating.rightDistance = kFloatDistances[2];
        floating.bottomDistance = kFloatDistances[3];
        ASSERT_EQ(control.InsertImageFile(picture, floating).number, 0);
        cursor = control.textCursor();
        cursor.insertText(QString("The text beside the picture, long enough to wrap round it. ").repeated(4));
    }
}

// Every side of every cell of the text's first table shows a line: the cell's own, else its table's grid.
bool everySideLined(const QTextDocument& text) {
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<const QTextTable*>(frame);
        if (table == nullptr) continue;
        for (int cell = 0; cell < table->rows() * table->columns(); ++cell) {
            const QTextTableCellFormat format =
                table->cellAt(cell / table->columns(), cell % table->columns()).format().toTableCellFormat();
            for (const documents::CellSide side : documents::kCellSides) {
                const std::optional<documents::CellLine> own = documents::OwnCellLine(format, side);
                if (own ? !own->shown() : !documents::ShowsCellLines(table->format())) return false;
            }
        }
        return true;
    }
    return false;
}

// An RTF or Word export opened and saved again in its format by LibreOffice,
// where it is installed, comes back with its characters' highlights and background, each
// floating picture at its side and its table's lines (which LibreOffice
// writes on each cell), a Word file with the pictures' distances from
// the text too (LibreOffice 7 leaves them out of the RTF it writes, and
// keeps none on the side of the margin a picture is aligned to, where the
// pane shows none either).
TEST_F(WordProcessorExchange, AnExportSavedAgainByLibreOfficeComesBack) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString picture = path("photo.png");
    testing_support::writeFile(picture, testing_support::pngPicture(60, 40, Qt::darkGreen));
    fillMarkedWordAndFloats(*control, picture);
    QTextCursor end(control->document());
    end.movePosition(QTextCursor::End);
    end.insertTable(2, 2, documents::WordProcessorTableFormat(true, -1));
    ASSERT_EQ(testing_support::PlacementsOf(*control->document()), kLeftThenRight);
    const struct {
        documents::DocumentFileFormat format;
        QString file;
        QString filter;
        bool keepsDistances;
    } exports[] = {{documents::kRichTextFormat, "exported.rtf", "rtf", false},
                   {documents::kWordXmlFormat, "exported.docx", "docx:MS Word 2007 XML", true}};
    for (const auto& exported : exports) {
        SCOPED_TRACE(exported.file.toStdString());
        ASSERT_EQ(control->Save(path(exported.file), 0, exported.format).number, 0);
        QProcess libreOffice;
        libreOffice.start(soffice, {"--headless", "-env:UserInstallation=file://" + path("profile"), "--convert-to",
                                    exported.filter, "--outdir", path("again"), path(exported.file)});
        ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
            << "LibreOffice did not finish";
        ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
        DocumentTextControl read;
        ASSERT_EQ(read.Load(path("again/" + exported.file), 0, exported.format).number, 0);
        for (const auto& [word, colour] : kMarkedWords) {
            EXPECT_EQ(backgroundOf(*read.document(), word), QColor(colour)) << word;
        }
        EXPECT_EQ(backgroundOf(*read.document(), "Plain"), QColor());
        EXPECT_EQ(testing_support::PlacementsOf(*read.document()), kLeftThenRight);
        EXPECT_TRUE(everySideLined(*read.document()));
        if (exported.keepsDistances) {
            std::array<int32_t, 4> left = kFloatDistances;
            std::array<int32_t, 4> right = kFloatDistances;
            left[0] = right[2] = 0;
            EXPECT_EQ(distancesOf(*read.document()), (std::vector{left, right}));
        }
    }
}

// Each picture's left and right edge on the first page of a PDF, in points
// from the page's left edge, from left to right.
std::vector<std::pair<double, double>> picturesDrawnIn(const QString& pdf) {
    QProcess python;
    python.start(QStringLiteral(TRELLISANDE_DEBIAN_PYTHON), {QStringLiteral(TRELLISANDE_PDF_PICTURES), pdf});
    python.waitForFinished(testing_support::kOutsideProgramDeadlineMs);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<std::pair<double, double>> edges;
    for (const QJsonValue picture : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        edges.emplace_back(picture[0].toDouble(), picture[1].toDouble());
    }
    return edges;
}

// LibreOffice prints the pictures of both exports where our print of the
// pane puts them, within two points: one against the left margin, one
// against the right. Skipped where LibreOffice is not installed.
TEST_F(WordProcessorExchange, LibreOfficePrintsTheExportsFloatsWhereThePaneDrawsThem) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString picture = path("photo.png");
    testing_support::writeFile(picture, testing_support::pngPicture(60, 40, Qt::darkGreen));
    fillMarkedWordAndFloats(*control, picture);
    ASSERT_GT(control->Save(path("ours.pdf"), 0, documents::kPdfFormat).number, -1);
    ASSERT_EQ(control->Save(path("floats docx.docx"), 0, documents::kWordXmlFormat).number, 0);
    ASSERT_EQ(control->Save(path("floats rtf.rtf"), 0, documents::kRichTextFormat).number, 0);
    QProcess libreOffice;
    libreOffice.start(soffice, {"--headless", "-env:UserInstallation=file://" + path("profile"), "--convert-to", "pdf",
                                "--outdir", path("theirs"), path("floats docx.docx"), path("floats rtf.rtf")});
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    const std::vector<std::pair<double, double>> ours = picturesDrawnIn(path("ours.pdf"));
    ASSERT_EQ(ours.size(), 2u);
    for (const char* theirs : {"theirs/floats docx.pdf", "theirs/floats rtf.pdf"}) {
        SCOPED_TRACE(theirs);
        const std::vector<std::pair<double, double>> shown = picturesDrawnIn(path(theirs));
        ASSERT_EQ(shown.size(), ours.size());
        for (size_t at = 0; at < ours.size(); ++at) {
            EXPECT_NEAR(shown[at].first, ours[at].first, 2) << "picture " << at;
            EXPECT_NEAR(shown[at].second, ours[at].second, 2) << "picture " << at;
        }
    }
}

class EveryFormatThroughAnExport : public WordProcessorExchange,
                                   public ::testing::WithParamInterface<documents::DocumentFileFormat> {};

// Export, read again, compare whole, format by format.
TEST_P(EveryFormatThroughAnExport, ComesBackAsItWasShown) {
    const QString picture = path("photo.png");
    testing_support::writeFile(picture, testing_support::pngPicture(30, 20, Qt::darkGreen));
    fillEveryFormat(*control, picture);
    const testing_support::TextDump shown = testing_support::shownDocument(*control->document());
    ASSERT_EQ(control->Save(path("exported"), 0, GetParam()).number, 0);
    DocumentTextControl read;
    ASSERT_EQ(read.Load(path("exported"), 0, GetParam()).number, 0);
    EXPECT_EQ(testing_support::textDifference(shown, testing_support::shownDocument(*read.document())), "");
}

// python-docx reads the spacing in points, the line spacing as a multiple and
// the indents in points that the pane shows.
TEST_F(WordProcessorExchange, AnotherReaderFindsTheSpacingAndIndentsOfTheWordExport) {
    const QString picture = path("photo.png");
    testing_support::writeFile(picture, testing_support::pngPicture(30, 20, Qt::darkGreen));
    fillEveryFormat(*control, picture);
    ASSERT_EQ(control->Save(path("exported.docx"), 0, documents::kWordXmlFormat).number, 0);
    std::map<QString, QJsonArray> layoutOf;
    for (const QJsonValue paragraph : testing_support::readByPythonDocx(path("exported.docx"))["paragraphs"].toArray()) {
        layoutOf[paragraph["text"].toString()] = paragraph["layout"].toArray();
    }
    EXPECT_EQ(layoutOf["Double spaced with 24 points before and after"], QJsonArray({"24", "24", "2", "", "", ""}));
    EXPECT_EQ(layoutOf["Indented an inch, its first line half an inch more"],
              QJsonArray({"", "", "", "72", "", "36"}));
    EXPECT_EQ(layoutOf["Exact lines and a hanging first line"], QJsonArray({"", "", "18pt", "36", "", "-18"}));
}

INSTANTIATE_TEST_SUITE_P(Exports, EveryFormatThroughAnExport,
                         ::testing::Values(documents::kWordXmlFormat, documents::kRichTextFormat),
                         [](const ::testing::TestParamInfo<documents::DocumentFileFormat>& info) {
                             return std::string(info.param == documents::kWordXmlFormat ? "docx" : "rtf");
                         });

} // namespace
} // namespace word_processor_exchange_test

namespace documents {
// A padding printed as its sides when a comparison fails.
void PrintTo(const CellPadding& padding, std::ostream* out) {
    *out << "top " << padding.top << ", left " << padding.left << ", bottom " << padding.bottom << ", right "
         << padding.right;
}
} // namespace documents
