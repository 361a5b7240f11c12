// The main window over a new diagram with a sound-effect library folder of
// the test's own holding the libraries the sound dialogs list, a main INI
// file for the library last chosen, and the channel setup opened from the
// Options menu with its windows driven by a script.
#pragma once

#include "app/base/program_state.h"
#include "app/forms/simulation/frmSoundEffectLibraryBrowser.h"
#include "app/forms/simulation/frmSoundEffectsSetup.h"
#include "outside/sound/sel_file.h"
#include "outside/sound/wav.h"
#include "platform/kernel/clock.h"
#include "tests/app/simulation/sound_library_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/temporary_folder.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

class SoundDialogsTest : public SoundLibraryTest {
protected:
    static constexpr int32_t kSetupSoundEffects = 159;

    void SetUp() override {
        SoundLibraryTest::SetUp();
        shell::Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_settings.file("Trellisande.ini"));
        writeLibraries();
        // The dialogs let pending events run after a sample or a choice; none
        // run there in these tests, so that the script's next step never runs
        // inside a button's work.
        shell::Program().seams.ProcessEvents = [] {};
    }
    void TearDown() override {
        platform::kernel::useSystemClock();
        shell::Program().seams.PlaySoundFile = {};
        shell::Program().seams.ProcessEvents = {};
        SoundLibraryTest::TearDown();
    }

    // Besides "Standard Library.sel" (records "Sound 1" to "Sound 21" for "2,7"):
    // "Mixed.sel" with a record of each channel kind, "B.SEL", "alarm.sel", "Silent.sel"
    // whose record holds no sound, "Empty.sel" without records, and files
    // that are no libraries: an empty "Zero.sel", a "Text.sel" and a "Notes.txt".
    void writeLibraries() const {
        ASSERT_EQ(tr10se::writeLibrary(m_folder.file("Mixed.sel"),
                                       {record("Breaker", "-1"), record("Hum", "-2"), record("Click", " 7 ,x"),
                                        record("Buzz", "2,3"), record("Zzz", "3,2")}),
                  "");
        ASSERT_EQ(tr10se::writeLibrary(m_folder.file("B.SEL"), {record("Bee", "2,7")}), "");
        ASSERT_EQ(tr10se::writeLibrary(m_folder.file("alarm.sel"), {record("Siren", "2,7")}), "");
        const tr10se::LibraryRecord quiet{tr10se::makeRecordHeader("Quiet", "2,7", ""), {}};
        ASSERT_EQ(tr10se::writeLibrary(m_folder.file("Silent.sel"), {quiet}), "");
        ASSERT_EQ(tr10se::writeLibrary(m_folder.file("Empty.sel"), {}), "");
        writeText("Zero.sel", "");
        writeText("Text.sel", "not a library");
        writeText("Notes.txt", "not a library");
    }
    static tr10se::LibraryRecord record(const std::string& name, const std::string& classTypes) {
        const std::vector<uint8_t> samples(80, 0x80);
        return {tr10se::makeRecordHeader(name, classTypes, ""),
                {{tr10se::makeWavFile(tr10se::PcmFormat{1, 8000, 8}, samples), false}}};
    }
    void writeText(const std::string& name, const std::string& text) const {
        std::ofstream(m_folder.file(name), std::ios::binary) << text;
    }

    // Opens "Setup Sound Effects..." from the Options menu while the script drives its windows.
    void chooseSetupSoundEffects(ModalScript& script) const {
        script.runGuarded([this] { m_window->commandbarMainMenu->find(kSetupSoundEffects)->trigger(); });
    }

    // A user's click on the channel's row of the setup grid.
    static void clickRow(frmSoundEffectsSetup& setup, int32_t channel) {
        QTableWidgetItem* cell = setup.ctList1->item(channel - 1, 0);
        setup.ctList1->scrollToItem(cell);
        QTest::mouseClick(setup.ctList1->viewport(), Qt::LeftButton, {},
                          setup.ctList1->visualItemRect(cell).center());
    }
    // Clicks the button once the step that asks for it has ended, as a
    // button that opens a modal window must.
    static void clickLater(QPushButton* button) { QTimer::singleShot(0, button, &QPushButton::click); }
    // The library browser for the channel's row, opened from the setup.
    static void openBrowserFor(frmSoundEffectsSetup& setup, int32_t channel) {
        clickRow(setup, channel);
        clickLater(setup.cmdSelect);
    }

    static QStringList items(const QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
        return texts;
    }
    static void clickItem(QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    }
    static void doubleClickItem(QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QPoint at = list->visualItemRect(found.front()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    TemporaryFolder m_settings;
};

} // namespace testing_support
