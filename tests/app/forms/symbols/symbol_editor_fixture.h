// The symbol editor opened on a new symbol of class 6 for the tests of its
// pictures, tools, pointer, keys and dialogs: the shipped classes and object
// names, the editor's texts in the program folder of a library workplace
// (its messages recorded), a hit-test surface
// standing in for the main window's, the input filter that keeps the buttons
// and cursor, and presses scripted on its widgets.
#pragma once

#include "app/base/global_data_file.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/forms/symbols/frmSymbolEditor.h"
#include "app/symbols/symbol_editor_texts_file.h"
#include "platform/user/input_state.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/deadline.h"
#include "tests/support/input_state_filter.h"
#include "tests/support/scripted_input.h"
#include "tests/support/shipped_class_types.h"
#include "tests/support/widget_application.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace testing_support {

class SymbolEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureWidgetApplication();
        testing_support::ensureInputStateFilter();
        shell::ProgramState& program = shell::Program();
        LoadShippedClasses();
        shell::GlobalDataFileContents contents;
        ASSERT_EQ(shell::ReadGlobalDataFile(TRELLISANDE_DATA_FOLDER "/TLXGLB.DAT", contents),
                  shell::GlobalDataReadResult::Read);
        program.tables.DrawingObjectTypeNames = contents.objectTypeNames;
        symbols::SizeSymbolEditorTables();
        platform::user::resetInputState();
        m_scratch = std::make_unique<PictureBox>(2, nullptr);
        m_scratch->resize(15, 15);
        program.windows.ScratchPicture = m_scratch.get();
        // The editor's texts, so that its load runs whole.
        program.ApplicationFolders.ProgramFilesFolder = m_place.path("");
        ASSERT_EQ(symbols::WriteSymbolEditorTextsFile(m_place.path("SYMEDIT.DAT"), {}), 0);
        program.symbols.NewSymbolFlag = 1;
        program.symbols.CurrentSymbolClass = 6;
        m_editor = std::make_unique<frmSymbolEditor>();
        ASSERT_FALSE(state().loadFailed);
    }
    void TearDown() override {
        m_input.reset();
        m_editor.reset();
        shell::Program().windows.ScratchPicture = nullptr;
        m_scratch.reset();
        platform::user::setKeyQueryObserver({});
        platform::user::resetInputState();
    }

    // Shows the editor as the active window.
    void showEditor() {
        m_editor->show();
        m_editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_editor.get(), testing_support::kWaitDeadlineMs));
    }

    frmSymbolEditor& editor() { return *m_editor; }
    symbols::SymbolEditorState& state() { return m_editor->State(); }
    PictureBox& grid() { return *m_editor->PicDrawingGrid; }
    DrawingObjectShort& object(int32_t index) { return state().working[static_cast<size_t>(index)]; }
    // Plays the steps of scripted input from now on.
    void play(std::vector<InputStep> steps) {
        m_input.emplace();
        m_input->play(std::move(steps));
    }

    library_tests::LibraryWorkplace m_place;
    std::unique_ptr<PictureBox> m_scratch;
    std::unique_ptr<frmSymbolEditor> m_editor;
    std::optional<ScriptedInput> m_input;
};

} // namespace testing_support
