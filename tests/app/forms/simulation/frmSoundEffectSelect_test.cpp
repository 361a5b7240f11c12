// The sound choice for a symbol through its real window, opened by the
// symbol menu's sound command on a cell, over diagram channels whose records
// come from a library written by the sound library's own writer.

#include "app/forms/simulation/frmSoundEffectSelect.h"

#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/editing/symbol_commands.h"
#include "outside/sound/sel_file.h"
#include "outside/sound/wav.h"
#include "platform/kernel/clock.h"
#include "tests/app/simulation/sound_library_fixture.h"
#include "tests/support/modal_script.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace sound_effect_select_test {

using shell::Program;
using testing_support::ModalScript;
using Window = frmSoundEffectSelect;

constexpr int32_t kSoundCommand = 35;
// The one cell these tests work on. SetUp sizes the ladder index array before a test reads or
// writes it.
constexpr int32_t kRung = 2;
constexpr int32_t kSide = 0;
constexpr int32_t kColumn = 3;

// What the status line showed each time it was painted.
struct StatusPaint {
    QString text;
    QColor background;
    QColor foreground;
};

// The status shows while the click on Play Sample is still running and is hidden again when it
// returns, so a check after the click would come too late. This filter keeps what the label held
// at each paint.
class StatusPaints : public QObject {
public:
    std::vector<StatusPaint> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The cast is unchecked, so the filter may be installed on a QLabel and nothing else.
            const auto* label = static_cast<QLabel*>(watched);
            paints.push_back({label->text(), label->palette().color(QPalette::Window),
                              label->palette().color(QPalette::WindowText)});
        }
        // Returning false passes the event on, so the label still paints itself; true would
        // swallow it.
        return false;
    }
};

class SoundEffectSelectTest : public testing_support::SoundLibraryTest {
protected:
    void SetUp() override {
        SoundLibraryTest::SetUp();
        // The writer returns an error text, empty on success. A failed ASSERT in SetUp keeps the
        // test body from running without its library.
        ASSERT_EQ(tr10se::writeLibrary(m_folder.file("Mixed.sel"), mixedRecords()), "");
        SIZELADINDEXARRAY(8, 8);
        // Called with 0 it clears the flag, with 2 it reads it back, as the checks below do.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        QDir().mkpath("/tmp/shots");
        // Channel 1 the breaker, 2 the hum, 3 a click for 7, 4 a bell for 9 and 14,
        // 5 a whistle for 7.
        const std::pair<int32_t, int32_t> channels[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
        for (const auto& channel : channels) setChannel(channel.first, "Mixed.sel", channel.second);
        // Play Sample extracts the sound into this folder, where the last test expects "temp.wav".
        Program().ApplicationFolders.TempFolder = QString::fromStdString(m_temp.path());
    }
    void TearDown() override {
        // The clock and the player outlive a test, and the player lambdas hold references to
        // locals of the test body, so both are reset here before the next test.
        platform::kernel::useSystemClock();
        Program().seams.PlaySoundFile = {};
        SoundLibraryTest::TearDown();
    }

    static std::vector<tr10se::LibraryRecord> mixedRecords() {
        const tr10se::PcmFormat format{1, 8000, 8};
        const tr10se::LibrarySound sound{tr10se::makeWavFile(format, std::vector<uint8_t>(80, 0x80)), false};
        // A record's number is its position counted from 1, so "Bell" is record 4. The blanks in "
        // 7 " must not hinder a match, and "9,14" suits either class type. The records share one
        // sound, as names and class types are what tell them apart.
        const std::pair<const char*, const char*> headers[] = {
            {"Breaker", "-1"}, {"Hum", "-2"}, {"Click", " 7 "}, {"Bell", "9,14"}, {"Whistle", "7"}};
        std::vector<tr10se::LibraryRecord> records;
        for (const auto& header : headers) {
            records.push_back({tr10se::makeRecordHeader(header.first, header.second, ""), {sound}});
        }
        return records;
    }
    static void setChannel(int32_t channel, const std::string& library, int32_t record) {
        const SoundEffectChannel made = testing_support::soundChannel(library, record);
        SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &made);
    }

    // The symbol menu's sound command on the cell for a symbol of the class
    // type, while the step drives the window.
    void choose(int32_t classType, const std::function<void(Window&)>& step) {
        ModalScript script;
        // The step has to close the window, or the symbol command below can't return.
        script.then<Window>(step);
        // Read anew on each call, after the test has stored its sound index, so the command is
        // given the cell as it stands.
        LadIndexCell cell{};
        GETLADINDEX(kRung, kSide, kColumn, &cell);
        script.runGuarded([&cell, classType] {
            editing::ExecuteSymbolCommand(kSoundCommand, 0, kRung, kSide, kColumn,
                                          shell::PackLadderCell(cell).value(), 0, classType, 1);
        });
    }

