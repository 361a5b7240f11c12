/*
 * Loads the program's global tables at start-up from a sample file and checks where the values
 * arrive: in the tables of Program() and in the drawing engine, which is read back through its own
 * calls. Both are shared by the whole process, so the fixture clears what it checks before each
 * test. The failing loads are judged by their message boxes, which a recorder or a presenter
 * answers in place of a user. A file that opens but has bad contents ends loading at once, while
 * one that cannot be opened offers Retry and Cancel.
 */
#include "app/base/global_tables.h"

#include "app/base/program_state.h"
#include "app/base/symbol_library_format.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/support/global_data_sample.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace shell;
using namespace platform::user;

class InitializeGlobalsTest : public ::testing::Test {
protected:
    // The program's tables outlive a test; emptied here, the names found later come from the
    // test's own load. The bound 21 is also the highest wire style the tests read back.
    void SetUp() override {
        ACCESSDIAGRAMWIRESTYLEARRAY(1, 21);
        Program().tables.ClassTypeTable = {};
        Program().tables.HotAreaNames = {};
    }

    QString folder() const { return QString::fromStdString(m_folder.path()); }
    std::string path() const { return m_folder.file("TLXGLB.DAT"); }
    // An ASSERT in a helper leaves only the helper, so after a failed write the calling test still
    // goes on.
    void writeSample() const {
        ASSERT_EQ(WriteGlobalDataFile(QString::fromStdString(path()), testing_support::sampleGlobalData()), 0);
    }

    testing_support::TemporaryFolder m_folder;
    MessageBoxRecorder m_messages;
};

// Turns a fixed-width field padded with blanks into its text. For blanks alone find_last_not_of
// gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string trimmed(const char* text, size_t length) {
    const std::string value(text, length);
    return value.substr(0, value.find_last_not_of(' ') + 1);
}

TEST_F(InitializeGlobalsTest, FillsEveryTableAndTheEngine) {
    writeSample();
    // Loading must change the first and last value, 40 to 31 and 20 to 15, and keep the line
    // lengths 7 and 9. These are set for pane 0 only, yet are expected in both panes afterwards.
    SymbolSizeStructure sizes{40, 7, 9, 20};
    SETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    // A value other than 0, so that the 0 found after loading must come from the load.
    SETGLBPOWERSWITCH(3);
    ASSERT_TRUE(InitializeGlobals(folder()));
    EXPECT_TRUE(m_messages.requests().empty());

    EXPECT_EQ(GETGLBPOWERSWITCH(), 0) << "the power switch starts off";
    EXPECT_EQ(Program().tables.CurrentLibrarySymbolClassType, 1);
    EXPECT_EQ(Program().tables.CurrentLibrarySymbolClass, 1);
    EXPECT_EQ(Program().tables.DrawingObjectResizeLimit, 2000);
    for (const int32_t pane : {0, 1}) {
        SymbolSizeStructure read{};
        GETDLLSYMBOLSIZESTRUCTURE(&read, pane);
        EXPECT_EQ(read.symbolSize, 31);
        EXPECT_EQ(read.horizontalLineLength, 7);
        EXPECT_EQ(read.verticalLineLength, 9);
        EXPECT_EQ(read.wireOffset, 15);
    }
    // EXPECT_EQ takes its arguments by reference, and a reference cannot be bound to a packed
    // field.
    const int16_t libraryKind =
        Program().tables.FileKindHeaders[kSymbolLibraryFile].kind;  // a packed field, compared as a copy
    EXPECT_EQ(libraryKind, kSymbolLibraryFile);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0);
    // The first index is the kind of action and the second picks the undo caption (0) or the redo
    // caption (1).
    EXPECT_EQ(Program().tables.UndoCaptions.captions[0][0], "Can't Undo");
    EXPECT_EQ(Program().tables.UndoCaptions.captions[14][0], "&Undo Insert PLC I/O");
    EXPECT_EQ(Program().tables.UndoCaptions.captions[20][1], "&Redo Generate Wire Labels");

    const GlobalDataFileContents sample = testing_support::sampleGlobalData();
    EXPECT_EQ(Program().tables.ClassTypeTable[5].name, "Type 5");
    // The sample leaves this name empty; the later names are right only if the empty one did not
    // shift them.
    EXPECT_TRUE(Program().tables.ClassTypeTable[6].name.isEmpty());
    EXPECT_EQ(Program().tables.ClassTypeTable[17].textColor, 1);
    EXPECT_EQ(Program().tables.ClassTypeTable[17].backgroundColor, 14);
    EXPECT_EQ(Program().tables.HotAreaNames, sample.hotAreaNames);
    EXPECT_EQ(Program().tables.DrawingLineStyles[4].penWidth, 5);
    EXPECT_EQ(Program().tables.DrawingObjectTypeNames, sample.objectTypeNames);
    EXPECT_EQ(Program().tables.ToolWindowPlacement[3].top, 600);
    EXPECT_EQ(Program().tables.ToolWindowPlacement[5].unused[39], 5);
    EXPECT_EQ(LibraryIndexMarker.size(), static_cast<size_t>(LibraryIndexMarkerLength));
}

