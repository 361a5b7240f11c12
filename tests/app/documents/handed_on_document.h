// A document as a user hands it on to another word processor: a header and
// a footer, links to a web address, to a local file and an action link, and a
// table of unequal columns; and what a copy of it read back must hold again.
#pragma once

#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/links/marked_fields.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>
#include <vector>

namespace testing_support {

inline const QString kHandedOnSite = "https://example.com/motors?a=1&b=2";
inline const QString kHandedOnManual = "https://example.com/manual";
inline const QString kHandedOnAction = "[SIMULATIONACTION_LINK],,,,,1,1,1,1,0";
// The default page holds 9360 twips of text: a fixed column, one that takes
// what the others leave, and a fixed one twice as wide as the first.
inline const std::vector<int32_t> kHandedOnColumns{2160, 2880, 4320};
inline constexpr int32_t kHandedOnTextTwips = 9360;

// The colour links show in, as the documents' windows give it.
inline const QColor kHandedOnLinkColour = QColor::fromRgb(0, 0, 200);

// Links get edit attribute 1 and the link look, as the hyperlink and action link windows give them.
inline void insertLink(QTextCursor& cursor, const QString& text, const QString& target) {
    QTextCharFormat look;
    look.setForeground(kHandedOnLinkColour);
    look.setFontUnderline(true);
    cursor.setCharFormat(look);
    documents::InsertMarkedField(cursor, text, {target, documents::kLinkFieldType, 1});
    cursor.setCharFormat(QTextCharFormat());
}

inline void fillHandedOnDocument(documents::DocumentTextControl& control, const QString& localFile) {
    using namespace documents;
    control.SetHeaderFooterFlags(kHeaderPart | kFooterPart);
    QTextCursor(control.parts().part(kHeaderPart)).insertText("Pump station");
    QTextCursor footer(control.parts().part(kFooterPart));
    footer.insertText("Sheet 1, see the ");
    insertLink(footer, "manual", kHandedOnManual);

    QTextCursor cursor(control.document());
    cursor.insertText("Links: ");
    insertLink(cursor, "the site", kHandedOnSite);
    cursor.insertText(", ");
    insertLink(cursor, "the notes", localFile);
    cursor.insertText(" and ");
    insertLink(cursor, "start", kHandedOnAction);
    cursor.insertBlock();
    control.setTextCursor(cursor);
    control.InsertTable(2, 3);
    control.SetTableAttributesAtCaret({true, 0.75, {30, 30, 30, 30}, 0, {kHandedOnColumns[0], 0, kHandedOnColumns[2]}});
    const char* const cells[] = {"Coil", "K1", "Main contactor", "Lamp", "H1", "Running"};
    QTextTable* table = control.textCursor().currentTable();
    for (int cell = 0; cell < 6; ++cell) table->cellAt(cell / 3, cell % 3).firstCursorPosition().insertText(cells[cell]);
}

inline const QTextTable* firstTableOf(const QTextDocument& text) {
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
    }
    return nullptr;
}

// The columns' widths in twips as the table lays them out on the default page.
inline std::vector<double> columnTwips(const QTextTable& table) {
    const QTextLength width = table.format().width();
    const double tableTwips = width.type() == QTextLength::FixedLength        ? width.rawValue() * 15
                              : width.type() == QTextLength::PercentageLength ? width.rawValue() * kHandedOnTextTwips / 100
                                                                             : kHandedOnTextTwips;
    std::vector<double> twips;
    for (const QTextLength& column : table.format().columnWidthConstraints()) {
        twips.push_back(column.type() == QTextLength::FixedLength ? column.rawValue() * 15
                                                                  : column.rawValue() * tableTwips / 100);
    }
    return twips;
}

inline std::vector<std::pair<QString, QString>> linksOf(const QTextDocument& text) {
    std::vector<std::pair<QString, QString>> links;
    for (const documents::MarkedField& field : documents::MarkedFields(text)) {
        links.emplace_back(field.text, field.attributes.data);
    }
    return links;
}

// The format of the text's first character of the word.
inline QTextCharFormat formatOfWord(const QTextDocument& text, const QString& word) {
    QTextCursor cursor(const_cast<QTextDocument*>(&text));
    cursor.setPosition(int(text.toPlainText().indexOf(word)) + 1);
    return cursor.charFormat();
}

// The main text's links as a copy read back holds them: the action link as
// plain text in the link look.
inline void expectHandedOnLinksReadBack(const QTextDocument& text, const QString& localFile) {
    using Links = std::vector<std::pair<QString, QString>>;
    EXPECT_TRUE(text.toPlainText().contains("Links: the site, the notes and start\n")) << text.toPlainText().toStdString();
    EXPECT_EQ(linksOf(text), (Links{{"the site", kHandedOnSite}, {"the notes", localFile}}));
    const QTextCharFormat action = formatOfWord(text, "start");
    EXPECT_EQ(action.foreground().color(), kHandedOnLinkColour);
    EXPECT_TRUE(action.fontUnderline());
}

// The header and footer, the links and the table's column widths, as the
// exported copy read back holds them.
inline void expectHandedOnDocumentReadBack(const documents::DocumentTextControl& read, const QString& localFile) {
    using documents::kFooterPart;
    using documents::kHeaderPart;
    using Links = std::vector<std::pair<QString, QString>>;
    ASSERT_EQ(read.HeaderFooterFlags(), kHeaderPart | kFooterPart);
    EXPECT_EQ(read.parts().part(kHeaderPart)->toPlainText(), "Pump station");
    const QTextDocument& footer = *read.parts().part(kFooterPart);
    EXPECT_EQ(footer.toPlainText(), "Sheet 1, see the manual");
    EXPECT_EQ(linksOf(footer), (Links{{"manual", kHandedOnManual}}));

    const QTextDocument& text = read.parts().mainText();
    EXPECT_TRUE(text.toPlainText().startsWith("Links: ")) << text.toPlainText().toStdString();
    expectHandedOnLinksReadBack(text, localFile);
    const QTextTable* table = firstTableOf(text);
    ASSERT_NE(table, nullptr);
    const std::vector<double> widths = columnTwips(*table);
    ASSERT_EQ(widths.size(), kHandedOnColumns.size());
    for (size_t column = 0; column < widths.size(); ++column) {
        EXPECT_NEAR(widths[column], kHandedOnColumns[column], 1) << "column " << column;
    }
}

} // namespace testing_support
