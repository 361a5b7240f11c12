// Lists as word processors number them: each list fixture, made by a word
// processor, loads with the labels and levels that word processor's own
// plain text shows; the labels go out and come back whole through DOCX, RTF
// and the stored form; a labelled list takes Enter and Tab as lists do.
#include "app/documents/lists/list_labels.h"

#include "app/documents/document_files.h"
#include "app/documents/lists/heading_numbering.h"
#include "app/documents/lists/list_label_places.h"
#include "app/documents/lists/list_kinds.h"
#include "app/documents/lists/list_levels.h"
#include "app/documents/word/zip_package.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace list_labels_test {
namespace {

using documents::DocumentTextControl;

// A list item as LibreOffice's plain text writes it: four spaces a level, the
// label and a space before the text; a numbered heading at its own indent, a
// space a quarter inch, where a heading drawn as a list item has the item's.
QString shownLine(const QTextBlock& block, const std::map<int, QString>& labels) {
    const QTextList* list = block.textList();
    if (list == nullptr) return block.text();
    const auto place = documents::ListLabelPlaceOf(list->format());
    const int level = place ? place->level : documents::ListLevelOf(list->format());
    const documents::ListKind& kind = documents::ListKindOf(list->format().style());
    const auto label = labels.find(block.position());
    const QString shown = kind.bullet != 0 && list->format().style() != QTextListFormat::ListStyleUndefined
                              ? QString(QChar(kind.bullet))
                          : label != labels.end() ? label->second
                                                  : list->itemText(block);
    const auto heading = documents::HeadingLabelIndentOf(list->format());
    const QString indent = heading && block.blockFormat().headingLevel() > 0 ? QString(heading->leftTwips / 360, u' ')
                                                                            : QString(4 * (level + 1), u' ');
    return indent + shown + u' ' + block.text();
}

QStringList shownLines(const QTextDocument& text) {
    const std::map<int, QString> labels = documents::ListLabels(text);
    QStringList lines;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty()) lines.append(shownLine(block, labels));
    }
    return lines;
}

QString fixture(const char* name) { return QStringLiteral(TRELLISANDE_LIST_FIXTURES "/") + QLatin1String(name); }

// The labels and levels LibreOffice's plain-text export gives for each fixture;
// but for legal numbers (w:isLgl, "1.1" under "I.") and a level that never
// starts again (w:lvlRestart 0, "(2)"), which it leaves out, bullets, which
// it writes all as dots, and an RTF override that starts its list anew, which
// it starts only at its second item: those are as Word shows them (a symbol
// font's bullet as the Unicode letter the font draws).
struct FixtureCase {
    const char* file;
    int32_t format;
    QStringList lines;
    const char* notWholeThrough = "";
};
const FixtureCase kFixtures[] = {
    {"started at 5.docx", documents::kWordXmlFormat, {"    5. Five", "    6. Six", "    7. Seven"}},
    {"continued.docx", documents::kWordXmlFormat, {"    1. Foo", "    2. Bar", "    3. Baz", "Between", "    4. Bop"}},
    {"restarted.docx",
     documents::kWordXmlFormat,
     {"    1. Item 1", "    2. Item 2", "Between", "    1. Item 1", "    2. Item 2"}},
    {"multilevel.docx",
     documents::kWordXmlFormat,
     {"    1. One", "        1.1. One one", "        1.2. One two", "            1.2.1. Deep", "    2. Two",
      "        2.1. Two one"}},
    {"labels.docx",
     documents::kWordXmlFormat,
     {"    (a) Alpha", "    (b) Beta", "Between", "    1) Paren", "    2) Again", "Between", "    SECTION 1 Chapter",
      "Between", "    1 Bare", "    2 Bare too"}},
    {"headings.docx", documents::kWordXmlFormat, {"1 Introduction", "Body", "1.1 Scope", "1.2 Terms", "2 Design"}},
    {"compact.docx", documents::kWordXmlFormat, {"    1. Tight one", "    2. Tight two", "    3. Tight three"}},
    {"bullets.docx",
     documents::kWordXmlFormat,
     {"    \u2022 Dot", "        \u25E6 Ring", "            \u25AA Square", "    \u2022 Dot again"}},
    {"overrides.docx",
     documents::kWordXmlFormat,
     {"    1. Item one", "    2. Item 2", "    3. Item 3", "    4. Item 4", "    5. Item 5", "    6. Item 6", "Between",
      "    I. Chapter", "        1.1 Part", "            (1) Point", "    II. Next chapter", "        2.1 Part again",
      "            (2) Point again"}},
    {"shared numbering.docx",
     documents::kWordXmlFormat,
     {"    1. One", "    B. Bee", "    C. Cee", "    A. Ay", "    B. Bee again", "    4. Four"}},
    {"shared overrides.rtf",
     documents::kRichTextFormat,
     {"    1. One", "    B. Bee", "    C. Cee", "    A. Ay", "    B. Bee again", "    4. Four", "Between", "    1. Anew",
      "    2. Anew two"}},
    {"label characters.docx",
     documents::kWordXmlFormat,
     {"    1. Bold red label", "        o Small bullet", "    2. Second label", "After"}},
    {"label characters.rtf",
     documents::kRichTextFormat,
     {"    1. Bold red label", "        o Small bullet", "    2. Second label", "After"}},
    {"bullet characters.docx",
     documents::kWordXmlFormat,
     {"    \u2212 Minus", "    > Greater", "    - Dash", "    o Letter o", "    \u25AA Square", "    \u27A2 Arrowhead"}},
    {"wrapped number format.docx",
     documents::kWordXmlFormat,
     {"    001. One", "    002. Two", "    003. Three", "After"},
     "back.rtf"},
    {"own indents.docx",
     documents::kWordXmlFormat,
     {"    1. Level", "    2. Own", "    3. Level again", "    4. Own hanging", "After"}},
    {"numbering before style.docx", documents::kWordXmlFormat, {"    1. First", "    2. Second", "After"}},
    {"override level.docx", documents::kWordXmlFormat, {"    1. Decimal", "    II) Roman", "    c) Letter", "After"}},
    {"restarted by override.docx",
     documents::kWordXmlFormat,
     {"    1. One", "    2. Two", "    3. Three", "Between", "    1. Again one", "    2. Again two", "    3. Again three",
      "    4. Again four", "After"}},
    {"started at 7.rtf", documents::kRichTextFormat, {"    7. Seven", "    8. Eight"}},
    {"legacy.rtf", documents::kRichTextFormat, {"    1. First", "    2. Second", "Between", "    \u2022 Dot", "After"}},
    {"bullet characters.rtf",
     documents::kRichTextFormat,
     {"    \u2212 Minus", "    \u25AA Square", "    \u27A2 Arrowhead", "After"}},
    {"legacy bullets.rtf",
     documents::kRichTextFormat,
     {"    1. First", "    2. Second", "    \u2022 Dot", "    \u2022 Dot two", "After"}},
    {"bullets.rtf",
     documents::kRichTextFormat,
     {"    \u2022 Dot", "        \u25E6 Ring", "            \u25AA Square", "    \u2022 Dot again"}},
};

