// The DXF files of each version: what ezdxf reads in them and what our own
// reader gives back, handles and numbers, and damaged files.

#include "app/output/cad_block_file.h"
#include "app/output/cad_colours.h"
#include "app/output/dxf_format.h"
#include "app/output/dxf_reader.h"
#include "app/output/dxf_writer.h"
#include "tests/support/cad_sample.h"
#include "tests/support/dxf_checker.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace output;
using testing_support::cadSampleDocument;
using testing_support::describeCadDocument;

// Checks DXF writing and reading by round trip and by damage. A sample document is written in
// several format versions, then read by ezdxf and by the project's own reader, and both results
// are compared with expectations derived from the version's feature flags. Since older versions
// hold less, the reader's result is measured against a reduced copy of the sample, not the sample
// itself. Smaller tests pin number and text encoding and the import of a file as a block. The
// corpus tests edit the bytes of a good file and require either the same document or an error with
// a message.
QString dxfTestPath(const testing_support::TemporaryFolder& folder, const char* name) {
    return QString::fromStdString(folder.file(name));
}

// What a file of the version can hold of an entity.
void keepWhatDxfHolds(CadEntity& entity, const DxfVersion& version) {
    // The width goes to a DXF line weight and back because the file stores only the weight, so the
    // expected width is the one that survives this conversion, which may differ from the sample's.
    entity.lineWeight = version.lineWeights ? PenWidthOfDxfLineWeight(DxfLineWeight(entity.lineWeight)) : 0;
    if (!version.trueColour && entity.pen.isTrueColour()) entity.pen = CadColour::fromIndex(NearestCadIndex(entity.pen.rgb));
    // The light polyline flag also stands for fills and images in these helpers, so a version that
    // had one without the others would need a flag of its own here.
    if (!version.lightPolylines) entity.fill = {};
}

// Works on copies, so the sample can be reduced again for the next version. Entities keep their
// order, and a dropped image leaves no gap.
std::vector<CadEntity> whatDxfHolds(const std::vector<CadEntity>& entities, const DxfVersion& version) {
    std::vector<CadEntity> held;
    for (CadEntity entity : entities) {
        if (entity.kind() == CadKind::Image && !version.lightPolylines) continue;
        keepWhatDxfHolds(entity, version);
        held.push_back(entity);
    }
    return held;
}

// The document as a file of the version holds it: no images or fills before
// version 14, no line weights before 2000, pen colour indexes before 2004
// (fills keep their own colour in every version that holds them).
CadDocument asDxfHolds(const CadDocument& original, const DxfVersion& version) {
    CadDocument expected;
    // The whole layer is assigned over the one just added, so its other properties, such as being
    // hidden, are carried over along with the name.
    for (const CadLayer& layer : original.layers()) expected.addLayer(layer.name) = layer;
    for (const CadTextStyle& style : original.textStyles()) expected.addTextStyle(style);
    if (version.lightPolylines)
        for (const CadImageEntry& image : original.images()) expected.addImage(image);
    // The block is taken by value because its entities are replaced before it is added. Blocks
    // need the same reduction as the drawing's own entities, or the comparison would fail on block
    // contents alone.
    for (CadBlock block : original.blocks()) {
        block.entities = whatDxfHolds(block.entities, version);
        expected.addBlock(block);
    }
    for (const CadEntity& entity : whatDxfHolds(original.entities(), version)) expected.add(entity);
    return expected;
}

std::map<QString, QStringList> expectedDxfTypes(const DxfVersion& version) {
    const QString polyline = version.lightPolylines ? QStringLiteral("LWPOLYLINE") : QStringLiteral("POLYLINE");
    const QStringList filled = version.lightPolylines ? QStringList{QStringLiteral("HATCH")} : QStringList{};
    std::map<QString, QStringList> types = {
        {QStringLiteral("Lines"), {QStringLiteral("LINE")}},
        {QStringLiteral("Polylines"), {polyline}},
        {QStringLiteral("Circles"), filled + QStringList{QStringLiteral("CIRCLE")}},
        {QStringLiteral("Ellipses"),
         filled + QStringList{version.ellipses ? QStringLiteral("ELLIPSE") : QStringLiteral("POLYLINE")}},
        {QStringLiteral("PROPERTIES"), filled + QStringList{polyline}},
        {QStringLiteral("Texts"), {QStringLiteral("TEXT")}},
        {QStringLiteral("Symbols"), {QStringLiteral("INSERT")}},
        {QStringLiteral("Hidden"), {QStringLiteral("LINE")}},
    };
    // The layer gets no entry at all in versions without images, since an empty list would still
    // make the maps unequal.
    if (version.lightPolylines) types[QStringLiteral("Images")] = {QStringLiteral("IMAGE")};
    return types;
}

