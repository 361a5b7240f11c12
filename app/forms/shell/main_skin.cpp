// The main window in the skin: the scratch picture, the children that keep
// their own look, and the controls that take the skin's colours.

#include "app/forms/shell/main_skin.h"

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"

#include <QFrame>
#include <QMenuBar>
#include <QScrollBar>
#include <QLabel>
#include <QTabBar>
#include <QToolBar>
#include <QTextEdit>
#include <QToolButton>
#include <initializer_list>

namespace {

// Joins the main window to the skinning code through one object, which its constructor registers
// in the program state and its destructor takes out. Through it the skinning code can load a
// picture into the scratch box and read its points, ask which children draw themselves and have
// the skin's colours applied. PaintFromSkinColors fetches colours by entry number and writes them
// into the palettes of the controls, except for the tab toolbar, which gets a style sheet. The
// object holds only a reference to the window, so the window must outlive its use.
constexpr size_t kGeneralBackground = 0;
constexpr size_t kSecondBackground = 1;
constexpr size_t kTabFace = 9;
constexpr size_t kTabText = 10;
constexpr size_t kCurrentTabFace = 11;

// A control's back colour; a control that is not there is passed over.
void setBackColour(QWidget* control, const QColor& colour) {
    if (control == nullptr) return;
    // Works on a copy of the control's palette, so its other roles, such as the text colour, stay
    // as they were. Window and Button are both set because control kinds differ in which one they
    // paint as background, and the auto fill makes Qt paint it behind the contents.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// Takes any range whose elements convert to QWidget*, so arrays of buttons, panels or rulers pass
// as they are; null entries are skipped by setBackColour.
template <class Controls>
void setBackColours(const Controls& controls, const QColor& colour) {
    for (QWidget* control : controls) setBackColour(control, colour);
}

// Reads the colour through the control's own background role, and gives an invalid QColor for a
// missing control.
QColor backColourOf(const QWidget* control) {
    return control != nullptr ? control->palette().color(control->backgroundRole()) : QColor();
}

} // namespace

MainSkin::MainSkin(frmMain& window) : m_window(window) { shell::Program().windows.MainSkinning = this; }

MainSkin::~MainSkin() {
    // Clears the entry only if it still points here; when a newer MainSkin has registered itself
    // in the meantime, its entry must survive the end of this one.
    if (shell::Program().windows.MainSkinning == this) shell::Program().windows.MainSkinning = nullptr;
}

QWidget* MainSkin::Window() { return &m_window; }

bool MainSkin::LoadScratchPicture(const QString& path) {
    // The width, point and clear methods below work on this same picture box, so a picture must be
    // loaded before its points are read and stays until it is cleared or replaced.
    return m_window.picwindow[shell::kScratchPicture]->LoadPicture(path);
}

int32_t MainSkin::ScratchPictureWidth() const { return m_window.picwindow[shell::kScratchPicture]->ScaleWidth(); }

int32_t MainSkin::ScratchPicturePoint(int32_t x, int32_t y) const {
    return m_window.picwindow[shell::kScratchPicture]->Point(x, y);
}

void MainSkin::ClearScratchPicture() { m_window.picwindow[shell::kScratchPicture]->Cls(); }

std::vector<QWidget*> MainSkin::SelfDrawingChildren() const {
    const documents::DocumentControls& documents = *m_window.Documents;
    // The list is built anew on each call from the current pointers, so a control created or
    // replaced later is picked up the next time.
    const std::vector<QWidget*> children = {
        m_window.VScrollWindow[0],      m_window.VScrollWindow[1],      m_window.HScrollWindow[0],
        m_window.HScrollWindow[1],      documents.txActiveHelp,         documents.txMainDocument[0],
        documents.txMainDocument[1],    documents.txMainDocument[3],    documents.txMainDocument[2],
        documents.TXButtonBar1,         documents.TXStatusBar1,         documents.TXRuler1[0],
        documents.TXRuler1[1],          m_window.ctToolBarSimulationLog};
    std::vector<QWidget*> present;
    for (QWidget* child : children) {
        // Drops controls that do not exist, so callers get no null pointers.
        if (child != nullptr) present.push_back(child);
    }
    return present;
}

void MainSkin::PaintFromSkinColors() {
    paintBand();
    paintSecondPane();
    // The order inside matters more than the order of these calls: paintDocumentControls reads
    // back colours it has just set on its toolbars.
    paintDocumentControls();
    paintTabToolbar();
}

void MainSkin::paintBand() {
    const QColor general = shell::SkinColour(kGeneralBackground);
    // Panels 1, 4, 6 and 9 are left out and keep their own colours.
    for (const int32_t index : {0, 2, 3, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        setBackColour(m_window.pnlToolBar[static_cast<size_t>(index)], general);
    }
    // The list type is spelled out because a template parameter cannot be deduced from a bare
    // braced list.
    setBackColours(std::initializer_list<QWidget*>{m_window.ribGridLayerVisible, m_window.ribGridLayerLock,
                                                   m_window.ribDrawingLayerVisible, m_window.ribDrawingLayerLock,
                                                   m_window.ribReferenceBoxes, m_window.ribWireColors},
                   general);
    setBackColours(m_window.ribToolBar, general);
    setBackColours(m_window.ribLineStyle, general);
    setBackColours(m_window.cmdZoomIn, general);
    setBackColours(m_window.cmdZoomOut, general);
    setBackColours(m_window.ribDrawingTool, general);
    setBackColours(m_window.ribWires, general);
    setBackColours(m_window.pnlstatus, general);
}

void MainSkin::paintSecondPane() {
    const QColor second = shell::SkinColour(kSecondBackground);
    setBackColour(m_window.WindowDivider, second);
    setBackColour(m_window.pnlToolBarSecondWindow, second);
    setBackColours(m_window.ribToolbarSecondWindow, second);
}

void MainSkin::paintDocumentControls() {
    const QColor general = shell::SkinColour(kGeneralBackground);
    documents::DocumentControls& documents = *m_window.Documents;
    // The panel around the help text follows the colour the text control already has, not a skin
    // entry, so the two blend.
    setBackColour(documents.picActiveHelp, backColourOf(documents.txActiveHelp));
    setBackColour(m_window.ssLabelToolbar, general);
    // Reads the toolbar's colour after the line above has set it; in the other order the buttons
    // would take the colour of the previous skin.
    setBackColours(m_window.ribLabelToolbar, backColourOf(m_window.ssLabelToolbar));
    setBackColour(m_window.ssDocumentToolbar, general);
    setBackColours(m_window.ribDocumentToolbar, backColourOf(m_window.ssDocumentToolbar));
    setBackColours(std::initializer_list<QWidget*>{m_window.picSimulationLog, m_window.ctToolBarSimulationLog,
                                                   m_window.pnlSimulationLogStatus, m_window.picDocumentButtonBar,
                                                   documents.TXButtonBar1, documents.TXStatusBar1},
                   general);
    setBackColours(documents.TXRuler1, general);
    // The document controls' colours around the page; the page keeps its own.
    setBackColours(documents.txMainDocument, general);
    // Only the palette changes here; unlike setBackColour, this leaves the menu bar's auto fill
    // setting alone.
    QPalette menuBar = m_window.MenuBar->palette();
    menuBar.setColor(QPalette::Window, general);
    menuBar.setColor(QPalette::Button, general);
    m_window.MenuBar->setPalette(menuBar);
}

// The tab toolbar's background, text and tab faces (the current tab in its own face).
void MainSkin::paintTabToolbar() {
    QTabBar* tabs = m_window.TabToolbar;
    if (tabs == nullptr) return;
    // Gives the colour as #rrggbb text for the style sheet; red 240, green 240 and blue 240 become
    // #f0f0f0. Any transparency is lost.
    const auto name = [](size_t entry) { return shell::SkinColour(entry).name(); };
    // The sheet replaces the whole earlier one, so each skin change must state all the rules
    // again. A tab under the mouse shares the face of the current tab, and the text colour is the
    // same for both.
    tabs->setStyleSheet(QStringLiteral("QTabBar { background: %1; }"
                                       "QTabBar::tab { background: %2; color: %3; padding: 2px 10px; }"
                                       "QTabBar::tab:selected, QTabBar::tab:hover { background: %4; }")
                            .arg(name(kGeneralBackground), name(kTabFace), name(kTabText), name(kCurrentTabFace)));
}
