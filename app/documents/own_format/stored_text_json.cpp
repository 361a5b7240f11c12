// The stored form of a text as JSON: its formats, lists and pictures, and its
// content as paragraphs with runs, frames and tables with cells. The reader
// takes only what the builder can make again exactly.

#include "app/documents/own_format/stored_text.h"

#include "app/documents/formats/document_page_html.h"
#include "app/documents/own_format/text_format_json.h"

#include <QJsonArray>
#include <QTextFormat>
#include <algorithm>
#include <climits>
#include <cstdint>

namespace documents {
namespace stored_text_json {
namespace {

// --- writing ---------------------------------------------------------------

QJsonArray contentJson(const std::vector<StoredItem>& items);

// Writes a StoredText as JSON and reads it back with every part checked. Writing recurses from
// contentJson through frames and table cells down to paragraphs and their runs. Reading goes
// through one JsonRead object, which takes the formats first, then the lists, the pictures and the
// content, because the later parts name formats and lists by index and are checked against what
// has been read so far. A failure at any depth comes back as nullopt and ends the whole read, so a
// caller gets a complete text or none. The tables share one cell budget that belongs to the
// caller.
QJsonArray runsJson(const std::vector<StoredRun>& runs) {
    QJsonArray json;
    for (const StoredRun& run : runs) {
        QJsonArray item{run.format, run.text};
        // The third element is there only for a picture with a placement; runOf tells the two
        // forms apart by the array's size.
        if (run.placement) item.append(int(*run.placement));
        json.append(item);
    }
    return json;
}

QJsonObject paragraphJson(const StoredItem& item) {
    QJsonObject json{{QStringLiteral("paragraph"), item.format},
                     {QStringLiteral("characters"), item.characters},
                     {QStringLiteral("runs"), runsJson(item.runs)}};
    // The key is left out for -1, since paragraphOf takes a missing key as no list and accepts
    // only indexes from 0 up.
    if (item.list >= 0) json[QStringLiteral("list")] = item.list;
    return json;
}

// The spans are not written: cellOf takes them again from the characters' format of the cell's
// first paragraph. The cells must stay in their order, because readCells expects each at the next
// free place of the grid.
QJsonObject tableJson(const StoredItem& item) {
    QJsonArray cells;
    for (const StoredCell& cell : item.cells) {
        cells.append(QJsonObject{{QStringLiteral("row"), cell.row},
                                 {QStringLiteral("column"), cell.column},
                                 {QStringLiteral("content"), contentJson(cell.content)}});
    }
    return {{QStringLiteral("table"), item.format},
            {QStringLiteral("rows"), item.rows},
            {QStringLiteral("columns"), item.columns},
            {QStringLiteral("cells"), cells}};
}

// The key that holds the format index also tells the kind: itemOf looks for "paragraph", "frame"
// or "table" to choose how to read an item. A new kind needs its own key here and a branch there.
QJsonArray contentJson(const std::vector<StoredItem>& items) {
    QJsonArray json;
    for (const StoredItem& item : items) {
        switch (item.kind) {
        case StoredItem::Kind::Paragraph: json.append(paragraphJson(item)); break;
        case StoredItem::Kind::Frame:
            json.append(QJsonObject{{QStringLiteral("frame"), item.format},
                                    {QStringLiteral("content"), contentJson(item.content)}});
            break;
        case StoredItem::Kind::Table: json.append(tableJson(item)); break;
        }
    }
    return json;
}

// --- reading ---------------------------------------------------------------

// Characters that QTextCursor::insertText turns into paragraph or frame
// marks, which a run never holds.
bool holdsMarks(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        // A run with one of these would be split when inserted, and the text built would have more
        // paragraphs than the stored one. A line separator is not among them, so a line break
        // inside a paragraph passes.
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
    });
}

// Keeps references to the JSON and to the caller's counter, so both must outlive it. It serves one
// read, since read() moves the result out.
class JsonRead {
public:
    JsonRead(const QJsonObject& json, int64_t& cellsLeft) : m_json(json), m_cellsLeft(cellsLeft) {}

