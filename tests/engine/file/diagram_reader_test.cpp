// Loading a diagram through LOADDIAGRAM: what each kind of file gives, a
// whole diagram saved and read back, the upgrades of the older formats on
// files the test writes itself, and what a damaged file must never do to the
// diagram already loaded.

#include "tr10.h"

#include "outside/sound/include/tr10se.h"
#include "platform/user/message_box.h"
#include "tests/support/legacy_diagram_writer.h"
#include "tests/support/sample_diagram.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::buildSampleDiagram;
using testing_support::diagramTables;
using testing_support::fileKindHeaderBytes;
using testing_support::LegacyCell;
using testing_support::LegacyDiagram;
using testing_support::legacyDiagramBytes;
using testing_support::referencingLegacyDiagram;
using testing_support::smallLegacyDiagram;
using testing_support::usedCell;
using testing_support::readBytes;
using testing_support::writeBytes;

using Tables = std::vector<std::pair<std::string, std::string>>;

// What one call of load() gave, with the texts already trimmed. A failed load is expected to leave
// version at 0 and the documents empty; status tells the kinds of failure apart.
struct Loaded {
    float version = 0.0f;
    int32_t status = 0;
    int32_t fileKind = 0;
    std::string errorText;
    std::array<std::string, 3> documents;  // main document, workbook, notes
};

// Cuts the buffer at the first zero character, where an export ended its text. A buffer without
// one comes back whole, since a std::string ends in a zero of its own.
std::string untilNul(const std::string& buffer) { return buffer.c_str(); }

// Cuts at the zero character first and strips blanks second, because what lies behind the zero is
// left over from the prefilled buffer. A text of blanks alone gives an empty string.
std::string trimmed(const std::string& buffer) {
    const std::string text = untilNul(buffer);
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Calls LOADDIAGRAM with buffers of the caller's, filled with blanks that give each its room: 300
// characters for a path and 255 for the error text. The path goes in as a copy, because the export
// writes the trimmed path back into its argument.
Loaded load(const std::string& path) {
    std::string pathArgument = path;
    std::array<std::string, 4> documents;
    documents.fill(std::string(300, ' '));
    std::string errorText(255, ' ');
    Loaded loaded;
    loaded.version = LOADDIAGRAM(pathArgument.data(), &loaded.fileKind, 0, documents[0].data(), documents[1].data(),
                                 documents[2].data(), documents[3].data(), &loaded.status, errorText.data());
    EXPECT_EQ(documents[1], std::string(300, ' ')) << "the wire-label document is never filled";
    loaded.errorText = untilNul(errorText);
    // The export fills four document buffers and the second is the wire-label one, so indexes 0, 2
    // and 3 become 0, 1 and 2 here.
    loaded.documents = {trimmed(documents[0]), trimmed(documents[2]), trimmed(documents[3])};
    return loaded;
}

// Tables are pairs of name and content: contents are compared and the name goes into the message.
// The sizes are asserted first, so the loop cannot index past the shorter list. A failed assertion
// leaves only this helper, not the calling test.
void expectSameTables(const Tables& expected, const Tables& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i].second, actual[i].second) << expected[i].first;
}

// Asks for the length first and then lets the export fill a string of just that size. A negative
// length is raised to 0, since as a size_t it would ask for a huge string.
std::string descriptionText(int32_t n) {
    std::string text(static_cast<size_t>(std::max(GETDESCRIPTIONTEXTLENGTH(n), 0)), ' ');
    GETDESCRIPTIONTEXT(n, text.data());
    return text;
}

std::string drawingText(int32_t n) {
    std::string text(static_cast<size_t>(std::max(GETDRAWINGTEXTLENGTH(0, n), 0)), ' ');
    GETDRAWINGTEXT(0, n, text.data());
    return text;
}

// Takes all N characters of a fixed-size field, padding included. Such fields are filled with
// blanks and need not end in a zero, so building a string from the bare pointer could read past
// them.
template <size_t N>
std::string field(const char (&text)[N]) {
    return std::string(text, N);
}

// m_folder holds the diagram files that the tests write, and m_temp is where the engine puts
// documents and pictures. Keeping them apart lets a test compare the entries of m_temp before and
// after a load to see whether the load left anything behind.
class DiagramReader : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { CLEARALLSOUNDEFFECTCHANNELS(2); }

    // Separate from SetUp so that a test can also empty the engine halfway, between saving a
    // diagram and reading it back. The sound channels have their own clearing call, made here and
    // in TearDown, so that channels set by one test do not reach the next.
    void resetEngine() {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        CLEARALLSOUNDEFFECTCHANNELS(2);
        SETDLLPATHS(m_folder.path().c_str(), m_temp.path().c_str());
    }

    // With the default name, a later call overwrites the file of an earlier one. A test that needs
    // two files at once must name one of them.
    std::string diagramFile(const std::string& bytes, const std::string& name = "diagram.lad") const {
        writeBytes(m_folder.file(name), bytes);
        return m_folder.file(name);
    }

    // The sample diagram saved with its documents and pictures.
    std::string savedSample(testing_support::SampleDiagram& sample) {
        // Building the sample also fills the engine's tables, and saving leaves them filled. Many
        // tests call this only to have a diagram loaded that a later load could spoil.
        sample = buildSampleDiagram(m_temp.path());
        const std::string path = m_folder.file("sample.lad");
        int32_t status = 0;
        std::string errorText(250, ' ');
        // The empty third argument is the place of the wire-label document, so the sample's three
        // documents go to the second, fourth and fifth arguments.
        SAVEDIAGRAM(path.c_str(), sample.documentPaths[0].c_str(), "", sample.documentPaths[1].c_str(),
                    sample.documentPaths[2].c_str(), 0, &status, errorText.data());
        EXPECT_EQ(status, 0) << untilNul(errorText);
        return path;
    }

    std::string temporaryFile(const std::string& name) const { return readBytes(m_temp.file(name)); }

    testing_support::TemporaryFolder m_folder;
    testing_support::TemporaryFolder m_temp;
};

