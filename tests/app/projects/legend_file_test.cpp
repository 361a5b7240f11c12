// Legend files through the real main window: the editor's writer and reader,
// a new diagram's legend from its project template with the pictures kept
// through save and open, the slot files, and the load's refusals.

#include "app/projects/legend_file.h"

#include "app/base/file_kind_headers.h"
#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/projects/diagram_files.h"
#include "app/projects/legend_files.h"
#include "app/projects/new_diagram.h"
#include "app/projects/project_template_file.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/legend_samples.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <string>

namespace legend_file_test {
namespace {

using namespace testing_support;
using shell::Program;
using namespace platform::user;

// The sample's picture table follows its objects, text and font name: six objects of 36 bytes from
// byte 247, a text of 2 + 8 bytes and a font name of 2 + 5, so 247 + 216 + 10 + 7 = 480. Changing
// the sample legend moves this and the fixed offsets below.
constexpr size_t kSampleTableOffset = 480;

std::string legendFileBytes(const QString& path) { return testing_support::readBytes(path.toStdString()); }

// Runs the tests with two temporary folders, one for the slot files and one for legends and
// diagrams. The legend sits in the engine, outside the fixture, so it is cleared before and after
// each test.
class LegendFileTest : public DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here.
        if (HasFatalFailure()) return;
        m_temp = QString::fromStdString(m_tempFolder.path());
        m_files = QString::fromStdString(m_fileFolder.path());
        Program().ApplicationFolders.TempFolder = m_temp;
        Program().ApplicationFolders.DocumentsDataFolder = m_files;
        QDir(m_files).mkpath("Legends");
        SETDLLPATHS(m_temp.toStdString().c_str(), m_temp.toStdString().c_str());
        shell::FillFileKindHeaders(Program().tables.FileKindHeaders);
        shell::BuildFontList();
        Program().session = {};
        // Comes after the folders are set, because clearing also deletes the slot files in the
        // temporary folder.
        projects::ClearLegend();
    }
    void TearDown() override {
        projects::ClearLegend();
        DesignInputTest::TearDown();
    }

    QString file(const QString& name) const { return m_files + "/" + name; }
    QString slotFile(int32_t slot) const { return m_temp + "/bitmap_" + QString::number(slot) + ".tmp"; }

    // The sample legend written to the Legends folder; its two pictures' bitmap files.
    std::pair<std::string, std::string> writeSampleLegend(const QString& name) {
        projects::LegendEditorState state = sampleLegendState(true);
        const std::string first = shell::WindowsBitmapBytes(legendTestPicture(20, 10, 1)).toStdString();
        const std::string second = shell::WindowsBitmapBytes(legendTestPicture(12, 8, 2)).toStdString();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(projects::WriteLegendFile(file("Legends/" + name), state), "");
        freeLegendPictures(state);
        return {first, second};
    }

    // Asks the engine for the slot's bitmap and turns it into an image that can be compared. An
    // empty slot gives no value, which is how the tests tell a freed slot from a filled one.
    static std::optional<QImage> slotPicture(int32_t slot) {
        BitmapObject bitmap{};
        GETDLLBITMAPOBJECTARRAY(slot, &bitmap);
        return shell::BitmapObjectPicture(bitmap);
    }

    TemporaryFolder m_tempFolder;
    TemporaryFolder m_fileFolder;
    QString m_temp;
    QString m_files;
};

