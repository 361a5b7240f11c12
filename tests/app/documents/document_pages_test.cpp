// A document's pages: its main text paginated on the sections' pages, its
// header and footer parts at their distances, the first page's own parts,
// printed on the PDF printer and painted at zooms and in the page view.

#include "app/documents/pages/document_pages.h"

#include "app/documents/pages/page_renderer.h"
#include "tests/app/documents/page_printing_fixture.h"

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextListFormat>
#include <gtest/gtest.h>
#include <memory>

namespace {

using documents::DocumentPages;
using testing_support::inkBounds;
using testing_support::pdfInfo;
using testing_support::pdfPageText;

// Gives each test a fresh three-page document in m_parts and two ways to look at its output:
// printed() for text read back from the PDF file, pageImage() for pixels. Both build their
// DocumentPages at the moment of the call, so a test changes texts, part sets, distances or
// sections first and asks for output afterwards.
class DocumentPagesTest : public testing_support::PagePrintingTest {
protected:
    // Three paragraphs, the second and third each after a page break.
    void SetUp() override {
        PagePrintingTest::SetUp();
        m_parts = std::make_unique<documents::DocumentParts>(&m_owner);
        QTextCursor cursor(&m_parts->mainText());
        cursor.insertText("Page one");
        for (const char* text : {"Page two", "Page three"}) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(format);
            // Taken after the block is inserted and before its text, so it is the position of the
            // paragraph's first character: "Page one" fills 0 to 7, its block separator is 8,
            // "Page two" starts at 9 and "Page three" at 18.
            if (QString(text) == "Page three") m_thirdStart = cursor.position();
            cursor.insertText(text);
        }
    }

    void setPart(int32_t code, const QString& text) { m_parts->part(code)->setPlainText(text); }
    // Gives the four parts texts that tell them apart: "Running" or "First" names the kind of
    // page, "Head" or "Foot" the edge. Tests search for the single words too, so a new text here
    // should keep that pattern.
    void useAllParts() {
        m_parts->setHeaderFooterSet(documents::kAllHeaderFooterParts);
        setPart(documents::kHeaderPart, "Running Head");
        setPart(documents::kFooterPart, "Running Foot");
        setPart(documents::kFirstPageHeaderPart, "First Head");
        setPart(documents::kFirstPageFooterPart, "First Foot");
    }
    // The outcome is checked with EXPECT because ASSERT cannot stand in a function that returns a
    // value. A failed print therefore still returns a file name, and the checks that read the file
    // run on.
    QString printed() {
        const DocumentPages pages(*m_parts);
        EXPECT_EQ(documents::printPages(pages, {1, pages.pageCount(), 1}, "Document"), documents::PrintOutcome::Printed);
        return platform::print::lastPdfFile();
    }
    // Pages count from 1 and zoom is a percentage. At 100 a pixel is 15 twips, so a Letter page of
    // 12240 by 15840 twips becomes 816 by 1056 pixels. QImage leaves its pixels uninitialised, so
    // comparing two of these images relies on paintPageAtZoom covering the whole page.
    QImage pageImage(int page, int zoom) {
        const DocumentPages pages(*m_parts);
        QImage image(documents::pageSizeAtZoom(pages, page, zoom), QImage::Format_RGB32);
        QPainter painter(&image);
        documents::paintPageAtZoom(pages, page, painter, zoom);
        return image;
    }

    // Declared before m_parts, which is built with its address, so that it is destroyed after it.
    QObject m_owner;
    std::unique_ptr<documents::DocumentParts> m_parts;  // made once the application exists
    int m_thirdStart = 0;
};

