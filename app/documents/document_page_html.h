// One part of a document (a QTextDocument) as an HTML page, as format 3
// holds each of them: marked fields and pictures go with the text.
#pragma once

#include "app/documents/marked_fields.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QTextCharFormat;
class QTextDocument;
class QVariant;

namespace documents {

// How a page's links name their targets: the own format carries each
// field whole in its link; pages for other programs link to what those
// follow (LinkTargetOfField), and a field without such a target goes as its
// text, in its look.
enum class PageLinks { Fields, Followable };

// The page of the document; the document itself is not changed.
QString DocumentPageHtml(const QTextDocument& document, PageLinks links = PageLinks::Fields);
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
// Qt gives every link it reads its own colour and underline: this takes them
// off again where a field's target says the field had none of its own.
void TakeOffLinkLook(QTextDocument& document);
// Makes every picture of a page just read a resource of the document, so that
// Qt never loads one by its name: data URLs are decoded, any other name
// outside Qt's resources is given to `outside`, and a picture that neither
// gives is an empty one.
void SettlePagePictures(QTextDocument& document, const std::function<QImage(const QString& name)>& outside);

// The field a link of a page or file stands for: "trfield:" targets carry
// the field's attributes (format 3 writes every field so); a link of any
// other target reads as a hyperlink to its data (see LinkDataOfTarget).
std::optional<FieldAttributes> FieldOfLink(const QTextCharFormat& link);

} // namespace documents