class ListFixtures : public testing_support::TextControlTest {
protected:
    void load(const FixtureCase& row) {
        ASSERT_EQ(control->Load(fixture(row.file), 0, row.format).number, 0) << row.file;
    }
    // Saves the text in the format and loads it back into a control of its own.
    QStringList throughFormat(int32_t format, const char* name) {
        const QString path = QString::fromStdString(folder.file(name));
        EXPECT_GT(control->Save(path, 0, format).number, -1);
        DocumentTextControl back;
        EXPECT_EQ(back.Load(path, 0, format).number, 0);
        return shownLines(*back.document());
    }
    // Saves the text through both exports and the stored form and checks the
    // text loaded back from each into a control of its own, shown.
    void expectBackThroughEachFormat(const std::function<void(DocumentTextControl&)>& expect) {
        for (const auto& [name, format] : {std::pair{"back.docx", documents::kWordXmlFormat},
                                           std::pair{"back.rtf", documents::kRichTextFormat},
                                           std::pair{"back.tmp", documents::kOwnDocumentFormat}}) {
            SCOPED_TRACE(name);
            const QString path = QString::fromStdString(folder.file(name));
            ASSERT_EQ(control->Save(path, 0, format).number, 0);
            DocumentTextControl back;
            back.resize(800, 600);
            back.show();
            ASSERT_EQ(back.Load(path, 0, format).number, 0);
            expect(back);
        }
    }
    void expectThroughEachFormat(const std::function<void(const QTextDocument&)>& expect) {
        expectBackThroughEachFormat([&expect](DocumentTextControl& back) { expect(*back.document()); });
    }
    testing_support::TemporaryFolder folder;
};

TEST_F(ListFixtures, EachFileShowsTheLabelsAndLevelsItsWordProcessorShows) {
    for (const FixtureCase& row : kFixtures) {
        SCOPED_TRACE(row.file);
        load(row);
        EXPECT_EQ(shownLines(*control->document()), row.lines);
        const QTextBlock first = control->document()->findBlock(0);
        if (QString(row.file).startsWith("headings")) {
            EXPECT_EQ(first.blockFormat().headingLevel(), 1);
        }
    }
}

// Through DOCX, RTF and the stored form of a diagram's documents.
TEST_F(ListFixtures, TheLabelsGoOutAndComeBackWhole) {
    const struct {
        int32_t format;
        const char* name;
    } formats[] = {{documents::kWordXmlFormat, "back.docx"},
                   {documents::kRichTextFormat, "back.rtf"},
                   {documents::kOwnDocumentFormat, "back.tmp"}};
    for (const FixtureCase& row : kFixtures) {
        load(row);
        for (const auto& format : formats) {
            if (std::string(format.name) == row.notWholeThrough) continue;
            SCOPED_TRACE(std::string(row.file) + " through " + format.name);
            EXPECT_EQ(throughFormat(format.format, format.name), row.lines);
        }
    }
}

// A paragraph whose numbering, alignment and mark stand before its style
// takes its style first and its own properties over it, whatever their
// order, and goes out and comes back so: a centred bold item of its list,
// spaced as its style spaces it.
TEST_F(ListFixtures, AParagraphsPropertiesComeInWhateverTheirOrder) {
    ASSERT_EQ(control->Load(fixture("numbering before style.docx"), 0, documents::kWordXmlFormat).number, 0);
    const auto expectItems = [](const QTextDocument& text) {
        for (const char* item : {"First", "Second"}) {
            SCOPED_TRACE(item);
            const QTextBlock block = text.find(QString::fromLatin1(item)).block();
            ASSERT_NE(block.textList(), nullptr);
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            EXPECT_NEAR(block.blockFormat().bottomMargin() * 15, 240, 1);
            EXPECT_GE(documents::LabelFormatOf(block).fontWeight(), QFont::Bold);
        }
    };
    expectItems(*control->document());
    expectThroughEachFormat(expectItems);
}

// Lists of two files inserted into one text count apart, though the files name them alike.
TEST_F(ListFixtures, ListsOfTwoFilesCountApart) {
    load(kFixtures[0]);
    QTextCursor end(control->document());
    end.movePosition(QTextCursor::End);
    end.insertBlock(QTextBlockFormat());
    control->setTextCursor(end);
    ASSERT_EQ(control->Load(fixture("continued.docx"), 0, documents::kWordXmlFormat, DocumentTextControl::FileScope::Selection).number, 0);
    EXPECT_EQ(shownLines(*control->document()),
              QStringList({"    5. Five", "    6. Six", "    7. Seven", "    1. Foo", "    2. Bar", "    3. Baz", "Between",
                           "    4. Bop"}));
}

// Items copied and pasted keep their labels' numbering, counting on as one list.
TEST_F(ListFixtures, CopiedItemsPasteWithTheirNumbering) {
    load(kFixtures[0]);
    control->SelectAll();
    control->Copy();
    QTextCursor end(control->document());
    end.movePosition(QTextCursor::End);
    control->setTextCursor(end);
    QTest::keyClick(control.get(), Qt::Key_Return);
    control->Paste();
    EXPECT_EQ(shownLines(*control->document()),
              QStringList({"    5. Five", "    6. Six", "    7. Seven", "    8. Five", "    9. Six", "    10. Seven"}));
}

