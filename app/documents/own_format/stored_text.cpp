// A text walked into its stored form, frame by frame and cell by cell, and
// built again with a cursor: the structure and the runs first, then every
// paragraph's formats and lists in the order of the text.

#include "app/documents/own_format/stored_text.h"

#include "app/documents/formats/document_page_html.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <map>
#include <utility>

namespace documents {
namespace stored_text {
namespace {

// Converts a QTextDocument to a stored text and back. TextWalk descends from the root frame and
// copies paragraphs, frames and tables into items, gathering their formats, lists and pictures in
// shared tables that items refer to by index or name. TextBuild inserts the structure and the
// runs, noting each paragraph, and then applies paragraph formats, lists and pictures. That second
// pass pairs noted paragraphs with the document's blocks by position alone, so the insertion must
// produce exactly one block for each paragraph item.
bool isDataName(const QString& name) { return name.startsWith(QLatin1String("data:")); }

// Good for one walk: take moves the result out. The text is held by reference and must outlive the
// object.
class TextWalk {
public:
    explicit TextWalk(const QTextDocument& text) : m_text(text), m_documentFormats(text.allFormats()) {}

    StoredText take() {
        m_stored.content = contentOf(m_text.rootFrame()->begin());
        return std::move(m_stored);
    }

private:
    // The text's own format indexes map to the stored ones; an index of no
    // format of the type in use stands for a format of it with no properties,
    // as Qt reads such an index.
    int formatIndex(int documentIndex, QTextFormat::FormatType type) {
        // The type belongs to the key because one document index may be asked for under two types
        // and then needs two stored formats. The next free number is used only for a new key:
        // indexes 7, 3, 7 of one type give 0, 1, 0.
        const auto [found, added] = m_formats.try_emplace({documentIndex, type}, int(m_stored.formats.size()));
        if (added) {
            // An index outside the list yields a format without a valid type, which the next line
            // replaces.
            QTextFormat format = m_documentFormats.value(documentIndex);
            if (format.type() != type) format = QTextFormat(type);
            // The object index ties a format to a frame or list of this one document; in another
            // document it would point to a wrong object or none.
            format.clearProperty(QTextFormat::ObjectIndex);
            m_stored.formats.push_back(format);
        }
        return found->second;
    }

    int listIndex(const QTextList& list) {
        // Lists are told apart by address, so two lists with equal formats stay separate and keep
        // their own numbering.
        const auto [found, added] = m_lists.try_emplace(&list, int(m_stored.lists.size()));
        if (added) m_stored.lists.push_back(formatIndex(list.formatIndex(), QTextFormat::ListFormat));
        return found->second;
    }

    // Frames and cells call back into this method, so the recursion is as deep as the text's
    // nesting.
    std::vector<StoredItem> contentOf(QTextFrame::iterator it) {
        std::vector<StoredItem> items;
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                items.push_back(frameItem(*frame));
            } else {
                items.push_back(paragraphItem(it.currentBlock()));
            }
        }
        return items;
    }

    StoredItem frameItem(QTextFrame& frame) {
        StoredItem item;
        // Qt gives table formats the type FrameFormat as well, so this serves both branches.
        item.format = formatIndex(frame.formatIndex(), QTextFormat::FrameFormat);
        if (const auto* table = qobject_cast<const QTextTable*>(&frame)) {
            item.kind = StoredItem::Kind::Table;
            item.rows = table->rows();
            item.columns = table->columns();
            item.cells = cellsOf(*table);
        } else {
            item.kind = StoredItem::Kind::Frame;
            item.content = contentOf(frame.begin());
        }
        return item;
    }

    std::vector<StoredCell> cellsOf(const QTextTable& table) {
        std::vector<StoredCell> cells;
        for (int row = 0; row < table.rows(); ++row) {
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                // cellAt answers for each position a merged cell covers, but only its top left one
                // is stored. In a 2 by 2 table with the first row merged, position (0, 1) reports
                // column 0 and is passed over, which leaves three cells.
                if (cell.row() != row || cell.column() != column) continue;
                cells.push_back({row, column, cell.rowSpan(), cell.columnSpan(), contentOf(cell.begin())});
            }
        }
        return cells;
    }

    StoredItem paragraphItem(const QTextBlock& block) {
        StoredItem item;
        item.format = formatIndex(block.blockFormatIndex(), QTextFormat::BlockFormat);
        // Kept apart from the runs because an empty paragraph has none and would lose its
        // character format.
        item.characters = formatIndex(block.charFormatIndex(), QTextFormat::CharFormat);
        if (const QTextList* list = block.textList()) item.list = listIndex(*list);
        for (auto it = block.begin(); !it.atEnd(); ++it) addRuns(item.runs, it.fragment());
        return item;
    }

    void addRuns(std::vector<StoredRun>& runs, const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) keepPicture(format.toImageFormat().name());
        const int index = formatIndex(fragment.charFormatIndex(), QTextFormat::CharFormat);
        // A floating picture is a character whose format refers to a frame object; text and
        // pictures within the line give null here.
        const auto* floating = qobject_cast<const QTextFrame*>(m_text.objectForFormat(format));
        if (floating == nullptr) {
            runs.push_back({index, fragment.text(), std::nullopt});
            return;
        }
        // Building inserts one image per run, so each character of the fragment becomes a run of
        // its own.
        for (const QChar c : fragment.text()) runs.push_back({index, QString(c), floating->frameFormat().position()});
    }

    void keepPicture(const QString& name) {
        // A data name carries the picture within itself, and a picture used twice is loaded once.
        if (isDataName(name) || m_stored.pictures.count(name) > 0) return;
        const QImage image = ImageOfResource(m_text.resource(QTextDocument::ImageResource, QUrl(name)));
        if (!image.isNull()) m_stored.pictures[name] = image;
    }

    const QTextDocument& m_text;
    const QList<QTextFormat> m_documentFormats;
    StoredText m_stored;
    std::map<std::pair<int, QTextFormat::FormatType>, int> m_formats;
    std::map<const QTextList*, int> m_lists;
};

