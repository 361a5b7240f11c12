// Copying and dragging a document's text within it: the copy carries the
// selection itself beside Qt's forms of it, since Qt's own copy goes through
// HTML, which keeps no property of the program's (a file's list labels among
// them); other documents and programs take Qt's forms, whose pictures they
// find by their names.

#include "app/documents/text_control/document_text_control.h"

#include "app/base/paste_guard.h"

#include <QMimeData>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <memory>
#include <utility>

namespace documents {
namespace text_clipboard {

class FormattedTextMimeData : public shell::OwnMimeData {
public:
    FormattedTextMimeData(QTextDocumentFragment fragment, const QTextDocument* source)
        : m_fragment(std::move(fragment)), m_source(source) {}
    const QTextDocumentFragment& fragment() const { return m_fragment; }
    bool cameFrom(const QTextDocument* document) const { return m_source == document; }

private:
    QTextDocumentFragment m_fragment;
    QPointer<const QTextDocument> m_source;
};

} // namespace text_clipboard

QMimeData* DocumentTextControl::createMimeDataFromSelection() const {
    const std::unique_ptr<QMimeData> forms(QTextEdit::createMimeDataFromSelection());
    auto* data = new text_clipboard::FormattedTextMimeData(QTextDocumentFragment(textCursor()), document());
    for (const QString& format : forms->formats()) data->setData(format, forms->data(format));
    return data;
}

void DocumentTextControl::insertFromCopy(const QMimeData& copy) {
    const auto* own = dynamic_cast<const text_clipboard::FormattedTextMimeData*>(&copy);
    if (own == nullptr || !own->cameFrom(document())) return PasteGuarded::insertFromCopy(copy);
    textCursor().insertFragment(own->fragment());
    ensureCursorVisible();
}

} // namespace documents
