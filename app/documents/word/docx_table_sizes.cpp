// One pass over the elements of a WordprocessingML part with a stack of the
// open ones, no recursion, counting each table's rows and its rows' cells.

#include "app/documents/word/docx_table_sizes.h"

#include "app/documents/word/docx_xml.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace documents::docx {
namespace docx_table_sizes {

constexpr size_t kMostOpenElements = 1024;

// A wrapper (a content control, custom XML) inside a table or a row stands
// for what it holds: its rows or cells count as the table's or row's own.
enum class Kind { Other, Table, Row, Cell, CellProperties, Wrapper };

struct OpenElement {
    Kind kind = Kind::Other;
    qint64 table = 0;  // the offset of the table a row or cell belongs to
    int count = 0;     // a row's columns so far, a cell's span
};

class TableScan {
public:
    TableScan(const QByteArray& xml, int mostColumns) : m_xml(xml), m_mostColumns(mostColumns) {}

    std::optional<std::map<qint64, TableSize>> scan() {
        while (!m_xml.atEnd() && m_open.size() <= kMostOpenElements) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::DTD) return std::nullopt;
            if (token == QXmlStreamReader::StartElement) open();
            if (token == QXmlStreamReader::EndElement && !m_open.empty()) close();
        }
        if (m_xml.hasError() || m_open.size() > kMostOpenElements) return std::nullopt;
        return m_sizes;
    }

private:
    // The innermost open element that is no wrapper inside a table or row.
    OpenElement* structuralParent() {
        for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
            if (it->kind != Kind::Wrapper) return &*it;
        }
        return nullptr;
    }

    Kind parentKind() {
        const OpenElement* parent = structuralParent();
        return parent == nullptr ? Kind::Other : parent->kind;
    }

    void open() {
        const Kind parent = parentKind();
        const qint64 table = m_open.empty() ? 0 : m_open.back().table;
        if (IsWordElement(m_xml, "tbl")) {
            m_sizes[m_xml.characterOffset()] = {};
            m_open.push_back({Kind::Table, m_xml.characterOffset(), 0});
        } else if (IsWordElement(m_xml, "tr") && parent == Kind::Table) {
            ++m_sizes[table].rows;
            m_open.push_back({Kind::Row, table, 0});
        } else if (IsWordElement(m_xml, "tc") && parent == Kind::Row) {
            m_open.push_back({Kind::Cell, table, 1});
        } else if ((parent == Kind::Table || parent == Kind::Row) && IsContentWrapper(m_xml)) {
            m_open.push_back({Kind::Wrapper, table, 0});
        } else if (IsWordElement(m_xml, "tcPr") && parent == Kind::Cell) {
            m_open.push_back({Kind::CellProperties, table, 0});
        } else {
            if (IsWordElement(m_xml, "gridSpan") && parent == Kind::CellProperties) {
                m_open[m_open.size() - 2].count = std::clamp(WordAttribute(m_xml, "val").toInt(), 1, m_mostColumns);
            }
            m_open.push_back({});
        }
    }

    void close() {
        const OpenElement closed = m_open.back();
        m_open.pop_back();
        OpenElement* parent = structuralParent();
        if (closed.kind == Kind::Cell && parent != nullptr) parent->count += closed.count;
        if (closed.kind == Kind::Row) {
            TableSize& size = m_sizes[closed.table];
            size.columns = std::max(size.columns, closed.count);
        }
    }

    QXmlStreamReader m_xml;
    int m_mostColumns;
    std::vector<OpenElement> m_open;
    std::map<qint64, TableSize> m_sizes;
};

} // namespace docx_table_sizes

std::optional<std::map<qint64, TableSize>> ScanTableSizes(const QByteArray& xml, int mostColumns) {
    return docx_table_sizes::TableScan(xml, mostColumns).scan();
}

} // namespace documents::docx
