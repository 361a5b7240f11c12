// The main window's side of opening and saving diagrams.

#include "app/forms/shell/diagram_file_views.h"

#include "app/base/program_state.h"
#include "app/base/wire_style_lists.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/frmMain.h"

#include <QLabel>
#include <utility>

namespace {

// A layer button's value set under this tag does not act.
constexpr QLatin1StringView kQuietLayerChange("-1");

// The tag has to be in place before the value changes, because the change handler looks at it
// while setValue runs. It is emptied straight afterwards, so that the user's next press acts
// again.
void setQuietly(RibbonButton* button, bool pressed) {
    button->Tag = kQuietLayerChange;
    button->setValue(pressed);
    button->Tag.clear();
}

} // namespace

DiagramFileViews::DiagramFileViews(frmMain& window) : m_window(window) {
    shell::Program().windows.DiagramFiles = this;
}

// Clears the registration only while it still points here; a newer object that has registered
// itself since stays registered.
DiagramFileViews::~DiagramFileViews() {
    if (shell::Program().windows.DiagramFiles == this) shell::Program().windows.DiagramFiles = nullptr;
}

QWidget* DiagramFileViews::MainWindowWidget() { return &m_window; }

// The cast is unchecked, so panel 3 has to remain a QLabel.
QLabel* DiagramFileViews::TitlePanel() { return static_cast<QLabel*>(m_window.pnlToolBar[3]); }

// The kind is the index into the main document controls; a negative kind or one past the end gives
// null, which the caller has to expect.
documents::DocumentTextControl* DiagramFileViews::DocumentControl(int32_t kind) {
    const auto& controls = m_window.Documents->txMainDocument;
    if (kind < 0 || kind >= static_cast<int32_t>(controls.size())) return nullptr;
    return controls[static_cast<size_t>(kind)];
}

void DiagramFileViews::ShowZoomValues() {
    for (const int32_t pane : {0, 1}) m_window.ShowZoomValue(pane, 1);
}

void DiagramFileViews::ResetScrollBars() { m_window.ResetScrollBars(); }

void DiagramFileViews::ShowLayersShownAndUnlocked() {
    setQuietly(m_window.ribGridLayerVisible, true);
    setQuietly(m_window.ribGridLayerLock, false);
    setQuietly(m_window.ribDrawingLayerVisible, true);
    setQuietly(m_window.ribDrawingLayerLock, false);
}

void DiagramFileViews::ShowWireStyles(std::span<const DiagramWireStyle> styles, int32_t selected) {
    ListComboBox* list = m_window.comboWireStyles;
    shell::FillWireStyleCombo(*list, styles);
    // The selected style counts from 1 and the list from 0: with three styles, 3 selects row 2,
    // while 4 lies past the end and leaves nothing selected, as 0 does. The list must be filled
    // first, since the test uses its new count.
    list->setCurrentIndex(selected - 1 < list->count() ? selected - 1 : -1);
}
