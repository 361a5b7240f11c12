// The parts of a document: the main text always, each header and footer part
// while it is in the set; each lays its lines out without the pictures removed from it.

#include "app/documents/text_control/document_parts.h"

#include "app/documents/pictures/picture_distances.h"
#include "app/documents/pictures/picture_placement.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>

namespace documents {
namespace document_parts {

// Where a header or footer part's code sits in the table; -1 for any other code.
int indexOfPart(int32_t code) {
    for (size_t i = 0; i < kHeaderFooterParts.size(); ++i) {
        if (kHeaderFooterParts[i] == code) return static_cast<int>(i);
    }
    return -1;
}

// Whether the characters from..from+length hold a floating picture.
bool holdsFloat(const QTextDocument& text, int from, int length) {
    const int to = from + length;
    for (QTextBlock block = text.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() >= to || fragment.position() + fragment.length() <= from) continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() &&
                PlacementOfPicture(text, format.toImageFormat()) != QTextFrameFormat::InFlow) {
                return true;
            }
        }
    }
    return false;
}

// A picture removed from a text keeps the frame it floated in for an undo,
// and Qt's layout keeps that frame among the floats it lays lines out
// beside, leaving their room empty until the text is made anew: the frame's
// layout goes with it. A float taken out or put back (an undo) changes the
// room of the lines beside it, in the paragraphs after its own too, which
// Qt does not lay out again by itself: they are laid out anew with it.
void layOutWithoutRemovedFloats(QTextDocument& text) {
    QObject::connect(&text, &QTextDocument::contentsChange, &text, [&text](int position, int removed, int added) {
        bool floatsChanged = added > 0 && holdsFloat(text, position, added);
        if (removed > 0) {
            for (QTextFrame* frame : text.findChildren<QTextFrame*>(Qt::FindDirectChildrenOnly)) {
                if (frame->parentFrame() != nullptr || frame == text.rootFrame() || frame->layoutData() == nullptr) {
                    continue;
                }
                frame->setLayoutData(nullptr);
                floatsChanged = true;
            }
        }
        if (floatsChanged) text.markContentsDirty(position, text.characterCount() - position);
    });
}

QTextDocument* newText(QObject* owner) {
    auto* text = new QTextDocument(owner);
    layOutWithoutRemovedFloats(*text);
    KeepFloatingPictureRooms(*text);
    return text;
}

// The first page's part of the edge, and the other pages'.
struct EdgeCodes {
    bool footer;
    int32_t firstPage;
    int32_t others;
};
constexpr std::array<EdgeCodes, 2> kEdges{{{false, kFirstPageHeaderPart, kHeaderPart},
                                           {true, kFirstPageFooterPart, kFooterPart}}};

} // namespace document_parts

using namespace document_parts;

int32_t TextTwipsOf(const SectionPage& page) {
    const int32_t across = page.orientation == 1 ? page.height : page.width;
    return std::max(1, across - page.leftMargin - page.rightMargin);
}

std::vector<EdgePartText> EdgePartsOfPages(const DocumentParts& parts) {
    const bool firstPageOwn = (parts.headerFooterSet() & (kFirstPageHeaderPart | kFirstPageFooterPart)) != 0;
    std::vector<EdgePartText> texts;
    for (const EdgeCodes& edge : kEdges) {
        const QTextDocument* others = parts.part(edge.others);
        if (others != nullptr) texts.push_back({edge.footer, false, others});
        const QTextDocument* first = parts.part(edge.firstPage);
        if (firstPageOwn && (first != nullptr || others != nullptr)) {
            texts.push_back({edge.footer, true, first != nullptr ? first : others});
        }
    }
    return texts;
}

void SettleFirstPageParts(EdgePartTexts& parts, bool firstPageOwn) {
    for (const EdgeCodes& edge : kEdges) {
        if (!firstPageOwn) parts.erase(edge.firstPage);
        if (firstPageOwn && parts.count(edge.others) != 0 && parts.count(edge.firstPage) == 0) {
            parts.emplace(edge.firstPage, std::make_unique<QTextDocument>());
        }
    }
}

DocumentParts::DocumentParts(QObject* owner) : m_owner(owner), m_mainText(newText()) {}

QTextDocument* DocumentParts::newText() {
    QTextDocument* text = document_parts::newText(m_owner);
    QObject::connect(text, &QTextDocument::contentsChanged, text, [this] { ++m_changes; });
    return text;
}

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
        if (wanted && document == nullptr) document = newText();
        if (!wanted && document != nullptr) {
            delete document;
            document = nullptr;
        }
        ++m_changes;
    }
}

} // namespace documents