// The sample's block holds every kind the version writes.
std::map<QString, QStringList> expectedDxfBlockTypes(const DxfVersion& version) {
    // Derived from the layer table, so a type added there is expected in the block too, unless it
    // is on one of the two skipped layers. With light polylines and ellipses the result is CIRCLE,
    // ELLIPSE, HATCH, IMAGE, LINE, LWPOLYLINE, TEXT; with neither it is CIRCLE, LINE, POLYLINE,
    // TEXT.
    QStringList types;
    for (const auto& [layer, layerTypes] : expectedDxfTypes(version))
        if (layer != QStringLiteral("Symbols") && layer != QStringLiteral("Hidden")) types += layerTypes;
    // Several layers share a type, for example HATCH, so repeats are removed and the rest sorted
    // to give a list that doesn't depend on layer order.
    types.removeDuplicates();
    types.sort();
    return {{QStringLiteral("EXPORT_12001_1"), types}};
}

// The file's group codes and values in pairs.
std::vector<std::pair<std::string, std::string>> dxfPairs(const std::string& bytes) {
    // Only lines that end in a newline are taken, so an unterminated last line is dropped.
    std::vector<std::string> lines;
    for (size_t start = 0, end = 0; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    std::vector<std::pair<std::string, std::string>> pairs;
    // Pairing relies on codes and values strictly alternating from the first line; a single extra
    // line would shift all later pairs. An odd line at the end is left out.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) pairs.emplace_back(lines[i], lines[i + 1]);
    return pairs;
}

// The handles of a file with handles all lie below its $HANDSEED.
void expectHandlesBelowSeed(const std::string& bytes) {
    const auto pairs = dxfPairs(bytes);
    // A header variable is a pair with code 9 and the variable's name, and its value is the pair
    // after it. That is why the seed is read from seedAt + 1, as a hexadecimal number.
    const auto seedAt = std::find(pairs.begin(), pairs.end(), std::pair<std::string, std::string>("9", "$HANDSEED"));
    ASSERT_NE(seedAt, pairs.end());
    const uint64_t seed = std::stoull((seedAt + 1)->second, nullptr, 16);
    for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
        // The seed's own value also has group code 5 and would fail the strict comparison with
        // itself, so that one pair is passed over.
        if (pair->first != "5" || pair == seedAt + 1) continue;
        EXPECT_LT(std::stoull(pair->second, nullptr, 16), seed) << pair->second;
    }
}

// One version under test: the code the writer and reader use for it, the $ACADVER text in the
// file, and the version ezdxf reports after loading. The last two differ for codes 0, 5 and 6.
struct DxfVersionRow {
    int32_t code;
    const char* written;
    const char* ezdxfReads;  // ezdxf upgrades some versions on loading
};

