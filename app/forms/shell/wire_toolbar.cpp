// The wire toolbar's handlers.

#include "app/forms/shell/wire_toolbar.h"

#include "app/base/app_message_box.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/wire_style_lists.h"
#include "app/documents/help/active_help.h"
#include "app/editing/edit_step.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/output/wire_number_generator.h"
#include "tr10.h"

#include <QButtonGroup>
#include <algorithm>

namespace {

using shell::Program;

// Turns clicks on the wire controls into changes of the program's session, settings and diagram.
// The constructor shows the stored line style and colour choice and connects the signals; from
// then on the handlers write straight to the shared program state, so nothing is copied here.
// Clearing and generating wire numbers share one release handler, told apart by the button's
// index.
constexpr int32_t kClearWireLabelsUndo = 18;
constexpr int32_t kDropDownHeight = 500;  // pixels
constexpr int32_t kClearAll = 0;
constexpr int32_t kGenerate = 1;
constexpr int32_t kClearUnlocked = 3;

} // namespace

WireToolbar::WireToolbar(frmMain& window) : m_window(window) {
    // One line style is pressed at a time; pressing the other releases it.
    auto* lineStyles = new QButtonGroup(this);
    for (RibbonButton* button : window.ribLineStyle) {
        lineStyles->addButton(button);
        connect(button, &RibbonButton::Click, this,
                [this](int32_t index, bool value) { ribLineStyle_Click(index, value); });
    }
    // The stored style serves as an index, so it must name an existing line style button.
    window.ribLineStyle[Program().session.NewWireLineStyle]->setChecked(true);
    window.ribWireColors->setValue(Program().Settings.wireColorsButtonDown);
    connect(window.ribWireColors, &RibbonButton::Click, this,
            [this](int32_t, bool value) { ribWireColors_Click(value); });
    connect(window.comboWireStyles, &ListComboBox::DropDown, this, [this] { comboWireStyles_DropDown(); });
    connect(window.comboWireStyles, &QComboBox::activated, this, [this](int index) { comboWireStyles_Click(index); });
    for (const int32_t index : {kClearAll, kGenerate, kClearUnlocked}) {
        // The index is captured by value because the loop variable is gone when the button is
        // released.
        connect(window.ribWires[static_cast<size_t>(index)], &QToolButton::released, this,
                [this, index] { ribWires_MouseUp(index); });
    }
}

void WireToolbar::ribLineStyle_Click(int32_t index, bool value) {
    Program().session.NewWireLineStyle = index;
    if (value) documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kLineStyleHelp, 0, index, 0, 0));
}

// Pressed shows the scheme colours, released the wires' own colours; the settings keep the choice.
void WireToolbar::ribWireColors_Click(bool value) {
    // The colour mode is passed on before the redraw, which would otherwise still paint the
    // previous one. Pressed passes 0, released -1.
    ACCESSGLBWIRECOLORSENABLED(1, value ? 0 : -1);
    Program().Settings.wireColorsButtonDown = value;
    shell::RedrawDiagram();
}

// The list keeps the position it showed before it opened.
void WireToolbar::comboWireStyles_DropDown() {
    m_window.comboWireStyles->Tag = QString::number(m_window.comboWireStyles->currentIndex());
}

// The chosen position is the wire style the settings keep.
void WireToolbar::comboWireStyles_Click(int32_t index) {
    // The settings count styles from 1 and the list from 0, so row 0 is kept as 1; -1, no row,
    // leaves the setting alone.
    if (index >= 0) Program().Settings.lastWireStyle = index + 1;
}

void WireToolbar::ribWires_MouseUp(int32_t index) {
    // Open text edits are committed first, so that clearing or generating works on the finished
    // text.
    editing::CommitTextEdits();
    m_window.ribWires[static_cast<size_t>(index)]->setDown(false);
    if (index == kClearAll || index == kClearUnlocked) clearWireNumbers(index == kClearAll);
    if (index == kGenerate) output::ShowGenerateWireNumbers();
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kWireToolbarHelp, 0, index, 0, 0));
}

void WireToolbar::clearWireNumbers(bool all) {
    using namespace platform::user;
    const QString question = all ? "Do you want to clear all of the LOCKED and UNLOCKED wire labels?"
                                 : "Do you want to clear all of the UNLOCKED wire labels?";
    if (shell::AppMsgBox(question, MB_YESNO | MB_ICONQUESTION, "Clear Wire Labels") != IDYES) return;
    // The step begins only after a Yes, so a refused question leaves no undo point, and before the
    // erasing it covers.
    editing::EditStep step(kClearWireLabelsUndo);
    ERASEWIRENUMBERS(all ? 1 : 0);
    step.Changed();
    shell::RedrawDiagram();
}

void WireToolbar::ShowWireStyles() {
    ListComboBox* list = m_window.comboWireStyles;
    shell::FillWireStyleCombo(*list, Program().tables.DefaultWireStyles);
    const int32_t position = Program().Settings.lastWireStyle - 1;
    // Style 1 selects row 0. A stored 0, or a style beyond the filled list, selects nothing, which
    // is why the list is filled first.
    list->setCurrentIndex(position < list->count() ? position : -1);
}

// As many entries as fill 500 pixels.
void WireToolbar::SizeWireStyleDropDown() {
    QComboBox* list = m_window.comboWireStyles;
    // A font 16 pixels high gives 500 / 16 = 31 entries; the lower bound of 1 prevents a division
    // by zero.
    list->setMaxVisibleItems(kDropDownHeight / std::max(1, list->fontMetrics().height()));
}