// A list of three levels goes out as one numbering, its items at levels 0, 1 and 2.
TEST_F(ListFixtures, OneListIsOneNumberingInTheWordFile) {
    load(kFixtures[3]);
    const QString path = QString::fromStdString(folder.file("one.docx"));
    ASSERT_GT(control->Save(path, 0, documents::kWordXmlFormat).number, -1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    documents::ZipPackageReader package(file.readAll());
    const QByteArray numbering = package.read(QStringLiteral("word/numbering.xml")).bytes;
    const QByteArray main = package.read(QStringLiteral("word/document.xml")).bytes;
    EXPECT_EQ(numbering.count("<w:num "), 1);
    EXPECT_TRUE(numbering.contains("w:val=\"%1.%2.\""));
    const QRegularExpression levels(QStringLiteral("<w:ilvl w:val=\"(\\d)\"/><w:numId w:val=\"(\\d+)\"/>"));
    QStringList references;
    for (const auto& match : levels.globalMatch(QString::fromUtf8(main))) references.append(match.captured(1) + match.captured(2));
    EXPECT_EQ(references, QStringList({"01", "11", "11", "21", "01", "11"}));
}

QRect caretBefore(const DocumentTextControl& control, const char* text) {
    QTextCursor at = control.document()->find(QRegularExpression(QStringLiteral("^%1$").arg(text)));
    at.setPosition(at.selectionStart());
    return control.cursorRect(at);
}

// The toolbar's list buttons: bullets, or numbers of a kind of the context menu's.
constexpr int32_t kBullets = 2;
constexpr int32_t kLowerLetters = 4;
constexpr int32_t kUpperRoman = 6;

void pressListButton(DocumentTextControl& control, int32_t kind) {
    if (kind != kBullets) control.SetListKind(kind);
    control.SetListFormat(kind == kBullets ? kBullets : 4);
}

// One item as a user types it: after Enter, the key that moves it a level
// (none for the first), the list button pressed there (0 none), its text.
struct TypedItem {
    Qt::Key key;
    int32_t button;
    const char* text;
};

// The lists a user makes in the pane: the toolbar's numbered list, then each
// item after Enter, a level deeper with Tab or back with Shift+Tab, and a
// paragraph after them.
template <size_t Count>
void typeList(DocumentTextControl& control, const TypedItem (&items)[Count]) {
    control.setFocus();
    control.SetListFormat(4);
    for (const TypedItem& item : items) {
        if (item.key != Qt::Key_unknown) {
            QTest::keyClick(&control, Qt::Key_Return);
            QTest::keyClick(&control, item.key);
        }
        if (item.button != 0) pressListButton(control, item.button);
        QTest::keyClicks(&control, item.text);
    }
    QTest::keyClick(&control, Qt::Key_Return);
    QTest::keyClick(&control, Qt::Key_Return);
    QTest::keyClicks(&control, "After");
}

// The levels 0, 1, 2, 1, 0 all in decimals.
void typeListWithTabs(DocumentTextControl& control) {
    const TypedItem items[] = {{Qt::Key_unknown, 0, "a"},
                               {Qt::Key_Tab, 0, "b"},
                               {Qt::Key_Tab, 0, "c"},
                               {Qt::Key_Backtab, 0, "d"},
                               {Qt::Key_Backtab, 0, "e"}};
    typeList(control, items);
}

// The same levels, decimals at level 0, bullets at level 1 and lower
// letters at level 2, each chosen with the toolbar on the level's first item.
void typeListOfMixedLevels(DocumentTextControl& control) {
    const TypedItem items[] = {{Qt::Key_unknown, 0, "a"},
                               {Qt::Key_Tab, kBullets, "b"},
                               {Qt::Key_Tab, kLowerLetters, "c"},
                               {Qt::Key_Backtab, 0, "d"},
                               {Qt::Key_Backtab, 0, "e"}};
    typeList(control, items);
}

const QStringList kMixedLevelsShown{"    1. a", "        \u2022 b", "            a. c", "        \u2022 d", "    2. e", "After"};

void placeCaretAt(DocumentTextControl& control, const char* text) {
    QTextCursor at = control.document()->find(QRegularExpression(QStringLiteral("^%1$").arg(text)));
    at.setPosition(at.selectionStart());
    control.setTextCursor(at);
}

QByteArray savedFile(DocumentTextControl& control, const QString& path, int32_t format) {
    EXPECT_GT(control.Save(path, 0, format).number, -1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (format != documents::kWordXmlFormat) return file.readAll();
    documents::ZipPackageReader package(file.readAll());
    return package.read(QStringLiteral("word/numbering.xml")).bytes + package.read(QStringLiteral("word/document.xml")).bytes;
}

// Each list item's numbering and level as "numbering:level", in the order of the text.
QStringList itemReferences(const QByteArray& saved, const QString& pattern) {
    QStringList references;
    for (const auto& match : QRegularExpression(pattern).globalMatch(QString::fromUtf8(saved))) {
        references.append(match.captured("number") + u':' + match.captured("level"));
    }
    return references;
}

// A list made with Tab and Shift+Tab, which Qt keeps as a list a level, goes
// out as one numbering at its items' levels, indented as the pane draws them,
// and comes back with the labels the pane shows.
TEST_F(ListFixtures, AListMadeWithTabAndShiftTabGoesOutAsOneNumbering) {
    const struct {
        int32_t format;
        const char* name;
        const char* numberings;
        const char* references;
        const char* indents;
    } formats[] = {{documents::kWordXmlFormat, "tabs.docx", "<w:num ",
                    R"re(<w:ilvl w:val="(?<level>\d)"/><w:numId w:val="(?<number>\d+)"/>)re",
                    R"re(<w:lvl w:ilvl="(?<level>\d)".*?<w:ind w:left="(?<indent>\d+)")re"},
                   {documents::kRichTextFormat, "tabs.rtf", "{\\listoverride",
                    R"re(\\pard[^ ]*\\ls(?<number>\d+)\\ilvl(?<level>\d))re",
                    R"re(\\ilvl(?<level>\d)\\fi-?\d+\\li(?<indent>\d+))re"}};
    typeListWithTabs(*control);
    const QStringList shown = shownLines(*control->document());
    ASSERT_EQ(shown, QStringList({"    1. a", "        1. b", "            1. c", "        2. d", "    2. e", "After"}));
    const int margin = caretBefore(*control, "After").left();
    for (const auto& row : formats) {
        SCOPED_TRACE(row.name);
        const QString path = QString::fromStdString(folder.file(row.name));
        const QByteArray saved = savedFile(*control, path, row.format);
        EXPECT_EQ(saved.count(row.numberings), 1);
        EXPECT_EQ(itemReferences(saved, row.references), QStringList({"1:0", "1:1", "1:2", "1:1", "1:0"}));
        std::map<QString, int> indents;
        for (const auto& match : QRegularExpression(row.indents).globalMatch(QString::fromUtf8(saved))) {
            indents.emplace(match.captured("level"), match.captured("indent").toInt());
        }
        const std::map<QString, int> drawn{{"0", (caretBefore(*control, "a").left() - margin) * 15},
                                           {"1", (caretBefore(*control, "b").left() - margin) * 15},
                                           {"2", (caretBefore(*control, "c").left() - margin) * 15}};
        for (const auto& [level, twips] : drawn) EXPECT_EQ(indents[level], twips) << "level " << level.toStdString();
        DocumentTextControl back;
        ASSERT_EQ(back.Load(path, 0, row.format).number, 0);
        EXPECT_EQ(shownLines(*back.document()), shown);
    }
}

// Each level's number format in a saved numbering, from level 0.
QStringList levelFormats(const QByteArray& saved, const QString& pattern) {
    QStringList formats;
    for (const auto& match : QRegularExpression(pattern).globalMatch(QString::fromUtf8(saved))) {
        formats.append(match.captured("format"));
    }
    return formats.mid(0, 3);
}

// A list whose levels show different labels, each level's chosen with the
// toolbar (a level goes back to its own list after Shift+Tab), goes out as
// one numbering whose levels carry their own formats and comes back as the
// pane shows it; a level of the numbering read back, given another kind with
// the toolbar, changes in that one numbering.
TEST_F(ListFixtures, AListWhoseLevelsDifferGoesOutAsOneNumbering) {
    const struct {
        int32_t format;
        const char* name;
        const char* definitions;
        const char* references;
        const char* levelFormats;
        QStringList written;
        QStringList rewritten;
    } formats[] = {{documents::kWordXmlFormat, "mixed.docx", "<w:abstractNum ",
                    R"re(<w:ilvl w:val="(?<level>\d)"/><w:numId w:val="(?<number>\d+)"/>)re",
                    R"re(<w:lvl w:ilvl="\d".*?<w:numFmt w:val="(?<format>\w+)")re",
                    {"decimal", "bullet", "lowerLetter"}, {"decimal", "bullet", "upperRoman"}},
                   {documents::kRichTextFormat, "mixed.rtf", "{\\list\\listtemplateid",
                    R"re(\\pard[^ ]*\\ls(?<number>\d+)\\ilvl(?<level>\d))re", R"re(\\levelnfc(?<format>\d+))re",
                    {"0", "23", "4"}, {"0", "23", "1"}}};
    typeListOfMixedLevels(*control);
    ASSERT_EQ(shownLines(*control->document()), kMixedLevelsShown);
    for (const auto& row : formats) {
        SCOPED_TRACE(row.name);
        const QString path = QString::fromStdString(folder.file(row.name));
        const QByteArray saved = savedFile(*control, path, row.format);
        EXPECT_EQ(saved.count(row.definitions), 1);
        EXPECT_EQ(itemReferences(saved, row.references), QStringList({"1:0", "1:1", "1:2", "1:1", "1:0"}));
        EXPECT_EQ(levelFormats(saved, row.levelFormats), row.written);
        DocumentTextControl back;
        back.resize(800, 600);
        ASSERT_EQ(back.Load(path, 0, row.format).number, 0);
        EXPECT_EQ(shownLines(*back.document()), kMixedLevelsShown);
        placeCaretAt(back, "c");
        pressListButton(back, kUpperRoman);
        const QStringList renumbered{"    1. a", "        \u2022 b", "            I. c", "        \u2022 d", "    2. e", "After"};
        EXPECT_EQ(shownLines(*back.document()), renumbered);
        const QByteArray again = savedFile(back, path, row.format);
        EXPECT_EQ(again.count(row.definitions), 1);
        EXPECT_EQ(levelFormats(again, row.levelFormats), row.rewritten);
        DocumentTextControl backAgain;
        ASSERT_EQ(backAgain.Load(path, 0, row.format).number, 0);
        EXPECT_EQ(shownLines(*backAgain.document()), renumbered);
    }
}

// LibreOffice, where it is installed, reads that list's RTF as one list of
// the same labels: saved again by it, its items stay in one list at their
// levels and come back as the pane showed them.
TEST_F(ListFixtures, LibreOfficeKeepsTheRtfListWhoseLevelsDiffer) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    typeListOfMixedLevels(*control);
    const QString path = QString::fromStdString(folder.file("mixed.rtf"));
    ASSERT_EQ(control->Save(path, 0, documents::kRichTextFormat).number, 0);
    const QString again = QString::fromStdString(folder.file("again"));
    QProcess libreOffice;
    libreOffice.start(soffice, {"--headless", "-env:UserInstallation=file://" + QString::fromStdString(folder.file("profile")),
                                "--convert-to", "rtf", "--outdir", again, path});
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
    QFile saved(again + "/mixed.rtf");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(itemReferences(saved.readAll(), R"re(\\ilvl(?<level>\d)\\ls(?<number>\d+))re"),
              QStringList({"1:0", "1:1", "1:2", "1:1", "1:0"}));
    DocumentTextControl back;
    ASSERT_EQ(back.Load(again + "/mixed.rtf", 0, documents::kRichTextFormat).number, 0);
    EXPECT_EQ(shownLines(*back.document()), kMixedLevelsShown);
}

// LibreOffice's plain text of each file: its lines that are not empty.
std::map<QString, QStringList> libreOfficeTexts(const QString& soffice, const QStringList& files, const QString& folder) {
    QProcess libreOffice;
    libreOffice.start(soffice, QStringList{"--headless", "-env:UserInstallation=file://" + folder + "/profile",
                                           "--convert-to", "txt:Text (encoded):UTF8", "--outdir", folder + "/text"} +
                                   files);
    EXPECT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    std::map<QString, QStringList> texts;
    for (const QString& file : files) {
        QFile text(folder + "/text/" + QFileInfo(file).completeBaseName() + ".txt");
        if (!text.open(QIODevice::ReadOnly)) continue;
        QString shown = QString::fromUtf8(text.readAll());
        shown.remove(QChar(0xFEFF));
        texts[file] = shown.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    }
    return texts;
}

// LibreOffice, where it is installed, reads our DOCX and RTF exports of the
// Word files of each numbering construct with the labels it gives the files
// themselves; but for RTF of zero-padded numbers, which RTF cannot hold, and
// of a restart, whose new start (\\listoverridestartat, Word's form)
// LibreOffice does not take, as its own RTF of the file shows.
TEST_F(ListFixtures, LibreOfficeReadsTheExportsWithTheFilesLabels) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const std::map<QString, bool> constructs{{"wrapped number format.docx", false}, {"numbering before style.docx", true},
                                             {"override level.docx", true}, {"restarted by override.docx", false},
                                             {"long label.docx", true}};
    QStringList exports;
    std::map<QString, QStringList> expected;
    for (const FixtureCase& row : kFixtures) {
        const auto construct = constructs.find(row.file);
        if (construct == constructs.end()) continue;
        load(row);
        for (const auto& [format, name] : {std::pair(documents::kWordXmlFormat, "docx"), std::pair(documents::kRichTextFormat, "rtf")}) {
            if (format == documents::kRichTextFormat && !construct->second) continue;
            const QString path = QString::fromStdString(folder.file(QString::number(exports.size()).toStdString() + "." + name));
            ASSERT_EQ(control->Save(path, 0, format).number, 0);
            exports.append(path);
            expected[path] = row.lines;
        }
    }
    const std::map<QString, QStringList> shown = libreOfficeTexts(soffice, exports, QString::fromStdString(folder.path()));
    for (const auto& [path, lines] : expected) {
        SCOPED_TRACE(path.toStdString());
        const auto text = shown.find(path);
        ASSERT_NE(text, shown.end());
        EXPECT_EQ(text->second, lines);
    }
}

