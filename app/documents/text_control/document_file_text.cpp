// Texts read from files of other formats put into the control, and the
// selection handed to a writer as a text of its own.

#include "app/documents/text_control/document_text_control.h"

#include "app/documents/formats/document_formats.h"
#include "app/documents/formats/document_page_html.h"
#include "app/documents/links/marked_fields.h"
#include "app/documents/lists/list_label_places.h"
#include "app/documents/tables/table_alignment.h"
#include "app/documents/text_control/text_copy.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QUuid>
#include <cmath>
#include <utility>
#include <vector>

namespace documents {
namespace document_file_text {

struct PictureRun {
    int position = 0;
    int length = 0;
    QTextImageFormat format;
};

std::vector<PictureRun> picturesOf(const QTextDocument& text) {
    std::vector<PictureRun> pictures;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                pictures.push_back({it.fragment().position(), it.fragment().length(), format.toImageFormat()});
            }
        }
    }
    return pictures;
}

QVariant pictureOf(const QTextDocument& text, const QString& name) {
    return text.resource(QTextDocument::ImageResource, QUrl(name));
}

// Each picture of the text goes into the target under a name of its own, so
// that it never takes the place of a picture the target already shows.
void movePicturesInto(QTextDocument& text, QTextDocument& target) {
    QTextCursor cursor(&text);
    for (PictureRun& picture : picturesOf(text)) {
        const QString name = QStringLiteral("picture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        target.addResource(QTextDocument::ImageResource, QUrl(name), pictureOf(text, picture.format.name()));
        picture.format.setName(name);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
}

// The marks that give the file's body font where it differs from the control's own font.
QTextCharFormat bodyMarks(const BodyFont& body, const QFont& own) {
    QTextCharFormat marks;
    if (!body.family.isEmpty() && body.family != own.families().value(0, own.family())) {
        marks.setFontFamilies(QStringList{body.family});
    }
    // Sizes are compared in half points, as files give them.
    if (body.points > 0 && std::lround(body.points * 2) != std::lround(own.pointSizeF() * 2)) {
        marks.setFontPointSize(body.points);
    }
    return marks;
}

// The body's font and size where the format sets none of its own.
QTextCharFormat unsetBodyMarks(const QTextCharFormat& format, const QTextCharFormat& body) {
    QTextCharFormat marks;
    for (const int property : {int(QTextFormat::FontFamilies), int(QTextFormat::FontPointSize)}) {
        if (body.hasProperty(property) && !format.hasProperty(property)) {
            marks.setProperty(property, body.property(property));
        }
    }
    return marks;
}

// Runs that set no font or size of their own get the body's, and so do the
// paragraph marks, which a list's number or bullet shows in.
void giveBodyFont(QTextDocument& text, const QTextCharFormat& body) {
    if (body.properties().isEmpty()) return;
    std::vector<std::pair<QTextFragment, QTextCharFormat>> unset;
    QTextCursor cursor(&text);
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat marks = unsetBodyMarks(it.fragment().charFormat(), body);
            if (!marks.properties().isEmpty()) unset.emplace_back(it.fragment(), marks);
        }
        cursor.setPosition(block.position());
        cursor.mergeBlockCharFormat(unsetBodyMarks(block.charFormat(), body));
    }
    for (const auto& [fragment, marks] : unset) {
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(marks);
    }
}

// The text at the cursor, its links made marked fields; an empty first
// paragraph keeps its formats and list where it goes into an empty one; its
// centred tables centred in the control. Its list items' first lines start
// after their labels as drawn in the target's fonts, which the labels take
// there.
void putText(QTextDocument& text, QTextCursor& cursor, const QTextCharFormat& body) {
    QTextDocument& target = *cursor.document();
    giveBodyFont(text, body);
    movePicturesInto(text, target);
    cursor.removeSelectedText();
    const int start = cursor.position();
    const bool intoEmptyParagraph = cursor.block().length() == 1;
    cursor.insertFragment(QTextDocumentFragment(&text));
    if (intoEmptyParagraph) KeepEmptyFirstParagraph(text, target, start);
    AdoptLinks(target, FieldOfLink);
    PlaceListLabels(target);
    FitAlignedTables(target);
}

} // namespace document_file_text

QTextCursor DocumentTextControl::insertReadText(QTextDocument& text, const BodyFont& body) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    document_file_text::putText(text, cursor, document_file_text::bodyMarks(body, font()));
    cursor.endEditBlock();
    return cursor;
}

// The first section's page stays; the file's headers and footers take the
// place of the old ones, which go with the old text.
void DocumentTextControl::replaceMainText(const FormatRead& read) {
    const QTextCharFormat marks = document_file_text::bodyMarks(read.body, font());
    ReplaceContentQuietly([&read, &marks](DocumentParts& parts) {
        parts.mainText().clear();
        parts.sections.resize(1);
        parts.setHeaderFooterSet(0);
        int32_t set = 0;
        for (const auto& part : read.edgeParts) set |= part.first;
        parts.setHeaderFooterSet(set);
        QTextCursor cursor(&parts.mainText());
        document_file_text::putText(*read.text, cursor, marks);
        for (const auto& [code, text] : read.edgeParts) {
            QTextCursor edge(parts.part(code));
            document_file_text::putText(*text, edge, marks);
        }
    });
}

std::unique_ptr<QTextDocument> DocumentTextControl::selectionAsText() const {
    auto text = std::make_unique<QTextDocument>();
    text->setDefaultFont(document()->defaultFont());
    QTextCursor(text.get()).insertFragment(textCursor().selection());
    for (const document_file_text::PictureRun& picture : document_file_text::picturesOf(*text)) {
        const QString name = picture.format.name();
        text->addResource(QTextDocument::ImageResource, QUrl(name), document_file_text::pictureOf(*document(), name));
    }
    return text;
}

} // namespace documents
