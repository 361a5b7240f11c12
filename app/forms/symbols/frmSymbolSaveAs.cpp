// The save-as dialog: its controls, the setup that opens the library and
// reads its names, the list's keys and presses, and the checks of "Ok".

#include "app/forms/symbols/frmSymbolSaveAs.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/key_state.h"
#include "app/base/locked_files.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_index.h"
#include "app/base/symbol_library_messages.h"
#include "app/base/skins.h"
#include "app/forms/symbols/save_as_list.h"
#include "app/forms/symbols/symbols_windows.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "platform/kernel/clock.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace symbol_save_as {

using platform::user::IDYES;
using platform::user::MB_DEFBUTTON2;
using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_OK;
using platform::user::MB_YESNO;

// This is the byte distance between neighbouring index entries. DrawSaveAsList multiplies it by
// the scroll value, so a value of 10 starts reading 370 bytes past m_indexStart.
constexpr int32_t kEntryBytes = 37;
// The press scroll's pace: one line each interval, at once beyond the margins.
constexpr uint32_t kScrollIntervalMs = 200;
// These margins are pixels, measured from the bottom and top edges of the list. With a list 200
// pixels high, y from 198 to 202 scrolls down at the timed pace and 203 or more scrolls on every
// turn. Above the list, -1 to -5 is timed and -6 or less is immediate.
constexpr int32_t kBelowMargin = 3;
constexpr int32_t kFastBelow = 2;
constexpr int32_t kFastAbove = 5;

int32_t ask(const QString& prompt, uint32_t style) {
    return shell::AppMsgBox(prompt, style, shell::kDefaultMessageTitle);
}

const shell::RecentFile& librarySlot() { return shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles]; }

// The widget hands out its font as a const reference, so bold is set on a copy that is then given
// back to the label.
QLabel* boldLabel(const QString& name, const QString& text, const QRect& place, QWidget* parent) {
    QLabel* label = MakeLabel(name, text, place, parent);
    QFont face = label->font();
    face.setBold(true);
    label->setFont(face);
    return label;
}

} // namespace symbol_save_as