TEST_F(InitializeGlobalsTest, EngineWireStylesAreTheDefaultsAndStyleZeroStaysBlank) {
    writeSample();
    ASSERT_TRUE(InitializeGlobals(folder()));
    struct Case {
        int32_t number;
        const char* name;
        int32_t color;
    };
    // The colours have blue in the high byte and red in the low one: 0xCCCCFF is red 255, green
    // 204 and blue 204, a light red.
    const Case cases[] = {
        {1, "Black Wire", 0x000000},          {2, "Grey Wire (Dark)", 0x4C4C4C},
        {7, "Red Wire (Light)", 0xCCCCFF},    {8, "Green Wire (Dark)", 0x336600},
        {12, "Blue Wire (Bright)", 0xFFCC00}, {17, "Purple Wire (Dark)", 0x993300},
        {19, "Orange Wire", 0x03A4FA},        {21, "White Wire", 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        DiagramWireStyle engine{};
        ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, c.number, &engine);
        EXPECT_EQ(trimmed(engine.name, sizeof engine.name), c.name);
        EXPECT_EQ(engine.color, c.color);
        // The fields are plain character arrays without a closing zero, so their sizes are given:
        // 16 + 16 + 8 makes the 40 blanks.
        EXPECT_EQ(std::string(engine.text1, 16) + std::string(engine.text2, 16) + std::string(engine.text3, 8),
                  std::string(40, ' '));
        EXPECT_EQ(engine.value1, 0);
        EXPECT_EQ(engine.value2, 0);
        EXPECT_EQ(
            std::memcmp(&engine, &Program().tables.DefaultWireStyles[static_cast<size_t>(c.number)], sizeof engine), 0);
    }
    // The cases above pin names and colours for some styles; this loop compares all 21 with the
    // program's own table, byte for byte.
    for (int32_t n = 1; n <= 21; ++n) {
        DiagramWireStyle engine{};
        ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, n, &engine);
        EXPECT_EQ(std::memcmp(&engine, &Program().tables.DefaultWireStyles[static_cast<size_t>(n)], sizeof engine), 0)
            << n;
    }
    // The program's entry 0 is filled with blanks and the engine's with zero bytes, which shows
    // that loading passes on styles from 1 upwards.
    const DiagramWireStyle& blank = Program().tables.DefaultWireStyles[0];
    EXPECT_EQ(std::string(blank.name, sizeof blank.name), std::string(32, ' '));
    EXPECT_EQ(blank.color, 0);
    // The engine's style 0 stays as start-up made it.
    DiagramWireStyle engineZero{};
    // Filled with letters first, so that the zeros found below must have been written by the call.
    std::memset(&engineZero, 'x', sizeof engineZero);
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, 0, &engineZero);
    EXPECT_EQ(engineZero.color, 0);
    EXPECT_EQ(std::string(engineZero.name, sizeof engineZero.name), std::string(32, '\0'));
}