// Each paragraph's label as the pane shows it, an empty item's too; "-" for a paragraph of no list.
QStringList paragraphLabels(const QTextDocument& text) {
    const std::map<int, QString> labels = documents::ListLabels(text);
    QStringList shown;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const auto label = labels.find(block.position());
        shown.append(block.textList() == nullptr ? QStringLiteral("-")
                     : label != labels.end()     ? label->second
                                                 : block.textList()->itemText(block));
    }
    return shown;
}

// A list whose first item is empty goes out and comes back with that item's label.
TEST_F(ListFixtures, AnEmptyFirstItemKeepsItsLabel) {
    control->setFocus();
    control->SetListFormat(4);
    type("a");
    for (const char* item : {"b", "c"}) {
        QTest::keyClick(control.get(), Qt::Key_Return);
        type(item);
    }
    QTextCursor first(control->document());
    first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    first.removeSelectedText();
    const QStringList shown = paragraphLabels(*control->document());
    ASSERT_EQ(shown, QStringList({"1.", "2.", "3."}));
    for (const auto& [format, name] : {std::pair(documents::kWordXmlFormat, "empty.docx"),
                                       std::pair(documents::kRichTextFormat, "empty.rtf"),
                                       std::pair(documents::kOwnDocumentFormat, "empty.tmp")}) {
        SCOPED_TRACE(name);
        const QString path = QString::fromStdString(folder.file(name));
        ASSERT_GT(control->Save(path, 0, format).number, -1);
        DocumentTextControl back;
        ASSERT_EQ(back.Load(path, 0, format).number, 0);
        EXPECT_EQ(paragraphLabels(*back.document()), shown);
    }
}

// Where each of the items' texts starts, in pixels from the margin ("After" starts there).
std::vector<int> textStarts(const DocumentTextControl& control, std::initializer_list<const char*> items) {
    const int margin = caretBefore(control, "After").left();
    std::vector<int> starts;
    for (const char* item : items) starts.push_back(caretBefore(control, item).left() - margin);
    return starts;
}