// The constructor builds and wires the controls, and Setup opens the library. A change of the
// scroll bar's value runs DrawSaveAsList, which dereferences m_library, so nothing may move the
// bar before Setup has created that file object.
frmSymbolSaveAs::frmSymbolSaveAs() : FormDialog("frmSymbolSaveAs", "Save Symbol As...", 4770, 5235) {
    symbol_save_as::boldLabel("lblLibraryCaption", "Library:", TwipsRect(120, 120, 840, 255), this);
    lblLibrary = MakeLabel("lblLibrary", QString(), TwipsRect(960, 120, 3690, 255), this);
    MakeLabel("lblSymbolName", "Symbol Name:", TwipsRect(120, 480, 2000, 255), this);
    txtSymbolName =
        MakeSingleByteTextBox("txtSymbolName", shell::kSymbolNameLength, TwipsRect(120, 735, 4530, 315), this);
    txtSymbolName->setStyleSheet("background: white;");
    txtSymbolName->installEventFilter(this);
    MakeLabel("lblContents", "Library Contents:", TwipsRect(120, 1170, 2000, 255), this);
    Picture1 = new SaveAsList(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(TwipsRect(120, 1425, 4275, 3000));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setGeometry(TwipsRect(4395, 1425, 255, 3000));
    cmdOk = MakeButton("cmdOk", "Ok", 840, 4620, 1455, 435, this);
    cmdCancel = MakeButton("cmdCancel", "Cancel", 2475, 4620, 1455, 435, this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { DrawSaveAsList(); });
    Picture1->KeyDown = [this](int32_t key) { return Picture1_KeyDown(key); };
    Picture1->MouseDown = [this](int32_t y) { Picture1_MouseDown(y); };
    Picture1->GotFocus = [this] { Picture1_GotFocus(); };
    Picture1->LostFocus = [this] { Picture1_LostFocus(); };
    shell::SetDialogKeyButtons(this, cmdOk, cmdCancel);
    FinishLoad();
}

frmSymbolSaveAs::~frmSymbolSaveAs() = default;

void frmSymbolSaveAs::ApplySkin() {
    shell::SkinWindow(this);
    PaintBackground(this, shell::Program().skin.SkinColors[0]);
}

// Every line is one line height of the dialog's font, and the list shows as
// many whole lines as fit.
int32_t frmSymbolSaveAs::Setup() {
    m_description = shell::CurrentLibraryName();
    lblLibrary->setText(m_description);
    // The two added pixels separate the lines. If the letter measures 16 pixels, a line takes 18
    // and a list 200 pixels high shows 11 whole lines; the lower limit of 1 covers a font taller
    // than the list.
    m_lineHeight = QFontMetrics(font()).boundingRect("W").height() + 2;
    m_visibleLines = std::max(Picture1->height() / m_lineHeight, 1);
    PRV_SymbolName = shell::Program().symbols.CurrentSymbolName.trimmed();
    // Here -1 means that no entry has been highlighted yet. Picture1_GotFocus tells it apart from
    // the -2 that a loss of focus leaves behind.
    m_highlighted = -1;
    m_previous = -1;
    txtSymbolName->setText(PRV_SymbolName);
    const shell::RecentFile& slot = symbol_save_as::librarySlot();
    // The file is opened exclusively and stays open for later page reads and the name search,
    // until done() lets it go. The count is read only if the open succeeded, and either failure
    // ends in the same message.
    m_library = std::make_unique<platform::kernel::ScopedFile>();
    if (shell::OpenLockedFile(*m_library, shell::CombinePath(slot.folder, slot.name), platform::kernel::FileMode::ReadWrite,
                              platform::kernel::FileLock::Exclusive) != 0 ||
        readSymbolCount() != 0) {
        showReadError();
        return -1;
    }
    setUpScrollBar();
    int32_t error = 0;
    // The index start must be known before the first draw, because DrawSaveAsList seeks relative
    // to it.
    m_indexStart = shell::GetLibraryIndexStart(m_library->handle(), error);
    if (error != 0 || DrawSaveAsList() != 0) {
        showReadError();
        return -1;
    }
    return 0;
}

// A negative count is treated as a read failure too, so the scrolling and clamping code can rely
// on a count of zero or more.
int32_t frmSymbolSaveAs::readSymbolCount() {
    int32_t error = 0;
    m_symbolCount = shell::GetLibrarySymbolCount(m_library->handle(), error);
    return error != 0 || m_symbolCount < 0 ? 1 : 0;
}

// With 11 visible lines and 30 symbols the range is 0 to 19 and a page is 11. With 7 symbols the
// visible lines drop to 7, the range is 0 to 0 and the bar is hidden. An empty library leaves
// m_visibleLines at 0, which is why its users guard with std::max.
void frmSymbolSaveAs::setUpScrollBar() {
    const bool allShown = m_visibleLines >= m_symbolCount;
    if (allShown) m_visibleLines = m_symbolCount;
    // Changing the range can change the value and so start a draw, but Setup has not read the
    // index start yet. The signals therefore stay blocked until the bar is finished.
    QSignalBlocker quiet(VScroll1);
    VScroll1->setRange(0, allShown ? 0 : m_symbolCount - m_visibleLines);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(std::max(m_visibleLines, 1));
    VScroll1->setEnabled(!allShown);
    VScroll1->setVisible(!allShown);
}

void frmSymbolSaveAs::showReadError() {
    symbol_save_as::ask("Error reading the library [" + m_description + "].",
                        symbol_save_as::MB_OK | symbol_save_as::MB_ICONEXCLAMATION);
}

// The result is a row on the page, not an entry number, so callers add the scroll value. Pixels
// outside the list give the nearest end row. The inner maximum keeps the upper bound from falling
// below 0 when no lines are shown, which std::clamp does not allow.
int32_t frmSymbolSaveAs::GetPointer(int32_t y) const {
    return std::clamp(y / m_lineHeight, 0, std::max(m_visibleLines - 1, 0));
}

// The page is read from the file again at each scroll position. A failed read stops the loop, but
// the entries read before it are still shown.
int32_t frmSymbolSaveAs::DrawSaveAsList() {
    m_page.clear();
    const int32_t first = VScroll1->value();
    int32_t error = platform::kernel::seekFile(m_library->handle(), m_indexStart + int64_t{first} * symbol_save_as::kEntryBytes);
    // There is one seek for the page, so the reads must follow one another through the index. With
    // 30 symbols, 11 lines and a scroll value of 19, entries 19 to 29 are read.
    for (int32_t entry = first; error == 0 && entry < std::min(first + m_visibleLines, m_symbolCount); ++entry) {
        shell::LibraryIndexEntry read{};
        error = shell::ReadLibraryIndexEntry(m_library->handle(), read);
        if (error == 0) m_page.push_back(read);
    }
    showLines();
    return error == 0 ? 0 : 1;
}

void frmSymbolSaveAs::showLines() {
    std::vector<QString> names;
    for (const shell::LibraryIndexEntry& entry : m_page) names.push_back(shell::LibraryEntryName(entry));
    // The highlight is kept as an entry number and handed over as a page row: entry 25 at scroll
    // value 20 is row 5. Both -1 and -2 become -1.
    Picture1->ShowLines(std::move(names), m_highlighted >= 0 ? m_highlighted - VScroll1->value() : -1, m_lineHeight);
}

void frmSymbolSaveAs::CopySelectedNameToBox() {
    const int32_t row = m_highlighted - VScroll1->value();
    // Names are known just for the entries on the loaded page, so an entry outside it copies
    // nothing. That is why scrollToShow calls this again after scrolling.
    if (m_highlighted < 0 || row < 0 || row >= static_cast<int32_t>(m_page.size())) return;
    const QString name = shell::LibraryEntryName(m_page[static_cast<size_t>(row)]);
    // Setting the same text again would move the cursor and drop the selection in the name box, so
    // an equal name is left alone.
    if (name != txtSymbolName->text().trimmed()) txtSymbolName->setText(name);
}

void frmSymbolSaveAs::highlight(int32_t entry) {
    // An unchanged entry is not redrawn. Picture1_GotFocus depends on this test and first sets -2
    // to force the redraw.
    if (entry == m_highlighted) return;
    m_highlighted = entry;
    m_previous = entry;
    showLines();
    CopySelectedNameToBox();
}

// Picture1_KeyDown has already moved the highlight, so the redraw started by setValue shows it in
// place. With 11 lines at value 0, Down to entry 11 scrolls to 1, and Page Down from 3 to 14
// scrolls to max(4, 11) = 11. The clamp handles a step beyond either end.
void frmSymbolSaveAs::scrollToShow(int32_t entry, int32_t step) {
    const int32_t value = VScroll1->value();
    int32_t wanted = value;
    if (entry < value) wanted = std::min(entry, value - step);
    if (entry >= value + m_visibleLines) wanted = std::max(entry - m_visibleLines + 1, value + step);
    VScroll1->setValue(std::clamp(wanted, 0, VScroll1->maximum()));
    CopySelectedNameToBox();
}

void frmSymbolSaveAs::Picture1_GotFocus() {
    if (m_symbolCount == 0) return;
    // The first focus starts at entry 0. Later ones return to the entry kept in m_previous, which
    // Picture1_LostFocus leaves untouched.
    if (m_highlighted == -1) m_previous = 0;
    m_highlighted = -2;
    highlight(std::min(m_previous, m_symbolCount - 1));
}

void frmSymbolSaveAs::Picture1_LostFocus() {
    m_highlighted = -2;
    showLines();
}

// Up and Down move one line, Page Up and Page Down a page, Home and End to
// the ends; the list scrolls as far as the key moves when the highlight leaves the page.
bool frmSymbolSaveAs::Picture1_KeyDown(int32_t key) {
    const int32_t page = std::max(m_visibleLines, 1);
    // Home and End move by the whole symbol count and leave the clamp below to stop at the end:
    // from entry 25 of 30, Home gives -5 and so 0.
    const std::vector<std::pair<int32_t, int32_t>> moves = {
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page},
        {Qt::Key_Home, -m_symbolCount}, {Qt::Key_End, m_symbolCount},
    };
    const auto move = std::find_if(moves.begin(), moves.end(), [key](const auto& m) { return m.first == key; });
    if (move == moves.end()) return false;
    // The key belongs to the list and is reported as handled, even though nothing can move in an
    // empty or unhighlighted list.
    if (m_symbolCount == 0 || m_highlighted < 0) return true;
    const int32_t entry = std::clamp(m_highlighted + move->second, 0, m_symbolCount - 1);
    highlight(entry);
    scrollToShow(entry, std::abs(move->second) == 1 ? 1 : page);
    return true;
}