// ---- What each kind of file gives ------------------------------------------------------

struct StatusCase {
    // Also becomes the name of the generated test, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // A function, so the bytes are built when the test runs and not while the table is
    // initialized. An empty string is a file of length 0, which gives status 1; no value means
    // that the path does not exist, which gives status 4.
    std::function<std::optional<std::string>()> bytes;  // none: no file at all
    // 1 is a damaged diagram, 2 a file that is no known diagram, 3 a grid without rungs or
    // columns, 4 a missing file, 5 a newer format, 6 the beta format 1.02 and 7 a DOS file. 0 is
    // success, also given for format 1.01.
    int32_t status;
    float version;
    // Stays 0 unless the load gets past the header: of these cases only the two with an empty grid
    // report kind 1 along with their failure.
    int32_t fileKind;
    const char* errorText = "";
};

// A small diagram that is intact but for its grid size; with 0 rungs or 0 columns it reaches the
// size check and gives status 3.
LegacyDiagram sized(float version, int16_t rungs, int16_t columns) {
    LegacyDiagram d = smallLegacyDiagram(version);
    d.size = {rungs, columns};
    return d;
}

// Length is judged before title. The DOS title followed by 200 more characters is a DOS file, but
// the same title alone ends inside the header and is damaged. For short files a matching start is
// enough, in either case: "The Trel" is damaged, while "0123456789" is not a diagram at all. With
// a full header and a wrong check value, the title decides between status 1 and status 7.
const StatusCase kStatusCases[] = {
    {"MissingFile", [] { return std::nullopt; }, 4, 0.0f, 0},
    {"EmptyFile", [] { return std::string(); }, 1, 0.0f, 0, "Input past end: the file is empty"},
    {"TenBytes", [] { return std::string("0123456789"); }, 2, 0.0f, 0},
    {"DosFile", [] { return "The TRELLISANDE diagram, DOS edition" + std::string(200, 'x'); }, 7, 0.0f, 0},
    // A file that ends inside the header but starts as a diagram does is damaged, whatever its title.
    {"CutInsideTheHeader", [] { return fileKindHeaderBytes(1, 1.08f).substr(0, 132); }, 1, 0.0f, 0,
     "Input past end: the file ends in the header"},
    {"ShortWithTheDosTitle", [] { return std::string("The TRELLISANDE diagram, DOS edition"); }, 1, 0.0f, 0,
     "Input past end: the file ends in the header"},
    {"TitleAlone", [] { return std::string("the trellisande"); }, 1, 0.0f, 0,
     "Input past end: the file ends in the header"},
    {"StartOfTheTitle", [] { return std::string("The Trel"); }, 1, 0.0f, 0,
     "Input past end: the file ends in the header"},
    // A header with the diagram's own title is a damaged diagram whatever its version, not a DOS file.
    {"WrongCheckValueBehindTheDiagramTitle", [] { return fileKindHeaderBytes(1, 1.08f, 1.0f); }, 1, 0.0f, 0,
     "Device I/O error: the header's check value is damaged"},
    {"WrongCheckValueOfAnOlderFormat", [] { return fileKindHeaderBytes(1, 1.05f, 12345.0f) + std::string(900, 'x'); },
     1, 0.0f, 0, "Device I/O error: the header's check value is damaged"},
    {"WrongCheckValueBehindAnotherTitle",
     [] { return "THE TRELLISANDE " + fileKindHeaderBytes(1, 1.08f, 1.0f).substr(16); }, 7, 0.0f, 0},
    {"OtherFileKind", [] { return fileKindHeaderBytes(2, 1.08f); }, 2, 0.0f, 0},
    {"NewerFormat", [] { return fileKindHeaderBytes(1, 1.09f); }, 5, 0.0f, 0},
    {"BetaFormat", [] { return fileKindHeaderBytes(1, 1.02f); }, 6, 0.0f, 0},
    {"FirstFormatIsLeftToTheProgram", [] { return fileKindHeaderBytes(1, 1.01f); }, 0, 1.01f, 0},
    {"UnknownOlderFormat", [] { return fileKindHeaderBytes(1, 1.0f); }, 2, 0.0f, 0},
    {"NoRungs", [] { return legacyDiagramBytes(sized(1.07f, 0, 3)); }, 3, 0.0f, 1},
    {"NoColumns", [] { return legacyDiagramBytes(sized(1.05f, 2, 0)); }, 3, 0.0f, 1},
};