TEST_F(LegendFileTest, AWrittenLegendReadsBackAndWritesTheSameBytesWithoutTouchingTheSlotFiles) {
    // A marker in slot 1's file: the editor's writer and reader must leave it alone, which the end
    // of the test checks.
    testing_support::writeBytes(slotFile(1).toStdString(), "the diagram's own picture");
    projects::LegendEditorState state = sampleLegendState(true);
    ASSERT_EQ(projects::WriteLegendFile(file("first.LEG"), state), "");
    const std::string bytes = legendFileBytes(file("first.LEG"));

    // Three 16-bit counts follow one another from byte 183: objects, texts and font names. The
    // sample has two text boxes but stores one text, since a blank box gets number 0 in place of
    // an entry.
    EXPECT_EQ(legendInt16At(bytes, 183), 6) << "objects";
    EXPECT_EQ(legendInt16At(bytes, 185), 1) << "the blank box's text is not stored";
    EXPECT_EQ(legendInt16At(bytes, 187), 1) << "font names";
    // Reads values[7] of an object counted from 0: the values start at byte 8 of the record and
    // take two bytes each, so the eighth is at 22. For object 4 that is 247 + 144 + 22 = 413. It
    // holds a text box's text number or a picture object's slot.
    const auto p8 = [&bytes](size_t object) { return legendInt16At(bytes, 247 + 36 * object + 22); };
    EXPECT_EQ(p8(0), 1);
    EXPECT_EQ(p8(1), 0) << "blank box";
    EXPECT_EQ(p8(2), 1) << "first picture object";
    EXPECT_EQ(p8(4), 2) << "second picture object";
    // Writing also changes the state passed in: its numbers are brought into line with the file's.
    EXPECT_EQ(state.objects[1].values[7], 0) << "the state keeps the numbers written";
    EXPECT_EQ(state.objects[4].values[7], 2);
    EXPECT_EQ(bytes.substr(475, 5), "Arial") << "font names are written trimmed";

    const std::string first = shell::WindowsBitmapBytes(legendTestPicture(20, 10, 1)).toStdString();
    const std::string second = shell::WindowsBitmapBytes(legendTestPicture(12, 8, 2)).toStdString();
    // The table has room for nine pictures, each with a 4-byte position and a 4-byte length, 72
    // bytes in all. The first picture therefore starts at 552 and is stored as 553, because
    // positions count from 1.
    const size_t pictures = kSampleTableOffset + 72;
    EXPECT_EQ(legendInt32At(bytes, kSampleTableOffset), static_cast<int32_t>(pictures + 1)) << "counted from 1";
    EXPECT_EQ(legendInt32At(bytes, kSampleTableOffset + 4), static_cast<int32_t>(first.size()));
    EXPECT_EQ(legendInt32At(bytes, kSampleTableOffset + 8), static_cast<int32_t>(pictures + first.size() + 1));
    EXPECT_EQ(bytes.substr(pictures), first + second) << "nothing follows the last picture";

    projects::LegendEditorState read;
    ASSERT_EQ(projects::ReadLegendFile(file("first.LEG"), read), "");
    // The reader gives the blank box its own empty text again, though the file has none for it.
    EXPECT_EQ(read.texts, (std::vector<QString>{"Drawn by", ""}));
    EXPECT_EQ(read.fontNames, (std::vector<QString>{"Arial"}));
    EXPECT_EQ(read.sizes.width, 296);
    EXPECT_EQ(shell::BitmapObjectPicture(read.pictures[0]), legendTestPicture(20, 10, 1));
    EXPECT_EQ(shell::BitmapObjectPicture(read.pictures[1]), legendTestPicture(12, 8, 2));
    for (const PaneRect& rectangle : read.pictureRects) EXPECT_EQ(rectangle.left, projects::kNoPictureBox);
    ASSERT_EQ(projects::WriteLegendFile(file("second.LEG"), read), "");
    EXPECT_EQ(legendFileBytes(file("second.LEG")), bytes);

    EXPECT_EQ(testing_support::readBytes(slotFile(1).toStdString()), "the diagram's own picture");
    EXPECT_FALSE(QFile::exists(slotFile(2)));
    freeLegendPictures(state);
    freeLegendPictures(read);
}

