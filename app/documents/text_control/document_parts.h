// What a document text control holds: the main text and its four header and
// footer parts, each a QTextDocument of its own, the header and footer set
// and distances, the sections with their pages, and the view. The control,
// the file format and the page renderer all work on this one record.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QObject;
class QTextDocument;

namespace documents {

// Header and footer parts by their codes; a document's set is the sum of the
// parts it has (0 none, 5 header and footer, 15 all four).
inline constexpr int32_t kHeaderPart = 1;
inline constexpr int32_t kFirstPageHeaderPart = 2;
inline constexpr int32_t kFooterPart = 4;
inline constexpr int32_t kFirstPageFooterPart = 8;
inline constexpr int32_t kMainTextPartCode = 16;
inline constexpr std::array<int32_t, 4> kHeaderFooterParts{kHeaderPart, kFirstPageHeaderPart, kFooterPart,
                                                           kFirstPageFooterPart};
inline constexpr int32_t kAllHeaderFooterParts = 15;

// A section's page in twips: the upright sheet's width and height, the
// orientation (0 portrait, 1 landscape: the sheet turned) and the margins.
struct SectionPage {
    int32_t width = 12240;
    int32_t height = 15840;
    int32_t orientation = 0;
    int32_t leftMargin = 1440;
    int32_t rightMargin = 1440;
    int32_t topMargin = 1440;
    int32_t bottomMargin = 1440;
    friend bool operator==(const SectionPage&, const SectionPage&) = default;
};

// Twips across the sheet as it lies between the left and right margins; at least 1.
int32_t TextTwipsOf(const SectionPage& page);

// A section from a character position of the main text on; the first starts at 0.
struct DocumentSection {
    int32_t start = 0;
    SectionPage page;
    friend bool operator==(const DocumentSection&, const DocumentSection&) = default;
};

class DocumentPages;

class DocumentParts {
public:
    // The main text exists from the start; the documents are children of the owner.
    explicit DocumentParts(QObject* owner);
    DocumentParts(const DocumentParts&) = delete;
    DocumentParts& operator=(const DocumentParts&) = delete;

    QTextDocument& mainText() const { return *m_mainText; }
    // The part of the code (16 the main text); null for a header or footer
    // part outside the set, and for any other code.
    QTextDocument* part(int32_t code) const;

    int32_t headerFooterSet() const { return m_set; }
    // The parts of the set exist from now on (new ones empty); those outside
    // it are dropped with their text. Bits above 15 are ignored.
    void setHeaderFooterSet(int32_t set);

    // Twips from the top page edge to the header and from the bottom edge to the footer.
    int32_t headerDistance = 720;
    int32_t footerDistance = 720;
    // Never empty; sorted by start, the first at 0.
    std::vector<DocumentSection> sections{DocumentSection{}};
    // 0 normal, 2 page layout, 3 floating text; zoom in per cent.
    int32_t viewMode = 0;
    int32_t zoom = 100;

    // Counts the changes of the texts (their characters and formats) and of
    // the header and footer set, so that their pages are laid out once a change.
    uint64_t changeCount() const { return m_changes; }

    // The pages last laid out, and the state they were laid out for (PagesOf keeps them).
    struct PagesState {
        uint64_t changes = 0;
        int32_t zoom = 0;
        int32_t headerDistance = 0;
        int32_t footerDistance = 0;
        std::vector<DocumentSection> sections;
        friend bool operator==(const PagesState&, const PagesState&) = default;
    };
    mutable std::shared_ptr<const DocumentPages> laidOutPages;
    mutable PagesState laidOutState;

private:
    QTextDocument* newText();

    QObject* m_owner;
    uint64_t m_changes = 0;
    QTextDocument* m_mainText;
    std::array<QTextDocument*, 4> m_headerFooter{};  // in the order of kHeaderFooterParts
    int32_t m_set = 0;
};

// A header or footer as files of other word processors hold it: for every
// page, or for the first page when that page has parts of its own.
struct EdgePartText {
    bool footer = false;
    bool firstPage = false;
    const QTextDocument* text = nullptr;
};

// The headers and footers of the document's pages in that form: the header
// and the footer, and when the first page has a part of its own, what it
// shows at both edges (its own part, else the one of the other pages).
std::vector<EdgePartText> EdgePartsOfPages(const DocumentParts& parts);

// The header and footer parts a file gives, by their codes.
using EdgePartTexts = std::map<int32_t, std::unique_ptr<QTextDocument>>;
// Those files show the first page's own parts only when they say the first
// page has its own (firstPageOwn), and then a missing one leaves that edge
// blank there: the parts are made so, the blank one an empty part where the
// other pages show one.
void SettleFirstPageParts(EdgePartTexts& parts, bool firstPageOwn);

} // namespace documents