TEST(DxfFiles, EachVersionReadsCleanlyInEzdxfAndBackInOurReader) {
    testing_support::ensureWidgetApplication();
    const DxfVersionRow rows[] = {{0, "AC1006", "AC1009"}, {4, "AC1009", "AC1009"}, {5, "AC1012", "AC1015"},
                                  {6, "AC1014", "AC1015"}, {7, "AC1015", "AC1015"}, {8, "AC1018", "AC1018"}};
    testing_support::TemporaryFolder folder;
    const CadDocument original = cadSampleDocument();
    // The picture is saved once, before the loop, into the folder where each drawing is then
    // written.
    ASSERT_TRUE(original.images().front().pixels.save(dxfTestPath(folder, testing_support::kCadSampleImage)));
    for (const DxfVersionRow& row : rows) {
        SCOPED_TRACE(row.written);
        // The pointer is dereferenced unchecked, so a row may only use a code that FindDxfVersion
        // knows; for an unknown one such as 3 it returns null.
        const DxfVersion& version = *FindDxfVersion(row.code);
        const QString path = dxfTestPath(folder, "drawing.dxf");
        // Each round overwrites the same drawing, so the checks below must finish with it before
        // the next version is written.
        ASSERT_EQ(WriteDxfFile(original, row.code, path), 0);
        // The same document is also encoded in memory. The version mark and handles are checked on
        // these bytes, while ezdxf and our reader work on the written file.
        const std::string bytes = DxfFileBytes(original, row.code).value();
        EXPECT_NE(bytes.find(std::string("$ACADVER\n1\n") + row.written + "\n"), std::string::npos);
        if (version.handles) expectHandlesBelowSeed(bytes);

        const testing_support::DxfCheck check = testing_support::checkDxfWithEzdxf(path);
        // A failure of the check itself stops the test here, apart from the errors ezdxf reports
        // about the drawing, which are only expectations and let the remaining comparisons run.
        ASSERT_TRUE(check.failure.isEmpty()) << check.failure.toStdString();
        EXPECT_TRUE(check.readError.isEmpty()) << check.readError.toStdString();
        EXPECT_EQ(check.acadVersion, QString::fromLatin1(row.ezdxfReads));
        EXPECT_TRUE(check.auditErrors.isEmpty()) << check.auditErrors.join(u'\n').toStdString();
        EXPECT_TRUE(check.auditFixes.isEmpty()) << check.auditFixes.join(u'\n').toStdString();
        EXPECT_EQ(check.layers, expectedDxfTypes(version));
        EXPECT_EQ(check.blocks, expectedDxfBlockTypes(version));
        // The text mixes a CP1252 letter, one outside that code page and a backslash, so it comes
        // back whole only if the escapes are written in a form ezdxf also decodes.
        EXPECT_EQ(check.texts, QStringList{QStringLiteral("Ä \u03A9 back\\slash")});
        EXPECT_NE(std::find(check.extendedTexts.begin(), check.extendedTexts.end(),
                            QStringList{QStringLiteral("TLXEXPORT,VER=1.0"), QStringLiteral("Motor Ä \u03A9")}),
                  check.extendedTexts.end());

        const DxfReadResult read = ReadDxfFile(path);
        ASSERT_TRUE(read.document) << read.error.toStdString();
        EXPECT_EQ(read.versionCode, row.code);
        // Both sides are turned into descriptions, and the expected side is first reduced to what
        // this version can store.
        EXPECT_EQ(describeCadDocument(*read.document), describeCadDocument(asDxfHolds(original, version)));
    }
}

