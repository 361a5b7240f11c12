// The view tabs' change of the shown view.

#include "app/forms/shell/view_tabs.h"

#include "app/base/command_bar.h"
#include "app/base/program_state.h"
#include "app/base/symbol_menu_icon.h"
#include "app/base/view_state.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "app/forms/shell/frmMain.h"
#include "tr10.h"

#include <QCoreApplication>
#include <QTabBar>
#include <array>

namespace {

constexpr std::array<const char*, 5> kViewCaptions = {"Ladder Diagram", "Document", "Wire Labels", "Workbook", "Notes"};

} // namespace

ViewTabs::ViewTabs(frmMain& window) : m_window(window) {
    connect(window.commandbarMainMenu, &CommandBar::tabChanged, this,
            [this](int32_t index) { TabToolbar_SelectedChanged(index); });
}

void ViewTabs::Listen() { m_listening = true; }

void ViewTabs::TabToolbar_SelectedChanged(int32_t index) {
    if (!m_listening) return;
    shell::HideSymbolMenuIcon();
    const QString caption = m_window.TabToolbar->tabText(index);
    int32_t& view = shell::Program().views.MainView;
    for (int32_t n = 0; n < static_cast<int32_t>(kViewCaptions.size()); ++n) {
        if (caption == kViewCaptions[n]) view = n;
    }
    m_window.ShowMainView(view);
    QCoreApplication::processEvents();
    if (caption == kViewCaptions[shell::kWireLabelsView]) buildWireLabelSheet();
}

// While the sheet is stale, when the engine holds wire-number labels and a
// label template is set (without one the sheet stays the one shown for none).
void ViewTabs::buildWireLabelSheet() {
    bool& built = shell::Program().session.WireLabelsBuilt;
    if (built || ACCESSWIRENUMBERLABELCOUNTARRAY(-2, 0, nullptr) < 1) return;
    LabelDocument labels{};
    ACCESSLABELDOCUMENT(0, &labels);
    if (QString::fromLatin1(labels.name, sizeof labels.name).trimmed().isEmpty()) return;
    LabelDocumentFontInfo font = documents::ReadLabelFont();
    built = documents::BuildWireLabelDocument(labels, font, 1, 1, true) != 0;
}