// The picture object stays in the legend with slot 0, and the table is still written in full: 480
// + 72 = 552 bytes, the last 72 of them zero.
TEST_F(LegendFileTest, ALegendWithoutPicturesEndsWithItsEmptyPictureTable) {
    projects::LegendEditorState state = sampleLegendState(false);
    ASSERT_EQ(projects::WriteLegendFile(file("plain.LEG"), state), "");
    const std::string bytes = legendFileBytes(file("plain.LEG"));
    ASSERT_EQ(bytes.size(), kSampleTableOffset + 72);
    EXPECT_EQ(bytes.substr(kSampleTableOffset), std::string(72, '\0'));
    EXPECT_EQ(state.objects[2].values[7], 0) << "a picture object without a picture";
}

TEST_F(LegendFileTest, ANewDiagramLoadsItsTemplatesLegendAndKeepsThePicturesThroughSaveAndOpen) {
    const auto [first, second] = writeSampleLegend("Title Block.LEG");
    // A bare name in the template is looked for in the Legends folder under the documents folder.
    projects::SetTemplateText(Program().CurrentProjectTemplate.documents.legendPath, "Title Block.LEG");
    projects::NewDiagram(false, false);

    EXPECT_EQ(projects::TemplateText(Program().CurrentProjectTemplate.documents.legendPath), "Title Block.LEG");
    EXPECT_EQ(GETUBLEGENDOBJECTS(), 6);
    DrawingObject object{};
    // The engine counts objects from 1, so its object 5 is the sample's object 4, the second
    // picture object, and its slot is 2.
    GETLEGENDOBJECTSTRUCTURE(5, &object);
    EXPECT_EQ(object.kind, 13);
    EXPECT_EQ(object.values[7], 2);
    ASSERT_EQ(GETUBLEGENDTEXT(), 1);
    // GETLEGENDTEXT writes into the caller's buffer, so the string is first made as long as the
    // engine says the text is.
    std::string text(static_cast<size_t>(GETLEGENDTEXTLENGTH(1)), ' ');
    GETLEGENDTEXT(1, text.data());
    EXPECT_EQ(text, "Drawn by");
    ASSERT_EQ(GETUBLEGENDFONTTABLE(), 1);
    // left, top, width and height are the engine's sizes 3, 4, 1 and 2.
    EXPECT_EQ(ACCESSLEGENDSIZE(0, 3, 0), 5);
    EXPECT_EQ(ACCESSLEGENDSIZE(0, 4, 0), 6);
    EXPECT_EQ(ACCESSLEGENDSIZE(0, 1, 0), 296);
    EXPECT_EQ(ACCESSLEGENDSIZE(0, 2, 0), 115);
    EXPECT_EQ(slotPicture(1), legendTestPicture(20, 10, 1));
    EXPECT_EQ(slotPicture(2), legendTestPicture(12, 8, 2));
    EXPECT_FALSE(slotPicture(3).has_value());
    EXPECT_EQ(testing_support::readBytes(slotFile(1).toStdString()), first);
    EXPECT_EQ(testing_support::readBytes(slotFile(2).toStdString()), second);
    EXPECT_EQ(m_window->picwindow[2]->size(), QSize(15, 15)) << "the scratch picture is back at rest";

    ASSERT_FALSE(projects::SaveCurrentDiagram(m_files, "plant.lad"));
    // With no legend in the template the next new diagram empties the slots, so the pictures seen
    // after the open can only have come out of plant.lad.
    projects::SetTemplateText(Program().CurrentProjectTemplate.documents.legendPath, "");
    projects::NewDiagram(false, false);
    EXPECT_FALSE(slotPicture(1).has_value());
    projects::OpenDiagram(file("plant.lad"));
    EXPECT_EQ(slotPicture(1), legendTestPicture(20, 10, 1));
    EXPECT_EQ(slotPicture(2), legendTestPicture(12, 8, 2));
    EXPECT_EQ(testing_support::readBytes(slotFile(1).toStdString()), first);
    EXPECT_EQ(testing_support::readBytes(slotFile(2).toStdString()), second);
    // Counted after an open, so that both counts include the bitmaps of a loaded legend; a second
    // open that left the old ones behind would raise the number.
    const size_t handlesAfterOneOpen = platform::handles().size();
    projects::OpenDiagram(file("plant.lad"));
    EXPECT_EQ(platform::handles().size(), handlesAfterOneOpen) << "the slots' old bitmaps were freed";

    // One slot file is gone and the other holds wrong bytes; both have to be written anew from the
    // bitmaps the engine holds, whatever is on disk.
    QFile::remove(slotFile(1));
    testing_support::writeBytes(slotFile(2).toStdString(), "stale");
    EXPECT_EQ(projects::WriteLegendBitmapFiles(), 0);
    EXPECT_EQ(testing_support::readBytes(slotFile(1).toStdString()), first);
    EXPECT_EQ(testing_support::readBytes(slotFile(2).toStdString()), second);

    projects::ClearLegend();
    for (int32_t slot = 1; slot <= 9; ++slot) {
        EXPECT_FALSE(slotPicture(slot).has_value()) << slot;
        EXPECT_FALSE(QFile::exists(slotFile(slot))) << slot;
    }
    for (int32_t type = 1; type <= 4; ++type) EXPECT_EQ(ACCESSLEGENDSIZE(0, type, 0), 0) << type;
}