    static std::vector<std::pair<QString, int>> listed(const Window& window) {
        std::vector<std::pair<QString, int>> items;
        for (int row = 0; row < window.List1->count(); ++row) {
            // The number behind a row is its channel, 0 for "<No Sound Effect>". A row without
            // that data would also convert to 0.
            items.emplace_back(window.List1->item(row)->text(), window.List1->item(row)->data(Qt::UserRole).toInt());
        }
        return items;
    }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    testing_support::TemporaryFolder m_temp;
};

TEST_F(SoundEffectSelectTest, ListsTheChannelsWhoseSoundsSuitTheClassType) {
    using Items = std::vector<std::pair<QString, int>>;
    const Items none = {{"<No Sound Effect>", 0}};
    struct Case {
        const char* what;
        int32_t classType;
        Items items;
    };
    // The number shown is the channel minus 2, because the breaker and the hum take the first two:
    // channel 5 reads "Channel #3". Class type 2 doesn't match the hum's "-2", so the sign counts.
    const Case cases[] = {
        {"class type 7", 7, {none[0], {"Channel #1: Click", 3}, {"Channel #3: Whistle", 5}}},
        {"class type 21 as 7", 21, {none[0], {"Channel #1: Click", 3}, {"Channel #3: Whistle", 5}}},
        {"class type 14", 14, {none[0], {"Channel #2: Bell", 4}}},
        {"breaker and hum suit no symbol", 2, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.classType, [&c](Window& window) {
            EXPECT_EQ(listed(window), c.items);
            window.cmdCancel->click();
        });
    }
}

