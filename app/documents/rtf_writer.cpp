// Writing a text as RTF: the body with its tables and the headers and
// footers first, gathering the fonts and colours they use, then the file's
// header with their tables and the page before them.

#include "app/documents/rtf_format.h"

#include "app/base/twips.h"
#include "app/documents/document_errors.h"
#include "app/documents/link_exchange.h"
#include "app/documents/marked_fields.h"
#include "app/documents/table_widths.h"
#include "platform/text/cp1252.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace documents {
namespace rtf_writer {
namespace {

// Picture data as hex digits, this many to a line.
constexpr qsizetype kHexLine = 128;

QByteArray escapedCharacter(QChar c) {
    if (c == u'\\' || c == u'{' || c == u'}') return QByteArray(1, '\\') + char(c.unicode());
    if (c == u'\t') return "\\tab ";
    if (c == QChar::LineSeparator) return "\\line ";
    if (c == QChar::Nbsp) return "\\~";
    // Control characters, and the stand-ins of objects other than pictures, have no text.
    if (c.unicode() < 0x20 || c == QChar::ObjectReplacementCharacter) return {};
    const std::optional<char> byte = platform::text::cp1252Byte(c.unicode());
    if (byte && static_cast<unsigned char>(*byte) < 0x80) return QByteArray(1, *byte);
    if (byte) return "\\'" + QByteArray::number(static_cast<unsigned char>(*byte), 16).rightJustified(2, '0');
    return "\\u" + QByteArray::number(static_cast<int16_t>(c.unicode())) + '?';
}

QByteArray escaped(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) bytes += escapedCharacter(c);
    return bytes;
}

// A field's target as a quoted argument of its instruction, whose own escape is the backslash.
QString quotedArgument(QString target) {
    target.replace(u'\\', QLatin1String("\\\\"));
    target.replace(u'"', QLatin1String("\\\""));
    return u'"' + target + u'"';
}

// The link target of a fragment: a marked field's that other programs
// follow, or a plain link's; empty for text and for a field only this program follows.
QString linkTargetOf(const QTextCharFormat& format) {
    if (format.intProperty(kFieldIdProperty) != 0) {
        return LinkTargetOfField({format.stringProperty(kFieldDataProperty), format.intProperty(kFieldTypeProperty),
                                  format.intProperty(kFieldEditProperty)});
    }
    return format.isAnchor() ? format.anchorHref() : QString();
}

// What tells one link from the next one beside it: the field's id, else the
// target; empty for no link.
QString linkKeyOf(const QTextCharFormat& format) {
    const QString target = linkTargetOf(format);
    const int id = format.intProperty(kFieldIdProperty);
    return id != 0 && !target.isEmpty() ? QString::number(id) : target;
}

// The destination of a header or footer group.
QByteArray edgeDestination(const EdgePartText& edge) {
    const QByteArray word = edge.footer ? "\\footer" : "\\header";
    return edge.firstPage ? word + 'f' : word;
}

QByteArray alignmentWord(Qt::Alignment alignment) {
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight) return "\\qr";
    if (horizontal & Qt::AlignHCenter) return "\\qc";
    if (horizontal & Qt::AlignJustify) return "\\qj";
    return "\\ql";
}

QImage pictureOf(const QTextDocument& text, const QString& name) {
    const QVariant resource = text.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.typeId() == QMetaType::QImage) return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
    if (resource.typeId() == QMetaType::QByteArray) return QImage::fromData(resource.toByteArray());
    return {};
}

class RtfWriter {
public:
    explicit RtfWriter(const FormatSource& source);
    QByteArray write();

private:
    QByteArray textOf(const QTextDocument& text);
    QByteArray edgeParts();
    void frame(const QTextFrame& frame, bool inCell);
    void table(const QTextTable& table);
    void cell(const QTextTableCell& cell, int row);
    std::vector<int32_t> cellEdges(const QTextTable& table) const;
    void paragraph(const QTextBlock& block, bool inCell);
    void fragment(const QTextFragment& fragment);
    void picture(const QTextImageFormat& format);
    QByteArray marksOf(const QTextCharFormat& format);
    int fontIndex(const QString& family);
    int colourIndex(const QColor& colour);
    QByteArray header() const;
    QByteArray pageFormatting() const;
    void openLink(const QTextCharFormat& format);
    void closeLink();

    const FormatSource& m_source;
    const int32_t m_textWidth;
    const QTextDocument* m_text = nullptr;  // the text being written
    bool m_firstPageOwn = false;
    QByteArray m_body;
    std::vector<QString> m_fonts;
    std::vector<QColor> m_colours;
    int m_defaultHalfPoints = 24;
    QString m_openLink;
};

