// An RTF file's content made a text: marks become character formats, the
// most common size is left to the control's own, pictures become resources.

#include "app/documents/rtf_format.h"

#include "app/documents/document_errors.h"
#include "app/documents/rtf_parser.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <map>
#include <utility>

namespace documents {
namespace rtf_reader {
namespace {

using rtf::RtfCharacters;
using rtf::RtfContent;
using rtf::RtfParagraph;
using rtf::RtfRun;

// The size most characters have: the body's, which the control's own
// default size (scaled by its zoom) then stands for.
int32_t bodyHalfPoints(const RtfContent& content) {
    // Sizes are weighed by characters of text, not by runs, so one long paragraph outweighs many
    // short headings.
    std::map<int32_t, qsizetype> characters;
    for (const RtfParagraph& paragraph : content.paragraphs) {
        for (const RtfRun& run : paragraph.runs) characters[run.characters.halfPoints] += run.text.size();
    }
    // Content without any text keeps 24 half-points (12 pt), the same size RtfCharacters starts
    // with.
    int32_t body = 24;
    qsizetype most = 0;
    for (const auto& count : characters) {
        // The map runs from the smallest size up and only a larger count replaces the leader, so a
        // tie goes to the smaller size: 100 characters each at 20 and 24 give 20.
        if (count.second > most) {
            most = count.second;
            body = count.first;
        }
    }
    return body;
}

std::optional<QColor> colourOf(const RtfContent& content, int32_t index) {
    // Index 0 is the automatic colour, and a number outside the table is treated alike; an entry
    // in range can still be empty, so callers test the result either way.
    if (index <= 0 || index >= static_cast<int32_t>(content.colours.size())) return std::nullopt;
    return content.colours[static_cast<std::size_t>(index)];
}

// Holds the content by reference, so the content must outlive the builder. One builder makes one
// text, since build() gives its document away.
class TextBuilder {
public:
    explicit TextBuilder(const RtfContent& content) : m_content(content), m_bodySize(bodyHalfPoints(content)) {}
    std::unique_ptr<QTextDocument> build();

private:
    QTextCharFormat formatOf(const RtfCharacters& characters) const;
    void insertPicture(QTextCursor& cursor, const RtfRun& run);

    const RtfContent& m_content;
    const int32_t m_bodySize;
    std::unique_ptr<QTextDocument> m_text = std::make_unique<QTextDocument>();
    int m_pictures = 0;
};

std::unique_ptr<QTextDocument> TextBuilder::build() {
    QTextCursor cursor(m_text.get());
    bool first = true;
    for (const RtfParagraph& paragraph : m_content.paragraphs) {
        // A new QTextDocument already has one empty block, which takes the first paragraph; three
        // paragraphs therefore insert two blocks.
        if (!std::exchange(first, false)) cursor.insertBlock();
        QTextBlockFormat block = cursor.blockFormat();
        // insertBlock() carries the previous block's format on, so the alignment is set for every
        // paragraph, left ones included.
        block.setAlignment(paragraph.alignment);
        cursor.setBlockFormat(block);
        for (const RtfRun& run : paragraph.runs) {
            if (run.picture.isNull()) {
                cursor.insertText(run.text, formatOf(run.characters));
            } else {
                insertPicture(cursor, run);
            }
        }
    }
    // A member is not moved implicitly on return; afterwards m_text is null.
    return std::move(m_text);
}

QTextCharFormat TextBuilder::formatOf(const RtfCharacters& characters) const {
    QTextCharFormat format;
    if (characters.bold) format.setFontWeight(QFont::Bold);
    if (characters.italic) format.setFontItalic(true);
    if (characters.underline) format.setFontUnderline(true);
    if (characters.strike) format.setFontStrikeOut(true);
    const auto font = m_content.fonts.find(characters.font);
    // The default font, an unlisted number and an empty name set no family, which leaves the run
    // in the document's own font.
    if (characters.font != m_content.defaultFont && font != m_content.fonts.end() && !font->second.isEmpty()) {
        format.setFontFamilies({font->second});
    }
    // Half-points become points, so 25 gives 12.5; text of the body size carries no size and
    // follows the default font.
    if (characters.halfPoints != m_bodySize) format.setFontPointSize(characters.halfPoints / 2.0);
    if (const std::optional<QColor> colour = colourOf(m_content, characters.colour)) format.setForeground(*colour);
    if (const std::optional<QColor> colour = colourOf(m_content, characters.background)) {
        format.setBackground(*colour);
    }
    if (!characters.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(characters.link);
    }
    return format;
}

void TextBuilder::insertPicture(QTextCursor& cursor, const RtfRun& run) {
    // The number keeps names distinct within the text, as the name alone ties the inserted image
    // to its resource.
    const QString name = QStringLiteral("rtf-picture-%1").arg(++m_pictures);
    m_text->addResource(QTextDocument::ImageResource, QUrl(name), run.picture);
    QTextImageFormat picture;
    // Merging adds the run's marks and link while keeping the format an image format.
    picture.merge(formatOf(run.characters));
    picture.setName(name);
    picture.setWidth(run.pictureSize.width());
    picture.setHeight(run.pictureSize.height());
    cursor.insertImage(picture);
}

// The paragraph mark that ends the last paragraph opens no paragraph of its own.
void dropClosingParagraph(RtfContent& content) {
    // Only one paragraph is dropped, and never the sole one.
    if (content.paragraphs.size() > 1 && content.paragraphs.back().runs.empty()) content.paragraphs.pop_back();
}

} // namespace
} // namespace rtf_reader

using namespace rtf_reader;

FormatRead ReadRtf(const QByteArray& bytes, const QString& /*folder*/) {
    std::optional<rtf::RtfContent> content = rtf::ParseRtf(bytes);
    if (!content) return {DocumentStatusOf(kDocumentDamagedFile), nullptr};
    // Must come before the build, which makes a block of every paragraph left.
    dropClosingParagraph(*content);
    return {DocumentStatusOf(0), TextBuilder(*content).build()};
}

} // namespace documents