    std::optional<StoredText> read() {
        // The order matters: readLists checks its entries against the formats, so those must be
        // there first, and the content needs both.
        if (!readFormats() || !readLists() || !readPictures()) return std::nullopt;
        std::optional<std::vector<StoredItem>> content = contentOf(m_json[QLatin1String("content")], 0);
        if (!content) return std::nullopt;
        m_stored.content = std::move(*content);
        return std::move(m_stored);
    }

private:
    // toArray() gives an empty array for anything that is not an array, so the loop then does
    // nothing and the check at the end is what refuses it.
    bool readFormats() {
        for (const QJsonValue& json : m_json[QLatin1String("formats")].toArray()) {
            const std::optional<QTextFormat> format = FormatOfJson(json);
            if (!format) return false;
            m_stored.formats.push_back(*format);
        }
        return m_json[QLatin1String("formats")].isArray();
    }

    // A format index whose format is of the kind.
    std::optional<int> formatOf(const QJsonValue& json, bool (QTextFormat::*isKind)() const) const {
        // With no formats the range is 0 to -1, which holds no number, so every index is refused
        // before it is used on the vector.
        const std::optional<int> index = JsonInteger(json, 0, int(m_stored.formats.size()) - 1);
        if (!index || !(m_stored.formats[size_t(*index)].*isKind)()) return std::nullopt;
        return index;
    }

    // An entry is a format index, and its position here is what a paragraph's "list" names. Two
    // entries with the same format stay two lists.
    bool readLists() {
        for (const QJsonValue& json : m_json[QLatin1String("lists")].toArray()) {
            const std::optional<int> format = formatOf(json, &QTextFormat::isListFormat);
            if (!format) return false;
            m_stored.lists.push_back(*format);
        }
        return m_json[QLatin1String("lists")].isArray();
    }

    bool readPictures() {
        const QJsonObject pictures = m_json[QLatin1String("pictures")].toObject();
        for (auto it = pictures.begin(); it != pictures.end(); ++it) {
            const auto bytes = QByteArray::fromBase64Encoding(it.value().toString().toLatin1(),
                                                              QByteArray::AbortOnBase64DecodingErrors);
            // Broken Base64 leaves a null image, as does data that cannot be decoded, and one such
            // picture refuses the whole text.
            const QImage image = bytes ? QImage::fromData(*bytes, "PNG") : QImage();
            if (!it.value().isString() || image.isNull()) return false;
            m_stored.pictures[it.key()] = image;
        }
        return m_json[QLatin1String("pictures")].isObject();
    }

    // A content starts and ends with a paragraph and has one between any two frames.
    std::optional<std::vector<StoredItem>> contentOf(const QJsonValue& json, int depth) {
        std::vector<StoredItem> items;
        for (const QJsonValue& itemJson : json.toArray()) {
            std::optional<StoredItem> item = itemOf(itemJson.toObject(), depth);
            const bool paragraph = item && item->kind == StoredItem::Kind::Paragraph;
            // A frame or table is taken only right after a paragraph. Paragraph, frame, paragraph
            // passes; a frame in first place fails because nothing is before it, and a table right
            // after a frame fails too.
            const bool follows = paragraph || (!items.empty() && items.back().kind == StoredItem::Kind::Paragraph);
            if (!item || !follows) return std::nullopt;
            items.push_back(std::move(*item));
        }
        // Refuses a content that ends with a frame or table, and also an empty or missing one.
        // cellOf relies on this when it takes the first item without a check.
        if (items.empty() || items.back().kind != StoredItem::Kind::Paragraph) return std::nullopt;
        return items;
    }

    std::optional<StoredItem> itemOf(const QJsonObject& json, int depth) {
        if (json.contains(QLatin1String("paragraph"))) return paragraphOf(json);
        // Frames and tables count alike. The text's own content has depth 0, so the tenth nested
        // one is met at depth 9 and read, and an eleventh at depth 10 is refused. Paragraphs are
        // tested before this, as they add no level.
        if (depth >= kMostFrameNesting) return std::nullopt;
        if (json.contains(QLatin1String("frame"))) return frameOf(json, depth + 1);
        if (json.contains(QLatin1String("table"))) return tableOf(json, depth + 1);
        return std::nullopt;
    }