TEST_F(DocumentPagesTest, ALetterDocumentPrintsOnLetterWithItsHeaderAndFooterOnEveryPage) {
    m_parts->setHeaderFooterSet(documents::kHeaderPart | documents::kFooterPart);
    setPart(documents::kHeaderPart, "Running Head");
    setPart(documents::kFooterPart, "Running Foot");
    const QSizeF layoutBefore = m_parts->mainText().pageSize();
    const QString file = printed();
    const QString info = pdfInfo(file);
    // PDF sizes are in points of 20 twips: 12240 / 20 = 612 and 15840 / 20 = 792.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    const QStringList bodies{"Page one", "Page two", "Page three"};
    for (int page = 1; page <= 3; ++page) {
        const QString text = pdfPageText(file, page);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains("Running Head")) << page;
        EXPECT_TRUE(text.contains("Running Foot")) << page;
        EXPECT_TRUE(text.contains(QRegularExpression(bodies[page - 1] + "\\s*\\n"))) << page;
        // indexOf gives -1 for a text that is missing, which would pass as the smaller number, so
        // the order checks depend on the contains checks before them.
        EXPECT_LT(text.indexOf("Running Head"), text.indexOf(bodies[page - 1]));
        EXPECT_LT(text.indexOf(bodies[page - 1]), text.indexOf("Running Foot"));
    }
    EXPECT_EQ(m_parts->mainText().pageSize(), layoutBefore) << "printing lays out copies";
}