// DiagramReader is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LoadStatus : public DiagramReader, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(LoadStatus, LeavesTheLoadedDiagramAsItWas) {
    const StatusCase& c = GetParam();
    testing_support::SampleDiagram sample;
    // Gives the engine a full diagram, documents and pictures included, so that a failing load has
    // something to spoil.
    savedSample(sample);
    const Tables before = diagramTables();
    const std::optional<std::string> bytes = c.bytes();
    const std::string path = bytes ? diagramFile(*bytes) : m_folder.file("missing.lad");
    const std::set<std::string> temporaryFiles = m_temp.entries();

    // The blanks around the path must be trimmed by the export, or every case would end as a
    // missing file.
    const Loaded loaded = load("  " + path + " ");

    EXPECT_EQ(loaded.status, c.status);
    EXPECT_EQ(loaded.version, c.version);
    EXPECT_EQ(loaded.fileKind, c.fileKind);
    EXPECT_EQ(trimmed(loaded.errorText), c.errorText);
    EXPECT_EQ(loaded.documents, (std::array<std::string, 3>{}));
    expectSameTables(before, diagramTables());
    EXPECT_EQ(m_temp.entries(), temporaryFiles);
    // Compares with whether the case wrote a file: a missing path must not come into being, and a
    // rejected file must still be there.
    EXPECT_EQ(std::filesystem::exists(path), bytes.has_value()) << "nothing is created or deleted";
}

INSTANTIATE_TEST_SUITE_P(Files, LoadStatus, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiagramReader, ThePathIsTrimmedAndWrittenBack) {
    // Five blanks longer than the real path, so the trimmed path fits when it is written back in
    // place. It then ends in a zero character before the end of the buffer, which is why it is
    // compared through untilNul.
    std::string path = "   " + m_folder.file("missing.lad") + "  ";
    int32_t status = 0;
    std::string blanks(300, ' ');
    std::string errorText(255, ' ');
    // The null pointer shows that a caller may leave out the file kind. The four document
    // arguments can share one buffer here, because this load fails and its documents are not
    // looked at.
    LOADDIAGRAM(path.data(), nullptr, 0, blanks.data(), blanks.data(), blanks.data(), blanks.data(), &status,
                errorText.data());
    EXPECT_EQ(status, 4);
    EXPECT_EQ(untilNul(path), m_folder.file("missing.lad"));
}

// ---- A whole diagram read back -------------------------------------------------------------

TEST_F(DiagramReader, ASavedDiagramReadsBackIntoTheSameTables) {
    testing_support::SampleDiagram sample;
    const std::string path = savedSample(sample);
    const Tables saved = diagramTables();
    // The sample's pictures still lie in the temporary folder. They are removed so that the checks
    // at the end can pass only if the load wrote them again.
    for (const char* picture : {"bitmap_1.tmp", "bitmap_2.tmp"}) std::filesystem::remove(m_temp.file(picture));
    // Empties the tables after they were recorded; without this, equal tables could simply be the
    // ones that were never replaced.
    resetEngine();

    const Loaded loaded = load(path);

    ASSERT_EQ(loaded.status, 0) << loaded.errorText;
    EXPECT_EQ(loaded.version, 1.08f);
    EXPECT_EQ(loaded.fileKind, 1);
    expectSameTables(saved, diagramTables());
    EXPECT_EQ(ACCESSPASSWORD(2, 1, "secret"), std::string("1")) << "the password still opens it";
    EXPECT_EQ(readBytes(loaded.documents[0]), sample.documents[0]);
    EXPECT_EQ(loaded.documents[1], "") << "an empty workbook gives no file";
    EXPECT_EQ(readBytes(loaded.documents[2]), sample.documents[2]);
    // The workbook at index 1 is left out, since it has no path whose folder could be checked.
    for (const std::string& document : {loaded.documents[0], loaded.documents[2]}) {
        EXPECT_EQ(std::filesystem::path(document).parent_path(), std::filesystem::path(m_temp.path()));
    }
    EXPECT_EQ(temporaryFile("bitmap_1.tmp"), sample.pictures[0]);
    EXPECT_EQ(temporaryFile("bitmap_2.tmp"), sample.pictures[1]);
}

TEST_F(DiagramReader, EveryLoadWritesItsDocumentsToNewFiles) {
    testing_support::SampleDiagram sample;
    const std::string path = savedSample(sample);

    const Loaded first = load(path);
    const Loaded second = load(path);

    ASSERT_EQ(second.status, 0) << second.errorText;
    EXPECT_NE(first.documents[0], second.documents[0]);
    EXPECT_NE(first.documents[2], second.documents[2]);
    // Reading the first document after the second load also shows that its file was neither
    // deleted nor overwritten.
    EXPECT_EQ(readBytes(first.documents[0]), readBytes(second.documents[0]));
}

TEST_F(DiagramReader, AReadOnlyFileLoads) {
    testing_support::SampleDiagram sample;
    const std::string path = savedSample(sample);
    // Leaves read permission only, so for an ordinary user a load that opened the file for writing
    // too would fail.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    EXPECT_EQ(load(path).status, 0);
}

// ---- Damaged files ------------------------------------------------------------------------

TEST_F(DiagramReader, AFileThatEndsTooSoonLeavesTheLoadedDiagram) {
    testing_support::SampleDiagram sample;
    const std::string bytes = readBytes(savedSample(sample));
    // The owner text and a description are changed after saving, so the loaded diagram differs
    // from the file. If the load had put any of the file's values in place before failing, the
    // comparison of the tables would show it.
    ACCESSOWNERINFORMATION(1, "The diagram on screen");
    SETDESCRIPTIONTEXT(1, "changed since");
    const Tables before = diagramTables();
    const std::set<std::string> temporaryFiles = m_temp.entries();

    // Only the last byte is missing, and it belongs to the terminal ids. Everything before them
    // reads without error, so the failure comes as late as it can, and still nothing may have been
    // stored or written out.
    const Loaded loaded = load(diagramFile(bytes.substr(0, bytes.size() - 1)));

    EXPECT_EQ(loaded.status, 1);
    EXPECT_EQ(loaded.version, 0.0f);
    EXPECT_EQ(loaded.errorText, "Input past end: the file ends in the terminal ids");
    expectSameTables(before, diagramTables());
    EXPECT_EQ(m_temp.entries(), temporaryFiles) << "no document or picture written";
}