    std::optional<StoredRun> runOf(const QJsonValue& json) const {
        const QJsonArray run = json.toArray();
        if (run.size() != 2 && run.size() != 3) return std::nullopt;
        const std::optional<int> format = formatOf(run[0], &QTextFormat::isCharFormat);
        const QString text = run[1].toString();
        if (!format || !run[1].isString() || text.isEmpty() || holdsMarks(text)) return std::nullopt;
        if (run.size() == 2) return StoredRun{*format, text, std::nullopt};
        const auto placement = JsonInteger(run[2], QTextFrameFormat::InFlow, QTextFrameFormat::FloatRight);
        // A placement belongs to a single picture: the format must be an image's and the text
        // exactly one object replacement character, so two floating pictures side by side need two
        // runs.
        const bool picture = m_stored.formats[size_t(*format)].isImageFormat() && text == QChar::ObjectReplacementCharacter;
        if (!placement || !picture) return std::nullopt;
        return StoredRun{*format, text, static_cast<QTextFrameFormat::Position>(*placement)};
    }

    std::optional<StoredItem> paragraphOf(const QJsonObject& json) const {
        StoredItem item;
        const std::optional<int> format = formatOf(json[QLatin1String("paragraph")], &QTextFormat::isBlockFormat);
        const std::optional<int> characters = formatOf(json[QLatin1String("characters")], &QTextFormat::isCharFormat);
        const QJsonValue list = json[QLatin1String("list")];
        if (!format || !characters || !json[QLatin1String("runs")].isArray()) return std::nullopt;
        item.format = *format;
        item.characters = *characters;
        // Only a missing key means no list; a null or a negative number is present and therefore
        // refused.
        if (!list.isUndefined()) {
            const std::optional<int> index = JsonInteger(list, 0, int(m_stored.lists.size()) - 1);
            if (!index) return std::nullopt;
            item.list = *index;
        }
        for (const QJsonValue& runJson : json[QLatin1String("runs")].toArray()) {
            std::optional<StoredRun> run = runOf(runJson);
            if (!run) return std::nullopt;
            item.runs.push_back(std::move(*run));
        }
        return item;
    }

    std::optional<StoredItem> frameOf(const QJsonObject& json, int depth) {
        StoredItem item;
        item.kind = StoredItem::Kind::Frame;
        const std::optional<int> format = formatOf(json[QLatin1String("frame")], &QTextFormat::isFrameFormat);
        // To Qt a table format is a frame format as well, so the first check alone would let a
        // table's format through for a plain frame.
        if (!format || m_stored.formats[size_t(*format)].isTableFormat()) return std::nullopt;
        std::optional<std::vector<StoredItem>> content = contentOf(json[QLatin1String("content")], depth);
        if (!content) return std::nullopt;
        item.format = *format;
        item.content = std::move(*content);
        return item;
    }

    std::optional<StoredItem> tableOf(const QJsonObject& json, int depth) {
        StoredItem item;
        item.kind = StoredItem::Kind::Table;
        const std::optional<int> format = formatOf(json[QLatin1String("table")], &QTextFormat::isTableFormat);
        const std::optional<int> rows = JsonInteger(json[QLatin1String("rows")], 1, INT_MAX);
        const std::optional<int> columns = JsonInteger(json[QLatin1String("columns")], 1, INT_MAX);
        // The column count stands both in the JSON and in the table's format, and the two must
        // agree.
        if (!format || !rows || !columns || m_stored.formats[size_t(*format)].toTableFormat().columns() != *columns) {
            return std::nullopt;
        }
        // Counted in 64 bits, as two factors up to INT_MAX overflow an int. The budget is charged
        // before readCells allocates its grid, which bounds that allocation. With 100 cells left,
        // a table of 8 by 10 leaves 20, and one of 5 by 5 after it is refused.
        const int64_t cells = int64_t(*rows) * *columns;
        if (cells > m_cellsLeft) return std::nullopt;
        m_cellsLeft -= cells;
        item.format = *format;
        item.rows = *rows;
        item.columns = *columns;
        if (!readCells(json[QLatin1String("cells")], depth, item)) return std::nullopt;
        return item;
    }