TEST_F(InitializeGlobalsTest, AWrongCheckValueOrDamagedFileEndsTheProgram) {
    writeSample();
    const std::string whole = testing_support::readBytes(path());
    // Copies the intact file and lays the bytes of the value over it. The type of the argument
    // decides how many bytes change, so name lengths are passed as int16_t: a plain -3 would also
    // overwrite two letters.
    const auto patched = [&](size_t offset, auto value) {
        std::string bytes = whole;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases fail in two ways. A name length that does not fit is damage in itself; byte 12
    // holds the first one, and a cut at 16 leaves two of its six letters. A file cut elsewhere, or
    // an empty one, reads with zeros for what is gone and then fails on its check value.
    const Case cases[] = {
        {"check value 12345.5", patched(whole.size() - 4, 12345.5f)},
        {"cut before the check value", whole.substr(0, whole.size() - 4)},
        {"cut inside a class-type name", whole.substr(0, 16)},
        {"cut inside the hot-area names", whole.substr(0, whole.size() - 800)},
        {"negative name length", patched(12, int16_t{-3})},
        {"name length past the end", patched(12, int16_t{30000})},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::writeBytes(path(), c.bytes);
        // A new recorder for each case, so the count below starts at 0.
        MessageBoxRecorder messages;
        EXPECT_FALSE(InitializeGlobals(folder()));
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text,
                  "Error reading file '" + path() + "'. Unable to continue without this file.");
        EXPECT_EQ(messages.requests()[0].style, MB_OK | MB_ICONHAND);
        EXPECT_EQ(messages.requests()[0].caption, "The Trellisande");
    }
}

TEST_F(InitializeGlobalsTest, CancelOnAFileThatCannotBeOpenedEndsLoading) {
    // No file was written, so the first opening fails. The answer is for that question; the
    // closing message that follows has only an OK button.
    m_messages.answerNext(IDCANCEL);
    EXPECT_FALSE(InitializeGlobals(folder()));
    ASSERT_EQ(m_messages.requests().size(), 2u);
    EXPECT_EQ(m_messages.requests()[0].text, "The file '" + path() + "' is in use by another user or is locked.");
    EXPECT_EQ(m_messages.requests()[0].style, MB_RETRYCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(m_messages.requests()[1].text, "Unable to continue loading The Trellisande.");
    EXPECT_EQ(m_messages.requests()[1].style, MB_OK | MB_ICONHAND);
}

TEST_F(InitializeGlobalsTest, RetryGoesOnOnceTheFileCanBeOpened) {
    struct Case {
        const char* name;
        bool locked;
    };
    for (const Case c : {Case{"missing, then put in place", false}, Case{"locked, then released", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share the fixture's folder, so the file of the first must go before the
        // second starts.
        std::remove(path().c_str());
        platform::kernel::ScopedFile holder;
        if (c.locked) {
            writeSample();
            ASSERT_EQ(holder.open(path(), platform::kernel::FileMode::Read, platform::kernel::FileLock::Exclusive), 0);
        }
        int32_t asked = 0;
        setMessageBoxPresenter([&](const MessageBoxRequest& request) {
            ++asked;
            EXPECT_EQ(request.style, MB_RETRYCANCEL | MB_ICONEXCLAMATION);
            // The first Retry changes nothing, so the load has to fail and ask once more. Only
            // during the second question does the file become available.
            if (asked == 2) {
                // Opening the holder again without asking for a lock gives up the exclusive one.
                if (c.locked) holder.open(path(), platform::kernel::FileMode::Read);
                if (!c.locked) writeSample();
            }
            return MessageBoxAnswer{IDRETRY, std::nullopt};
        });
        EXPECT_TRUE(InitializeGlobals(folder()));
        // The presenter refers to locals of this loop, so it is taken out before they go.
        setMessageBoxPresenter({});
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(Program().tables.ClassTypeTable[21].name, "Type 21");
    }
}

} // namespace