TEST_F(SoundEffectSelectTest, NothingSuitingShowsOnlyTheExplanationAndCancelKeepsTheCell) {
    // A channel other than 0 lets the check at the end tell an untouched cell from one set to no
    // sound.
    SETLADINDEXSOUNDEFFECTINDEX(kRung, kSide, kColumn, 4);
    choose(2, [](Window& window) {
        EXPECT_FALSE(window.List1->isVisible());
        EXPECT_TRUE(window.lblExplanation->isVisible());
        EXPECT_TRUE(window.lblExplanation->text().startsWith("You currently do not have any sound effect"));
        EXPECT_FALSE(window.cmdSelect->isEnabled());
        EXPECT_FALSE(window.cmdPlaySample->isEnabled());
        window.grab().save("/tmp/shots/frmSoundEffectSelect_empty.png");
        window.close();
    });
    EXPECT_EQ(GETLADINDEXSOUNDEFFECTINDEX(kRung, kSide, kColumn), 4);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

TEST_F(SoundEffectSelectTest, ThePresentChannelIsSelectedOnlyWhileItSuits) {
    struct Case {
        const char* what;
        int32_t present;
        int selectedRow;
        bool selectEnabled;
        bool playEnabled;
    };
    // For class type 7 the rows are no sound, channel 3 and channel 5, so channel 5 is row 2. Row
    // 0 can be chosen but has nothing to play. Channel 4 holds the bell for 9 and 14, so it has no
    // row and both buttons stay off.
    const Case cases[] = {
        {"suiting channel", 5, 2, true, true},
        {"no sound", 0, 0, true, false},
        {"a channel that no longer suits", 4, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SETLADINDEXSOUNDEFFECTINDEX(kRung, kSide, kColumn, c.present);
        choose(7, [&c](Window& window) {
            const QList<QListWidgetItem*> selected = window.List1->selectedItems();
            EXPECT_EQ(selected.isEmpty() ? -1 : window.List1->row(selected.front()), c.selectedRow);
            EXPECT_EQ(window.cmdSelect->isEnabled(), c.selectEnabled);
            EXPECT_EQ(window.cmdPlaySample->isEnabled(), c.playEnabled);
            window.cmdCancel->click();
        });
        // Cancel must keep even the unsuitable channel 4 rather than clear it.
        EXPECT_EQ(GETLADINDEXSOUNDEFFECTINDEX(kRung, kSide, kColumn), c.present);
    }
}

TEST_F(SoundEffectSelectTest, SelectStoresTheChosenChannelInTheCell) {
    struct Case {
        const char* what;
        int row;
        bool doubleClick;
        int32_t stored;
    };
    // Class type 21 lists the same rows as 7. The cell starts on channel 3, so the middle case
    // stores the value already there and still expects the diagram to be marked as modified.
    const Case cases[] = {
        {"<No Sound Effect>", 0, false, 0},
        {"a channel", 1, false, 3},
        {"a double click", 2, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SETLADINDEXSOUNDEFFECTINDEX(kRung, kSide, kColumn, 3);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        choose(21, [&c](Window& window) {
            QListWidget& list = *window.List1;
            // The rectangle is in viewport coordinates, so the mouse events go to the viewport and
            // not to the list itself.
            const QRect item = list.visualItemRect(list.item(c.row));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
            // The double click chooses and closes by itself, so Select is pressed just in the
            // other cases.
            if (c.doubleClick) QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item.center());
            else click(window.cmdSelect);
        });
        EXPECT_EQ(GETLADINDEXSOUNDEFFECTINDEX(kRung, kSide, kColumn), c.stored);
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    }
}

TEST_F(SoundEffectSelectTest, PlaySampleHoldsTheErrorInRedForFourSecondsWithoutASound) {
    platform::kernel::useManualClock(0, {10, 0, 0, 0});
    // Each read moves the clock by 50 ms, so a hold of 4 seconds passes in about 80 reads without
    // real waiting.
    platform::kernel::onManualClockRead([] { platform::kernel::advanceManualClock(50); });
    std::vector<QString> played;
    Program().seams.PlaySoundFile = [&played](const QString& path) {
        played.push_back(path);
        return true;
    };
    struct Case {
        const char* what;
        int row;
        std::function<void()> change;
    };
    // The change is made after the list was filled, so the failure shows up at playing time.
    // Nothing restores channel 3 within this test, so a case added after the blank one would start
    // without that channel's library.
    const Case cases[] = {
        {"a library removed since it was listed", 2, [this] { std::filesystem::remove(m_folder.file("Mixed.sel")); }},
        {"a channel whose library went blank", 1, [] { setChannel(3, "", 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case deletes the library, so it is written again before each window opens.
        ASSERT_EQ(tr10se::writeLibrary(m_folder.file("Mixed.sel"), mixedRecords()), "");
        choose(7, [&c](Window& window) {
            StatusPaints status;
            window.lblStatus->installEventFilter(&status);
            window.List1->setCurrentRow(c.row);
            c.change();
            const float before = TIMERDLL(nullptr);
            click(window.cmdPlaySample);
            EXPECT_GE(TIMERDLL(nullptr) - before, 4.0f);
            ASSERT_FALSE(status.paints.empty());
            // A hidden label gets no paint events, so the last entry is what it showed before it
            // was hidden. The ASSERT above keeps back() off an empty vector.
            const StatusPaint& last = status.paints.back();
            EXPECT_EQ(last.text, " Error: The library name or record index is not valid!");
            EXPECT_EQ(last.background, QColor(255, 0, 0));
            EXPECT_EQ(last.foreground, QColor(255, 255, 255));
            EXPECT_FALSE(window.lblStatus->isVisible()) << "hidden again";
            EXPECT_TRUE(window.cmdSelect->isEnabled());
            EXPECT_TRUE(window.List1->isEnabled());
            EXPECT_TRUE(window.cmdCancel->isEnabled());
            window.lblStatus->removeEventFilter(&status);
            window.cmdCancel->click();
        });
    }
    // In neither case may the player be reached.
    EXPECT_TRUE(played.empty());
}

TEST_F(SoundEffectSelectTest, PlaySampleHandsTheChannelsSampleToThePlayer) {
    std::vector<QString> shown;
    choose(14, [&shown](Window& window) {
        window.List1->setCurrentRow(1);
        // Set inside the step because it needs the window. Path and status go into one vector, so
        // the final comparison also proves that the player was called exactly once.
        Program().seams.PlaySoundFile = [&window, &shown](const QString& path) {
            shown.push_back(path);
            shown.push_back(window.lblStatus->text());
            EXPECT_FALSE(window.cmdSelect->isEnabled()) << "controls disabled while it plays";
            return true;
        };
        window.grab().save("/tmp/shots/frmSoundEffectSelect.png");
        click(window.cmdPlaySample);
        EXPECT_TRUE(window.cmdPlaySample->isEnabled());
        EXPECT_FALSE(window.lblStatus->isVisible());
        window.cmdCancel->click();
    });
    EXPECT_EQ(shown, (std::vector<QString>{QString::fromStdString(m_temp.file("temp.wav")),
                                           " Playing the sound effect sample..."}));
}

} // namespace sound_effect_select_test