    // Each cell starts at the first place of the grid that no cell before it
    // covers, and together they cover the grid once.
    bool readCells(const QJsonValue& json, int depth, StoredItem& table) {
        // Numbers the places row by row. It reads the table's column count, so tableOf has to set
        // rows and columns before it calls readCells.
        const auto placeOf = [&table](int64_t row, int64_t column) { return size_t(row * table.columns + column); };
        std::vector<bool> covered(placeOf(table.rows, 0), false);
        size_t next = 0;
        for (const QJsonValue& cellJson : json.toArray()) {
            std::optional<StoredCell> cell = cellOf(cellJson.toObject(), depth);
            // In a grid of 2 rows and 3 columns, a cell at 0,0 spanning two columns covers places
            // 0 and 1, so the next must start at 0,2. If that one spans two rows it covers 2 and
            // 5, and the next starts at 1,0, which is place 3.
            if (!cell || next >= covered.size() || placeOf(cell->row, cell->column) != next) return false;
            const int64_t lastRow = int64_t(cell->row) + cell->rowSpan - 1;
            const int64_t lastColumn = int64_t(cell->column) + cell->columnSpan - 1;
            // Also catches a column past the row's end that the place alone would let through:
            // with 3 columns, row 0 column 4 has the same place as row 1 column 1.
            if (lastRow >= table.rows || lastColumn >= table.columns) return false;
            for (int64_t row = cell->row; row <= lastRow; ++row) {
                for (int64_t column = cell->column; column <= lastColumn; ++column) {
                    // A cell that starts at a free place can still run into one reaching down from
                    // a row above.
                    if (covered[placeOf(row, column)]) return false;
                    covered[placeOf(row, column)] = true;
                }
            }
            while (next < covered.size() && covered[next]) ++next;
            table.cells.push_back(std::move(*cell));
        }
        // next passes only covered places, so reaching the end proves that no gap is left.
        return json.isArray() && next == covered.size();
    }

    std::optional<StoredCell> cellOf(const QJsonObject& json, int depth) {
        StoredCell cell;
        const std::optional<int> row = JsonInteger(json[QLatin1String("row")], 0, INT_MAX - 1);
        const std::optional<int> column = JsonInteger(json[QLatin1String("column")], 0, INT_MAX - 1);
        std::optional<std::vector<StoredItem>> content = contentOf(json[QLatin1String("content")], depth);
        if (!row || !column || !content) return std::nullopt;
        // contentOf has made sure that the first item is a paragraph, and paragraphOf that its
        // characters' index names a character format. Qt answers 1 for a span that is not set, so
        // the check below refuses negative ones.
        const QTextCharFormat format = m_stored.formats[size_t(content->front().characters)].toCharFormat();
        cell.rowSpan = format.tableCellRowSpan();
        cell.columnSpan = format.tableCellColumnSpan();
        if (cell.rowSpan < 1 || cell.columnSpan < 1) return std::nullopt;
        cell.row = *row;
        cell.column = *column;
        cell.content = std::move(*content);
        return cell;
    }

    const QJsonObject& m_json;
    int64_t& m_cellsLeft;
    StoredText m_stored;
};

} // namespace
} // namespace stored_text_json

using namespace stored_text_json;

QJsonObject StoredTextJson(const StoredText& stored) {
    QJsonArray formats;
    for (const QTextFormat& format : stored.formats) formats.append(FormatJson(format));
    QJsonArray lists;
    for (const int list : stored.lists) lists.append(list);
    QJsonObject pictures;
    // Base64 is plain ASCII, so the way through Latin-1 loses nothing, here or in readPictures.
    for (const auto& [name, image] : stored.pictures) pictures[name] = QString::fromLatin1(PngOf(image).toBase64());
    return {{QStringLiteral("formats"), formats},
            {QStringLiteral("lists"), lists},
            {QStringLiteral("pictures"), pictures},
            {QStringLiteral("content"), contentJson(stored.content)}};
}

// cellsLeft stays lowered even when the read fails later on. A caller can pass the same counter
// for several texts to give them one common limit.
std::optional<StoredText> StoredTextOfJson(const QJsonObject& json, int64_t& cellsLeft) {
    return JsonRead(json, cellsLeft).read();
}

} // namespace documents