// A list item's text stands at the indent the file gives it: its level's,
// its paragraph's own, or the level an override of its numbering gives; and
// it goes out and comes back there.
TEST_F(ListFixtures, ItemsStandAtTheFilesIndents) {
    const struct {
        const char* file;
        std::initializer_list<const char*> items;
        std::vector<int> indents;
    } cases[] = {{"own indents.docx", {"Level", "Own", "Level again", "Own hanging"}, {1800 / 15, 360 / 15, 1800 / 15, 1800 / 15}},
                 {"override level.docx", {"Decimal", "Roman", "Letter"}, {2160 / 15, 2160 / 15, 1440 / 15}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file);
        ASSERT_EQ(control->Load(fixture(row.file), 0, documents::kWordXmlFormat).number, 0);
        control->SetViewMode(0);
        EXPECT_EQ(textStarts(*control, row.items), row.indents);
        expectBackThroughEachFormat([&row](DocumentTextControl& back) {
            back.SetViewMode(0);
            EXPECT_EQ(textStarts(back, row.items), row.indents);
        });
    }
}

QByteArray savedPart(documents::ZipPackageReader& package, const char* name) {
    return package.read(QLatin1String(name)).bytes;
}

// A heading numbered through its style goes out so: the numbering on the
// heading styles with the level's indent, none on the paragraphs, so that
// other word processors do not indent the headings as list items; and it
// comes back at the level's own indent.
TEST_F(ListFixtures, NumberedHeadingsGoOutWithTheirNumberingOnTheirStyles) {
    load(kFixtures[5]);
    const documents::HeadingLabelIndent own{0, 0, documents::LabelFollower::Space};
    const QString docxPath = QString::fromStdString(folder.file("headings.docx"));
    ASSERT_GT(control->Save(docxPath, 0, documents::kWordXmlFormat).number, -1);
    QFile file(docxPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    documents::ZipPackageReader package(file.readAll());
    const QByteArray styles = savedPart(package, "word/styles.xml");
    const QByteArray numbering = savedPart(package, "word/numbering.xml");
    EXPECT_TRUE(styles.contains("w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"));
    const QRegularExpression styleLists(QStringLiteral("w:styleId=\"Heading(\\d)\".*?<w:numPr><w:ilvl w:val=\"(\\d)\"/><w:numId w:val=\"1\"/>"));
    QStringList references;
    for (const auto& match : styleLists.globalMatch(QString::fromUtf8(styles))) references.append(match.captured(1) + match.captured(2));
    EXPECT_EQ(references, QStringList({"10", "21"}));
    EXPECT_FALSE(savedPart(package, "word/document.xml").contains("<w:numPr>"));
    EXPECT_TRUE(numbering.contains("<w:pStyle w:val=\"Heading2\"/><w:suff w:val=\"space\"/><w:lvlText w:val=\"%1.%2\"/>"));
    EXPECT_TRUE(numbering.contains("<w:lvlText w:val=\"%1.%2\"/><w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"0\" w:hanging=\"0\"/>"));
    const QString rtfPath = QString::fromStdString(folder.file("headings.rtf"));
    ASSERT_GT(control->Save(rtfPath, 0, documents::kRichTextFormat).number, -1);
    QFile rtf(rtfPath);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtf.readAll().contains("{\\s2\\outlinelevel1\\ls1\\ilvl1\\fi0\\li0\\lin0\\b"));
    for (const QString& path : {docxPath, rtfPath}) {
        SCOPED_TRACE(path.toStdString());
        DocumentTextControl back;
        ASSERT_EQ(back.Load(path, 0, path.endsWith("rtf") ? documents::kRichTextFormat : documents::kWordXmlFormat).number, 0);
        const QTextBlock scope = back.document()->findBlockByNumber(2);
        ASSERT_NE(scope.textList(), nullptr);
        EXPECT_EQ(documents::HeadingLabelIndentOf(scope.textList()->format()), own);
        EXPECT_EQ(scope.blockFormat().headingLevel(), 2);
    }
}

// Enter makes the next item, Tab a deeper one that counts at its own level.
TEST_F(ListFixtures, EnterAndTabInALabelledListNumberOn) {
    load(kFixtures[0]);
    QTextCursor end(control->document());
    end.movePosition(QTextCursor::End);
    control->setTextCursor(end);
    control->setFocus();
    QTest::keyClick(control.get(), Qt::Key_Return);
    type("Eight");
    EXPECT_EQ(shownLines(*control->document()).last(), "    8. Eight");
    QTest::keyClick(control.get(), Qt::Key_Home);
    QTest::keyClick(control.get(), Qt::Key_Tab);
    EXPECT_EQ(shownLines(*control->document()).last(), "        1. Eight");
    QTest::keyClick(control.get(), Qt::Key_Backtab);
    EXPECT_EQ(shownLines(*control->document()).last(), "    8. Eight");
}

bool inkInColumn(const QImage& image, const QRect& rows, int x) {
    for (int y = std::max(rows.top(), 0); y <= std::min(rows.bottom(), image.height() - 1); ++y) {
        if (qGray(image.pixel(x, y)) < 128) return true;
    }
    return false;
}

// The rightmost dark pixel of the rows in the columns before `beforeX`; -1 for none.
int rightmostInk(const QImage& image, const QRect& rows, int beforeX) {
    for (int x = std::min(beforeX, image.width()) - 1; x >= 0; --x) {
        if (inkInColumn(image, rows, x)) return x;
    }
    return -1;
}

// The leftmost dark pixel of the rows; -1 for none.
int leftmostInk(const QImage& image, const QRect& rows) {
    for (int x = 0; x < image.width(); ++x) {
        if (inkInColumn(image, rows, x)) return x;
    }
    return -1;
}

// Word's default tab stops, every half inch, in pixels.
constexpr int kDefaultTabPixels = 48;

// Where an item's label and text stand on the screen, in pixels from the
// margin; a text at -1 stands at the default tab stop after its label.
struct PlacedItem {
    const char* text;
    int labelAt;
    int textAt;
};

void expectPlaced(DocumentTextControl& control, const std::vector<PlacedItem>& items) {
    control.SetViewMode(0);
    const QImage image = control.viewport()->grab().toImage();
    const int margin = caretBefore(control, "After").left();
    const std::map<int, QString> labels = documents::ListLabels(*control.document());
    for (const PlacedItem& item : items) {
        SCOPED_TRACE(item.text);
        const QRect caret = caretBefore(control, item.text);
        const QTextBlock block = control.document()->find(QString::fromLatin1(item.text)).block();
        ASSERT_EQ(labels.count(block.position()), 1U);
        const QFont font = documents::LabelFormatOf(block).font().resolve(control.document()->defaultFont());
        const qreal labelEnd = item.labelAt + QFontMetricsF(font).horizontalAdvance(labels.at(block.position()));
        const int textAt = item.textAt >= 0 ? item.textAt : (int(labelEnd) / kDefaultTabPixels + 1) * kDefaultTabPixels;
        const QRect before(QPoint(0, caret.top()), QPoint(caret.left() - 1, caret.bottom()));
        EXPECT_GE(leftmostInk(image, before), margin + item.labelAt);
        EXPECT_LE(leftmostInk(image, before), margin + item.labelAt + 2);
        EXPECT_LE(rightmostInk(image, before, caret.left()), margin + int(labelEnd) + 1);
        EXPECT_EQ(caret.left(), margin + textAt);
    }
}