TEST_F(DiagramReader, AnErrorTextIsCutToTheCallersRoom) {
    const std::string path = diagramFile(legacyDiagramBytes(smallLegacyDiagram(1.07f)).substr(0, 1000));
    std::string pathArgument = path;
    std::string blanks(300, ' ');
    // The export is given no length, so the five blanks before the terminating zero are all that
    // tells it the room. "Input past end" is therefore cut to "Input".
    std::string errorText(5, ' ');
    int32_t status = 0;
    LOADDIAGRAM(pathArgument.data(), nullptr, 0, blanks.data(), blanks.data(), blanks.data(), blanks.data(), &status,
                errorText.data());
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errorText, "Input");
}

// Each change makes one reference point outside its table or the grid.
struct DamageCase {
    const char* name;
    // Changes the diagram in memory before it is turned into bytes, so the file stays well formed
    // and only the one reference is wrong.
    std::function<void(LegacyDiagram&)> damage;
};

// Several limits show in the values. Sides are 0 and 1, so 2 fails; rungs count from 1, so rung 0
// fails as well as rung 3; there are 20 sound channels, so 21 fails. The assignment pointer is
// tried with both signs: 2 is a missing parent and -2 a missing child. A range from 0 to 1 fails
// too, because entries count from 1.
const DamageCase kDamageCases[] = {
    {"SymbolPointer", [](LegacyDiagram& d) { d.cells[0].cell.symbolPointer = 8; }},
    {"CellKind", [](LegacyDiagram& d) { d.cells[0].cell.symbolPointer = -5; }},
    {"Description", [](LegacyDiagram& d) { d.cells[0].cell.descriptionText = 2; }},
    {"TerminalId", [](LegacyDiagram& d) { d.cells[0].cell.leftTopTerminalIdText = 2; }},
    {"OldWireId", [](LegacyDiagram& d) { d.cells[0].cell.rightBottomWireIdText = 2; }},
    {"Parent", [](LegacyDiagram& d) { d.cells[0].cell.assignmentPointer = 2; }},
    {"Child", [](LegacyDiagram& d) { d.cells[0].cell.assignmentPointer = -2; }},
    {"SwitchGroup", [](LegacyDiagram& d) { d.cells[0].cell.secondAssignmentPointer = 2; }},
    {"SoundChannel", [](LegacyDiagram& d) { d.cells[0].cell.soundChannel = 21; }},
    {"PictureItem", [](LegacyDiagram& d) { d.cells[1].cell.testPointPointers[3] = 26; }},
    {"CellBelowTheGrid", [](LegacyDiagram& d) { d.cells[0].rung = 3; }},
    {"CellOnRungZero", [](LegacyDiagram& d) { d.cells[0].rung = 0; }},
    {"CellSide", [](LegacyDiagram& d) { d.cells[0].side = 2; }},
    {"DrawingRange", [](LegacyDiagram& d) { d.drawPtrs[0] = {1, 2}; }},
    {"DrawPointer", [](LegacyDiagram& d) { d.symbols[6].drawPointer = 2; }},
    {"ChildrenRange", [](LegacyDiagram& d) { d.assignmentPtrs[0] = {0, 1}; }},
    {"ChildCell", [](LegacyDiagram& d) { d.assignments[0].rung = 3; }},
    {"CommonPointCell", [](LegacyDiagram& d) { d.commonPoints[0].column = 4; }},
    {"SwitchMemberCell", [](LegacyDiagram& d) { d.switchGroups[0].side = 2; }},
    {"PowerPointCell", [](LegacyDiagram& d) { d.powerPoints[0].column = -1; }},
    {"TransformerCell", [](LegacyDiagram& d) { d.transformers[0].rung = 9; }},
    {"DrawingText", [](LegacyDiagram& d) { d.drawingObjects[0].values[7] = 2; }},
    {"LegendPictureSlot", [](LegacyDiagram& d) { d.legendObjects[0].values[7] = 10; }},
    {"MultiCellBlock", [](LegacyDiagram& d) { d.multiCellSymbols[0].height = 2; }},
    {"MultiCellBody", [](LegacyDiagram& d) { d.multiCellSymbols[0].objectRanges[0] = {1, 2}; }},
};

class DamagedReference : public DiagramReader, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedReference, FailsTheLoadAndChangesNothing) {
    LegacyDiagram diagram = referencingLegacyDiagram(1.07f);
    // Loading the undamaged diagram first proves that the damage alone causes the failure below.
    // It also becomes the loaded diagram that must stay unchanged.
    ASSERT_EQ(load(diagramFile(legacyDiagramBytes(diagram), "intact.lad")).status, 0) << "the undamaged diagram loads";
    GetParam().damage(diagram);
    // Recorded after the intact load. The damage above touched only the local diagram, not the
    // engine's tables.
    const Tables before = diagramTables();

    const Loaded loaded = load(diagramFile(legacyDiagramBytes(diagram)));

    EXPECT_EQ(loaded.status, 1);
    // rfind with position 0 can match only at the start, so this tests the beginning of the text.
    // What follows it, which differs from case to case, is left open.
    EXPECT_EQ(loaded.errorText.rfind("Subscript/Pointer out of range: ", 0), 0u) << loaded.errorText;
    expectSameTables(before, diagramTables());
}

