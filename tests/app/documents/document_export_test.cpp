// Exported copies of a whole document in the formats other word processors
// read (Word and RTF): read back, they hold the header and footer, the links
// other programs can follow and the table's column widths; an exported HTML
// page's links as a browser and the program read them; a link's target as
// such a file gives it.

#include "app/documents/document_files.h"
#include "app/documents/document_page_html.h"
#include "app/documents/link_exchange.h"
#include "tests/app/documents/handed_on_document.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace document_export_test {
namespace {

using documents::DocumentTextControl;
using documents::kFirstPageFooterPart;
using documents::kFirstPageHeaderPart;
using documents::kFooterPart;
using documents::kHeaderPart;

struct Format {
    const char* name;
    int32_t number;
    friend void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }
};

class ExportedCopy : public ::testing::TestWithParam<Format> {
protected:
    QString path() const { return QString::fromStdString(folder.file(std::string("copy.") + GetParam().name)); }

    // Another control, holding a text of its own, loads the copy whole.
    void loadBack() {
        read.setPlainText("the previous text");
        ASSERT_EQ(read.Load(path(), 0, GetParam().number).number, 0);
    }

    const bool application = (testing_support::ensureWidgetApplication(), true);
    testing_support::TemporaryFolder folder;
    DocumentTextControl written;
    DocumentTextControl read;
};

TEST_P(ExportedCopy, HoldsTheHeaderFooterFollowableLinksAndColumnWidths) {
    const QString notes = QString::fromStdString(folder.file("pump notes.pdf"));
    testing_support::fillHandedOnDocument(written, notes);
    ASSERT_EQ(written.Save(path(), 0, GetParam().number).number, 0);
    loadBack();
    testing_support::expectHandedOnDocumentReadBack(read, notes);
}

// What a page shows at its top and bottom: the first page its own parts where it has them.
struct PageEdges {
    QString header;
    QString footer;
    friend bool operator==(const PageEdges&, const PageEdges&) = default;
    friend void PrintTo(const PageEdges& edges, std::ostream* out) {
        *out << '"' << edges.header.toStdString() << "\" / \"" << edges.footer.toStdString() << '"';
    }
};

QString shownPart(const DocumentTextControl& control, int page, int32_t part, int32_t firstPagePart) {
    const QTextDocument* first = control.parts().part(firstPagePart);
    const QTextDocument* shown = page == 1 && first != nullptr ? first : control.parts().part(part);
    return shown == nullptr ? QString() : shown->toPlainText();
}

PageEdges edgesOfPage(const DocumentTextControl& control, int page) {
    return {shownPart(control, page, kHeaderPart, kFirstPageHeaderPart),
            shownPart(control, page, kFooterPart, kFirstPageFooterPart)};
}

// Each set of parts, read back, shows the same on the first page and on those after it.
TEST_P(ExportedCopy, ShowsTheSameHeadersAndFootersOnTheFirstPageAndTheOthers) {
    const struct {
        const char* name;
        int32_t set;
    } cases[] = {
        {"a header alone", kHeaderPart},
        {"a footer alone", kFooterPart},
        {"the first page with a header of its own", kHeaderPart | kFirstPageHeaderPart | kFooterPart},
        {"only the first page with a footer", kFirstPageFooterPart},
        {"a header, and the first page with a footer of its own", kHeaderPart | kFirstPageFooterPart},
        {"all four", documents::kAllHeaderFooterParts},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        written.ResetDocument();
        written.setPlainText("body");
        written.SetHeaderFooterFlags(row.set);
        for (const int32_t code : documents::kHeaderFooterParts) {
            if (QTextDocument* part = written.parts().part(code)) part->setPlainText(QString("part %1").arg(code));
        }
        ASSERT_EQ(written.Save(path(), 0, GetParam().number).number, 0);
        loadBack();
        EXPECT_EQ(read.toPlainText(), "body");
        EXPECT_EQ(edgesOfPage(read, 1), edgesOfPage(written, 1));
        EXPECT_EQ(edgesOfPage(read, 2), edgesOfPage(written, 2));
    }
}