// While a button is held the entry under the cursor is highlighted; beyond
// the list's top or bottom it scrolls a line each 0.2 s, at once further out.
void frmSymbolSaveAs::Picture1_MouseDown(int32_t y) {
    if (m_symbolCount == 0) return;
    const int32_t entry = VScroll1->value() + GetPointer(y);
    if (entry < m_symbolCount) highlight(entry);
    // Timing starts at the press, so the first timed scroll waits a full interval. The turns
    // update this variable by reference.
    uint32_t lastStep = platform::kernel::tickCount();
    shell::RunDragLoop([this, &lastStep] { pressTurn(lastStep); });
}

void frmSymbolSaveAs::pressTurn(uint32_t& lastStep) {
    const int32_t y = Picture1->mapFromGlobal(shell::CursorAndWindowUnderIt().screen).y();
    const uint32_t now = platform::kernel::tickCount();
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x000000C0
    // it gives 208 ms, which is due.
    const bool due = now - lastStep >= symbol_save_as::kScrollIntervalMs;
    const int32_t value = VScroll1->value();
    const int32_t bottom = Picture1->height() - symbol_save_as::kBelowMargin;
    if (y < 0 && value > 0) {
        if (!due && y >= -symbol_save_as::kFastAbove) return;
        lastStep = now;
        // The scroll comes first because it loads the page from which highlight() copies the name.
        VScroll1->setValue(value - 1);
        highlight(value - 1);
    } else if (y > bottom && VScroll1->isEnabled() && value < VScroll1->maximum()) {
        if (!due && y <= Picture1->height() + symbol_save_as::kFastBelow) return;
        lastStep = now;
        VScroll1->setValue(value + 1);
        // This is the bottom line after the scroll: from value 4 with 11 lines the page becomes 5
        // to 15, and 4 + 11 is 15.
        highlight(value + m_visibleLines);
    } else if (y >= 0 && y <= bottom) {
        const int32_t entry = value + GetPointer(y);
        if (entry < m_symbolCount) highlight(entry);
    }
}

