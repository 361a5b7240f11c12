// A copy of a text document: Qt's clone, with an empty first paragraph
// copied by hand, which the clone (as any fragment of Qt's) leaves without
// its formats or cannot copy.

#include "app/documents/text_control/text_copy.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>

namespace documents {
namespace {

// What the clone copies of the text besides its content.
std::unique_ptr<QTextDocument> copyOfSettings(const QTextDocument& text) {
    auto copy = std::make_unique<QTextDocument>();
    copy->setMetaInformation(QTextDocument::DocumentTitle, text.metaInformation(QTextDocument::DocumentTitle));
    copy->setMetaInformation(QTextDocument::DocumentUrl, text.metaInformation(QTextDocument::DocumentUrl));
    copy->setDefaultFont(text.defaultFont());
    copy->setDefaultTextOption(text.defaultTextOption());
    copy->setDefaultStyleSheet(text.defaultStyleSheet());
    copy->setIndentWidth(text.indentWidth());
    copy->setPageSize(text.pageSize());
    copy->rootFrame()->setFrameFormat(text.rootFrame()->frameFormat());
    return copy;
}

// The copy's first paragraph joins the copy of the list the first paragraph
// heads, found at the list's next item (`offset` on in the copy); a list of
// one item is made anew.
void joinCopyOfList(const QTextList& list, QTextCursor& first, int offset) {
    QTextList* copied =
        list.count() > 1 ? first.document()->findBlock(list.item(1).position() + offset).textList() : nullptr;
    if (copied != nullptr) {
        copied->add(first.block());
    } else {
        first.createList(list.format());
    }
}

// The paragraph format without the list's index, which is the original's own.
void giveFormatsOf(const QTextBlock& paragraph, QTextCursor first, int offset) {
    QTextBlockFormat format = paragraph.blockFormat();
    format.clearProperty(QTextFormat::ObjectIndex);
    first.setBlockFormat(format);
    first.setBlockCharFormat(paragraph.charFormat());
    if (const QTextList* list = paragraph.textList()) joinCopyOfList(*list, first, offset);
}

} // namespace

// Qt's clone copies the content through a fragment, which gives an empty
// first paragraph none of its formats; of an empty text it copies the
// paragraph's format with the original's list index, which the copy holds
// no list for (it reads past its formats' end and crashes).
std::unique_ptr<QTextDocument> copyOfText(const QTextDocument& text) {
    const QTextBlock first = text.begin();
    std::unique_ptr<QTextDocument> copy(text.isEmpty() && first.textList() ? copyOfSettings(text)
                                                                           : std::unique_ptr<QTextDocument>(text.clone()));
    KeepEmptyFirstParagraph(text, *copy, 0);
    return copy;
}

void KeepEmptyFirstParagraph(const QTextDocument& text, QTextDocument& copy, int at) {
    const QTextBlock first = text.begin();
    if (first.length() != 1) return;
    QTextCursor cursor(&copy);
    cursor.setPosition(at);
    giveFormatsOf(first, cursor, at);
}

} // namespace documents