INSTANTIATE_TEST_SUITE_P(References, DamagedReference, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiagramReader, NegativeCountsAndLengthsFailTheLoad) {
    LegacyDiagram diagram = smallLegacyDiagram(1.07f);
    diagram.descriptions = {"motor"};
    std::string bytes = legacyDiagramBytes(diagram);
    std::string negativeCount = bytes;
    // The counts are 16-bit numbers, so both bytes must be FF to give -1. They lie 150 bytes
    // behind the 133 bytes of the file kind header.
    negativeCount[133 + 150] = '\xff';  // the first count, power points
    negativeCount[133 + 151] = '\xff';
    std::string negativeLength = bytes;
    // A description is stored as a two-byte length, low byte first, and then its characters, so
    // the length starts two bytes before "motor". Setting its high byte to 80 turns 5 into 8005
    // hex, which is -32763 as a signed 16-bit number.
    const size_t text = bytes.find("motor") - 2;
    negativeLength[text + 1] = '\x80';

    for (const std::string& damaged : {negativeCount, negativeLength}) {
        const Loaded loaded = load(diagramFile(damaged));
        EXPECT_EQ(loaded.status, 1);
        EXPECT_EQ(loaded.errorText.rfind("Subscript/Pointer out of range: ", 0), 0u) << loaded.errorText;
    }
}

// ---- The older formats ----------------------------------------------------------------------

TEST_F(DiagramReader, AFile107HasNoProtectionNoDocumentsAndWireStyleOne) {
    testing_support::SampleDiagram sample;
    savedSample(sample);  // a protected diagram with documents is loaded now
    LegacyDiagram diagram = smallLegacyDiagram(1.07f);
    // One used cell in a grid that is otherwise empty. The wire styles are checked below both on
    // this cell and on the unused one at rung 2, side 0, column 3.
    diagram.cells = {{1, 1, 1, usedCell(7)}};
    diagram.descriptions = {"  Motor  "};

    const Loaded loaded = load(diagramFile(legacyDiagramBytes(diagram)));

    ASSERT_EQ(loaded.status, 0) << loaded.errorText;
    EXPECT_EQ(loaded.version, 1.07f);
    EXPECT_EQ(loaded.documents, (std::array<std::string, 3>{}));
    // The sample loaded before had a password, so these checks fail if the load keeps protection
    // for which a 1.07 file has no place. The owner text and the label page must go back to blanks
    // in the same way.
    EXPECT_EQ(ACCESSPASSWORD(0, 1, ""), std::string());
    EXPECT_EQ(ACCESSPASSWORD(0, 2, ""), std::string());
    EXPECT_EQ(ACCESSPASSWORD(2, 1, ""), std::string("1")) << "no password is set";
    for (int32_t slot = 0; slot <= 8; ++slot) EXPECT_EQ(ACCESSPERMISSIONFLAG(0, slot, 0), 0) << slot;
    EXPECT_EQ(std::string(ACCESSOWNERINFORMATION(0, "")), std::string(320, ' '));
    LabelDocument page{};
    ACCESSLABELDOCUMENT(0, &page);
    EXPECT_EQ(field(page.name), std::string(48, ' '));
    EXPECT_EQ(page.pageWidth, 0);
    EXPECT_EQ(descriptionText(1), "Motor") << "older files lose the blanks around descriptions";
    for (const auto& [rung, side, column] : {std::array{1, 1, 1}, std::array{2, 0, 3}}) {
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        EXPECT_EQ(std::vector<uint8_t>(cell.wireStyles, cell.wireStyles + 6), std::vector<uint8_t>(6, 1))
            << rung << "," << side << "," << column;
    }
}