TEST(DxfFiles, NumbersAreLocaleFreeAndNeverNaN) {
    // DXF has no spelling for NaN or infinity, so both are written as 0, while the parser refuses
    // "nan" rather than letting it into the model.
    EXPECT_EQ(FormatDxfNumber(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(FormatDxfNumber(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(FormatDxfNumber(-1.25), "-1.25");
    // Leading blanks are accepted, but a decimal comma makes the whole number invalid instead of
    // ending it at 2.
    EXPECT_EQ(ParseDxfNumber(" 2.5"), 2.5);
    EXPECT_FALSE(ParseDxfNumber("2,5"));
    EXPECT_FALSE(ParseDxfNumber("nan"));
    // Code 3 is not a version: the lookup gives null and the writer gives no bytes.
    EXPECT_EQ(FindDxfVersion(3), nullptr);
    EXPECT_FALSE(DxfFileBytes(CadDocument(), 3));
}

TEST(DxfFiles, TextIsCp1252WithEscapes) {
    // Ä and € are the single bytes C4 and 80, while the omega has no CP1252 byte and becomes a
    // seven character escape. The backslash is escaped too, so that text which happens to contain
    // an escape's spelling isn't decoded as one.
    EXPECT_EQ(EncodeDxfText(QStringLiteral("Ä€\u03A9\\")), "\xC4\x80\\U+03A9\\U+005C");
    // The trailing \U+12 has too few digits for an escape and stays as written. The first of the
    // two backslashes in the result comes from \U+005C, the second from that unfinished escape.
    EXPECT_EQ(DecodeDxfText("\xC4\x80\\U+03A9\\U+005C\\U+12"), QStringLiteral("Ä€\u03A9\\\\U+12"));
    // Cut before an escape that would pass the limit, never inside it.
    EXPECT_EQ(EncodeDxfText(QStringLiteral("ab\u03A9"), 8), "ab");
    // Two letters and a seven byte escape make 9 bytes, which just fits, so the limit is
    // inclusive. With a limit of 8 the whole escape goes and 2 bytes remain.
    EXPECT_EQ(EncodeDxfText(QStringLiteral("ab\u03A9"), 9), "ab\\U+03A9");
}

// A picture file added as a block: named by its base name in capitals, its
// blocks, layers and styles joining the document's, and inserted and
// exploded it gives the picture's entities.
TEST(DxfFiles, AFileBecomesABlockNamedByItsBaseName) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const CadDocument picture = cadSampleDocument();
    const QString path = dxfTestPath(folder, "Export_12001.vdf");
    ASSERT_EQ(WriteDxfFile(picture, 7, path), 0);
    CadDocument scratch;
    // This layer shares its name with one in the picture, to show that joining does not overwrite
    // what the document already has.
    scratch.addLayer(QStringLiteral("Hidden"));
    const std::optional<QString> name = AddCadBlockFromFile(scratch, path);
    // Must be an assertion, because the name is dereferenced below for the insertion.
    ASSERT_EQ(name, QStringLiteral("EXPORT_12001"));
    EXPECT_FALSE(scratch.findLayer(QStringLiteral("Hidden"))->hidden);  // the document's own layer stays
    ASSERT_NE(scratch.findBlock(QStringLiteral("EXPORT_12001_1")), nullptr);
    EXPECT_NE(scratch.findTextStyle(QStringLiteral("1234567")), nullptr);
    // The identity transform leaves the geometry unchanged, and the insertion is the document's
    // only entity. Exploding index 0 therefore gives the picture's entities in order, and index 4
    // can be compared directly on both sides.
    scratch.add(testing_support::cadSampleEntity(CadInsertion{*name, QTransform()}, "0"));
    EXPECT_EQ(scratch.explode(0), picture.count());
    EXPECT_EQ(testing_support::cadEntityText(scratch.at(4)), testing_support::cadEntityText(picture.at(4)));

    QString error;
    EXPECT_FALSE(AddCadBlockFromFile(scratch, dxfTestPath(folder, "missing.vdf"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The sample written as 2000, for the damaged copies below.
std::string dxfSampleBytes() {
    testing_support::ensureWidgetApplication();
    return DxfFileBytes(cadSampleDocument(), 7).value();
}

// Replaces the first match only, in a copy. The search is on raw text and not on whole lines, so
// the text sought should be distinctive enough not to match the tail of a longer line. A missing
// match fails the test but still returns the bytes unchanged.
std::string dxfReplaced(std::string bytes, const std::string& from, const std::string& to) {
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "no " << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

TEST(DxfReaderCorpus, SkipsUnknownSectionsAndEntities) {
    const std::string bytes = dxfSampleBytes();
    // The replacement repeats the text it matched, so the extra section is inserted before TABLES
    // and nothing of the original is lost. The MTEXT is put in the same way, as the first entity.
    std::string extended = dxfReplaced(bytes, "0\nSECTION\n2\nTABLES\n",
                                       "0\nSECTION\n2\nTHUMBNAILIMAGE\n90\n3\n310\nABCDEF\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n");
    extended = dxfReplaced(extended, "2\nENTITIES\n", "2\nENTITIES\n0\nMTEXT\n8\n0\n1\nnot ours\n");
    // The untouched file is read as well and serves as the reference, so the comparison shows only
    // the effect of the insertions.
    const DxfReadResult plain = ReadDxfBytes(bytes);
    const DxfReadResult read = ReadDxfBytes(extended);
    ASSERT_TRUE(plain.document && read.document) << read.error.toStdString();
    EXPECT_EQ(describeCadDocument(*read.document), describeCadDocument(*plain.document));
}

TEST(DxfReaderCorpus, ReadsWindowsLineEnds) {
    const std::string bytes = dxfSampleBytes();
    std::string windows;
    for (const char c : bytes) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const DxfReadResult plain = ReadDxfBytes(bytes);
    const DxfReadResult read = ReadDxfBytes(windows);
    ASSERT_TRUE(plain.document && read.document) << read.error.toStdString();
    EXPECT_EQ(describeCadDocument(*read.document), describeCadDocument(*plain.document));
}

TEST(DxfReaderCorpus, AFileCutAtAnyLineGivesAnError) {
    const std::string bytes = dxfSampleBytes();
    size_t lines = 0;
    // The bound leaves out the final newline, because a cut there would be the complete file,
    // which must read without error. The cuts fall both between a code and its value and between
    // whole pairs, and the last one comes just before the EOF value.
    for (size_t at = bytes.find('\n'); at != std::string::npos && at + 1 < bytes.size(); at = bytes.find('\n', at + 1)) {
        ++lines;
        const DxfReadResult read = ReadDxfBytes(std::string_view(bytes).substr(0, at + 1));
        EXPECT_FALSE(read.document) << "cut after line " << lines;
        EXPECT_FALSE(read.error.isEmpty());
    }
}

TEST(DxfReaderCorpus, DamagedFilesGiveAnError) {
    const std::string bytes = dxfSampleBytes();
    struct Row {
        const char* name;
        std::string bytes;
    };
    // Each damaged row is meant to break one thing and keep the pairing otherwise intact. For the
    // colour, an old value of 7 turns "62, 7" into "62, seven, 70, 7", so the word is the only bad
    // value. The binary mark needs its length of 22 given, as it ends in a NUL that would
    // otherwise be cut off. The true colour 4294967296 is 2 to the power of 32, one more than 32
    // bits hold.
    const Row rows[] = {
        {"empty", ""},
        {"bad group code", dxfReplaced(bytes, "0\nLINE\n", "zero\nLINE\n")},
        {"group code out of range", dxfReplaced(bytes, "0\nLINE\n", "99999\nLINE\n")},
        {"coordinate not a number", dxfReplaced(bytes, "10\n0\n", "10\n1.2.3\n")},
        {"colour not a number", dxfReplaced(bytes, "62\n", "62\nseven\n70\n")},
        {"huge vertex count", dxfReplaced(bytes, "90\n3\n", "90\n99999999999\n")},
        {"no end mark", dxfReplaced(bytes, "0\nEOF\n", "")},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1A\0", 22) + bytes},
        {"section without name", dxfReplaced(bytes, "0\nSECTION\n2\nBLOCKS\n", "0\nSECTION\n70\n0\n")},
        {"polyline without end", dxfReplaced(DxfFileBytes(cadSampleDocument(), 4).value(), "SEQEND", "VERTEX")},
        // Whole numbers beyond what the model holds, the first as fuzzing found it.
        {"style flags beyond any whole number", dxfReplaced(bytes, "1070\n2\n1070\n0\n",
                                                           "1070\n0111111111111111111111111111111111111111111111111111"
                                                           "111111111111\n1070\n0\n")},
        {"style flags not whole", dxfReplaced(bytes, "1070\n2\n1070\n0\n", "1070\n2.5\n1070\n0\n")},
        {"note kind beyond 32 bits", dxfReplaced(bytes, "1070\n10\n", "1070\n99999999999\n")},
        {"true colour beyond 32 bits", dxfReplaced(DxfFileBytes(cadSampleDocument(), 8).value(), "420\n4210752\n",
                                                   "420\n4294967296\n")},
        {"line weight beyond the heaviest", dxfReplaced(bytes, "370\n53\n", "370\n212\n")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Catches a row whose replacement changed nothing. Rows built from versions 4 and 8 differ
        // from these bytes anyway, so for them only the check inside dxfReplaced notices a missing
        // match.
        ASSERT_NE(row.bytes, bytes);
        const DxfReadResult read = ReadDxfBytes(row.bytes);
        EXPECT_FALSE(read.document);
        EXPECT_FALSE(read.error.isEmpty());
    }
}

} // namespace
