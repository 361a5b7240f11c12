// A replay of damaged format-3 files, made here from an intact one: cut short
// and with a byte changed all along, bodies with a valid check value that
// hold what the reader must refuse, and pages of other writers with broken,
// deep or outside-naming markup. None may crash the reader; a file it refuses
// leaves the document as it was.

#include "app/documents/text_control/document_errors.h"
#include "app/documents/links/marked_fields.h"
#include "app/documents/own_format/own_document.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QObject>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace own_document_corpus_test {
namespace {

using documents::DocumentParts;

// `what` is printed with each failed expectation, so it has to tell the entries apart. An entry
// built from two values leaves `refused` false: either outcome then passes, but a refusal must
// still leave the document alone.
struct Damaged {
    std::string what;
    QByteArray bytes;
    bool refused = false;  // must be; others may be read
};

// Writes a small document to `path` and returns the bytes found there. If the file can't be opened
// the result is empty, which the test's assertion on `intact` catches. The set 5 matters to
// sealedBodies, where the same parts under a set of 0 must be refused.
QByteArray intactFile(const QString& path) {
    QObject owner;
    // `owner` is declared first, so it is destroyed after the parts that were given its address.
    DocumentParts parts(&owner);
    QTextCursor cursor(&parts.mainText());
    cursor.insertText("Start ");
    documents::InsertMarkedField(cursor, "a link", {"https://example.com/\xC3\xBC", documents::kLinkFieldType, 1});
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    cursor.insertImage(picture, "picture");
    cursor.insertTable(2, 2);
    parts.setHeaderFooterSet(5);
    parts.part(documents::kHeaderPart)->setPlainText("header");
    EXPECT_EQ(documents::WriteOwnDocument(parts, path).number, 0);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A body behind the lead with its right check value.
QByteArray sealed(const QByteArray& body) {
    // The check value is the first 16 hex digits of the body's SHA-256, that is 8 of its 32 bytes.
    // Since it fits the body, a refusal must come from what the body holds.
    return "Trellisande document 1 " + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().left(16) +
           "\n" + body;
}

// Every entry here must be refused. The last keeps body and check value and changes the version in
// the lead.
std::vector<Damaged> sealedBodies(const QByteArray& intact) {
    // The body starts behind the first line break; later ones belong to the JSON.
    const QJsonObject file = QJsonDocument::fromJson(intact.mid(intact.indexOf('\n') + 1)).object();
    // Works on a copy, so each entry differs from the intact file in one key alone.
    const auto changed = [&file](const char* key, const QJsonValue& value) {
        QJsonObject copy = file;
        copy[key] = value;
        return sealed(QJsonDocument(copy).toJson());
    };
    // QJsonObject hands out values, not references. The emptied content therefore has to be put
    // back into the text, and the text back into the map, or the change would be lost.
    QJsonObject emptyMain = file["texts"].toObject();
    QJsonObject mainText = emptyMain["16"].toObject();
    mainText["content"] = QJsonArray();
    emptyMain["16"] = mainText;
    return {
        {"sealed, but no JSON", sealed("{\"set\": 0"), true},
        {"sealed, but a list", sealed("[]"), true},
        {"sealed, without the main text", changed("texts", QJsonObject{}), true},
        {"sealed, with parts outside the set", changed("set", 0), true},
        {"sealed, with no sections", changed("sections", QJsonArray{}), true},
        {"sealed, with a text the builder cannot make", changed("texts", emptyMain), true},
        {"another version", QByteArray(intact).replace("document 1 ", "document 2 "), true},
    };
}

std::vector<Damaged> damagedFiles(const QByteArray& intact) {
    std::vector<Damaged> corpus;
    // A file of 10000 bytes gives a step of 25 and 400 places. Below 400 bytes the division yields
    // 0, and the lower bound of 1 keeps the loop from standing still.
    const qsizetype step = std::max<qsizetype>(1, intact.size() / 400);
    for (qsizetype at = 0; at < intact.size(); at += step) {
        // The first cut, at 0, is an empty file, one reason why these entries don't demand a
        // refusal.
        corpus.push_back({"cut at " + std::to_string(at), intact.left(at)});
        QByteArray changed = intact;
        // The XOR flips two bits, so the byte is sure to differ: 'a', 0x61, becomes '@', 0x40.
        changed[at] = static_cast<char>(changed[at] ^ 0x21);
        corpus.push_back({"byte changed at " + std::to_string(at), changed});
    }
    const QByteArray deep = QByteArray("<table><tr><td>").repeated(300);
    // None of these pages has to be refused. The one with a zero byte states its length of 10, as
    // the constructor would otherwise stop at the zero.
    const std::vector<Damaged> pages = {
        {"empty", {}},
        {"an open link", "<p><a href=\"https://example.com"},
        {"an empty link", "<p><a href=\"\">x</a></p>"},
        {"deep tables", deep},
        {"outside picture and style sheet",
         "<html><head><link rel=\"stylesheet\" href=\"/etc/hosts\"></head><body><img src=\"/etc/hosts\">"
         "<img src=\"http://example.com/x.png\"><table background=\"/etc/hosts\"><tr><td>x</td></tr></table>"},
        {"a broken data picture", "<img src=\"data:image/png;base64,!!!!\">"},
        {"zero bytes", QByteArray("<p>a\0b</p>", 10)},
        {"only the element", "<trellisande-document check=\"0000000000000000\" set=\"99\">\n</trellisande-document>\n"},
    };
    corpus.insert(corpus.end(), pages.begin(), pages.end());
    const std::vector<Damaged> bodies = sealedBodies(intact);
    corpus.insert(corpus.end(), bodies.begin(), bodies.end());
    return corpus;
}

TEST(DamagedDocumentFiles, NeverCrashTheReaderAndARefusedOneChangesNothing) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("document.tmp"));
    const QByteArray intact = intactFile(path);
    ASSERT_FALSE(intact.isEmpty());
    int refused = 0;
    for (const Damaged& damaged : damagedFiles(intact)) {
        // Truncating removes the rest of a longer entry before it, and closing writes the bytes
        // out before the reader opens the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged.bytes);
        file.close();
        QObject owner;
        // New parts for every entry, so that nothing an accepted file brought in reaches the
        // checks of the next.
        DocumentParts parts(&owner);
        parts.mainText().setPlainText("kept");
        const documents::DocumentFileStatus status = documents::ReadOwnDocument(parts, path);
        EXPECT_TRUE(status.number != 0 || !damaged.refused) << damaged.what;
        if (status.number == 0) continue;
        ++refused;
        EXPECT_EQ(status.number, documents::kDocumentDamagedFile) << damaged.what;
        EXPECT_EQ(parts.mainText().toPlainText(), "kept") << damaged.what;
        EXPECT_EQ(parts.headerFooterSet(), 0) << damaged.what;
    }
    // Keeps the loop from passing by accepting nearly everything. With 10000 bytes there are 400
    // cuts, 400 changed bytes, 8 pages and 7 sealed bodies, 815 entries, of which more than 400
    // must be refused.
    EXPECT_GT(refused, 400);
}

} // namespace
} // namespace own_document_corpus_test