// Each label starts at its item's first-line indent (its text indent less its
// hanging, its paragraph's own or its level's), on the screen; the item's
// text at its text indent, or, behind a label longer than its hanging, at the
// next default tab stop after the label, as Word and LibreOffice place them,
// a symbol font's bullet as a number; and they stand so again through both exports and the stored form.
TEST_F(ListFixtures, EachLabelStartsAtItsItemsFirstLineIndent) {
    const struct {
        const char* file;
        std::vector<PlacedItem> items;
        int32_t format = documents::kWordXmlFormat;
    } cases[] = {{"long label.docx", {{"Long label", 0, -1}, {"Short label", 24, 48}}},
                 {"override level.docx", {{"Decimal", 96, 144}, {"Roman", 96, 144}, {"Letter", 48, 96}}},
                 {"own indents.docx", {{"Level", 96, 120}, {"Own", 0, 24}, {"Own hanging", 72, 120}}},
                 {"symbol bullets.rtf", {{"Dot", 24, 48}, {"Number", 24, 48}}, documents::kRichTextFormat}};
    // New texts, the readers' too, in a font far smaller than the files'
    // body: the labels are measured as they show, in the body's.
    const QFont programFont = QApplication::font();
    const auto restoreFont = qScopeGuard([&programFont] { QApplication::setFont(programFont); });
    QApplication::setFont(QFont(QStringLiteral("Liberation Serif"), 6));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file);
        ASSERT_EQ(control->Load(fixture(row.file), 0, row.format).number, 0);
        expectPlaced(*control, row.items);
        expectBackThroughEachFormat([&row](DocumentTextControl& back) { expectPlaced(back, row.items); });
    }
}

// A level's hanging and what follows its labels go out and come back through
// both exports and the stored form: an item's text a space after a label
// that hangs half an inch before its text indent.
TEST_F(ListFixtures, ALevelsHangingAndFollowerGoOutAndComeBack) {
    documents::ListNumbering numbering;
    numbering.identity = "spaced";
    numbering.levels[0] = {"decimal", "(%1)", 1, -1, false, {}, false, 720, documents::LabelFollower::Space};
    QTextCursor cursor(control->document());
    cursor.insertText("Spaced");
    cursor.createList(documents::LabelledListFormat(numbering, 0));
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText("After");
    documents::PlaceListLabels(*control->document());
    const auto expectSpaced = [](const QTextDocument& text) {
        const QTextBlock item = text.begin();
        ASSERT_NE(item.textList(), nullptr);
        const auto place = documents::ListLabelPlaceOf(item.textList()->format());
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->numbering.levels[0].hanging, 720);
        EXPECT_EQ(place->numbering.levels[0].follower, documents::LabelFollower::Space);
        const QFontMetricsF metrics(documents::LabelFormatOf(item).font().resolve(text.defaultFont()));
        EXPECT_NEAR(item.blockFormat().textIndent(), -48 + metrics.horizontalAdvance("(1) "), 0.5);
    };
    expectSpaced(*control->document());
    expectThroughEachFormat(expectSpaced);
}

// A heading numbered through its style shows its label where its level puts
// it, a space before its text: at the margin where the level gives no
// indent, else at the indent less the hanging, its text at the indent.
TEST_F(ListFixtures, ANumberedHeadingsLabelStandsWhereItsLevelPutsIt) {
    // Where the text starts from the margin; -1: a space after the label.
    const struct {
        const char* name;
        documents::HeadingLabelIndent indent;
        int textAt;
    } cases[] = {{"the file's level: at the margin, a space", {0, 0, documents::LabelFollower::Space}, -1},
                 {"an indent of half an inch hanging a quarter, a tab", {720, 360, documents::LabelFollower::Tab}, 48}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        load(kFixtures[5]);
        if (row.indent.leftTwips > 0) {
            QTextList* list = control->document()->findBlockByNumber(0).textList();
            list->setFormat(documents::HeadingListFormat(list->format(), row.indent));
            documents::PlaceListLabels(*control->document());
        }
        control->SetViewMode(0);
        const QImage image = control->viewport()->grab().toImage();
        const int margin = caretBefore(*control, "Body").left();
        const QRect heading = caretBefore(*control, "Introduction");
        const int labelStart = margin + (row.indent.leftTwips - row.indent.hangingTwips) / 15;
        const int labelEnd = rightmostInk(image, heading, heading.left());
        EXPECT_GE(leftmostInk(image, heading), labelStart);
        EXPECT_LE(leftmostInk(image, heading), labelStart + 3);
        EXPECT_LT(labelEnd, heading.left() - 1);
        if (row.textAt >= 0) {
            EXPECT_EQ(heading.left(), margin + row.textAt);
        } else {
            EXPECT_LE(heading.left(), labelEnd + 8);
        }
    }
}

// The characters a level gives its labels, over the item's paragraph mark's,
// as LibreOffice draws them: its font, size, weight and colour.
struct LabelLook {
    const char* item;
    QString family;
    double points;
    bool bold;
    QColor colour;
};

void expectLabelLooks(const QTextDocument& text) {
    const std::vector<LabelLook> looks{
        {"Bold red label", "Liberation Mono", 16, true, QColor(0xC0, 0, 0)},
        {"Small bullet", QString(), 8, false, QColor()},
        {"Second label", "Liberation Mono", 16, true, QColor(0xC0, 0, 0)},
    };
    for (const LabelLook& look : looks) {
        SCOPED_TRACE(look.item);
        const QTextBlock block = text.find(QString::fromLatin1(look.item)).block();
        ASSERT_NE(block.textList(), nullptr);
        const QTextCharFormat label = documents::LabelFormatOf(block);
        if (!look.family.isEmpty()) {
            EXPECT_EQ(label.fontFamilies().toStringList().value(0), look.family);
        }
        EXPECT_DOUBLE_EQ(label.fontPointSize(), look.points);
        EXPECT_EQ(label.fontWeight() >= QFont::Bold, look.bold);
        EXPECT_EQ(label.foreground().style() == Qt::NoBrush ? QColor() : label.foreground().color(), look.colour);
    }
}

// Each fixture's labels come in in their level's characters, and go out and
// back through both exports and the stored form.
TEST_F(ListFixtures, LabelsTakeTheirLevelsCharacters) {
    for (const char* file : {"label characters.docx", "label characters.rtf"}) {
        SCOPED_TRACE(file);
        const bool word = QString(file).endsWith(".docx");
        const int32_t fixtureFormat = word ? documents::kWordXmlFormat : documents::kRichTextFormat;
        ASSERT_EQ(control->Load(fixture(file), 0, fixtureFormat).number, 0);
        expectLabelLooks(*control->document());
        expectThroughEachFormat(expectLabelLooks);
    }
}

