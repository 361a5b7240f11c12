// Test support: what a text shows, paragraph by paragraph, run by run and
// cell by cell, in the units a word processor's file holds (twips, points,
// per cent), so that a text read back from a Word or RTF file compares with
// the one written whatever properties the reader set to their defaults.
#pragma once

#include "app/base/twips.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/table_widths.h"
#include "tests/support/text_formats_dump.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <string>

namespace testing_support {
namespace shown_document_detail {

// Rounded to whole twips, because lengths that went through a file and back can differ by a tiny
// fraction of a pixel that must not count as a difference.
inline std::string twips(double pixels) { return std::to_string(std::lround(pixels * shell::TwipsPerPixel)); }

inline std::string lineOf(const QTextBlockFormat& format) {
    // A reader may leave the line height unset or set it to 100 per cent; both are the same to the
    // eye, so both read "single".
    if (!format.hasProperty(QTextFormat::LineHeight)) return "single";
    if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight && std::lround(format.lineHeight()) == 100) {
        return "single";
    }
    // A proportional height is a percentage and stays as it is, while the other kinds are lengths
    // in pixels and become twips. The type goes in front, so that a fixed and a minimum height of
    // the same length stay apart; 150 per cent reads "1:150".
    const bool proportional = format.lineHeightType() == QTextBlockFormat::ProportionalHeight;
    return std::to_string(format.lineHeightType()) + ":" +
           (proportional ? std::to_string(std::lround(format.lineHeight())) : twips(format.lineHeight()));
}

inline std::string tabsOf(const QTextBlockFormat& format) {
    std::string tabs;
    // Each tab brings its own leading space, so a paragraph without tabs adds nothing after the
    // word "tabs". Only type and position are told, not a delimiter tab's character.
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        tabs += " " + std::to_string(int(tab.type)) + "@" + twips(tab.position);
    }
    return tabs;
}

inline std::string paragraphOf(const QTextBlockFormat& format) {
    // The mask drops the vertical bits of the alignment. Qt's getters give zero for margins,
    // indents and a heading level that were never set, so an unset value and an explicit zero read
    // alike.
    return "align " + std::to_string(int(format.alignment() & Qt::AlignHorizontal_Mask)) + " indents " +
           twips(format.leftMargin()) + " " + twips(format.rightMargin()) + " " + twips(format.textIndent()) +
           " spacing " + twips(format.topMargin()) + " " + twips(format.bottomMargin()) + " line " + lineOf(format) +
           " heading " + std::to_string(format.headingLevel()) + " tabs" + tabsOf(format);
}

inline std::string colourOf(const QBrush& brush) {
    // The name is "#rrggbb", so neither the alpha nor the brush's pattern shows in the dump.
    return brush.style() == Qt::NoBrush ? "none" : brush.color().name().toStdString();
}

inline std::string runOf(const QTextDocument& text, const QTextCharFormat& format) {
    // Bold is a yes or no: demi-bold and heavier give 1, while medium, normal and an unset weight
    // give 0.
    std::string run = "bold " + std::to_string(format.fontWeight() > QFont::Medium) + " italic " +
                      std::to_string(format.fontItalic()) + " underline " + std::to_string(format.fontUnderline()) +
                      " strike " + std::to_string(format.fontStrikeOut()) + " raised " +
                      std::to_string(format.verticalAlignment()) + " colour " + colourOf(format.foreground()) +
                      " background " + colourOf(format.background()) + " link " +
                      format.anchorHref().toStdString();
    if (!format.isImageFormat()) return run;
    const QTextImageFormat picture = format.toImageFormat();
    // These are printed as they come, without the conversion from pixels that the width and height
    // get.
    const std::array<int32_t, 4> distances = documents::PictureDistances(picture);
    return run + " picture " + twips(picture.width()) + "x" + twips(picture.height()) + " placed " +
           std::to_string(documents::PlacementOfPicture(text, picture)) + " distances " +
           std::to_string(distances[0]) + " " + std::to_string(distances[1]) + " " + std::to_string(distances[2]) +
           " " + std::to_string(distances[3]);
}

inline std::string paddingOf(const documents::CellPadding& padding) {
    // The order is top, left, bottom, right, for tables and cells alike.
    return std::to_string(padding.top) + " " + std::to_string(padding.left) + " " + std::to_string(padding.bottom) +
           " " + std::to_string(padding.right);
}

inline void addTable(const QTextTable& table, const std::string& name, TextDump& dump) {
    const QTextTableFormat format = table.format();
    dump.push_back({name, std::to_string(table.rows()) + "x" + std::to_string(table.columns()) + " lines " +
                              std::to_string(documents::ShowsCellLines(format)) + " padding " +
                              paddingOf(documents::TablePadding(format))});
    // Walks the grid's positions, not its cells, so a merged cell is told once for each position
    // it covers, with its own first row and column after "at". If 0,0 and 0,1 are merged, the
    // entry for cell 0,1 says "at 0,0"; that is how spans are compared.
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            dump.push_back({name + ", cell " + std::to_string(row) + "," + std::to_string(column),
                            "at " + std::to_string(cell.row()) + "," + std::to_string(cell.column()) + " padding " +
                                paddingOf(documents::PaddingOfCell(cell, format)) + " shading " +
                                colourOf(cell.format().background())});
        }
    }
}

inline void addTables(const QTextFrame& frame, TextDump& dump) {
    // Counts only the tables directly in this frame and starts again at 0 in each one, so a table
    // nested in "table 0" can be called "table 0" too; the order of the entries tells them apart.
    int number = 0;
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child)) {
            addTable(*table, "table " + std::to_string(number++), dump);
        }
        // A table is a frame itself, so this step reaches the tables in its cells as well as those
        // inside plain frames.
        addTables(*child, dump);
    }
}

} // namespace shown_document_detail

// The paragraphs with their runs (empty ones and those Qt hides before a
// table left out), then the tables with their cells.
inline TextDump shownDocument(const QTextDocument& text) {
    using namespace shown_document_detail;
    TextDump dump;
    // Qt's chain of blocks runs through frames and cells too, so their paragraphs are told here
    // and addTables adds only the structure.
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) continue;
        // The label is cut at 24 characters, but the text stands in full in the names of the runs.
        const std::string name = "paragraph \"" + block.text().left(24).toStdString() + "\"";
        dump.push_back({name, paragraphOf(block.blockFormat())});
        // A run ends wherever the character format changes, even in a property that runOf leaves
        // out, so two texts may differ in how they are split into runs.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            dump.push_back({name + ", run \"" + it.fragment().text().toStdString() + "\"",
                            runOf(text, it.fragment().charFormat())});
        }
    }
    addTables(*text.rootFrame(), dump);
    return dump;
}

} // namespace testing_support