TEST_F(LegendFileTest, ALegendThatCannotBeLoadedIsToldAndDroppedFromTheTemplate) {
    writeSampleLegend("Good.LEG");
    const std::string good = legendFileBytes(file("Legends/Good.LEG"));
    std::string otherKind = good;
    // Byte 73 holds the file kind; 5 is another kind than a legend's, which gives status 2.
    otherKind[73] = 5;
    std::string newer = good;
    const float version = 1.01f;
    // The version is a float at byte 75, which is not aligned, so it is copied in as bytes. 1.01
    // is already above what the loader accepts.
    std::memcpy(newer.data() + 75, &version, sizeof version);
    testing_support::writeBytes(file("Legends/Kind5.LEG").toStdString(), otherKind);
    testing_support::writeBytes(file("Legends/Newer.LEG").toStdString(), newer);
    // 100 bytes take in the kind and the version but end before the counts at 183, so the file
    // passes those two checks and then runs out.
    testing_support::writeBytes(file("Legends/Short.LEG").toStdString(), good.substr(0, 100));
    const QString shortPath = file("Legends/Short.LEG");
    const QString newerText =
        "The file you are trying to load was created with a version of The Trellisande that is newer then the one "
        "you are currently running. You will need to get a more recent version of The Trellisande before you can "
        "load this file.";
    const QString cutText = "The following error has occured while trying to load the legend file " +
                            shortPath.toUpper() + ":     \r\n\r\nInput past end";
    const struct {
        const char* name;
        int32_t status;
        // Answers are used up in order, one a message: for the short file Retry reads it again and
        // brings the same message a second time, and Cancel then ends the load.
        std::vector<int32_t> answers;
        std::vector<QString> texts;
        uint32_t style;
    } cases[] = {
        {"Missing.LEG", 4, {}, {"The file '" + file("Legends/Missing.LEG") + "' could not be found."}, MB_ICONEXCLAMATION},
        {"Kind5.LEG", 2, {}, {"The file '" + file("Legends/Kind5.LEG") + "' is not a legend file and cannot be loaded."},
         MB_ICONEXCLAMATION},
        {"Newer.LEG", 5, {}, {newerText}, MB_ICONASTERISK},
        {"Short.LEG", 1, {IDRETRY, IDCANCEL}, {cutText, cutText}, MB_RETRYCANCEL | MB_ICONEXCLAMATION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file is loaded directly, where the status is seen, and through a new diagram, where
        // the template must lose its legend path.
        for (const bool throughNewDiagram : {false, true}) {
            MessageBoxRecorder messages;
            for (const int32_t answer : c.answers) messages.answerNext(answer);
            projects::LegendEditorState unused;
            if (throughNewDiagram) {
                projects::SetTemplateText(Program().CurrentProjectTemplate.documents.legendPath, c.name);
                projects::NewDiagram(false, false);
                EXPECT_EQ(projects::TemplateText(Program().CurrentProjectTemplate.documents.legendPath), "");
            } else {
                EXPECT_EQ(projects::LoadLegendFile(file(QString("Legends/") + c.name)).status, c.status);
            }
            ASSERT_EQ(messages.requests().size(), c.texts.size());
            for (size_t n = 0; n < c.texts.size(); ++n) {
                EXPECT_EQ(QString::fromStdString(messages.requests()[n].text), c.texts[n]);
                EXPECT_EQ(messages.requests()[n].style, c.style);
                EXPECT_EQ(messages.requests()[n].caption, "The Trellisande");
            }
            EXPECT_EQ(GETUBLEGENDOBJECTS(), 0) << "nothing was stored";
        }
    }
    projects::LegendEditorState state;
    // The reader returns its text to the caller, and for an absent or a cut file the words differ
    // from those of the load's message; the text for a newer file is the same in both.
    EXPECT_EQ(projects::ReadLegendFile(file("Legends/Missing.LEG"), state), "The file does not exist.");
    EXPECT_EQ(projects::ReadLegendFile(file("Legends/Newer.LEG"), state), newerText);
    EXPECT_EQ(projects::ReadLegendFile(shortPath, state), "Input past end");
}

TEST_F(LegendFileTest, APictureThatCannotBeCopiedOutIsToldAndItsLegendObjectsLoseTheirSlot) {
    writeSampleLegend("Pictures.LEG");
    // A folder that does not exist makes each write of a slot file fail, while the legend itself
    // can still be read.
    Program().ApplicationFolders.TempFolder = m_temp + "/no such folder";
    MessageBoxRecorder messages;
    EXPECT_EQ(projects::LoadLegendFile(file("Legends/Pictures.LEG")).status, 0);
    ASSERT_EQ(messages.requests().size(), 2u) << "one message a picture";
    EXPECT_EQ(messages.requests()[0].text,
              "An error has occured while loading one or more of the legends picture boxes. Some of the picture "
              "boxes may not appear correctly because of this problem.");
    EXPECT_EQ(messages.requests()[0].style, MB_ICONEXCLAMATION);
    // Engine numbers, counted from 1: the sample's picture objects 2 and 4.
    for (const int32_t object : {3, 5}) {
        DrawingObject picture{};
        GETLEGENDOBJECTSTRUCTURE(object, &picture);
        EXPECT_EQ(picture.values[7], 0) << "the legend's picture object " << object;
    }
    EXPECT_FALSE(slotPicture(1).has_value());
    EXPECT_EQ(GETUBLEGENDTEXT(), 1) << "the rest of the legend is loaded";
    // Put back for the ClearLegend in TearDown, which works on the slot files in this folder.
    Program().ApplicationFolders.TempFolder = m_temp;
}

TEST_F(LegendFileTest, TheShippedLegendsReadWholeWithTheirPicturesAndPageCounts) {
    const struct {
        const char* file;
        size_t pictures;
        std::vector<QString> texts;
    } shipped[] = {
        {"Title Block.LEG", 0, {"Motor Control Diagram", "Drawn by:", "Checked by:", "Date:"}},
        {"Plant Legend.LEG", 2, {"Pump Station 2", "Sheet"}},
    };
    for (const auto& legend : shipped) {
        SCOPED_TRACE(legend.file);
        projects::LegendEditorState state;
        ASSERT_EQ(projects::ReadLegendFile(QString(LEGEND_FOLDER) + "/" + legend.file, state), "");
        EXPECT_EQ(state.texts, legend.texts);
        size_t pictures = 0;
        // A bitmap handle of 0 marks a slot without a picture, so only the filled ones are
        // counted.
        for (const BitmapObject& picture : state.pictures) pictures += picture.bitmap != 0 ? 1 : 0;
        EXPECT_EQ(pictures, legend.pictures);
        const auto pageCounts = std::count_if(state.objects.begin(), state.objects.end(),
                                              [](const DrawingObject& object) { return object.kind == 14; });
        EXPECT_EQ(pageCounts, 1);
        freeLegendPictures(state);
    }
}

// The damaged legends of the corpus: the sample cut at every field and inside
// its pictures, and with counts, lengths and references out of range. error
// is the number the message must give, 0 where any read error will do.
struct DamagedLegend {
    std::string what;
    std::string bytes;
    int32_t error;
};

// Returns a copy with the value laid over the bytes at the offset. The bytes come in by value, so
// the intact legend stays as it is and calls can be nested to change two places. The value has to
// fit inside the bytes, as nothing is checked.
template <typename Value>
std::string legendWith(std::string bytes, size_t offset, Value value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

std::vector<DamagedLegend> damagedLegends(const std::string& intact, size_t firstPictureLength) {
    // A cut keeps the bytes before it, so a cut at 183 ends just before the object count. None is
    // as early as 100, where the load asks Retry or Cancel with another text.
    std::vector<size_t> cuts = {133, 134, 183, 185, 187, 189, 191, 193, 195, 197, 246};
    for (size_t object = 0; object < 6; ++object) {
        for (const size_t field : {0, 6, 8, 22, 28, 35}) cuts.push_back(247 + 36 * object + field);
    }
    // These cut before, inside and behind the text's length, one character short of "Drawn by",
    // before the font name's length, and between that length and "Arial".
    for (const size_t field : {463, 464, 465, 472, 473, 475}) cuts.push_back(field);
    for (size_t entry = 0; entry < 18; ++entry) cuts.push_back(kSampleTableOffset + 4 * entry);
    const size_t pictures = kSampleTableOffset + 72;
    for (const size_t inside : {size_t{0}, size_t{1}, size_t{54}, firstPictureLength - 1, firstPictureLength,
                                firstPictureLength + 60, intact.size() - pictures - 1}) {
        cuts.push_back(pictures + inside);
    }
    std::vector<DamagedLegend> corpus;
    for (const size_t cut : cuts) corpus.push_back({"cut at " + std::to_string(cut), intact.substr(0, cut), 62});
    const auto object = [](size_t n, size_t field) { return 247 + 36 * n + field; };
    // The pattern for the rest: a negative count or length and a reference outside its table give
    // 9, and a size that runs past the end of the file gives 62.
    corpus.push_back({"objects -1", legendWith<int16_t>(intact, 183, -1), 9});
    corpus.push_back({"objects huge", legendWith<int16_t>(intact, 183, 32767), 62});
    corpus.push_back({"texts -1", legendWith<int16_t>(intact, 185, -1), 9});
    // 32767 texts make the bytes that follow look like text lengths, so which error is met first
    // is left open.
    corpus.push_back({"texts huge", legendWith<int16_t>(intact, 185, 32767), 0});
    corpus.push_back({"font names lowest", legendWith<int16_t>(intact, 187, INT16_MIN), 9});
    corpus.push_back({"font names huge", legendWith<int16_t>(intact, 187, 32767), 0});
    corpus.push_back({"text length -1", legendWith<int16_t>(intact, 463, -1), 9});
    corpus.push_back({"text length past the end", legendWith<int16_t>(intact, 463, 32767), 62});
    corpus.push_back({"picture length -1", legendWith<int32_t>(intact, kSampleTableOffset + 4, -1), 9});
    corpus.push_back({"picture length past the end", legendWith<int32_t>(intact, kSampleTableOffset + 4, INT32_MAX), 62});
    // One text is stored, so 1 is the highest text number and 2 is already out of range. The font
    // index at byte 16 of a record is held to the same rule, and picture slots end at 9.
    corpus.push_back({"text index past t", legendWith<int16_t>(intact, object(0, 22), 2), 9});
    corpus.push_back({"text index -1", legendWith<int16_t>(intact, object(0, 22), -1), 9});
    // Byte 6 is the object's kind. With both text boxes turned into something else, the stored
    // text has no box left to belong to.
    corpus.push_back({"more texts than text boxes",
                      legendWith<uint8_t>(legendWith<uint8_t>(intact, object(0, 6), 3), object(1, 6), 3), 9});
    corpus.push_back({"picture slot 10", legendWith<int16_t>(intact, object(2, 22), 10), 9});
    corpus.push_back({"picture slot -1", legendWith<int16_t>(intact, object(4, 22), -1), 9});
    corpus.push_back({"font index past f", legendWith<int16_t>(intact, object(0, 16), 2), 9});
    corpus.push_back({"page count font past f", legendWith<int16_t>(intact, object(3, 16), 5), 9});
    return corpus;
}

class DamagedLegendCorpus : public LegendFileTest {
protected:
    // The engine's legend and the slot files, to see that a refused load changes neither.
    std::string legendSnapshot() const {
        // Objects go in as raw bytes, texts and font names by their lengths, and bitmaps by
        // handle, so an equal picture put in a slot under another handle shows as well.
        std::string snapshot;
        for (int32_t n = 1; n <= GETUBLEGENDOBJECTS(); ++n) {
            DrawingObject object{};
            GETLEGENDOBJECTSTRUCTURE(n, &object);
            snapshot.append(reinterpret_cast<const char*>(&object), sizeof object);
        }
        for (int32_t n = 1; n <= GETUBLEGENDTEXT(); ++n) snapshot += "|" + std::to_string(GETLEGENDTEXTLENGTH(n));
        for (int32_t n = 1; n <= GETUBLEGENDFONTTABLE(); ++n) snapshot += "|" + std::to_string(GETLEGENDFONTNAMELENGTH(n));
        for (int32_t type = 1; type <= 4; ++type) snapshot += "|" + std::to_string(ACCESSLEGENDSIZE(0, type, 0));
        for (int32_t slot = 1; slot <= 9; ++slot) {
            BitmapObject bitmap{};
            GETDLLBITMAPOBJECTARRAY(slot, &bitmap);
            snapshot += "|" + std::to_string(bitmap.bitmap) + ":" + testing_support::readBytes(slotFile(slot).toStdString());
        }
        return snapshot;
    }
};

TEST_F(DamagedLegendCorpus, EveryDamagedLegendIsRefusedWithItsErrorAndChangesNothing) {
    const auto pictures = writeSampleLegend("Intact.LEG");
    const std::string intact = legendFileBytes(file("Legends/Intact.LEG"));
    // The intact legend is loaded first, so the engine holds objects, pictures and slot files that
    // a refused load could spoil.
    ASSERT_EQ(projects::LoadLegendFile(file("Legends/Intact.LEG")).status, 0);
    const std::string before = legendSnapshot();
    const QString path = file("Legends/Damaged.LEG");
    for (const DamagedLegend& damaged : damagedLegends(intact, pictures.first.size())) {
        SCOPED_TRACE(damaged.what);
        testing_support::writeBytes(path.toStdString(), damaged.bytes);
        MessageBoxRecorder messages;
        EXPECT_EQ(projects::LoadLegendFile(path).status, 1);
        ASSERT_EQ(messages.requests().size(), 1u);
        const QString prefix = "An unknown error has occured while accessing the file " + path.toUpper() + ". Error Code -";
        const QString text = QString::fromStdString(messages.requests()[0].text);
        if (damaged.error != 0) {
            EXPECT_EQ(text, prefix + QString::number(damaged.error));
        } else {
            EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
        }
        EXPECT_EQ(legendSnapshot(), before);
        projects::LegendEditorState state;
        // The reader refuses the same bytes, and must not hand over objects it had read before it
        // met the damage.
        EXPECT_NE(projects::ReadLegendFile(path, state), "");
        EXPECT_TRUE(state.objects.empty()) << "the editor's state is left as it was";
    }
}

} // namespace
} // namespace legend_file_test
