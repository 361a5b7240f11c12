// The pending symbol library window: children by name, the tool tip's
// host, members that note their calls.

#include "app/forms/symbols/frmSymbolLibrary.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kHoverInterval = 150;

template <class Widget>
Widget* namedChild(QWidget* parent, const char* name) {
    auto* child = new Widget(parent);
    child->setObjectName(name);
    return child;
}

} // namespace

frmSymbolLibrary::frmSymbolLibrary(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("frmSymbolLibrary");
    Picture1 = namedChild<QWidget>(this, "Picture1(0)");
    picSelection = namedChild<QWidget>(this, "picSelection(1)");
    lstLibraries = namedChild<QComboBox>(this, "lstLibraries");
    ZoomPercentCombo = namedChild<QComboBox>(this, "ZoomPercentCombo");
    VScroll1 = namedChild<QScrollBar>(this, "VScroll1");
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kHoverInterval);
    hide();
    shell::Program().windows.ToolTipHost = this;
    shell::Program().windows.SymbolLibrary = this;
    shell::Program().windows.LibraryBrowser = this;
}

frmSymbolLibrary::~frmSymbolLibrary() {
    if (shell::Program().windows.ToolTipHost == this) shell::Program().windows.ToolTipHost = nullptr;
    if (shell::Program().windows.SymbolLibrary == this) shell::Program().windows.SymbolLibrary = nullptr;
    if (shell::Program().windows.LibraryBrowser == this) shell::Program().windows.LibraryBrowser = nullptr;
}

void frmSymbolLibrary::StartHoverTimer() { Timer1->start(); }

void frmSymbolLibrary::ApplySkin() { shell::NotePendingCall("frmSymbolLibrary.ApplySkin"); }

int32_t frmSymbolLibrary::CalcLibCellWide(int32_t width, int32_t boxSize, int32_t& remainder) {
    shell::NotePendingCall("frmSymbolLibrary.CalcLibCellWide", width, boxSize);
    remainder = width;
    return 0;
}

int32_t frmSymbolLibrary::CalcLibCellsHigh(int32_t height, int32_t boxSize, int32_t& remainder) {
    shell::NotePendingCall("frmSymbolLibrary.CalcLibCellsHigh", height, boxSize);
    remainder = height;
    return 0;
}

void frmSymbolLibrary::ResetCopySelections() { shell::NotePendingCall("frmSymbolLibrary.ResetCopySelections"); }

bool frmSymbolLibrary::ShowsSymbolTips() const { return isVisible() && isEnabled(); }

bool frmSymbolLibrary::IsSymbolTipArea(const QWidget* control) const {
    return control == Picture1 || control == picSelection;
}

void frmSymbolLibrary::ResetToolTip() {
    if (shell::SymbolToolTip* tip = shell::Program().windows.ToolTipWindow) tip->HideTip();
    Timer1->stop();
}

void frmSymbolLibrary::SetLibraryZoomPercentComboBox(int32_t disableComboClick) {
    shell::NotePendingCall("frmSymbolLibrary.SetLibraryZoomPercentComboBox", disableComboClick);
}

float frmSymbolLibrary::ZoomLibraryProcedure(float value, int32_t valueType, int32_t disableComboClick) {
    shell::NotePendingCall("frmSymbolLibrary.ZoomLibraryProcedure", value, valueType, disableComboClick);
    return 0.0f;
}

void frmSymbolLibrary::SetFormCaption() { shell::NotePendingCall("frmSymbolLibrary.SetFormCaption"); }

void frmSymbolLibrary::CheckForUpdate() { shell::NotePendingCall("frmSymbolLibrary.CheckForUpdate"); }

void frmSymbolLibrary::RememberCellToFill(int32_t rung, int32_t side, int32_t column) {
    AutoSetRung = rung;
    AutoSetHorzVert = side;
    AutoSetCol = column;
    LibraryFillCellMode = true;
}