// Notes pointers to the stored text's items, so that text must stay alive and unchanged until
// build returns.
class TextBuild {
public:
    TextBuild(const StoredText& stored, QTextDocument& text) : m_stored(stored), m_text(text) {}

    // One edit: whoever lays the text out (an editor, the pages) does so once
    // it is whole, not again after each of its pieces.
    void build() {
        QTextCursor cursor(&m_text);
        cursor.beginEditBlock();
        addContent(cursor, m_stored.content);
        settleParagraphs();
        SettlePagePictures(m_text, [this](const QString& name) {
            const auto found = m_stored.pictures.find(name);
            return found == m_stored.pictures.end() ? QImage() : found->second;
        });
        cursor.endEditBlock();
    }

private:
    // Indexes are used unchecked and must lie within the stored formats, as those TextWalk hands
    // out do.
    const QTextFormat& format(int index) const { return m_stored.formats[size_t(index)]; }

    // The cursor stands in the content's first paragraph, which is empty.
    void addContent(QTextCursor& cursor, const std::vector<StoredItem>& items) {
        bool fresh = true;  // the cursor's paragraph is there already
        for (const StoredItem& item : items) {
            switch (item.kind) {
            case StoredItem::Kind::Paragraph:
                // The first paragraph takes the block already there, so three paragraphs need two
                // insertions. The empty formats stop a new block from inheriting those of the
                // block before it.
                if (!fresh) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
                addRuns(cursor, item.runs);
                m_paragraphs.push_back(&item);
                fresh = false;
                break;
            case StoredItem::Kind::Frame: {
                // insertFrame moves the cursor into the new frame, where the nested content goes.
                QTextFrame* frame = cursor.insertFrame(format(item.format).toFrameFormat());
                addContent(cursor, item.content);
                // One past the frame's last position is the block behind it, which the next
                // paragraph item fills instead of inserting another.
                cursor.setPosition(frame->lastPosition() + 1);
                fresh = true;
                break;
            }
            case StoredItem::Kind::Table:
                cursor.setPosition(addTable(cursor, item).lastPosition() + 1);
                fresh = true;
                break;
            }
        }
    }

    void addRuns(QTextCursor& cursor, const std::vector<StoredRun>& runs) {
        for (const StoredRun& run : runs) {
            const QTextCharFormat characters = format(run.format).toCharFormat();
            if (run.placement) {
                cursor.insertImage(characters.toImageFormat(), *run.placement);
            } else {
                // Pictures within the line pass here too: their text is the object replacement
                // character and their format the image format.
                cursor.insertText(run.text, characters);
            }
        }
    }

    // Cells are merged while empty, then filled in the order of the text.
    QTextTable& addTable(QTextCursor& cursor, const StoredItem& item) {
        QTextTable* table = cursor.insertTable(item.rows, item.columns, format(item.format).toTableFormat());
        for (const StoredCell& cell : item.cells) {
            if (cell.rowSpan == 1 && cell.columnSpan == 1) continue;
            table->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        }
        for (const StoredCell& cell : item.cells) {
            // Each cell is filled through its own cursor; the caller moves the outer one behind
            // the table afterwards.
            QTextCursor inCell = table->cellAt(cell.row, cell.column).firstCursorPosition();
            addContent(inCell, cell.content);
        }
        return *table;
    }

    // A paragraph's characters' format is set on the mark before it, whose
    // object stays: at a cell's start it is the cell's, with the spans the cells were merged to.
    void settleParagraphs() {
        // The first paragraph of a list creates it and later ones join it, so equal list indexes
        // end up in the same QTextList.
        std::vector<QTextList*> lists(m_stored.lists.size(), nullptr);
        // Blocks are chained in text order across frames and cells, the same order in which
        // addContent noted the paragraphs.
        QTextBlock block = m_text.begin();
        for (const StoredItem* item : m_paragraphs) {
            if (!block.isValid()) return;
            QTextCursor cursor(block);
            // List membership is kept in the block format, so the format is set before the list is
            // joined; setting it afterwards would take the paragraph out again.
            cursor.setBlockFormat(format(item->format).toBlockFormat());
            cursor.setBlockCharFormat(format(item->characters).toCharFormat());
            if (item->list >= 0) {
                QTextList*& list = lists[size_t(item->list)];
                if (list == nullptr) {
                    list = cursor.createList(format(m_stored.lists[size_t(item->list)]).toListFormat());
                } else {
                    list->add(block);
                }
            }
            block = block.next();
        }
    }

    const StoredText& m_stored;
    QTextDocument& m_text;
    std::vector<const StoredItem*> m_paragraphs;  // in the order of the text
};

} // namespace
} // namespace stored_text

StoredText StoredTextOf(const QTextDocument& text) { return stored_text::TextWalk(text).take(); }

// Clearing leaves the single empty paragraph that addContent starts from. Switching undo off drops
// the document's undo history, so the replacement cannot be undone; the setting itself is restored
// at the end.
void BuildStoredText(const StoredText& stored, QTextDocument& text) {
    const bool undo = text.isUndoRedoEnabled();
    text.setUndoRedoEnabled(false);
    text.clear();
    stored_text::TextBuild(stored, text).build();
    text.setUndoRedoEnabled(undo);
}

} // namespace documents
