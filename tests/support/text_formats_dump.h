// Test support: a document dumped as named entries, every paragraph, run,
// list, frame, table cell and picture of each part with its whole format,
// and the readable difference of two dumps, so that a comparison that fails
// says which format of which paragraph changed.
#pragma once

#include "app/documents/formats/document_page_html.h"
#include "app/documents/text_control/document_parts.h"

#include <QDebug>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using TextDump = std::vector<std::pair<std::string, std::string>>;

namespace text_dump_detail {

// A long value (a picture's data URL) is cut, with a hash of the whole.
inline QString shortened(const QString& text) {
    constexpr qsizetype kLongest = 80;
    // A text of exactly 80 characters is kept whole; one of 81 is cut. The hash covers the full
    // text, so two long values with the same beginning can still be told apart.
    if (text.size() <= kLongest) return text;
    return text.left(kLongest) + "... (hash " + QString::number(qHash(text)) + ")";
}

// Every property but the object index, which only numbers objects inside one document.
inline std::string propertiesOf(QTextFormat format) {
    // The format is passed by value, so clearing the index leaves the document's own format alone.
    format.clearProperty(QTextFormat::ObjectIndex);
    QString text = "type " + QString::number(format.type());
    // The map is walked in the order of its keys, so equal formats give equal text however their
    // properties were set.
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        QString value;
        // QDebug can write a variant of many types as text. The temporary ends with this
        // statement, so the value is complete before it is shortened.
        QDebug(&value).nospace() << it.value();
        text += " 0x" + QString::number(it.key(), 16) + "=" + shortened(value);
    }
    return text.toStdString();
}

// Describes a picture by its placing and its pixels, not by its resource name. A picture with no
// frame of its own, standing in the line, is "placed -1"; a framed one shows the number of its
// frame's position.
inline std::string pictureOf(const QTextDocument& text, const QTextCharFormat& format) {
    const auto* frame = qobject_cast<const QTextFrame*>(text.objectForFormat(format));
    // Bringing each image to one pixel format makes the hash depend on the picture's content and
    // not on how it was stored. At four bytes a pixel the rows have no padding: a 10x4 picture
    // hashes 160 bytes.
    const QImage image =
        documents::ImageOfResource(text.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())))
            .convertToFormat(QImage::Format_ARGB32);
    const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return " placed " + std::to_string(frame == nullptr ? -1 : int(frame->frameFormat().position())) + ", picture " +
           std::to_string(image.width()) + "x" + std::to_string(image.height()) + " hash " +
           std::to_string(qHash(pixels));
}

// Each entry's name carries the paragraph's number and its first 24 characters, so that a
// difference can be found in the text. The walk over blocks also reaches the paragraphs inside
// frames and table cells.
inline void dumpParagraphs(const QTextDocument& text, const std::string& part, TextDump& dump) {
    std::map<const QTextList*, int> lists;
    int number = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next(), ++number) {
        const std::string name = part + ", paragraph " + std::to_string(number) + " \"" +
                                 block.text().left(24).toStdString() + "\"";
        dump.push_back({name + ", paragraph format", propertiesOf(block.blockFormat())});
        // An empty paragraph has no runs, so this entry is the only one that shows its character
        // format.
        dump.push_back({name + ", its characters", propertiesOf(block.charFormat())});
        if (const QTextList* list = block.textList()) {
            // Lists are numbered in the order they first appear: the size before insertion is the
            // new number, so the first gets 0 and the next 1, while a list met again keeps its
            // number. The pointers serve only as keys and never reach the dump, since they differ
            // between documents.
            const int index = lists.try_emplace(list, int(lists.size())).first->second;
            dump.push_back({name + ", list", "list " + std::to_string(index) + " item " +
                                                 std::to_string(list->itemNumber(block)) + " " +
                                                 propertiesOf(list->format())});
        }
        int run = 0;
        for (auto it = block.begin(); !it.atEnd(); ++it, ++run) {
            const QTextCharFormat format = it.fragment().charFormat();
            // The picture's description is added to the run's own format, so a change of pixels
            // shows even when the format is the same.
            const std::string picture = format.isImageFormat() ? pictureOf(text, format) : std::string();
            dump.push_back({name + ", run " + std::to_string(run) + " \"" + it.fragment().text().toStdString() + "\"",
                            propertiesOf(format) + picture});
        }
    }
}