TEST_F(DiagramReader, OldWireIdsBecomeDescriptionsAndTextBoxes) {
    // Four cells with old wire ids, one for each outcome. The wire cell, kind -1, turns its id
    // into its description; the coil and the contact have theirs turned into text boxes; the block
    // cell, kind -4, keeps its pointer.
    LegacyDiagram diagram = smallLegacyDiagram(1.07f);
    LadIndexCellShort wire = usedCell(-1);
    wire.leftTopWireIdText = 1;
    LadIndexCellShort coil = usedCell(7);
    coil.rightBottomWireIdText = 2;
    LadIndexCellShort contact = usedCell(7);
    contact.leftTopWireIdText = 3;
    LadIndexCellShort block = usedCell(-4);
    block.leftTopWireIdText = 2;  // a flow reference, not a wire id
    diagram.cells = {{1, 1, 2, wire}, {1, 1, 1, coil}, {2, 0, 3, contact}, {2, 1, 3, block}};
    diagram.oldWireIds = {"101", "7", "X"};
    diagram.descriptions = {"kept"};

    ASSERT_EQ(load(diagramFile(legacyDiagramBytes(diagram))).status, 0);

    EXPECT_EQ(GETUBDESCRIPTIONTEXT(), 2);
    // The file brought one description, "kept", so "101" is appended as number 2 and the wire cell
    // points to it. Its old wire pointer is then 0.
    EXPECT_EQ(GETLADINDEXDESCRIPTIONPTR(1, 1, 2), 2);
    EXPECT_EQ(descriptionText(2), "101");
    EXPECT_EQ(GETLADINDEXLTWIREPTR(1, 1, 2), 0);
    EXPECT_EQ(GETLADINDEXLTWIREPTR(2, 1, 3), 2) << "a multi-cell-symbol cell keeps its flow reference";
    ASSERT_EQ(GETUBDRAWINGOBJECTS(0), 2);
    FontOptions wireIds{};
    GETDLLWIREIDZOOM100STRUCTURE(&wireIds);
    // Written out by hand, so these numbers must agree with the third style that
    // smallLegacyDiagram puts in the file. Box 0 has offsets 5 and -14, box 3 has 8 and -17.
    FontOptions third{};  // the third style of the file, which places side-1 boxes
    for (int box = 0; box < 4; ++box) {
        third.xOffsets[box] = 5 + box;
        third.yOffsets[box] = -14 - box;
        third.widths[box] = 22;
        third.heights[box] = 13;
    }
    // Entry 2 holds the reference geometry in which drawing objects are stored, so the expected
    // boxes are computed with it.
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, 2);
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 2);
    struct Expected {
        int32_t rung, side, column;
        // Only a reference: the two styles above must outlive the table.
        const FontOptions& style;
        bool leftTop;
        const char* text;
        int32_t alignment;
    };
    // The coil lies on side 1 and is placed with the third style, the contact on side 0 with the
    // wire-id style. The coil had a right-bottom id and the contact a left-top one, which selects
    // the placing function and the alignment bits, 0 or 8.
    const Expected expected[] = {{1, 1, 1, third, false, "7", 0}, {2, 0, 3, wireIds, true, "X", 8}};
    for (int32_t n = 1; n <= 2; ++n) {
        const Expected& e = expected[n - 1];
        PaneRect symbolBox{};
        // Repeats the placing through the exports: first the symbol's box in its cell, then the id
        // box relative to it. The four edges must equal the first four values of the new text box.
        GETSYMBOLBOXXY(&display, &sizes, e.rung, e.side, e.column, &symbolBox, 0, 0);
        PaneRect box{};
        (e.leftTop ? GETLTBOXIDXYFROMSYMXY : GETRBBOXIDXYFROMSYMXY)(&e.style, e.side, &symbolBox, &box);
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &object);
        EXPECT_EQ(object.kind, tr10::kObjectTextBox);
        EXPECT_EQ((std::array{object.values[0], object.values[1], object.values[2], object.values[3]}),
                  (std::array{box.left, box.top, box.right, box.bottom}))
            << n;
        EXPECT_EQ(drawingText(object.values[tr10::kValueText]), e.text);
        EXPECT_EQ(object.values[tr10::kValueFont], 1);
        EXPECT_EQ(object.values[tr10::kValueFontSize], 8) << "7.6 points rounded";
        // The alignment is added to the fixed bits 30 hex, so the coil's box has 30 and the
        // contact's 38.
        EXPECT_EQ(object.values[tr10::kValueTextStyle], 0x30 | e.alignment);
        EXPECT_EQ(object.values[8], 11) << "the line height";
        EXPECT_EQ(object.color1, 9);
        EXPECT_EQ(object.optionBits, 2) << "locked to the grid, not stretching";
    }
    EXPECT_EQ(GETLADINDEXRBWIREPTR(1, 1, 1), 0);
    EXPECT_EQ(GETLADINDEXLTWIREPTR(2, 0, 3), 0);
    // Anchored where they lie: placing them from their anchors moves nothing.
    std::array<DrawingObject, 2> anchored{};
    // Copied before the call below, which writes new positions over the same objects.
    for (int32_t n = 1; n <= 2; ++n) GETDRAWINGOBJECTSTRUCTURE(0, n, &anchored[n - 1]);
    // Works out every object's position from its grid reference. If an anchor stored by the
    // upgrade were off by one pixel, the objects would move and the byte comparison would fail.
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);
    for (int32_t n = 1; n <= 2; ++n) {
        DrawingObject placed{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &placed);
        EXPECT_EQ(std::memcmp(&placed, &anchored[n - 1], sizeof placed), 0) << n;
    }
}

TEST_F(DiagramReader, AFile104TakesEntryZeroForTheReferenceGeometryAndAnchorsItsObjects) {
    LegacyDiagram diagram = smallLegacyDiagram(1.04f);
    // Entry 2 gets values that differ from entry 0, a cell width of 99 and a symbol size of 44.
    // Keeping the file's own entry 2 would then show in the checks below.
    diagram.displays[2].cellWidth = 99;
    diagram.symbolSizes[2].symbolSize = 44;
    // What smallLegacyDiagram writes as entry 0, repeated here. The load must copy it to entry 2,
    // and the rectangle below is placed with it, so the two have to agree.
    DisplayStructure display{76, 71, 400, 300, 95, 40, 20, 20, 0};
    const SymbolSizeStructure sizes{31, 30, 25, 15};
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &sizes, 2, 1, 3, &box, 0, 0);
    DrawingObjectShort rectangle{};
    rectangle.kind = tr10::kObjectRectangle;
    // The corners lie 5 and 6, then 25 and 20, from the left top of the symbol box at rung 2, side
    // 1, column 3. A 1.04 file has no anchors, so the load must find this cell and these offsets
    // from the position alone.
    rectangle.values[0] = static_cast<int16_t>(box.left + 5);
    rectangle.values[1] = static_cast<int16_t>(box.top + 6);
    rectangle.values[2] = static_cast<int16_t>(box.left + 25);
    rectangle.values[3] = static_cast<int16_t>(box.top + 20);
    diagram.drawingObjects = {rectangle};

    ASSERT_EQ(load(diagramFile(legacyDiagramBytes(diagram))).status, 0);

    DisplayStructure reference{};
    GETDLLDISPLAYSTRUCTURE(&reference, 2);
    EXPECT_EQ(std::memcmp(&reference, &display, sizeof display), 0);
    EXPECT_EQ(GETSYMBOLSIZE(2), 31);
    GridReference anchor{};
    GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(1, &anchor);
    EXPECT_EQ((std::array{anchor.rungs[0], anchor.sides[0], anchor.columns[0], anchor.xOffsets[0],
                          anchor.yOffsets[0]}),
              (std::array{2, 1, 3, 5, 6}));
    EXPECT_EQ((std::array{anchor.rungs[1], anchor.columns[1], anchor.xOffsets[1], anchor.yOffsets[1]}),
              (std::array{2, 3, 25, 20}))
        << "the second point keeps to the first one's cell";
}