TEST_F(DocumentPagesTest, TheFirstPageShowsItsOwnPartsWhereTheSetHoldsThem) {
    struct Row {
        const char* name;
        // Bits of the part set: 1 | 4 is the running header and footer, 2 adds the first-page
        // header and 8 the first-page footer, so 15 is all four.
        int32_t set;
        const char* firstHeader;
        const char* firstFooter;
    };
    const Row rows[] = {
        {"all four", 15, "First Head", "First Foot"},
        {"first-page header only", 1 | 2 | 4, "First Head", "Running Foot"},
        {"first-page footer only", 1 | 4 | 8, "Running Head", "First Foot"},
        {"no first-page parts", 1 | 4, "Running Head", "Running Foot"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fills the parts again for every row before the set is narrowed, so a text that does not
        // print is absent because of the set and not because its part was empty.
        useAllParts();
        m_parts->setHeaderFooterSet(row.set);
        const QString file = printed();
        const QString first = pdfPageText(file, 1);
        EXPECT_TRUE(first.contains(row.firstHeader)) << first.toStdString();
        EXPECT_TRUE(first.contains(row.firstFooter)) << first.toStdString();
        // Both header texts contain "Head", so a count of one proves that the first page's header
        // replaces the running one and is not printed beside it.
        EXPECT_EQ(first.count("Head"), 1) << first.toStdString();
        for (int page = 2; page <= 3; ++page) {
            const QString text = pdfPageText(file, page);
            EXPECT_TRUE(text.contains("Running Head") && text.contains("Running Foot")) << text.toStdString();
            EXPECT_FALSE(text.contains("First")) << text.toStdString();
        }
    }
}

TEST_F(DocumentPagesTest, PartsStandAtTheirDistancesAndZoomScalesThePage) {
    m_parts->setHeaderFooterSet(documents::kHeaderPart | documents::kFooterPart);
    setPart(documents::kHeaderPart, "HHHH");
    setPart(documents::kFooterPart, "FFFF");
    m_parts->headerDistance = 450;
    m_parts->footerDistance = 1080;
    QTextBlockFormat shaded;
    // The cursor stands at position 0, so the shading goes to the first paragraph. Its black block
    // spans the full text width, which makes the margins measurable to the pixel, where glyphs
    // would leave a small bearing.
    shaded.setBackground(Qt::black);
    QTextCursor(&m_parts->mainText()).mergeBlockFormat(shaded);
    const QImage full = pageImage(1, 100);
    ASSERT_EQ(full.size(), QSize(816, 1056));
    // Three separate bands of the page, so that each part's ink is measured alone: rows 0 to 89
    // for the header, 90 to 689 for the body, which starts at 96, and 900 to 1055 for the footer.
    const QRect header = inkBounds(full, QRect(0, 0, 816, 90));
    const QRect body = inkBounds(full, QRect(0, 90, 816, 600));
    const QRect footer = inkBounds(full, QRect(0, 900, 816, 156));
    EXPECT_TRUE(header.top() >= 30 && header.top() < 40) << "450 twips is 30 pixels: " << header.top();
    EXPECT_TRUE(header.left() >= 96 && header.left() < 100) << header.left();
    EXPECT_EQ(body.topLeft(), QPoint(96, 96)) << "the first line's shaded block within the margins";
    EXPECT_EQ(body.width(), 816 - 2 * 96);
    // 1080 twips are 72 pixels, so the footer's line ends at 1056 - 72 = 984. The letter F has no
    // descender, and the 8 pixels of tolerance leave room for the space below the baseline.
    EXPECT_TRUE(footer.bottom() <= 1056 - 72 && footer.bottom() > 1056 - 72 - 8) << "1080 twips above the edge: " << footer.bottom();
    EXPECT_TRUE(footer.left() >= 96 && footer.left() < 100) << footer.left();

    const QImage half = pageImage(1, 50);
    ASSERT_EQ(half.size(), QSize(408, 528));
    // The body band of the full image halved. The margin of 96 pixels becomes 48, while the height
    // may round by a pixel.
    const QRect halfBody = inkBounds(half, QRect(0, 45, 408, 300));
    EXPECT_EQ(halfBody.topLeft(), QPoint(48, 48));
    EXPECT_EQ(halfBody.width(), body.width() / 2);
    EXPECT_NEAR(halfBody.height(), body.height() / 2.0, 1.0);
}

TEST_F(DocumentPagesTest, EachSectionTakesItsOwnPages) {
    documents::DocumentSection landscape;
    landscape.start = m_thirdStart;
    // Width and height are given upright and the third value, 1, turns the page: 11906 by 16838 is
    // laid out as 16838 by 11906. The section starts at a paragraph that already has a page break,
    // and the count of 3 below shows that the two together make one new page.
    landscape.page = {11906, 16838, 1, 720, 720, 720, 720};
    m_parts->sections.push_back(landscape);
    const DocumentPages pages(*m_parts);
    ASSERT_EQ(pages.pageCount(), 3);
    EXPECT_EQ(pages.pageSize(2), QSize(12240, 15840));
    EXPECT_EQ(pages.pageSize(3), QSize(16838, 11906)) << "A4 turned";
    // A page number past the end gives the invalid default QSize.
    EXPECT_EQ(pages.pageSize(4), QSize());

    const QString file = printed();
    EXPECT_TRUE(pdfPageText(file, 2).contains("Page two"));
    const QString third = pdfPageText(file, 3);
    EXPECT_TRUE(third.contains("Page three") && !third.contains("Page two")) << third.toStdString();
}

TEST_F(DocumentPagesTest, APageWithNoRoomForTextIsLaidOutOnLetter) {
    struct Row {
        const char* name;
        documents::SectionPage page;
    };
    // Each row leaves no usable text area or holds a negative value: side margins of 6120 + 6120
    // use up the whole width of 12240, and 9000 + 9000 is more than the height of 15840.
    const Row rows[] = {
        {"no size", {0, 0, 0, 0, 0, 0, 0}},
        {"negative size", {-12240, -15840, 0, 0, 0, 0, 0}},
        {"negative margin", {12240, 15840, 0, -1, 1440, 1440, 1440}},
        {"side margins meet", {12240, 15840, 0, 6120, 6120, 1440, 1440}},
        {"top and bottom margins meet", {12240, 15840, 0, 1440, 1440, 9000, 9000}},
    };
    for (const Row& row : rows) {
        m_parts->sections[0].page = row.page;
        const DocumentPages pages(*m_parts);
        EXPECT_EQ(pages.pageCount(), 3) << row.name;
        EXPECT_EQ(pages.pageSize(1), QSize(12240, 15840)) << row.name;
        // No expectation follows, as the step checks that such a page can be painted at all and
        // not just measured.
        QImage image(documents::pageSizeAtZoom(pages, 1, 50), QImage::Format_RGB32);
        QPainter painter(&image);
        documents::paintPageAtZoom(pages, 1, painter, 50);
    }
}

TEST_F(DocumentPagesTest, ThePageViewShowsTheSamePageAsThePreviewAndLeavesTheTextAlone) {
    useAllParts();
    m_parts->zoom = 75;
    const int undoSteps = m_parts->mainText().availableUndoSteps();
    const QSizeF layoutBefore = m_parts->mainText().pageSize();
    const QRect view(0, 0, 900, 700);
    QImage shown(view.size(), QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&shown);
        documents::paintDocumentPageView(*m_parts, painter, view, QPoint(0, 0));
    }
    // The rectangle is copied out of a temporary vector, so it stays valid after this statement.
    const QRect place = documents::pageViewPlaces(DocumentPages(*m_parts), 75, 900)[0];
    const QImage preview = pageImage(1, 75);
    ASSERT_EQ(place.size(), preview.size());
    // At 75 percent the page is 612 by 792 pixels, taller than the view's 700, so just the visible
    // part is compared. Subtracting the place's corner turns view coordinates into those of the
    // preview image.
    const QRect visible = place.intersected(view);
    EXPECT_EQ(shown.copy(visible), preview.copy(visible.translated(-place.topLeft())));
    const QSize extent = documents::documentPageViewExtent(*m_parts, 900);
    // A gap lies above each of the three pages and one more below the last: three pages and four
    // gaps.
    EXPECT_EQ(extent.height(), 3 * (place.height() + documents::kPageViewGap) + documents::kPageViewGap);
    EXPECT_EQ(m_parts->mainText().availableUndoSteps(), undoSteps) << "no step to undo";
    EXPECT_EQ(m_parts->mainText().pageSize(), layoutBefore);
}