// The default size is written as it is at 100 %: the control scales it by its zoom.
RtfWriter::RtfWriter(const FormatSource& source)
    : m_source(source), m_textWidth(TextTwipsOf(source.parts.sections.front().page)) {
    const QFont font = source.text.defaultFont();
    const int32_t zoom = source.parts.zoom > 0 ? source.parts.zoom : 100;
    if (font.pointSizeF() > 0) m_defaultHalfPoints = std::max(2, int(std::lround(font.pointSizeF() * 2 * 100 / zoom)));
    m_fonts.push_back(font.families().value(0, font.family()));
}

QByteArray RtfWriter::write() {
    const QByteArray edges = edgeParts();
    const QByteArray body = textOf(m_source.text);
    return header() + edges + body + "}\n";
}

QByteArray RtfWriter::textOf(const QTextDocument& text) {
    m_text = &text;
    m_body.clear();
    frame(*text.rootFrame(), false);
    return m_body;
}

// The headers and footers of the whole document as the pages show them; none for a text of its own.
QByteArray RtfWriter::edgeParts() {
    if (&m_source.text != &m_source.parts.mainText()) return {};
    QByteArray groups;
    for (const EdgePartText& edge : EdgePartsOfPages(m_source.parts)) {
        groups += '{' + edgeDestination(edge) + '\n' + textOf(*edge.text) + "}\n";
        m_firstPageOwn = m_firstPageOwn || edge.firstPage;
    }
    return groups;
}

// The frame's blocks and tables in their order; inside a table's cell, text
// frames and nested tables are written as the cell's paragraphs.
void RtfWriter::frame(const QTextFrame& frame, bool inCell) {
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (it.currentBlock().isValid()) {
            paragraph(it.currentBlock(), inCell);
        } else if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame()); table && !inCell) {
            this->table(*table);
        } else if (it.currentFrame() != nullptr) {
            this->frame(*it.currentFrame(), inCell);
        }
    }
}

// Each row declares its cells' right edges, then holds their paragraphs,
// the last of each cell ended by \cell instead of \par. A cell that spans
// columns is written once, at its right edge; one that spans rows is empty below its first.
void RtfWriter::table(const QTextTable& table) {
    const std::vector<int32_t> edges = cellEdges(table);
    for (int row = 0; row < table.rows(); ++row) {
        m_body += "\\trowd\\trgaph108";
        std::vector<QTextTableCell> cells;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.column() != column) continue;
            cells.push_back(cell);
            m_body += "\\cellx" + QByteArray::number(edges[std::size_t(column + cell.columnSpan() - 1)]);
        }
        m_body += '\n';
        for (const QTextTableCell& cell : cells) this->cell(cell, row);
        m_body += "\\row\n";
    }
}

void RtfWriter::cell(const QTextTableCell& cell, int row) {
    if (cell.row() == row) {
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            if (it.currentBlock().isValid()) paragraph(it.currentBlock(), true);
            if (it.currentFrame() != nullptr) frame(*it.currentFrame(), true);
        }
    }
    // The cell's last paragraph mark becomes the cell's.
    if (m_body.endsWith("\\par\n")) m_body.chop(5);
    if (cell.row() != row) m_body += "\\pard\\intbl ";
    m_body += "\\cell\n";
}

// The right edges in twips of the table's columns on the first section's page.
std::vector<int32_t> RtfWriter::cellEdges(const QTextTable& table) const {
    std::vector<int32_t> edges = TableColumnTwips(table.format(), table.columns(), m_textWidth);
    std::partial_sum(edges.begin(), edges.end(), edges.begin());
    return edges;
}

QByteArray RtfWriter::header() const {
    QByteArray header = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (std::size_t index = 0; index < m_fonts.size(); ++index) {
        QString name = m_fonts[index];
        name.remove(u';');
        header += "{\\f" + QByteArray::number(qulonglong(index)) + "\\fnil\\fcharset0 " + escaped(name) + ";}";
    }
    header += "}\n{\\colortbl;";
    for (const QColor& colour : m_colours) {
        header += "\\red" + QByteArray::number(colour.red()) + "\\green" + QByteArray::number(colour.green()) +
                  "\\blue" + QByteArray::number(colour.blue()) + ';';
    }
    return header + "}\n" + pageFormatting() + "\\f0\\fs" + QByteArray::number(m_defaultHalfPoints) + '\n';
}