TEST_F(DiagramReader, AFile105GetsTheDefaultSoundChannels) {
    // A channel left from before the load, at 15, beyond the twelve that get defaults. The loop
    // below expects its record number to be 0, so the load must clear it and not only fill the
    // first twelve.
    SoundEffectChannel earlier{};
    earlier.recordNumber = 4;
    std::memcpy(earlier.libraryName, "Bells.sel", 9);
    SETSOUNDEFFECTCHANNELSTRUCTURE(15, &earlier);
    LegacyDiagram diagram = smallLegacyDiagram(1.05f);
    // Makes symbol pointer 8 valid. Pointers count from 1, so symbols[6] belongs to the cell with
    // pointer 7 and symbols[7] to the one with pointer 8.
    diagram.symbols.resize(8);
    diagram.symbols[6].classType = 14;
    diagram.symbols[7].classType = 5;
    LadIndexCellShort other = usedCell(8);
    // Class type 5 has no default channel, so this 9 must survive the load. The other cell has
    // class type 14 and is given channel 4.
    other.soundChannel = 9;
    diagram.cells = {{1, 1, 1, usedCell(7)}, {1, 1, 2, other}};

    ASSERT_EQ(load(diagramFile(legacyDiagramBytes(diagram))).status, 0);

    // The record for each channel from 1 to 12, so channel 4 plays record 15. Channels 13 to 20
    // must have record 0.
    const int32_t records[] = {1, 2, 7, 15, 16, 13, 14, 8, 9, 17, 18, 21};
    std::string library = "Standard Library.sel";
    // Library names fill their field of 52 characters with blanks and have no zero at the end, so
    // the expected name is padded to match.
    library.resize(52, ' ');
    for (int32_t n = 1; n <= 20; ++n) {
        SoundEffectChannel channel{};
        GETSOUNDEFFECTCHANNELSTRUCTURE(n, &channel);
        EXPECT_EQ(channel.recordNumber, n <= 12 ? records[n - 1] : 0) << n;
        if (n > 12) continue;
        EXPECT_EQ(field(channel.libraryName), library) << n;
        EXPECT_EQ(channel.volume, 100) << n;
    }
    EXPECT_EQ(GETLADINDEXSOUNDEFFECTINDEX(1, 1, 1), 4) << "class type 14";
    EXPECT_EQ(GETLADINDEXSOUNDEFFECTINDEX(1, 1, 2), 9) << "a class type without a channel keeps its own";
}

TEST_F(DiagramReader, LegendPicturesCloseTheGapsBetweenTheirSlots) {
    LegacyDiagram diagram = smallLegacyDiagram(1.07f);
    // The used slots 2 and 5 become 1 and 2 in their old order. The two objects that share slot 5
    // must still share one slot afterwards.
    for (const int16_t slot : {2, 5, 5}) {
        DrawingObjectShort picture{};
        picture.kind = tr10::kObjectBitmap;
        picture.values[tr10::kValueBitmapSlot] = slot;
        diagram.legendObjects.push_back(picture);
    }
    // The array counts from 0, so index 1 is slot 2 and index 4 is slot 5.
    diagram.legendPictures[1] = "picture of slot 2";
    diagram.legendPictures[4] = "slot 5";
    // An older file under the name that slot 5 had before the renumbering. The new picture has to
    // come from the diagram file and be written as bitmap_2.tmp.
    writeBytes(m_temp.file("bitmap_5.tmp"), "a picture of the diagram loaded before");

    ASSERT_EQ(load(diagramFile(legacyDiagramBytes(diagram))).status, 0);

    for (const auto& [n, slot] : {std::array{1, 1}, std::array{2, 2}, std::array{3, 2}}) {
        DrawingObject object{};
        GETLEGENDOBJECTSTRUCTURE(n, &object);
        EXPECT_EQ(object.values[tr10::kValueBitmapSlot], slot) << n;
    }
    EXPECT_EQ(temporaryFile("bitmap_1.tmp"), "picture of slot 2");
    EXPECT_EQ(temporaryFile("bitmap_2.tmp"), "slot 5");
}

TEST_F(DiagramReader, APictureThatCannotBeWrittenOutIsDroppedFromTheLegendOnly) {
    testing_support::SampleDiagram sample;
    const std::string path = savedSample(sample);
    std::filesystem::remove(m_temp.file("bitmap_1.tmp"));
    // A directory under the picture's name makes writing that file fail whatever the user's rights
    // are. The sample's own picture has to be removed first, or the directory could not be
    // created.
    std::filesystem::create_directory(m_temp.file("bitmap_1.tmp"));  // no file can take its place
    // Must exist before the load, since it records the message boxes shown while it lives.
    platform::user::MessageBoxRecorder messages;

    ASSERT_EQ(load(path).status, 0);

    DrawingObject legendPicture{};
    GETLEGENDOBJECTSTRUCTURE(1, &legendPicture);
    // Slot 0 means no picture. The legend object stays in its table and loses only its picture.
    EXPECT_EQ(legendPicture.values[tr10::kValueBitmapSlot], 0);
    DrawingObject layerPicture{};
    GETDRAWINGOBJECTSTRUCTURE(0, 3, &layerPicture);
    EXPECT_EQ(layerPicture.values[tr10::kValueBitmapSlot], 1) << "the drawing layer's pictures are not the legend's";
    // The failure of the first picture does not stop the second from being written.
    EXPECT_EQ(temporaryFile("bitmap_2.tmp"), sample.pictures[1]);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].caption, "The Trellisande");
    EXPECT_EQ(messages.requests()[0].style, platform::user::MB_ICONEXCLAMATION);
    EXPECT_EQ(messages.requests()[0].text.rfind("An error has occured while loading one or more of the legends", 0),
              0u);
}