TEST_F(DocumentPagesTest, APointOfThePageViewFindsItsCharacterInEverySection) {
    documents::DocumentSection landscape;
    landscape.start = m_thirdStart;
    landscape.page = {11906, 16838, 1, 1440, 1440, 1440, 1440};
    m_parts->sections.push_back(landscape);
    m_parts->zoom = 75;
    const DocumentPages pages(*m_parts);
    const std::vector<QRect> places = documents::pageViewPlaces(pages, 75, 1000);
    ASSERT_EQ(places.size(), 3u);
    // 1440 twips are 96 pixels at 100 percent and 72 at 75. The point is 1 pixel right of the
    // margin corner and 5 below it, which falls on the first character of the first line.
    const QPoint firstCharacter(73, 77);  // just inside the margins of 72 pixels
    struct Row {
        const char* name;
        QPoint point;
        int position;
    };
    // Points are built from the pages' own places, so they hold wherever the view puts a page,
    // although the turned page is wider than the others. A point on no character must give -1 and
    // not the nearest position.
    const Row rows[] = {
        {"page one", places[0].topLeft() + firstCharacter, 0},
        {"page three, the second section", places[2].topLeft() + firstCharacter, m_thirdStart},
        {"below the text", places[0].topLeft() + QPoint(73, 500), -1},
        {"between the pages", QPoint(places[1].left() + 80, places[1].top() - 2), -1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(documents::documentPositionInPageView(pages, 75, documents::kMainTextPartCode, row.point, 1000),
                  row.position)
            << row.name;
    }
}

// Each header and footer part shows, and takes the mouse, on the pages that
// print it: the first page its own parts, every other page the running ones.
TEST_F(DocumentPagesTest, AHeaderOrFooterPartLiesOnEveryPageThatShowsIt) {
    useAllParts();
    const DocumentPages pages(*m_parts);
    struct Row {
        int32_t part;
        std::vector<int> pages;
        bool atTop;
    };
    const Row rows[] = {
        {documents::kHeaderPart, {2, 3}, true},
        {documents::kFirstPageHeaderPart, {1}, true},
        {documents::kFooterPart, {2, 3}, false},
        {documents::kFirstPageFooterPart, {1}, false},
    };
    for (const Row& row : rows) {
        std::vector<int> shownOn;
        // An empty range, from 2 to 2, asks for the caret before the third character; one place
        // comes back for each page that shows the part.
        for (const DocumentPages::PagePlace& caret : pages.partPlacesOf(row.part, 2, 2)) {
            shownOn.push_back(caret.page);
            EXPECT_LE(caret.twips.width(), 1) << row.part << ": a caret";
            // 7920 is half of Letter's height of 15840 twips, so this tells the upper half of the
            // page from the lower.
            EXPECT_EQ(caret.twips.top() < 7920, row.atTop) << row.part << ": on its edge of the page";
            // 20 twips to the right and half the line down lies inside the character after the
            // caret, close enough to its left side to give position 2 again.
            const QPointF inCharacter = caret.twips.topLeft() + QPointF(20, caret.twips.height() / 2);
            EXPECT_EQ(pages.partPositionAt(row.part, caret.page, inCharacter), 2) << row.part;
            EXPECT_EQ(pages.partPositionAt(documents::kMainTextPartCode, caret.page, inCharacter), -1) << row.part;
        }
        EXPECT_EQ(shownOn, row.pages) << row.part;
        // Seven characters fit on one line in each of the four texts, so a range yields one
        // rectangle per page.
        EXPECT_EQ(pages.partPlacesOf(row.part, 0, 7).size(), row.pages.size()) << row.part << ": one line on each";
    }
    m_parts->setHeaderFooterSet(documents::kHeaderPart);
    const DocumentPages headerOnly(*m_parts);
    EXPECT_EQ(headerOnly.partPlacesOf(documents::kHeaderPart, 0, 0).size(), 3u) << "without a first-page header, page 1 too";
    EXPECT_TRUE(headerOnly.partPlacesOf(documents::kFooterPart, 0, 0).empty()) << "outside the set";
}

// An empty part whose one paragraph is a list item (the list button pressed
// on an empty text, or a whole list deleted) shows its bullet or number on
// the page as that item does with more text after it.
TEST_F(DocumentPagesTest, AnEmptyListItemAloneInAPartShowsItsMarkOnThePage) {
    // The header row stays last: the lambda below empties the main text and the row's own part, so
    // text left in the header by an earlier row would show up in the images of the main text rows.
    const struct {
        const char* name;
        int32_t part;
        QTextListFormat::Style style;
    } rows[] = {
        {"a bullet in the main text", documents::kMainTextPartCode, QTextListFormat::ListDisc},
        {"a number in the main text", documents::kMainTextPartCode, QTextListFormat::ListDecimal},
        {"a bullet in the header", documents::kHeaderPart, QTextListFormat::ListDisc},
    };
    m_parts->setHeaderFooterSet(documents::kHeaderPart);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Renders page 1 with the part holding a single list item, then the given text if there is
        // one. The main text is emptied even when the part is the header, so that SetUp's "Page
        // one" adds no ink.
        const auto pageOfListItemThen = [&](const QString& below) {
            m_parts->mainText().clear();
            QTextDocument& text = *m_parts->part(row.part);
            text.clear();
            QTextCursor cursor(&text);
            cursor.createList(row.style);
            if (!below.isEmpty()) {
                // A default block format carries no list, so the second paragraph gets no mark of
                // its own.
                cursor.insertBlock(QTextBlockFormat());
                cursor.insertText(below);
            }
            return pageImage(1, 100);
        };
        const QImage alone = pageOfListItemThen({});
        const QImage followed = pageOfListItemThen("Below");
        const QRect mark = inkBounds(alone, alone.rect());
        // Stops here when nothing was drawn, since the comparisons below need a mark to measure
        // against.
        ASSERT_FALSE(mark.isEmpty()) << "the mark shows";
        const QRect around = mark.adjusted(-2, -2, 2, 2);
        EXPECT_EQ(inkBounds(followed, followed.rect()).top(), mark.top()) << "the item stands where it did";
        EXPECT_EQ(alone.copy(around), followed.copy(around));
    }
}

} // namespace
