// One part of a document (a QTextDocument) as an HTML page for other
// programs, and the pages of the own format's earlier form read back: marked
// fields and pictures go with the text.
#pragma once

#include "app/documents/links/marked_fields.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QTextCharFormat;
class QTextDocument;
class QVariant;

namespace documents {

// The page of the document; the document itself is not changed. Its links
// lead where other programs follow them (LinkTargetOfField); a field without
// such a target goes as its text, in its look.
QString DocumentPageHtml(const QTextDocument& document);
// Replaces the document's contents by the page's: its links become marked
// fields and its pictures come from the page alone; undo starts afresh.
void SetDocumentPageHtml(QTextDocument& document, const QString& page);

// Qt's HTML reader adds an empty paragraph after a table whose last cell
// ends in text: this takes such paragraphs (which no tag of the page
// formats) away again from a page just read. (The page a document gives
// holds every empty paragraph after a table, which Qt's writer leaves out.)
void DropParagraphsAddedAfterFrames(QTextDocument& document);
// A picture resource of a document as an image, whichever form it was given in.
QImage ImageOfResource(const QVariant& resource);
// The picture as PNG bytes; none for one that cannot be written.
QByteArray PngOf(const QImage& image);
// Qt gives every link it reads its own colour and underline: this takes them
// off again where a field's target says the field had none of its own.
void TakeOffLinkLook(QTextDocument& document);
// Makes every picture of a page just read a resource of the document, so that
// Qt never loads one by its name: data URLs are decoded, any other name
// outside Qt's resources is given to `outside`, and a picture that neither
// gives is an empty one.
void SettlePagePictures(QTextDocument& document, const std::function<QImage(const QString& name)>& outside);

// The field a link of a page or file stands for: "trfield:" targets carry
// the field's attributes (the own format's earlier form wrote every field
// so); a link of any other target reads as a hyperlink to its data (see LinkDataOfTarget).
std::optional<FieldAttributes> FieldOfLink(const QTextCharFormat& link);

} // namespace documents
