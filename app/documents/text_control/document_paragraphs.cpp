// What the control keeps of its paragraphs as they are edited: the space
// between them after each edit, and a list item's format on Enter.

#include "app/documents/text_control/document_text_control.h"

#include "app/documents/exchange/paragraph_spacing.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace documents {

void DocumentTextControl::spaceChangedParagraphs(int position, int, int added) {
    auto* text = qobject_cast<QTextDocument*>(sender());
    if (m_quiet > 0 || text == nullptr) return;
    AddParagraphSpacing(*text, position, position + added, SpacingStep::JoinsLast);
}

// The editor takes a list item's space after away before it adds the next
// item, and an empty item's Enter ends the list, as it should; a heading's
// next paragraph is no heading.
bool DocumentTextControl::continueListItem(const QKeyEvent& event) {
    if (!event.matches(QKeySequence::InsertParagraphSeparator) || isReadOnly()) return false;
    QTextCursor cursor = textCursor();
    if (cursor.currentList() == nullptr || cursor.block().text().isEmpty() || cursor.blockFormat().headingLevel() > 0) {
        return false;
    }
    cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
    setTextCursor(cursor);
    return true;
}

} // namespace documents
