// Which part of a document the control edits: the main text or one of the
// header and footer parts, their set and distances, and quiet content resets.

#include "app/documents/text_control/document_text_control.h"

#include "app/documents/exchange/paragraph_spacing.h"

namespace documents {
namespace {

constexpr int32_t kDefaultHeaderFooterDistance = 720;  // twips, half an inch

bool isHeaderFooterPart(int32_t part) { return part != kMainTextPart && part != kLeaveHeaderFooterPart; }

} // namespace

// The control shows and edits the document; its undo is that document's own.
void DocumentTextControl::activateDocument(QTextDocument& document) {
    if (this->document() == &document) return;
    ++m_quiet;
    setDocument(&document);
    connect(&document, &QTextDocument::contentsChange, this, &DocumentTextControl::spaceChangedParagraphs,
            Qt::UniqueConnection);
    applyView();
    --m_quiet;
}

void DocumentTextControl::forEachPart(const std::function<void(QTextDocument&)>& apply) const {
    for (int32_t code : {kMainTextPart, kHeaderPart, kFirstPageHeaderPart, kFooterPart, kFirstPageFooterPart}) {
        if (QTextDocument* document = m_parts->part(code)) apply(*document);
    }
}

void DocumentTextControl::preparePart(QTextDocument& document) const {
    applyZoomTo(document);
    document.setDefaultTextOption(m_parts->mainText().defaultTextOption());
}

// A part outside the header and footer set is not activated.
void DocumentTextControl::SetActivePart(int32_t part) {
    const int32_t code = part == kLeaveHeaderFooterPart ? kMainTextPart : part;
    QTextDocument* document = m_parts->part(code);
    if (document == nullptr || code == m_activePart) return;
    const bool wasInHeaderFooter = isHeaderFooterPart(m_activePart);
    m_activePart = code;
    activateDocument(*document);
    if (!wasInHeaderFooter) emit headerFooterEntered();
    if (wasInHeaderFooter && !isHeaderFooterPart(code)) emit headerFooterLeft();
}

// Dropping the active part leaves header and footer editing first.
void DocumentTextControl::SetHeaderFooterFlags(int32_t flags) {
    if (isHeaderFooterPart(m_activePart) && (flags & m_activePart) == 0) SetActivePart(kLeaveHeaderFooterPart);
    m_parts->setHeaderFooterSet(flags);
    for (int32_t code : kHeaderFooterParts) {
        if (QTextDocument* document = m_parts->part(code)) preparePart(*document);
    }
}

// Into the first header or footer part, giving the document a header and a
// footer when it has none; out again to the main text.
void DocumentTextControl::ToggleHeadersAndFooters() {
    if (isHeaderFooterPart(m_activePart)) {
        SetActivePart(kLeaveHeaderFooterPart);
        return;
    }
    if (HeaderFooterFlags() == 0) SetHeaderFooterFlags(kHeadersAndFootersFlags);
    for (int32_t code : kHeaderFooterParts) {
        if (m_parts->part(code) != nullptr) {
            SetActivePart(code);
            return;
        }
    }
}

int32_t DocumentTextControl::HeaderFooterDistance(int32_t code) const {
    if (code == kHeaderPart) return m_parts->headerDistance;
    if (code == kFooterPart) return m_parts->footerDistance;
    return -1;
}

// Distances are whole twips from the page edge, so never negative.
void DocumentTextControl::SetHeaderFooterDistance(int32_t code, int32_t twips) {
    if (twips < 0) return;
    if (code == kHeaderPart) m_parts->headerDistance = twips;
    if (code == kFooterPart) m_parts->footerDistance = twips;
    viewport()->update();
}

void DocumentTextControl::ReplaceContentQuietly(const std::function<void(DocumentParts&)>& change) {
    SetActivePart(kLeaveHeaderFooterPart);
    ++m_quiet;
    change(*m_parts);
    if (m_parts->sections.empty()) m_parts->sections.emplace_back();
    m_parts->sections.front().start = 0;
    forEachPart([this](QTextDocument& document) {
        preparePart(document);
        AddParagraphSpacing(document, 0, document.characterCount());
        document.clearUndoRedoStacks();
    });
    applyView();
    --m_quiet;
}

void DocumentTextControl::ResetDocument() {
    ReplaceContentQuietly([](DocumentParts& parts) {
        parts.mainText().clear();
        parts.setHeaderFooterSet(0);
        parts.headerDistance = parts.footerDistance = kDefaultHeaderFooterDistance;
        parts.sections.assign(1, DocumentSection{});
    });
}

} // namespace documents