void frmSymbolSaveAs::selectName() {
    txtSymbolName->setFocus();
    txtSymbolName->selectAll();
}

void frmSymbolSaveAs::cmdOk_Click() {
    // The result is cleared first and set again only when the checks have passed, so an early
    // return leaves no earlier name behind.
    PRV_SymbolName.clear();
    const QString name = txtSymbolName->text().trimmed();
    if (name.isEmpty()) {
        symbol_save_as::ask("Please enter a symbol name.", symbol_save_as::MB_OK | symbol_save_as::MB_ICONASTERISK);
        selectName();
        return;
    }
    int32_t number = 0;
    int32_t error = 0;
    shell::FindLibrarySymbol(m_library->handle(), name, number, error);
    if (error != 0) {
        symbol_save_as::ask("Error reading library.", symbol_save_as::MB_OK | symbol_save_as::MB_ICONEXCLAMATION);
        // A failed search closes the dialog as a cancel. An empty name or a refused overwrite
        // keeps it open with the name selected.
        PRV_SaveCanceled = true;
        reject();
        return;
    }
    if (number > 0 && !confirmOverwrite(number)) {
        selectName();
        return;
    }
    PRV_SymbolName = name;
    accept();
}

// The in-use question names the symbol that is overwritten, which is the
// diagram's symbol that changes.
bool frmSymbolSaveAs::confirmOverwrite(int32_t number) {
    using namespace symbol_save_as;
    // The second button, No, is the default here, so Enter alone does not overwrite.
    if (ask("This symbol already exists. Do you wish to overwrite?", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES) {
        return false;
    }
    int32_t error = 0;
    shell::LibraryIndexEntry entry{};
    shell::ReadLibraryIndexEntryByNumber(error, m_library->handle(), number, entry);
    // The converted strings are kept in locals so that their character pointers stay valid during
    // the call below.
    const std::string library = platform::text::toCp1252(m_description.trimmed());
    const std::string name = platform::text::toCp1252(shell::LibraryEntryName(entry));
    // If the entry cannot be read or is not in use in the diagram, the first answer is enough and
    // the second question is skipped.
    if (error != 0 || ISSYMBOLLOADEDINLADSYMBOLARRAY(library.c_str(), name.c_str()) <= 0) return true;
    return ask("This symbol is currently being used in the diagram. If you continue, the diagram will reflect the "
               "latest changes made to this symbol. Do you wish to continue?",
               MB_YESNO | MB_ICONASTERISK) == IDYES;
}

void frmSymbolSaveAs::cmdCancel_Click() {
    PRV_SymbolName.clear();
    PRV_SaveCanceled = true;
    reject();
}

// The close box cancels, as "Cancel" does.
void frmSymbolSaveAs::QueryUnloadByCloseBox() {
    PRV_SymbolName.clear();
    PRV_SaveCanceled = true;
}

void frmSymbolSaveAs::Activated() { selectName(); }

// Unloading lets the library go before the save opens it again.
void frmSymbolSaveAs::done(int result) {
    m_library.reset();
    shell::WaitMouseRelease();
    PRV_FormLoaded = 0;
    FormDialog::done(result);
}

bool frmSymbolSaveAs::eventFilter(QObject* watched, QEvent* event) {
    // Selecting the text on focus lets typing replace it. The event still goes on to the base
    // class.
    if (watched == txtSymbolName && event->type() == QEvent::FocusIn) txtSymbolName->selectAll();
    return FormDialog::eventFilter(watched, event);
}

namespace symbols {

SymbolSaveAsAnswer SymbolsWindows::ShowSymbolSaveAs() {
    frmSymbolSaveAs window;
    // A failed setup has already shown its message, so the dialog is not run; the caller gets -1
    // with the cancelled flag set and an empty name.
    if (window.Setup() != 0) return {-1, true, {}};
    window.exec();
    return {0, window.PRV_SaveCanceled, window.PRV_SymbolName};
}

} // namespace symbols