INSTANTIATE_TEST_SUITE_P(OtherWordProcessors, ExportedCopy,
                         testing::Values(Format{"docx", documents::kWordXmlFormat},
                                         Format{"rtf", documents::kRichTextFormat}),
                         [](const testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

// Each link of the page as a reader of HTML finds it: its text and target.
std::vector<std::pair<QString, QString>> anchorsOf(const QString& page) {
    QTextDocument text;
    text.setHtml(page);
    std::vector<std::pair<QString, QString>> anchors;
    QString previous;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && href == previous) {
                anchors.back().first += it.fragment().text();
            } else if (!href.isEmpty()) {
                anchors.emplace_back(it.fragment().text(), href);
            }
            previous = href;
        }
    }
    return anchors;
}

// An exported page links to what a browser follows, and the program reads
// those links back as links, whether it loads the page or inserts it.
TEST(ExportedHtmlPage, LinksToWhatABrowserFollowsAndReadsBackAsLinks) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString notes = QString::fromStdString(folder.file("pump notes.pdf"));
    const QString page = QString::fromStdString(folder.file("copy.html"));
    DocumentTextControl written;
    testing_support::fillHandedOnDocument(written, notes);
    ASSERT_EQ(written.Save(page, 0, documents::kHtmlFormat).number, 0);

    const QString html = QString::fromStdString(testing_support::readBytes(page.toStdString()));
    const std::vector<std::pair<QString, QString>> followable{
        {"the site", testing_support::kHandedOnSite}, {"the notes", QUrl::fromLocalFile(notes).toString(QUrl::FullyEncoded)}};
    EXPECT_EQ(anchorsOf(html), followable);
    EXPECT_FALSE(html.contains(documents::kActionLinkMarker, Qt::CaseInsensitive)) << "the action link goes as its text";

    DocumentTextControl loaded;
    loaded.setPlainText("the previous text");
    ASSERT_EQ(loaded.Load(page, 0, documents::kHtmlFormat).number, 0);
    testing_support::expectHandedOnLinksReadBack(*loaded.document(), notes);

    DocumentTextControl inserted;
    inserted.setPlainText("before after");
    QTextCursor caret = inserted.textCursor();
    caret.setPosition(7);
    inserted.setTextCursor(caret);
    ASSERT_EQ(inserted.Load(page, 0, documents::kHtmlFormat, DocumentTextControl::FileScope::Selection).number, 0);
    EXPECT_TRUE(inserted.toPlainText().startsWith("before Links: ")) << inserted.toPlainText().toStdString();
    testing_support::expectHandedOnLinksReadBack(*inserted.document(), notes);
}

// The target a file gives a link, and the link's data read back from it.
TEST(ExportedLinkTarget, OtherProgramsFollowAddressesAndFilesOnlyThisOneActionLinks) {
    const struct {
        const char* name;
        QString data;
        QString target;
        QString readBack;
    } cases[] = {
        {"a web address as it is", "https://example.com/a%20b?c=1&d=2#e", "https://example.com/a%20b?c=1&d=2#e",
         "https://example.com/a%20b?c=1&d=2#e"},
        {"a mail address", "mailto:service@example.com", "mailto:service@example.com", "mailto:service@example.com"},
        {"an address starting www.", " www.example.com/pumps ", "http://www.example.com/pumps",
         "http://www.example.com/pumps"},
        {"a file", "/home/user/pump notes #2.pdf", "file:///home/user/pump%20notes%20%232.pdf",
         "/home/user/pump notes #2.pdf"},
        {"a file beside the document", "notes\\pump 100%.pdf", "notes/pump%20100%25.pdf", "notes/pump 100%.pdf"},
        {"an action link", testing_support::kHandedOnAction, "", ""},
        {"an action link in small letters", "[simulationaction_link],,,,,1,1,1,1,0", "", ""},
        {"no target", "  ", "", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QString target = documents::LinkTargetOfField({row.data, documents::kLinkFieldType, 1});
        EXPECT_EQ(target, row.target);
        if (target.isEmpty()) continue;
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(target);
        const std::optional<documents::FieldAttributes> field = documents::FieldOfLink(link);
        ASSERT_TRUE(field.has_value());
        EXPECT_EQ(field->data, row.readBack);
    }
}

} // namespace
} // namespace document_export_test