TEST_F(DiagramReader, PictureItemsBeyondTheObjectsAreClearedWithOneMessage) {
    LegacyDiagram diagram = smallLegacyDiagram(1.07f);
    MultiCellSymbol block{};
    block.firstRung = 1;
    block.firstColumn = 1;
    block.width = 1;
    block.height = 1;
    // Range 0 is the block's body and ranges 4 to 6 are picture items. With 8 objects, 7 to 9 and
    // 9 to 9 reach too far and are set to 0, while 3 to 8 ends on the last object and is kept. A
    // body range that reaches too far fails the whole load instead, as the MultiCellBody case
    // shows.
    block.objectRanges[0] = {1, 2};
    block.objectRanges[4] = {7, 9};
    block.objectRanges[5] = {9, 9};
    block.objectRanges[6] = {3, 8};
    diagram.multiCellSymbols = {block};
    diagram.multiCellObjects.resize(8);
    platform::user::MessageBoxRecorder messages;

    ASSERT_EQ(load(diagramFile(legacyDiagramBytes(diagram))).status, 0);

    MultiCellSymbol loaded{};
    GETMULTICELLSYMBOLSTRUCTURE(1, &loaded);
    EXPECT_EQ((std::array{loaded.objectRanges[4].first, loaded.objectRanges[4].last}), (std::array{0, 0}));
    EXPECT_EQ((std::array{loaded.objectRanges[5].first, loaded.objectRanges[5].last}), (std::array{0, 0}));
    EXPECT_EQ((std::array{loaded.objectRanges[6].first, loaded.objectRanges[6].last}), (std::array{3, 8}));
    // Two ranges were cleared, yet the user is told once for the whole load.
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].caption, "The Trellisande Error");
    EXPECT_EQ(messages.requests()[0].text.rfind("This file appears to have corrupt information.", 0), 0u);
}

TEST_F(DiagramReader, ADefaultTerminalIdStyleIsBuiltFromTheThirdStyle) {
    LegacyDiagram diagram = smallLegacyDiagram(1.06f);
    // A size below 6 points makes the terminal ids 8 points large; the color is taken over
    // unchanged.
    diagram.thirdStyle.size = 5.0f;
    diagram.thirdStyle.color = 3;
    diagram.symbolSizes[0] = {27, 33, 25, 12};

    ASSERT_EQ(load(diagramFile(legacyDiagramBytes(diagram))).status, 0);

    FontOptions style{};
    GETDLLTERMINALIDZOOM100STRUCTURE(&style);
    EXPECT_EQ(style.font, 1);
    EXPECT_EQ(style.size, 8.0f) << "a base below 6 points";
    EXPECT_EQ(style.color, 3);
    // Box 0 starts at y -15 and is 15 high, so it ends at 0. Box 2 starts at x -29 and is 28 wide,
    // so it ends at -1, and box 3 starts at 28 on the other side.
    EXPECT_EQ((std::array{style.xOffsets[0], style.yOffsets[0], style.widths[0], style.heights[0]}),
              (std::array{-2, -15, 16, 15}));
    EXPECT_EQ((std::array{style.xOffsets[1], style.yOffsets[1]}), (std::array{-2, 28}));
    EXPECT_EQ((std::array{style.xOffsets[2], style.yOffsets[2], style.widths[2]}), (std::array{-29, 14, 28}));
    EXPECT_EQ((std::array{style.xOffsets[3], style.yOffsets[3], style.widths[3]}), (std::array{28, 14, 28}));
}

TEST_F(DiagramReader, FontIndexesBeyondTheFontTableBecomeArial) {
    LegacyDiagram diagram = smallLegacyDiagram(1.07f);
    diagram.fontNames = {"Courier New"};
    // The file names a single font, so 5 here and 7 in the first text box point beyond the table.
    // Such indexes are replaced and do not fail the load, unlike the references in kDamageCases.
    diagram.descriptionStyle.font = 5;
    DrawingObjectShort text{};
    text.kind = tr10::kObjectTextBox;
    text.values[tr10::kValueFont] = 7;
    text.values[tr10::kValueText] = 1;
    diagram.drawingObjects = {text, text};
    // The second box uses the one valid index and must keep it, which shows that only the indexes
    // out of range are changed.
    diagram.drawingObjects[1].values[tr10::kValueFont] = 1;
    diagram.drawingTexts = {"note"};

    ASSERT_EQ(load(diagramFile(legacyDiagramBytes(diagram))).status, 0);

    // Both wrong indexes lead to the same new entry, so the table grows from 1 to 2 and not to 3.
    EXPECT_EQ(GETUBFONTTABLE(), 2) << "Arial is added";
    FontOptions descriptions{};
    GETDLLDESCRIPTIONZOOM100STRUCTURE(&descriptions);
    EXPECT_EQ(descriptions.font, 2);
    for (const auto& [n, font] : {std::array{1, 2}, std::array{2, 1}}) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &object);
        EXPECT_EQ(object.values[tr10::kValueFont], font) << n;
    }
}

} // namespace