// The first section's sheet as it lies with its margins, and the distances
// of the header and footer from its edges.
QByteArray RtfWriter::pageFormatting() const {
    const DocumentParts& parts = m_source.parts;
    const SectionPage& page = parts.sections.front().page;
    const bool landscape = page.orientation == 1;
    const auto number = [](int32_t twips) { return QByteArray::number(twips); };
    return "\\paperw" + number(landscape ? page.height : page.width) + "\\paperh" +
           number(landscape ? page.width : page.height) + "\\margl" + number(page.leftMargin) + "\\margr" +
           number(page.rightMargin) + "\\margt" + number(page.topMargin) + "\\margb" + number(page.bottomMargin) +
           (landscape ? "\\landscape" : "") + "\n\\sectd\\headery" + number(parts.headerDistance) + "\\footery" +
           number(parts.footerDistance) + (m_firstPageOwn ? "\\titlepg" : "") + '\n';
}

// Every paragraph ends with its mark, the last one too, as word processors write them.
void RtfWriter::paragraph(const QTextBlock& block, bool inCell) {
    m_body += "\\pard" + QByteArray(inCell ? "\\intbl" : "") + alignmentWord(block.blockFormat().alignment()) + ' ';
    for (auto it = block.begin(); !it.atEnd(); ++it) fragment(it.fragment());
    closeLink();
    m_body += "\\par\n";
}

void RtfWriter::fragment(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    if (linkKeyOf(format) != m_openLink) {
        closeLink();
        openLink(format);
    }
    if (format.isImageFormat()) {
        for (int count = 0; count < fragment.length(); ++count) picture(format.toImageFormat());
        return;
    }
    const QByteArray marks = marksOf(format);
    m_body += '{' + marks + (marks.isEmpty() ? "" : " ") + escaped(fragment.text()) + '}';
}

// A hyperlink field: its instruction names the target, its result holds the runs.
void RtfWriter::openLink(const QTextCharFormat& format) {
    m_openLink = linkKeyOf(format);
    if (m_openLink.isEmpty()) return;
    m_body += "{\\field{\\*\\fldinst HYPERLINK " + escaped(quotedArgument(linkTargetOf(format))) + "}{\\fldrslt ";
}

void RtfWriter::closeLink() {
    if (!m_openLink.isEmpty()) m_body += "}}";
    m_openLink.clear();
}

QByteArray RtfWriter::marksOf(const QTextCharFormat& format) {
    QByteArray marks;
    if (format.fontWeight() > QFont::Medium) marks += "\\b";
    if (format.fontItalic()) marks += "\\i";
    if (format.fontUnderline()) marks += "\\ul";
    if (format.fontStrikeOut()) marks += "\\strike";
    const QString family = format.fontFamilies().toStringList().value(0);
    if (!family.isEmpty()) marks += "\\f" + QByteArray::number(fontIndex(family));
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0) {
        marks += "\\fs" + QByteArray::number(std::max(2, int(std::lround(format.fontPointSize() * 2))));
    }
    if (format.foreground().style() != Qt::NoBrush) {
        marks += "\\cf" + QByteArray::number(colourIndex(format.foreground().color()));
    }
    if (format.background().style() != Qt::NoBrush) {
        marks += "\\highlight" + QByteArray::number(colourIndex(format.background().color()));
    }
    return marks;
}

// A PNG picture at the size the text shows it, which RTF gives in twips.
void RtfWriter::picture(const QTextImageFormat& format) {
    const QImage image = pictureOf(*m_text, format.name());
    if (image.isNull()) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return;
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    const auto twips = [](double pixels) { return QByteArray::number(std::lround(pixels * shell::TwipsPerPixel)); };
    m_body += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
              QByteArray::number(image.height()) + "\\picwgoal" + twips(width) + "\\pichgoal" + twips(height) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype at = 0; at < hex.size(); at += kHexLine) m_body += hex.mid(at, kHexLine) + '\n';
    m_body += '}';
}

int RtfWriter::fontIndex(const QString& family) {
    const auto found = std::find(m_fonts.begin(), m_fonts.end(), family);
    if (found != m_fonts.end()) return int(found - m_fonts.begin());
    m_fonts.push_back(family);
    return int(m_fonts.size()) - 1;
}

// Entry 0 of the table is the automatic colour: ours count from 1.
int RtfWriter::colourIndex(const QColor& colour) {
    const QColor opaque = colour.toRgb();
    const auto found = std::find(m_colours.begin(), m_colours.end(), opaque);
    if (found != m_colours.end()) return int(found - m_colours.begin()) + 1;
    m_colours.push_back(opaque);
    return int(m_colours.size());
}

} // namespace
} // namespace rtf_writer

DocumentFileStatus WriteRtf(const FormatSource& source, QByteArray& bytes) {
    bytes = rtf_writer::RtfWriter(source).write();
    return DocumentStatusOf(0);
}

} // namespace documents