// A level that switches bold or italics off draws its labels so over a bold
// or italic paragraph mark, and that switch goes out and comes back through
// both exports and the stored form; a level that says nothing leaves the mark's.
TEST_F(ListFixtures, ALevelSwitchesItsLabelsMarksOffOverTheParagraphMarks) {
    struct Case {
        const char* item;
        bool boldMark;
        bool italicMark;
        std::optional<bool> levelBold;
        std::optional<bool> levelItalic;
    };
    const std::vector<Case> cases{
        {"bold mark, level not bold", true, false, false, std::nullopt},
        {"italic mark, level not italic", false, true, std::nullopt, false},
        {"bold italic mark, level neither", true, true, false, false},
        {"bold mark, level silent", true, false, std::nullopt, std::nullopt},
        {"plain mark, level bold", false, false, true, std::nullopt},
    };
    QTextCursor cursor(control->document());
    for (const Case& item : cases) {
        if (&item != &cases.front()) cursor.insertBlock();
        QTextCharFormat mark;
        mark.setFontWeight(item.boldMark ? QFont::Bold : QFont::Normal);
        mark.setFontItalic(item.italicMark);
        cursor.setBlockCharFormat(mark);
        cursor.insertText(item.item, mark);
        documents::ListNumbering numbering;
        numbering.identity = item.item;
        numbering.levels[0] = {"decimal", "%1.", 1, -1, false, {}};
        numbering.levels[0].characters.bold = item.levelBold;
        numbering.levels[0].characters.italic = item.levelItalic;
        cursor.createList(documents::LabelledListFormat(numbering, 0));
    }
    const auto expectLabels = [&cases](const QTextDocument& text) {
        for (const Case& item : cases) {
            SCOPED_TRACE(item.item);
            const QTextBlock block = text.find(QString::fromLatin1(item.item)).block();
            ASSERT_NE(block.textList(), nullptr);
            const QTextCharFormat label = documents::LabelFormatOf(block);
            EXPECT_EQ(label.fontWeight() >= QFont::Bold, item.levelBold.value_or(item.boldMark));
            EXPECT_EQ(label.fontItalic(), item.levelItalic.value_or(item.italicMark));
        }
    };
    expectLabels(*control->document());
    expectThroughEachFormat(expectLabels);
}

// How the first page of a PDF draws the label of each item, as pdfminer
// reads it; with `places`, where each line and its item's text start.
QJsonObject labelsDrawnIn(const QString& pdf, const QStringList& items, bool places = false) {
    QProcess python;
    const QStringList flags = places ? QStringList{"--places"} : QStringList();
    python.start(QStringLiteral(TRELLISANDE_DEBIAN_PYTHON),
                 QStringList{QStringLiteral(TRELLISANDE_PDF_LABELS)} + flags + QStringList{pdf} + items);
    python.waitForFinished(testing_support::kOutsideProgramDeadlineMs);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Our PDF export draws each label as LibreOffice prints the fixture: the
// same text, size, weight and colour. Skipped where LibreOffice is not installed.
TEST_F(ListFixtures, LabelsArePrintedAsLibreOfficePrintsThem) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString source = fixture("label characters.docx");
    const QString folderPath = QString::fromStdString(folder.path());
    QProcess libreOffice;
    libreOffice.start(soffice, {"--headless", "-env:UserInstallation=file://" + folderPath + "/profile", "--convert-to",
                                "pdf", "--outdir", folderPath + "/theirs", source});
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
    ASSERT_EQ(control->Load(source, 0, documents::kWordXmlFormat).number, 0);
    const QString ours = QString::fromStdString(folder.file("ours.pdf"));
    ASSERT_GT(control->Save(ours, 0, documents::kPdfFormat).number, -1);
    const QStringList items{"Bold red label", "Small bullet", "Second label"};
    const QJsonObject theirs = labelsDrawnIn(folderPath + "/theirs/label characters.pdf", items);
    ASSERT_EQ(theirs.size(), items.size()) << QJsonDocument(theirs).toJson().toStdString();
    EXPECT_EQ(labelsDrawnIn(ours, items), theirs);
}

// Our PDF export places each label and its item's text where LibreOffice
// prints them, within two points, from the margin (where "After" starts): a
// long label with its text at the tab stop after it, levels of overrides
// and paragraphs' own indents and hangings; and LibreOffice prints our DOCX
// and RTF exports of each file so too. Skipped where LibreOffice is not installed.
TEST_F(ListFixtures, LabelsStandWhereLibreOfficePrintsThem) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const std::map<QString, QStringList> files{{"long label", {"Long label", "Short label", "After"}},
                                               {"override level", {"Decimal", "Roman", "Letter", "After"}},
                                               {"own indents", {"Level", "Own", "Own hanging", "After"}}};
    const QString folderPath = QString::fromStdString(folder.path());
    QStringList sources;
    for (const auto& [name, items] : files) {
        const QString file = fixture((name + ".docx").toLatin1().constData());
        ASSERT_EQ(control->Load(file, 0, documents::kWordXmlFormat).number, 0);
        ASSERT_GT(control->Save(folderPath + "/" + name + ".pdf", 0, documents::kPdfFormat).number, -1);
        ASSERT_EQ(control->Save(folderPath + "/" + name + " docx.docx", 0, documents::kWordXmlFormat).number, 0);
        ASSERT_EQ(control->Save(folderPath + "/" + name + " rtf.rtf", 0, documents::kRichTextFormat).number, 0);
        sources << file << folderPath + "/" + name + " docx.docx" << folderPath + "/" + name + " rtf.rtf";
    }
    QProcess libreOffice;
    libreOffice.start(soffice, QStringList{"--headless", "-env:UserInstallation=file://" + folderPath + "/profile",
                                           "--convert-to", "pdf", "--outdir", folderPath + "/theirs"} + sources);
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    const auto fromMargin = [](const QJsonObject& places, const QString& item, const char* key) {
        return places[item].toObject()[key].toDouble() - places["After"].toObject()["x"].toDouble();
    };
    for (const auto& [name, items] : files) {
        const QJsonObject theirPlaces = labelsDrawnIn(folderPath + "/theirs/" + name + ".pdf", items, true);
        ASSERT_EQ(theirPlaces.size(), items.size()) << QJsonDocument(theirPlaces).toJson().toStdString();
        for (const QString& shown : {folderPath + "/" + name + ".pdf", folderPath + "/theirs/" + name + " docx.pdf",
                                     folderPath + "/theirs/" + name + " rtf.pdf"}) {
            SCOPED_TRACE(shown.toStdString());
            const QJsonObject places = labelsDrawnIn(shown, items, true);
            ASSERT_EQ(places.size(), items.size()) << QJsonDocument(places).toJson().toStdString();
            for (const QString& item : items) {
                SCOPED_TRACE(item.toStdString());
                EXPECT_EQ(places[item].toObject()["label"], theirPlaces[item].toObject()["label"]);
                EXPECT_NEAR(fromMargin(places, item, "x"), fromMargin(theirPlaces, item, "x"), 2);
                EXPECT_NEAR(fromMargin(places, item, "textX"), fromMargin(theirPlaces, item, "textX"), 2);
            }
        }
    }
}

// A list made in the pane: decimals, lower letters a level deeper and upper
// Roman numbers deeper again, and a paragraph after it.
const TypedItem kThreeKindsOfLevels[] = {{Qt::Key_unknown, 0, "Alpha"},
                                        {Qt::Key_Tab, kLowerLetters, "Bravo"},
                                        {Qt::Key_Tab, kUpperRoman, "Charlie"},
                                        {Qt::Key_Backtab, 0, "Delta"},
                                        {Qt::Key_Backtab, 0, "Echo"}};
const QStringList kThreeKindsShown{"Alpha", "Bravo", "Charlie", "Delta", "Echo", "After"};

