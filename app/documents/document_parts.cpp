// The parts of a document: the main text always, each header and footer part
// while it is in the set.

#include "app/documents/document_parts.h"

#include <QTextDocument>

namespace documents {
namespace {

// Where a header or footer part's code sits in the table; -1 for any other code.
int indexOfPart(int32_t code) {
    for (size_t i = 0; i < kHeaderFooterParts.size(); ++i) {
        if (kHeaderFooterParts[i] == code) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

DocumentParts::DocumentParts(QObject* owner) : m_owner(owner), m_mainText(new QTextDocument(owner)) {}

QTextDocument* DocumentParts::part(int32_t code) const {
    if (code == kMainTextPartCode) return m_mainText;
    const int index = indexOfPart(code);
    return index < 0 ? nullptr : m_headerFooter[static_cast<size_t>(index)];
}

void DocumentParts::setHeaderFooterSet(int32_t set) {
    m_set = set & kAllHeaderFooterParts;
    for (size_t i = 0; i < kHeaderFooterParts.size(); ++i) {
        QTextDocument*& document = m_headerFooter[i];
        const bool wanted = (m_set & kHeaderFooterParts[i]) != 0;
        if (wanted && document == nullptr) document = new QTextDocument(m_owner);
        if (!wanted && document != nullptr) {
            delete document;
            document = nullptr;
        }
    }
}

} // namespace documents
