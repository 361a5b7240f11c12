// The copy of a text that pages and files work on: every paragraph as it
// stands in the text, an empty first one too.

#include "app/documents/text_control/text_copy.h"

#include "tests/support/widget_application.h"

#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace text_copy_test {
namespace {

// Each paragraph: its text, alignment, font size, which list it belongs to
// (counted from 1 in the order they first appear), the list's style and its
// number there, and whether it lies in a table.
QStringList paragraphsOf(const QTextDocument& text) {
    QStringList paragraphs;
    std::vector<const QTextList*> lists;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        // List objects of two documents never share an address, so each list gets a number by its
        // first appearance: paragraphs in lists A, B and A again read 1, 2, 1 in either document.
        // A list split in two or merged with another by the copy changes these numbers.
        if (list != nullptr && std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
        const qsizetype listNumber = list ? std::find(lists.begin(), lists.end(), list) - lists.begin() + 1 : 0;
        // The font size comes from the block's own character format, which an empty paragraph has
        // even though it has no run. Item numbers count from 0, so a paragraph outside any list
        // shows -1 there and 0 as its list.
        paragraphs << QStringLiteral("%1|align %2|%3 pt|list %4 style %5 item %6|%7")
                          .arg(block.text())
                          .arg(int(block.blockFormat().alignment()))
                          .arg(block.charFormat().font().pointSizeF())
                          .arg(listNumber)
                          .arg(list ? int(list->format().style()) : 0)
                          .arg(list ? list->itemNumber(block) : -1)
                          .arg(QTextCursor(block).currentTable() ? "in a table" : "");
    }
    return paragraphs;
}

TEST(TextCopy, EveryParagraphIsCopiedAsItStandsAnEmptyFirstOneToo) {
    testing_support::ensureWidgetApplication();
    const struct {
        const char* name;
        std::function<void(QTextCursor&)> write;
    } rows[] = {
        {"an empty list item alone", [](QTextCursor& c) { c.createList(QTextListFormat::ListDisc); }},
        {"an empty item heading its numbered list",
         [](QTextCursor& c) {
             // createList turns the empty first paragraph into item 0. Each plain insertBlock
             // after it carries the block format on, list included, so "two" and "three" become
             // items 1 and 2; were the empty item lost, both would move up by one.
             c.createList(QTextListFormat::ListDecimal);
             c.insertBlock();
             c.insertText("two");
             c.insertBlock();
             c.insertText("three");
         }},
        {"an empty item alone in its list before another list",
         [](QTextCursor& c) {
             c.createList(QTextListFormat::ListDisc);
             // The fresh block format leaves the first list, so the createList below starts a
             // second one. The empty item is then alone in list 1 and "other" is alone in list 2.
             c.insertBlock(QTextBlockFormat());
             c.createList(QTextListFormat::ListDecimal);
             c.insertText("other");
         }},
        {"an empty centred paragraph in a large font before text",
         [](QTextCursor& c) {
             QTextBlockFormat centred;
             centred.setAlignment(Qt::AlignHCenter);
             c.setBlockFormat(centred);
             QTextCharFormat large;
             large.setFontPointSize(24);
             // With no text in this paragraph, the 24 points can be held only by its own character
             // format, which a copy made run by run would miss.
             c.setBlockCharFormat(large);
             // A fresh block format again, so that the centring stays with the empty paragraph
             // alone.
             c.insertBlock(QTextBlockFormat());
             c.insertText("text");
         }},
        {"a table first, its first cell empty",
         [](QTextCursor& c) {
             // Qt keeps an empty paragraph ahead of a table inserted at the very start, so the
             // text begins with two empty paragraphs, one outside the table and one in its first
             // cell.
             QTextTable* table = c.insertTable(1, 2);
             table->cellAt(0, 1).firstCursorPosition().insertText("cell");
         }},
        {"a heading and a list",
         [](QTextCursor& c) {
             c.insertText("heading");
             // Ends the heading before createList, which would otherwise make the heading itself
             // an item.
             c.insertBlock();
             c.createList(QTextListFormat::ListSquare);
             c.insertText("a");
             c.insertBlock();
             c.insertText("b");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument text;
        QTextCursor cursor(&text);
        row.write(cursor);
        const std::unique_ptr<QTextDocument> copy = documents::copyOfText(text);
        // Compared as lists of strings, so a missing or additional paragraph fails as well as a
        // changed one.
        EXPECT_EQ(paragraphsOf(*copy), paragraphsOf(text));
    }
}

} // namespace
} // namespace text_copy_test
