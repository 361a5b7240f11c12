// Sections and pages of a document's main text: section starts that follow
// edits, page breaks as form feeds, and the caret's page among the renderer's pages.

#include "app/documents/text_control/document_errors.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_text_control.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace documents {
namespace {

constexpr QChar kFormFeed{12};

} // namespace

size_t DocumentTextControl::sectionIndexAt(int position) const {
    const auto& sections = m_parts->sections;
    const auto startsAfter = [](int value, const DocumentSection& section) { return value < section.start; };
    const auto after = std::upper_bound(sections.begin(), sections.end(), position, startsAfter);
    return after == sections.begin() ? 0 : static_cast<size_t>(after - sections.begin() - 1);
}

int32_t DocumentTextControl::CurrentSection() const {
    if (m_activePart != kMainTextPart) return 1;
    return static_cast<int32_t>(sectionIndexAt(textCursor().position()) + 1);
}

SectionPage DocumentTextControl::SectionPageOf(int32_t section) const {
    const auto& sections = m_parts->sections;
    if (section < 1 || section > static_cast<int32_t>(sections.size())) return sections.front().page;
    return sections[static_cast<size_t>(section - 1)].page;
}

void DocumentTextControl::SetSectionPage(int32_t section, const SectionPage& page) {
    auto& sections = m_parts->sections;
    if (section < 1 || section > static_cast<int32_t>(sections.size())) return RaiseError(kDocumentNoSuchSection);
    if (!leavesRoomForText(page)) return RaiseError(kDocumentBadPage);
    sections[static_cast<size_t>(section - 1)].page = page;
    applyView();
}

// The new section starts with a new paragraph on a new page, with the page of the caret's section.
void DocumentTextControl::InsertSectionBreak() {
    if (m_activePart != kMainTextPart) return;
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    const size_t current = sectionIndexAt(cursor.position());
    QTextBlockFormat format = cursor.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(format);
    auto& sections = m_parts->sections;
    sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(current + 1),
                    DocumentSection{cursor.position(), sections[current].page});
    setTextCursor(cursor);
}

// A page break is a form feed: the pages break there, the text keeps the character.
void DocumentTextControl::InsertPageBreak() { textCursor().insertText(QString(kFormFeed)); }

// The pages are the renderer's: one pagination for the view, printing and these.
int32_t DocumentTextControl::PageCount() const { return PagesOf(*m_parts)->pageCount(); }

// Header and footer parts lie on every page: their caret is on the first.
int32_t DocumentTextControl::CurrentPage() const {
    if (m_activePart != kMainTextPart) return 1;
    return PagesOf(*m_parts)->pageOf(textCursor().position());
}

void DocumentTextControl::GoToPage(int32_t page) {
    const int position = PagesOf(*m_parts)->firstPositionOn(page);
    if (position < 0) return RaiseError(kDocumentNoSuchPage);
    SetActivePart(kLeaveHeaderFooterPart);
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}

// Section starts follow the text before them; a change over a start (a
// format change) keeps it where its paragraph starts, and a section whose
// paragraph break was removed joins the section before it.
void DocumentTextControl::onContentsChange(int position, int removed, int added) {
    if (m_quiet > 0) return;
    auto& sections = m_parts->sections;
    for (DocumentSection& section : sections) {
        if (section.start <= position) continue;
        section.start = section.start <= position + removed ? position + added : section.start + added - removed;
    }
    const QTextDocument& text = m_parts->mainText();
    const auto breakRemoved = [&text](const DocumentSection& section) {
        return text.findBlock(section.start).position() != section.start;
    };
    sections.erase(std::remove_if(sections.begin() + 1, sections.end(), breakRemoved), sections.end());
    sections.erase(std::unique(sections.begin(), sections.end(),
                               [](const DocumentSection& a, const DocumentSection& b) { return a.start == b.start; }),
                   sections.end());
}

} // namespace documents