// The labels of a list made in the pane, which Qt draws right-aligned a
// space before their items' text, come back from both exports where the
// pane drew them, the program drawing them: our print of each shows every
// label and text where our print of the pane does, within a point.
TEST_F(ListFixtures, TheLabelsOfAListMadeInThePaneComeBackWhereThePaneDrewThem) {
    typeList(*control, kThreeKindsOfLevels);
    const QString folderPath = QString::fromStdString(folder.path());
    ASSERT_GT(control->Save(folderPath + "/ours.pdf", 0, documents::kPdfFormat).number, -1);
    const QJsonObject ours = labelsDrawnIn(folderPath + "/ours.pdf", kThreeKindsShown, true);
    ASSERT_EQ(ours.size(), kThreeKindsShown.size()) << QJsonDocument(ours).toJson().toStdString();
    for (const auto& [name, format] : {std::pair{"/made.docx", documents::kWordXmlFormat},
                                       std::pair{"/made.rtf", documents::kRichTextFormat}}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(control->Save(folderPath + name, 0, format).number, 0);
        DocumentTextControl back;
        ASSERT_EQ(back.Load(folderPath + name, 0, format).number, 0);
        ASSERT_GT(back.Save(folderPath + name + ".pdf", 0, documents::kPdfFormat).number, -1);
        const QJsonObject places = labelsDrawnIn(folderPath + name + ".pdf", kThreeKindsShown, true);
        for (const QString& item : kThreeKindsShown) {
            SCOPED_TRACE(item.toStdString());
            EXPECT_EQ(places[item].toObject()["label"], ours[item].toObject()["label"]);
            EXPECT_NEAR(places[item].toObject()["x"].toDouble(), ours[item].toObject()["x"].toDouble(), 1);
            EXPECT_NEAR(places[item].toObject()["textX"].toDouble(), ours[item].toObject()["textX"].toDouble(), 1);
        }
    }
}

// A list made in the pane, whose labels Qt draws, goes out in both formats
// so that LibreOffice prints each label and its item's text where our print
// of the pane puts them, within two points, from the margin; its RTF, saved
// again by LibreOffice, comes back with its labels in the face and size the
// pane draws them in. Skipped where LibreOffice is not installed.
TEST_F(ListFixtures, LabelsOfAListMadeInThePaneStandWhereLibreOfficePrintsThem) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    typeList(*control, kThreeKindsOfLevels);
    const QStringList& items = kThreeKindsShown;
    const QString folderPath = QString::fromStdString(folder.path());
    ASSERT_GT(control->Save(folderPath + "/ours.pdf", 0, documents::kPdfFormat).number, -1);
    ASSERT_EQ(control->Save(folderPath + "/made docx.docx", 0, documents::kWordXmlFormat).number, 0);
    ASSERT_EQ(control->Save(folderPath + "/made rtf.rtf", 0, documents::kRichTextFormat).number, 0);
    QProcess libreOffice;
    libreOffice.start(soffice, QStringList{"--headless", "-env:UserInstallation=file://" + folderPath + "/profile",
                                           "--convert-to", "pdf", "--outdir", folderPath + "/theirs",
                                           folderPath + "/made docx.docx", folderPath + "/made rtf.rtf"});
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    const auto fromMargin = [](const QJsonObject& places, const QString& item, const char* key) {
        return places[item].toObject()[key].toDouble() - places["After"].toObject()["x"].toDouble();
    };
    const QJsonObject ours = labelsDrawnIn(folderPath + "/ours.pdf", items, true);
    ASSERT_EQ(ours.size(), items.size()) << QJsonDocument(ours).toJson().toStdString();
    for (const QString& theirs : {folderPath + "/theirs/made docx.pdf", folderPath + "/theirs/made rtf.pdf"}) {
        SCOPED_TRACE(theirs.toStdString());
        const QJsonObject places = labelsDrawnIn(theirs, items, true);
        ASSERT_EQ(places.size(), items.size()) << QJsonDocument(places).toJson().toStdString();
        for (const QString& item : items) {
            SCOPED_TRACE(item.toStdString());
            EXPECT_EQ(places[item].toObject()["label"], ours[item].toObject()["label"]);
            EXPECT_NEAR(fromMargin(places, item, "x"), fromMargin(ours, item, "x"), 2);
            EXPECT_NEAR(fromMargin(places, item, "textX"), fromMargin(ours, item, "textX"), 2);
        }
    }

    libreOffice.start(soffice, QStringList{"--headless", "-env:UserInstallation=file://" + folderPath + "/profile",
                                           "--convert-to", "rtf", "--outdir", folderPath + "/again",
                                           folderPath + "/made rtf.rtf"});
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    DocumentTextControl back;
    ASSERT_EQ(back.Load(folderPath + "/again/made rtf.rtf", 0, documents::kRichTextFormat).number, 0);
    const auto labelFont = [](const QTextDocument& text, const QString& item) {
        const QTextBlock block = text.find(item).block();
        return documents::LabelFormatOf(block).font().resolve(text.defaultFont());
    };
    for (const QString& item : items.mid(0, 5)) {
        SCOPED_TRACE(item.toStdString());
        const QFont shown = labelFont(*control->document(), item);
        const QFont read = labelFont(*back.document(), item);
        EXPECT_EQ(read.family(), shown.family());
        EXPECT_NEAR(read.pointSizeF(), shown.pointSizeF(), 0.5);
    }
}

// A stored numbering from a damaged or hostile file counts within a file's limits.
TEST(ListLabels, AStoredNumberingCountsWithinAFilesLimits) {
    documents::ListNumbering numbering;
    numbering.identity = "stored";
    numbering.levels[0] = {"upperLetter", "%1" + QString(1000, u'-'), INT_MAX, -7, false, {}};
    QTextDocument text;
    QTextCursor cursor(&text);
    cursor.insertText("first");
    cursor.createList(documents::LabelledListFormat(numbering, 0));
    cursor.insertBlock();
    cursor.insertText("second");
    const std::map<int, QString> labels = documents::ListLabels(text);
    ASSERT_EQ(labels.size(), 2U);
    // The text is held to 255 characters, the start to 32767, written in at most 64 letters.
    EXPECT_EQ(labels.begin()->second, QString(64, u'G') + QString(253, u'-'));
    EXPECT_EQ(labels.rbegin()->second, QString(64, u'H') + QString(253, u'-'));
}

TEST(NumberInFormat, WritesEachFormatAsWordProcessorsDo) {
    const struct {
        int number;
        const char* format;
        const char* text;
    } cases[] = {{7, "decimal", "7"},       {7, "decimalZero", "07"}, {12, "decimalZero", "12"},
                 {1, "lowerLetter", "a"},   {28, "lowerLetter", "bb"}, {3, "upperLetter", "C"},
                 {14, "lowerRoman", "xiv"}, {1999, "upperRoman", "MCMXCIX"}, {4, "none", ""},
                 {4, "bullet", ""},         {5, "ordinal-unknown", "5"}, {7, "001, 002, 003, ...", "007"},
                 {1234, "001, 002, 003, ...", "1234"}, {5, "00001, 00002, 00003, ...", "00005"},
                 {5, "001, 02, 3, ...", "5"}};
    for (const auto& row : cases) {
        EXPECT_EQ(documents::NumberInFormat(row.number, row.format), QString(row.text)) << row.format << row.number;
    }
}

} // namespace
} // namespace list_labels_test