// Frames and tables in the order of the text; a floating picture's frame goes with its picture.
inline void dumpFrames(const QTextFrame& frame, const std::string& part, TextDump& dump) {
    for (const QTextFrame* child : frame.childFrames()) {
        // A frame with no positions inside has its first position after its last. That is how a
        // floating picture's frame looks, and pictureOf() already records its placing.
        if (child->firstPosition() > child->lastPosition()) continue;
        // The name is handed down as the part of the frames inside, so a nested one reads "text,
        // frame at 5-20, frame at 8-12".
        const std::string name = part + ", frame at " + std::to_string(child->firstPosition()) + "-" +
                                 std::to_string(child->lastPosition());
        dump.push_back({name, propertiesOf(child->frameFormat())});
        if (const auto* table = qobject_cast<const QTextTable*>(child)) {
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    // Each position of a merged cell returns the same cell, and the cell's own row
                    // and column tell where it begins. If columns 0 and 1 of row 0 are merged, the
                    // entry "cell 0,1" says "at 0,0", so a changed merge shows in the dump.
                    const QTextTableCell cell = table->cellAt(row, column);
                    dump.push_back({name + ", cell " + std::to_string(row) + "," + std::to_string(column),
                                    "at " + std::to_string(cell.row()) + "," + std::to_string(cell.column()) + " " +
                                        propertiesOf(cell.format())});
                }
            }
        }
        dumpFrames(*child, name, dump);
    }
}

} // namespace text_dump_detail

// Paragraphs come first and frames after them. Both walks follow the document's order, so two
// dumps can be compared entry by entry.
inline TextDump textDump(const QTextDocument& text, const std::string& part = "text") {
    TextDump dump;
    text_dump_detail::dumpParagraphs(text, part, dump);
    text_dump_detail::dumpFrames(*text.rootFrame(), part, dump);
    return dump;
}

// Puts the settings of the whole document first, then the sections, then the text of each part.
// The order is fixed because textDifference() pairs entries by their place.
inline TextDump documentDump(const documents::DocumentParts& parts) {
    TextDump dump;
    dump.push_back({"header and footer set", std::to_string(parts.headerFooterSet())});
    dump.push_back({"header and footer distances",
                    std::to_string(parts.headerDistance) + " " + std::to_string(parts.footerDistance)});
    for (const documents::DocumentSection& section : parts.sections) {
        const documents::SectionPage& p = section.page;
        dump.push_back({"section at " + std::to_string(section.start),
                        std::to_string(p.width) + "x" + std::to_string(p.height) + " " + std::to_string(p.orientation) +
                            " margins " + std::to_string(p.leftMargin) + " " + std::to_string(p.rightMargin) + " " +
                            std::to_string(p.topMargin) + " " + std::to_string(p.bottomMargin)});
    }
    dump.push_back({"view and zoom", std::to_string(parts.viewMode) + " " + std::to_string(parts.zoom)});
    for (const int32_t code : {documents::kMainTextPartCode, documents::kHeaderPart, documents::kFirstPageHeaderPart,
                               documents::kFooterPart, documents::kFirstPageFooterPart}) {
        // A part the document does not have adds no entries, so a header present in only one of
        // two documents shows up in the comparison.
        if (const QTextDocument* text = parts.part(code)) {
            const TextDump part = textDump(*text, "part " + std::to_string(code));
            dump.insert(dump.end(), part.begin(), part.end());
        }
    }
    return dump;
}

// "" when the dumps are equal; else each entry that differs with both
// values, and the entries only one of them has.
inline std::string textDifference(const TextDump& before, const TextDump& after) {
    // Entries are paired by index, not by name. With A, B before and A, X, B after, B is reported
    // as now being X and the last B as added, so one inserted paragraph can make every later entry
    // differ.
    std::string difference;
    const size_t common = std::min(before.size(), after.size());
    for (size_t n = 0; n < common; ++n) {
        if (before[n] == after[n]) continue;
        difference += before[n].first + ": " + before[n].second + "\n  now ";
        // The second name is written only when it differs; otherwise the line shows just the two
        // values.
        if (after[n].first != before[n].first) difference += after[n].first + ": ";
        difference += after[n].second + "\n";
    }
    // At most one of these two loops runs, because the common length is the size of the shorter
    // dump.
    for (size_t n = common; n < before.size(); ++n) difference += "gone: " + before[n].first + "\n";
    for (size_t n = common; n < after.size(); ++n) difference += "added: " + after[n].first + "\n";
    return difference;
}

} // namespace testing_support
