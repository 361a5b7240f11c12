// Sections and pages of a document's main text: section starts that follow
// edits, and the pages each section lays out, breaking at form feeds.

#include "app/documents/document_errors.h"
#include "app/documents/document_text_control.h"

#include "app/base/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace documents {
namespace {

constexpr QChar kFormFeed{12};

qreal twipsToPixels(int32_t twips) { return twips / static_cast<qreal>(shell::TwipsPerPixel); }

// The sheet as laid out: landscape turns it.
QSizeF pageSizeInPixels(const SectionPage& page) {
    const QSizeF upright(twipsToPixels(page.width), twipsToPixels(page.height));
    return page.orientation == 1 ? upright.transposed() : upright;
}

bool leavesRoomForText(const SectionPage& page) {
    const QSizeF size = pageSizeInPixels(page);
    const bool marginsValid =
        page.leftMargin >= 0 && page.rightMargin >= 0 && page.topMargin >= 0 && page.bottomMargin >= 0;
    return marginsValid && twipsToPixels(page.leftMargin + page.rightMargin) < size.width() &&
           twipsToPixels(page.topMargin + page.bottomMargin) < size.height();
}

// The document laid out on pages of the section's page, root frame margins the page margins.
void paginate(QTextDocument& document, const SectionPage& page) {
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setLeftMargin(twipsToPixels(page.leftMargin));
    root.setRightMargin(twipsToPixels(page.rightMargin));
    root.setTopMargin(twipsToPixels(page.topMargin));
    root.setBottomMargin(twipsToPixels(page.bottomMargin));
    document.rootFrame()->setFrameFormat(root);
    document.setPageSize(pageSizeInPixels(page));
}

// The text between two positions of a copy of the main text, alone.
void keepOnly(QTextDocument& document, int start, int end) {
    QTextCursor cursor(&document);
    cursor.setPosition(std::min(end, document.characterCount() - 1));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setPosition(0);
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QTextBlockFormat first = cursor.blockFormat();
    first.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    cursor.setBlockFormat(first);
}

// Each form feed ends its paragraph and starts the next on a new page: one
// character for one, so positions match the main text's.
void breakPagesAtFormFeeds(QTextDocument& document) {
    for (QTextCursor found = document.find(QString(kFormFeed)); !found.isNull();
         found = document.find(QString(kFormFeed), found)) {
        QTextBlockFormat format = found.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        found.insertBlock(format);
    }
}

// Where a position of a paginated document lies, in pixels from the top of the first page.
qreal verticalPositionOf(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    return top + (line.isValid() ? line.y() : 0);
}

// The first position of the first line reaching below the height (a page's top); -1 when none does.
int firstPositionFrom(const QTextDocument& document, qreal height) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal top = document.documentLayout()->blockBoundingRect(block).top();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (top + line.y() + line.height() > height) return block.position() + line.textStart();
        }
    }
    return -1;
}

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

std::vector<std::unique_ptr<QTextDocument>> DocumentTextControl::PaginatedSections() const {
    const auto& sections = m_parts->sections;
    const int length = m_parts->mainText().characterCount();
    std::vector<std::unique_ptr<QTextDocument>> pages;
    for (size_t i = 0; i < sections.size(); ++i) {
        std::unique_ptr<QTextDocument> section(m_parts->mainText().clone());
        const int end = i + 1 < sections.size() ? sections[i + 1].start - 1 : length;
        keepOnly(*section, sections[i].start, end);
        breakPagesAtFormFeeds(*section);
        QFont font = section->defaultFont();
        font.setPointSizeF(m_fullSize);
        section->setDefaultFont(font);
        paginate(*section, sections[i].page);
        pages.push_back(std::move(section));
    }
    return pages;
}

int32_t DocumentTextControl::PageCount() const {
    int32_t pages = 0;
    for (const auto& section : PaginatedSections()) pages += section->pageCount();
    return pages;
}

// Header and footer parts lie on every page: their caret is on the first.
int32_t DocumentTextControl::CurrentPage() const {
    if (m_activePart != kMainTextPart) return 1;
    const int position = textCursor().position();
    const size_t current = sectionIndexAt(position);
    const auto sections = PaginatedSections();
    int32_t before = 0;
    for (size_t i = 0; i < current; ++i) before += sections[i]->pageCount();
    const QTextDocument& section = *sections[current];
    const qreal y = verticalPositionOf(section, position - m_parts->sections[current].start);
    return before + static_cast<int32_t>(std::floor(y / section.pageSize().height())) + 1;
}

void DocumentTextControl::GoToPage(int32_t page) {
    const auto sections = PaginatedSections();
    int32_t first = 1;
    for (size_t i = 0; i < sections.size(); ++i) {
        const int32_t pages = sections[i]->pageCount();
        if (page >= first && page < first + pages) {
            const qreal top = (page - first) * sections[i]->pageSize().height();
            const int position = firstPositionFrom(*sections[i], top);
            SetActivePart(kLeaveHeaderFooterPart);
            QTextCursor cursor = textCursor();
            cursor.setPosition(m_parts->sections[i].start + std::max(position, 0));
            setTextCursor(cursor);
            return;
        }
        first += pages;
    }
    RaiseError(kDocumentNoSuchPage);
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
