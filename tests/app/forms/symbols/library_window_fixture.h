// The library browser over small libraries in a fresh folder: the engine
// started, a screen scheme with a grey background, class types with colours,
// the messages recorded, and the window shown 4 cells across and 2 rows high.
#pragma once

#include "app/base/color_schemes.h"
#include "app/base/command_bar.h"
#include "app/base/global_tables.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_edit.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/shell/window_ports.h"
#include "platform/gdi/basics.h"
#include "platform/user/input_state.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/input_state_filter.h"
#include "tests/support/widget_application.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace library_window_tests {

inline constexpr int32_t kGrey = platform::gdi::rgb(192, 192, 192);

// A symbol given by name alone is a contact: class type 10, which SetUp enters in the class table,
// with one line in frame 1.
struct DrawnSymbol {
    std::string name;
    int16_t classType = 10;
    int16_t symbolClass = 24;
    // Objects per frame, frame 1 first.
    std::vector<int32_t> frames{1};
};

// Derived fixtures call this SetUp first, then write a library into the fresh folder and load it.
// The window is already on show by then, so a library written later has to be loaded explicitly.
class LibraryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        testing_support::ensureInputStateFilter();
        platform::user::resetInputState();
        shell::RegisterWindowPorts();
        library_tests::startEngine();
        shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"", folder(), ""};
        shell::Program().ApplicationFolders.MainIniFile = m_place.path("main.ini");
        shell::DefaultColorScheme();
        // Set after the default scheme, which would otherwise replace it. Tests compare pixels
        // with this grey to tell drawing from background.
        shell::Program().ColorSchemes[shell::kScreenScheme].colors[29] = kGrey;
        shell::Program().tables.ClassTypeTable[10] = {"Contacts", 15, 4};
        shell::Program().tables.ClassTypeTable[18] = {"Motors", 0, 2};
        m_window = std::make_unique<frmSymbolLibrary>();
        m_window->setGeometry(300, 200, 190, 130);
        m_window->show();
    }
    void TearDown() override {
        // The window is destroyed first, so nothing of it is left when the input state is reset
        // for the next test.
        m_window.reset();
        platform::user::resetInputState();
    }

    // The place's path for an empty file name ends in a separator, which is cut off here.
    QString folder() const { return QString::fromStdString(m_place.file("")).chopped(1); }

    // A library whose symbols' objects are lines that tell them apart.
    void writeLibrary(const std::string& fileName, const std::vector<DrawnSymbol>& symbols,
                      const std::string& description = "Test Library") {
        // A failed ASSERT here leaves this helper alone; the calling test runs on.
        platform::kernel::ScopedFile file;
        ASSERT_EQ(file.open(m_place.file(fileName), platform::kernel::FileMode::ReadWrite), 0);
        ASSERT_EQ(shell::WriteEmptyLibrary(file.handle(), QString::fromStdString(description)), 0);
        int16_t mark = 0;
        for (const DrawnSymbol& symbol : symbols) {
            shell::SymbolDataBlock block;
            for (size_t frame = 0; frame < symbol.frames.size(); ++frame) {
                for (int32_t n = 0; n < symbol.frames[frame]; ++n) {
                    DrawingObjectShort line{};
                    // Frames count from 1, and an empty one still uses up its number: {2, 0, 1}
                    // writes groups 1, 1 and 3.
                    line.group = static_cast<int16_t>(frame + 1);
                    line.kind = 2;
                    // The mark runs on through the whole library, so lines differ between symbols
                    // as well as frames. Mark 0 gives (2,3)-(28,27), mark 1 gives (3,3)-(28,26),
                    // and mark 20 repeats the first.
                    line.values[0] = static_cast<int16_t>(2 + mark % 20);
                    line.values[1] = 3;
                    line.values[2] = 28;
                    line.values[3] = static_cast<int16_t>(27 - mark % 20);
                    ++mark;
                    block.objects.push_back(line);
                }
            }
            ASSERT_EQ(shell::AppendLibrarySymbol(file.handle(), QString::fromStdString(symbol.name), symbol.classType,
                                                 symbol.symbolClass, block),
                      0);
        }
    }
    // n contacts named S1, S2, ...
    std::vector<DrawnSymbol> contacts(int n) const {
        std::vector<DrawnSymbol> made;
        for (int k = 1; k <= n; ++k) made.push_back({"S" + std::to_string(k)});
        return made;
    }
    // The text is the library's description as given to writeLibrary, not its file name.
    void load(const QString& text, int32_t type = 0) { m_window->LoadLibraryProcedure(text, type, true); }

    // A deep copy, so that cells taken before a redraw can be compared with those after it.
    QImage cells() const { return m_window->Picture1->Surface().copy(); }
    // The centre of a cell in Picture1. With 4 cells across and position 1 shown first, position 6
    // has index 5, so column 1 and row 1: one and a half cells from the left and the top. A
    // position before the first shown one gives a point outside the grid.
    QPoint cellPoint(int32_t position) const {
        const int32_t cell = m_window->PRV_GridCellBoxSize;
        const int32_t across = m_window->LibraryCellsAcross;
        const int32_t index = position - m_window->FirstShownPosition;
        return {(index % across) * cell + cell / 2, (index / across) * cell + cell / 2};
    }
    QAction* item(int32_t id) const { return m_window->commandbarMainMenu->find(id); }
    void fire(int32_t id) { item(id)->trigger(); }
    // Emits the signal alone, so the handlers run without a menu appearing.
    void openMenu(int32_t id) { emit m_window->commandbarMainMenu->popup(id); }
    bool checked(int32_t id) const { return item(id)->isChecked(); }
    std::vector<std::string> messages() const { return m_place.messages(); }
    void save(QWidget* widget, const char* name) const {
        QDir().mkpath("/tmp/shots");
        widget->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(name));
    }

    // Declared before the window, so the folder and its recorded messages outlive it on
    // destruction.
    library_tests::LibraryWorkplace m_place;
    std::unique_ptr<frmSymbolLibrary> m_window;
};

} // namespace library_window_tests
