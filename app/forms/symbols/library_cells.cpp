// The library browser's cells: loading a library into them, drawing,
// scrolling and zooming them, the current symbol, the copy marks and the
// mouse in the cell area with the fill-cell mode.

#include "app/base/app_message_box.h"
#include "app/base/color_schemes.h"
#include "app/base/data_file_title.h"
#include "app/base/design_input.h"
#include "app/base/events.h"
#include "app/base/file_kind_headers.h"
#include "app/base/global_tables.h"
#include "app/base/key_state.h"
#include "app/base/paths.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/scheme_file.h"
#include "app/base/shown_library.h"
#include "app/base/tool_windows.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/symbols/library_display.h"
#include "app/symbols/library_fill_cell.h"
#include "app/symbols/library_loading.h"
#include "app/symbols/library_settings.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/surfaces.h"
#include "platform/user/input_state.h"
#include "tr10.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

using shell::Program;

// Menus 1 to this number are switched off together during a load. ClearLibrary starts at 2, so
// menu 1 remains usable when no library is shown.
constexpr int32_t kLastLibraryMenu = 5;
constexpr int32_t kNewSymbolItem = 10;
// Zoom is a factor, so these limits are 20% and 100%.
constexpr float kSmallestZoom = 0.2f;
constexpr float kLargestZoom = 1.0f;
// The selection frame's border and the picture's place inside it.
constexpr int kSelectionInset = 2;
// ToggleLibraryCopyMark inverts this picture with the literal corners 0 and 31, so a new size has
// to be changed there as well.
constexpr int kSelectionPictureSide = 32;

// The reference is writable: loading and clearing put the shown library's description in extra and
// its file name in name. An empty name means that no library is shown.
shell::RecentFile& librarySlot() { return Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles]; }
QString libraryPath() { return shell::CombinePath(librarySlot().folder, librarySlot().name); }
int32_t screenBackground() { return Program().ColorSchemes[shell::kScreenScheme].colors[shell::kSchemeBackground]; }

// The standard colour of the class type's back colour, drawn through the
// screen's scheme as the pictures' colours are, so that a dark scheme keeps
// the outlines apart from its background; standard colour 0 for class type 0
// or none.
int32_t outlineColour(int32_t classType) {
    // The range test comes before the table access. The mask keeps the low four bits, so a stored
    // value of 23 gives standard colour 7.
    const int32_t standard = classType <= 0 || classType > shell::ClassTypeUpperBound
                                 ? 0
                                 : Program().tables.ClassTypeTable[static_cast<size_t>(classType)].backgroundColor & 15;
    return shell::SchemeStandardColor(shell::kScreenScheme, standard);
}

// The result is null when there is no main window or it has no such picture, and callers must test
// for that.
PictureBox* mainSymbolPicture() {
    shell::DiagramInputWindow* main = Program().windows.InputWindow;
    return main == nullptr ? nullptr : main->MainWindowWidget()->findChild<PictureBox*>("picSymbol(0)");
}

// Inverts the pixels of the box, both corners included; twice restores them.
void invertBox(QImage& surface, const QRect& box) {
    // Clipping to the surface keeps scanLine from being asked for a row that does not exist, and
    // an empty intersection runs no loop.
    const QRect inside = box.intersected(surface.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(surface.scanLine(y));
        // The mask flips the three colour bytes and leaves the top byte alone, so 0xFF102030
        // becomes 0xFFEFDFCF and flips back the next time. This needs a surface with 32 bits to
        // the pixel.
        for (int x = inside.left(); x <= inside.right(); ++x) line[x] ^= 0x00FFFFFFu;
    }
}

void showLoadFailure(symbols::LibraryLoadFailure failure, const QString& name) {
    // One override cursor is taken off first, so the wait cursor set by the load does not stay up
    // over the message.
    QApplication::restoreOverrideCursor();
    shell::AppMsgBox(symbols::LibraryLoadMessage(failure, name),
                     platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
}

} // namespace

// ---- Loading ----------------------------------------------------------------

void frmSymbolLibrary::LoadLibraryProcedure(const QString& text, int32_t loadType, bool noProgress) {
    shell::ProcessPendingEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The marks are removed while the display list and positions still belong to the old library,
    // because ResetCopySelections looks up the marked cells through them.
    ResetCopySelections();
    LibraryDisplayFilter = Program().Settings.symbolLibraryDisplayFilter;
    LibraryMultipleFilters = Program().Settings.symbolLibraryMultipleFilters;
    // A load type other than 0 means that the text is a file name, whose title is read from the
    // file. With type 0 the text is a description, and the file is searched for in the library
    // folder. The slot takes a file name only once its title has been read.
    if (loadType != 0) {
        QString title;
        if (shell::ReadDataFileTitle(shell::CombinePath(librarySlot().folder, text), shell::kSymbolLibraryFile,
                                     title)) {
            librarySlot().extra = title;
            librarySlot().name = text;
        }
    } else {
        librarySlot().extra = text;
        librarySlot().name = shell::FindLibraryFileByDescription(text, librarySlot().folder);
    }
    if (librarySlot().name.isEmpty()) {
        showLoadFailure(symbols::LibraryLoadFailure::NotFound, text);
        ClearLibrary();
        return;
    }
    // The menus, zoom controls and library list stay off until the load is over. A successful load
    // turns them back on below.
    for (int32_t menu = 1; menu <= kLastLibraryMenu; ++menu) SetMenuItemEnable(menu, false);
    setLibraryControlsEnabled(false);
    lstLibraries->setEnabled(false);
    VScroll1->setValue(0);
    // First 0 and last -1 stand for nothing shown. The zero also tells LoadLibraryInSymbolLibrary
    // to start at the first symbol instead of keeping a position.
    FirstShownPosition = 0;
    LastShownPosition = -1;
    LibrarySelection[0] = 0;
    std::unique_ptr<shell::ProgressWindow> progress = shell::LoadProgressWindow();
    progress->SetStyle(1);
    progress->SetWidth(6000);
    progress->SetCaption(QStringLiteral("Loading Symbol Library"));
    progress->UseSkinColors();
    progress->SetCurrentValue(0, 0);
    progress->CenterForm(Program().windows.InputWindow ? Program().windows.InputWindow->MainWindowWidget() : nullptr);
    if (!noProgress) progress->ShowWithoutActivation();
    // The progress target comes from the progress window, so it is emptied right after the load,
    // before that window is destroyed.
    m_progress = progress->Progress();
    // The handle -1 makes the load open the file by its path, and 0 and 100 give it the whole
    // progress range.
    const int32_t result = LoadLibraryInSymbolLibrary(-1, 0, 100);
    m_progress = {};
    if (result == 0) {
        for (int32_t menu = 1; menu <= kLastLibraryMenu; ++menu) SetMenuItemEnable(menu, true);
        setLibraryControlsEnabled(true);
        SelectFirstLibrarySymbol();
    } else {
        // ClearLibrary does not turn menu 1 back on, so after a failed load it is done here.
        SetMenuItemEnable(1, true);
    }
    progress.reset();
    QApplication::restoreOverrideCursor();
    lstLibraries->setEnabled(true);
    Picture1->repaint();
}

int32_t frmSymbolLibrary::LoadLibraryInSymbolLibrary(platform::kernel::FileHandle handle, float progressStart,
                                                     float progressSpan) {
    symbols::ForgetLibraryPictures(*this);
    // With no library in the slot there is nothing to read, and this counts as success.
    if (librarySlot().name.isEmpty()) {
        SetFormCaption();
        return 0;
    }
    m_watch->follow(librarySlot().folder, libraryPath());
    const symbols::LibraryLoadFailure failure =
        handle < 0
            ? symbols::ReadLibraryFileForBrowser(libraryPath(), *this, progressStart, progressSpan, m_progress)
            : symbols::ReadOpenLibraryForBrowser(libraryPath(), handle, *this, progressStart, progressSpan, m_progress);
    if (failure != symbols::LibraryLoadFailure::None) {
        showLoadFailure(failure, librarySlot().extra);
        ClearLibrary();
        return -1;
    }
    // The library is claimed only after it has been read; the failure path above releases the
    // claim through ClearLibrary.
    shell::ClaimShownLibrary(libraryPath());
    LibraryDisplayList =
        symbols::BuildLibraryDisplayList(LibraryIndexEntries, LibrarySymbolCount, LibraryDisplayFilter);
    // Place 0 of the display list is not a symbol, so positions count from 1 and the count is one
    // less than the size: 13 elements mean 12 symbols.
    LibraryDisplayCount = static_cast<int32_t>(LibraryDisplayList.size()) - 1;
    LibraryRowsTotal = CalcCellTotalHeight(LibraryDisplayCount);
    if (LibraryDisplayCount == 0) {
        FirstShownPosition = 0;
        LastShownPosition = -1;
        // A fresh load starts at the first listed symbol. A reload with a position already set
        // keeps that position and the current symbol.
        LibrarySelection[0] = 0;
    } else if (FirstShownPosition == 0) {
        FirstShownPosition = 1;
        LibrarySelection[0] = LibraryDisplayList[1];
    }
    SetLibraryScrollBar();
    // This has to follow SetLibraryScrollBar, which aligns the shown positions; on a fresh load
    // the last one was still -1. A current symbol beyond the page is replaced by the last one
    // shown.
    if (LibraryDisplayCount > 0 &&
        symbols::GetLibraryDisplayIndexFromArrayIndex(*this, LibrarySelection[0]) > LastShownPosition) {
        LibrarySelection[0] = LibraryDisplayList[static_cast<size_t>(LastShownPosition)];
    }
    if (PictureBox* picture = mainSymbolPicture()) picture->Cls();
    clearCellArea();
    DrawLibraryCells(1, LibraryRowsShown, symbols::ShowClassColorsSetting(), LibraryZoom);
    DisplaySymbolName();
    SetMenuItemEnable(kNewSymbolItem, true);
    SetFormCaption();
    return 0;
}

void frmSymbolLibrary::ClearLibrary() {
    shell::ReleaseShownLibrary();
    symbols::ListLibraryDescriptions(lstLibraries, false);
    librarySlot().extra.clear();
    librarySlot().name.clear();
    m_watch->follow(librarySlot().folder, QString());
    symbols::ForgetLibraryPictures(*this);
    // Element 0 is the current symbol, with 0 for none, and the elements after it are the copy
    // marks. The vector must keep at least this one element, because other code reads it and
    // searches from begin() + 1 without a test.
    LibrarySelection.assign(1, 0);
    m_removedCurrent = {};
    LibraryCopyMode = false;
    LibraryPercentFull = 0;
    FirstShownPosition = 0;
    LastShownPosition = -1;
    Timer1->stop();
    // The tag makes VScroll1_Change ignore this reset, which would otherwise draw cells for a
    // library that is gone.
    m_scrollTagSet = true;
    VScroll1->setValue(0);
    m_scrollTagSet = false;
    VScroll1->setEnabled(false);
    for (int32_t menu = 2; menu <= kLastLibraryMenu; ++menu) SetMenuItemEnable(menu, false);
    setLibraryControlsEnabled(false);
    clearCellArea();
    Picture1->repaint();
    if (PictureBox* picture = mainSymbolPicture()) picture->Cls();
    SelectLibraryDisplayPosition(0);
    DisplaySymbolName();
    SetFormCaption();
}

// Chooses the listed library of the description; its item, -1 for none.
int32_t frmSymbolLibrary::chooseListedLibrary(const QString& description) {
    // The match covers the whole text and ignores case. When nothing matches, the -1 also clears
    // the list's choice.
    const int32_t item = lstLibraries->findText(description, Qt::MatchFixedString);
    lstLibraries->setCurrentIndex(item);
    return item;
}

// No library of the description leaves the list naming the one shown.
void frmSymbolLibrary::ChooseLibraryByDescription(const QString& description) {
    symbols::ListLibraryDescriptions(lstLibraries, false);
    const int32_t item = chooseListedLibrary(description);
    // The load gets the list's own spelling of the description, which may differ in case from the
    // one passed in.
    if (item >= 0) LoadLibraryProcedure(lstLibraries->itemText(item), 0, false);
    else chooseListedLibrary(librarySlot().extra.trimmed());
}

void frmSymbolLibrary::RelistLibraries() {
    symbols::ListLibraryDescriptions(lstLibraries, false);
    chooseShownLibrary();
}

void frmSymbolLibrary::chooseShownLibrary() {
    if (!librarySlot().name.isEmpty()) chooseListedLibrary(librarySlot().extra.trimmed());
}

void frmSymbolLibrary::SetFormCaption() {
    setWindowTitle(symbols::LibraryCaption(librarySlot().name, librarySlot().extra, LibraryPercentFull));
}

void frmSymbolLibrary::setLibraryControlsEnabled(bool enabled) {
    ZoomPercentCombo->setEnabled(enabled);
    // At a limit the button that would go past it stays off even when the controls are enabled.
    cmdZoomIn->setEnabled(enabled && LibraryZoom < kLargestZoom);
    cmdZoomOut->setEnabled(enabled && LibraryZoom > kSmallestZoom);
}

// ---- Drawing the cells -------------------------------------------------------

void frmSymbolLibrary::clearCellArea() { Picture1->setBackColor(screenBackground()); }

// The clearing is needed because DrawLibraryCells paints over what is there, and copy marks invert
// the pixels they find.
void frmSymbolLibrary::redrawAllCells() {
    clearCellArea();
    DrawLibraryCells(1, LibraryRowsShown, symbols::ShowClassColorsSetting(), LibraryZoom);
}

void frmSymbolLibrary::CheckForUpdate() {
    if (!LibraryRedrawRequested) return;
    // The request is withdrawn before the redraw, so several requests made since the last check
    // cost one redraw.
    LibraryRedrawRequested = false;
    SetLibraryScrollBar();
    redrawAllCells();
    Picture1->update();
}

void frmSymbolLibrary::SetLibraryScrollBar() {
    const int32_t value = symbols::AlignShownPositions(*this);
    // A negative value leaves nothing to scroll to, so the bar is just switched off.
    if (value < 0) {
        VScroll1->setEnabled(false);
        return;
    }
    // The tag keeps VScroll1_Change from drawing while the bar is set up; callers draw the cells
    // themselves afterwards.
    m_scrollTagSet = true;
    VScroll1->setEnabled(false);
    // The bar counts rows, not symbols: with 10 rows in total and 4 shown it runs from 0 to 6.
    VScroll1->setRange(0, LibraryRowsTotal - LibraryRowsShown);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setValue(value);
    VScroll1->setEnabled(true);
    m_scrollTagSet = false;
}

void frmSymbolLibrary::drawEntryPicture(platform::Handle dc, int32_t entry, int32_t left, int32_t top, float zoom) {
    // Entries count from 1 and the picture ranges from 0. Entry 0, meaning no symbol, and entries
    // without a range draw nothing.
    if (entry < 1 || entry > static_cast<int32_t>(LibraryPictureRanges.size())) return;
    const symbols::PictureRange range = LibraryPictureRanges[static_cast<size_t>(entry - 1)];
    DRAWSYMBOLFROMDATA(static_cast<int32_t>(dc), 1, GETLIBPICDATAARRAYPTR(), PictureCommandCount, range.first,
                       range.last, left, top, 0, 1, -1, 0, zoom, -1, -1);
}

void frmSymbolLibrary::DrawLibraryCells(int32_t firstRow, int32_t lastRow, bool classColors, float zoom) {
    // This hides the selection frame while the cells are drawn and leaves LibrarySelection[0]
    // alone. Both ways out after the loop begins show the frame again from that entry.
    SelectLibraryDisplayPosition(0);
    if (FirstShownPosition < 1) return;
    const int32_t cell = PRV_GridCellBoxSize;
    const int32_t picture = symbols::LibraryPictureSize(zoom);
    const auto dc = static_cast<int32_t>(Picture1->hDC());
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        const int32_t y = (row - 1) * cell;
        for (int32_t column = 1; column <= LibraryCellsAcross; ++column) {
            // Rows and columns count from 1 on the visible page. With 13 as the first shown
            // position and 6 cells across, row 2 and column 3 give 13 + 6 + 2 = 21.
            const int32_t position = FirstShownPosition + (row - 1) * LibraryCellsAcross + column - 1;
            // The last row may be only partly filled, so the first position past the list ends the
            // drawing.
            if (position > LibraryDisplayCount) {
                ShowLibrarySelectionFrame(symbols::GetLibraryDisplayIndexFromArrayIndex(*this, LibrarySelection[0]));
                return;
            }
            const int32_t x = (column - 1) * cell;
            const int32_t entry = LibraryDisplayList[static_cast<size_t>(position)];
            const int32_t classType = LibraryIndexEntries[static_cast<size_t>(entry)].classType;
            const int32_t colour = outlineColour(classColors ? classType : 0);
            RECTANGLEABS(dc, x + 1, y + 1, x + cell - 2, y + cell - 2, colour, 0, 1);
            // Real division rounded half to even, as the cell's centre is found.
            const int32_t left = static_cast<int32_t>(std::lrint(x + cell / 2.0 - picture / 2.0));
            const int32_t top = static_cast<int32_t>(std::lrint(y + cell / 2.0 - picture / 2.0));
            drawEntryPicture(Picture1->hDC(), entry, left, top, zoom);
            // The search skips element 0, the current symbol. A marked cell is inverted once after
            // drawing, so its rows must have been cleared beforehand or the mark would cancel out.
            if (LibraryCopyMode &&
                std::find(LibrarySelection.begin() + 1, LibrarySelection.end(), entry) != LibrarySelection.end()) {
                ToggleLibraryCopyMark(position);
            }
        }
    }
    ShowLibrarySelectionFrame(symbols::GetLibraryDisplayIndexFromArrayIndex(*this, LibrarySelection[0]));
}

// Both rows are included and count from 1: rows 3 to 4 with 40-pixel cells clear 80 pixels from y
// = 80.
void frmSymbolLibrary::ClearLibraryCellRows(int32_t firstRow, int32_t lastRow) {
    QPainter painter(&Picture1->Surface());
    const int32_t cell = PRV_GridCellBoxSize;
    painter.fillRect(0, (firstRow - 1) * cell, LibraryCellsAcross * cell, (lastRow - firstRow + 1) * cell,
                     platform::gdi::qtColour(static_cast<platform::gdi::ColorRef>(screenBackground())));
}

// Moving less than a page copies the rows that stay as one block and draws
// only the rows that came into view.
void frmSymbolLibrary::VScroll1_Change() {
    // Changes made while the bar is off or the tag is set come from the window's own code and must
    // not draw.
    if (!VScroll1->isEnabled() || m_scrollTagSet) return;
    ResetToolTip();
    const int32_t page = LibraryCellsAcross * LibraryRowsShown;
    const int32_t old = FirstShownPosition;
    // With 5 cells across, 4 rows and a bar value of 3, the page is positions 16 to 35, or less
    // when the list ends sooner.
    FirstShownPosition = VScroll1->value() * LibraryCellsAcross + 1;
    LastShownPosition = std::min(VScroll1->value() * LibraryCellsAcross + page, LibraryDisplayCount);
    const int32_t moved = std::abs(FirstShownPosition - old);
    const bool classColors = symbols::ShowClassColorsSetting();
    if (moved >= page) {
        redrawAllCells();
    } else if (moved > 0) {
        const int32_t rows = moved / LibraryCellsAcross;
        const int32_t cell = PRV_GridCellBoxSize;
        // With 4 rows shown, scrolling down one row copies rows 2 to 4 onto 1 to 3 and draws row
        // 4. Scrolling up copies 1 to 3 onto 2 to 4 and draws row 1. Copy marks in the kept rows
        // move along with their pixels.
        const int32_t kept = LibraryRowsShown - rows;
        const auto dc = static_cast<int32_t>(Picture1->hDC());
        const bool down = FirstShownPosition > old;
        platform::gdi::bitBlt(dc, 0, down ? 0 : rows * cell, LibraryCellsAcross * cell, kept * cell, dc, 0,
                              down ? rows * cell : 0, platform::gdi::SRCCOPY);
        const int32_t first = down ? kept + 1 : 1;
        const int32_t last = down ? LibraryRowsShown : rows;
        // The new rows still hold the old pixels after the copy, so they are cleared before
        // drawing.
        ClearLibraryCellRows(first, last);
        DrawLibraryCells(first, last, classColors, LibraryZoom);
    }
    Picture1->update();
}

// ---- Zoom ----------------------------------------------------------------------

float frmSymbolLibrary::ZoomLibraryProcedure(float value, int32_t valueType, int32_t disableComboClick) {
    // Type 0 treats the value as a step from the present zoom, so 0.2 at 50% gives 70%. Other
    // types take it as the new factor.
    if (valueType == 0) value = LibraryZoom + value;
    // Each button is set from the value before that side is limited; a request for 1.1 turns
    // zooming in off and then becomes 1.0.
    cmdZoomIn->setEnabled(value < kLargestZoom);
    value = std::min(value, kLargestZoom);
    cmdZoomOut->setEnabled(value > kSmallestZoom);
    value = std::max(value, kSmallestZoom);
    // An unchanged zoom returns 0 and draws nothing, except with type -1, which forces the whole
    // update. Otherwise the previous zoom is returned.
    if (valueType != -1 && value == LibraryZoom) return 0;
    const float old = LibraryZoom;
    LibraryZoom = value;
    Program().Settings.symbolLibraryZoom = value;
    // The combo box text is built from LibraryZoom, so this has to come after the assignment
    // above.
    SetLibraryZoomPercentComboBox(disableComboClick);
    // The order matters: the cell size determines how many cells fit, those counts determine the
    // scroll range, and the drawing uses them all.
    PRV_GridCellBoxSize = symbols::LibraryCellSize(value);
    clearCellArea();
    recomputeCellCounts();
    SetLibraryScrollBar();
    DrawLibraryCells(1, LibraryRowsShown, symbols::ShowClassColorsSetting(), value);
    // The window is widened when one cell, the scroll bar and 16 more pixels would not fit across
    // it. It is not narrowed here.
    const int needed = PRV_GridCellBoxSize + VScroll1->width() + 16;
    if (needed > width()) resize(needed, height());
    Picture1->update();
    return old;
}

void frmSymbolLibrary::SetLibraryZoomPercentComboBox(int32_t disableComboClick) {
    // The earlier tag is restored instead of cleared, so a caller that had already set it keeps
    // its protection.
    const bool kept = m_zoomComboTag;
    m_zoomComboTag = disableComboClick != 0;
    // Rounding rather than truncating gives "70%" even where the float product falls just below
    // 70.
    ZoomPercentCombo->setCurrentText(QString::number(static_cast<int>(std::lrint(100 * LibraryZoom))) + "%");
    m_zoomComboTag = kept;
}

void frmSymbolLibrary::zoomComboClicked(const QString& text) {
    // The tag marks a text set by the program, which must not start another zoom.
    if (m_zoomComboTag) return;
    // A text of "75%" becomes the factor 0.75. Text that is not a number converts to 0 and ends up
    // at the smallest zoom.
    ZoomLibraryProcedure(QString(text).remove('%').toFloat() / 100.0f, 1, 1);
}

// ---- The current symbol --------------------------------------------------------

void frmSymbolLibrary::SelectLibraryDisplayPosition(int32_t position) {
    // Zero or less clears what is displayed but keeps LibrarySelection[0], which lets
    // DrawLibraryCells hide the frame and show it again.
    if (position <= 0) {
        if (PictureBox* picture = mainSymbolPicture()) picture->Cls();
        picSelectionFrame->hide();
        picSelection->Cls();
        return;
    }
    const int32_t entry = position <= LibraryDisplayCount ? LibraryDisplayList[static_cast<size_t>(position)] : 0;
    // A position past the list changes nothing, and neither does choosing the symbol that is
    // already current.
    if (entry == 0 || entry == LibrarySelection[0]) return;
    LibrarySelection[0] = entry;
    m_removedCurrent = {};
    // The newly current symbol also becomes the pressed one, which fillCellAndHide checks before
    // filling a cell.
    PressedLibrarySymbol = entry;
    ShowLibrarySelectionFrame(symbols::GetLibraryDisplayIndexFromArrayIndex(*this, entry));
}

// The position decides where the frame goes, while the picture inside comes from
// LibrarySelection[0], so the two must belong to the same symbol.
void frmSymbolLibrary::ShowLibrarySelectionFrame(int32_t position) {
    if (position <= 0) {
        picSelectionFrame->hide();
        return;
    }
    const QPoint origin = symbols::LibraryCellOrigin(*this, position);
    const int side = kSelectionPictureSide;
    // The frame is 32 + 2 * 2 = 36 pixels square, one pixel inside the cell's corner, and its
    // picture is drawn at full size whatever the zoom.
    picSelectionFrame->setGeometry(origin.x() + 1, origin.y() + 1, side + 2 * kSelectionInset,
                                   side + 2 * kSelectionInset);
    picSelectionFrame->show();
    picSelection->setGeometry(kSelectionInset, kSelectionInset, side, side);
    picSelection->setBackColor(screenBackground());
    drawEntryPicture(picSelection->hDC(), LibrarySelection[0], 0, 0, 1.0f);
    DisplaySymbolName();
    DisplaySymbolPicture();
}

// When the filter leaves no symbols, position 0 clears the display instead.
void frmSymbolLibrary::SelectFirstLibrarySymbol() { SelectLibraryDisplayPosition(LibraryDisplayCount > 0 ? 1 : 0); }

std::optional<shell::LibraryIndexEntry> frmSymbolLibrary::CurrentLibraryEntry() const {
    return LoadedLibraryEntry(LibrarySelection[0]);
}

std::optional<shell::LibraryIndexEntry> frmSymbolLibrary::LoadedLibraryEntry(int32_t entry) const {
    // Entry 0 stands for no symbol, so valid entries run from 1 to one less than the size of the
    // array.
    if (entry <= 0 || entry >= static_cast<int32_t>(LibraryIndexEntries.size())) return std::nullopt;
    return LibraryIndexEntries[static_cast<size_t>(entry)];
}

void frmSymbolLibrary::DisplaySymbolName() {
    const std::optional<shell::LibraryIndexEntry> entry = CurrentLibraryEntry();
    lblSymbolName->setText(entry ? shell::LibraryEntryName(*entry) : QString());
}

void frmSymbolLibrary::DisplaySymbolPicture() {
    PictureBox* picture = mainSymbolPicture();
    if (picture == nullptr) return;
    picture->Cls();
    drawEntryPicture(picture->hDC(), LibrarySelection[0], 0, 0, 1.0f);
}

// ---- Marks for copying ---------------------------------------------------------

void frmSymbolLibrary::ResetCopySelections() {
    // The marks on the page are inverted back one by one before the list is cut to the current
    // symbol, since afterwards it would not be known which cells to restore.
    LibraryCopyMode = false;
    for (size_t n = 1; n < LibrarySelection.size(); ++n) {
        ToggleLibraryCopyMark(symbols::FindLibraryDisplayPosition(*this, LibrarySelection[n]));
    }
    LibrarySelection.resize(1);
    Picture1->update();
}

void frmSymbolLibrary::ToggleLibraryCopySelection(int32_t position) {
    const int32_t entry = LibraryDisplayList[static_cast<size_t>(position)];
    const auto marked = std::find(LibrarySelection.begin() + 1, LibrarySelection.end(), entry);
    if (marked == LibrarySelection.end()) {
        LibrarySelection.push_back(entry);
    } else {
        LibrarySelection.erase(marked);
        // When only element 0 is left no marks remain, and the copy mode ends by itself.
        if (LibrarySelection.size() == 1) LibraryCopyMode = false;
    }
    ToggleLibraryCopyMark(position);
}

// The symbol must not be marked already: it would be listed twice, and the second inversion would
// restore its cell.
void frmSymbolLibrary::MarkLibrarySymbol(int32_t position) {
    LibrarySelection.push_back(LibraryDisplayList[static_cast<size_t>(position)]);
    ToggleLibraryCopyMark(position);
}

void frmSymbolLibrary::ToggleLibraryCopyMark(int32_t position) {
    // A position outside the page needs no inversion now, because DrawLibraryCells marks the cell
    // when it comes into view.
    if (position < FirstShownPosition || position > LastShownPosition || position < 1) return;
    const QPoint origin = symbols::LibraryCellOrigin(*this, position);
    const int32_t cell = PRV_GridCellBoxSize;
    // Both corners belong to the box, so a 40-pixel cell is inverted from pixel 1 to 38, the place
    // its outline takes.
    invertBox(Picture1->Surface(),
              QRect(QPoint(origin.x() + 1, origin.y() + 1), QPoint(origin.x() + cell - 2, origin.y() + cell - 2)));
    Picture1->update();
    // The current symbol also has a picture with a surface of its own, which has to be inverted as
    // well as the cell.
    if (LibraryDisplayList[static_cast<size_t>(position)] == LibrarySelection[0]) {
        invertBox(picSelection->Surface(), QRect(QPoint(0, 0), QPoint(31, 31)));
        picSelection->update();
    }
}

// ---- The mouse in the cells ----------------------------------------------------

int32_t frmSymbolLibrary::cellUnderCursor() const {
    // The cursor is read live because the press loop calls this without a mouse event to take a
    // point from.
    const platform::user::ScreenPoint cursor = platform::user::cursorPosition();
    const QPoint point = Picture1->mapFromGlobal(QPoint(cursor.x, cursor.y));
    return symbols::GetLibraryCellAtPoint(*this, point.x(), point.y());
}

void frmSymbolLibrary::cellsMouseDown(Qt::MouseButton button) {
    ResetToolTip();
    shell::ProcessPendingEvents();
    if (LibrarySymbolCount < 1 || button != Qt::LeftButton) return;
    // Cell 0 stands for none, so the first cell under the press counts as a new one.
    int32_t lastCell = 0;
    shell::RunDragLoop([this, &lastCell] { pressLoopRound(lastCell); });
}

// One round of the press: a new cell is marked (Shift), ends the marking, or
// becomes current; a press that stays on its cell makes its symbol the one pressed.
void frmSymbolLibrary::pressLoopRound(int32_t& lastCell) {
    const int32_t position = cellUnderCursor();
    const bool shift = shell::ShiftKeyDown();
    if (position > 0 && position != lastCell) {
        if (shift) {
            // A press with Shift is for marking, and the -1 keeps fillCellAndHide from using it as
            // a symbol to place.
            PressedLibrarySymbol = -1;
            LibraryCopyMode = true;
            ToggleLibraryCopySelection(position);
        } else if (LibraryCopyMode) {
            // The press that ends the marking must not fill a cell too, so its release is skipped
            // by cellsMouseUp.
            IgnoreNextLibraryMouseUp = true;
            ResetCopySelections();
        } else {
            SelectLibraryDisplayPosition(position);
            PressedLibrarySymbol = LibraryDisplayList[static_cast<size_t>(position)];
        }
        update();
        // Remembering the cell keeps a Shift press held in one place from switching its mark on
        // and off in every round.
        lastCell = position;
    } else if (position > 0 && !shift) {
        PressedLibrarySymbol = LibraryDisplayList[static_cast<size_t>(position)];
    }
}

void frmSymbolLibrary::cellsMouseUp(Qt::MouseButton button) {
    if (IgnoreNextLibraryMouseUp) {
        IgnoreNextLibraryMouseUp = false;
        return;
    }
    // The release fills a cell only in fill-cell mode, with the left button, no marks and Shift
    // up.
    if (LibraryCopyMode || shell::ShiftKeyDown() || button != Qt::LeftButton || !LibraryFillCellMode) return;
    fillCellAndHide();
}

void frmSymbolLibrary::fillCellAndHide() {
    if (PressedLibrarySymbol > 0 && AutoSetRung > 0) {
        symbols::FillCellWithLibrarySymbol(AutoSetRung, AutoSetHorzVert, AutoSetCol);
    }
    // The target rung and the mode are dropped even when nothing was filled, so a later click
    // cannot reuse them.
    AutoSetRung = 0;
    LibraryFillCellMode = false;
    shell::ShowSymbolLibrary(false);
}

void frmSymbolLibrary::cellsMouseMove() {
    // Nothing is tracked while the library list is dropped down or no symbols are listed.
    if (LibraryDisplayCount < 1 || lstLibraries->view()->isVisible()) return;
    const int32_t position = cellUnderCursor();
    // Movement within one cell leaves the running timer alone; entering another cell resets the
    // tool tip and starts the timer over.
    if (position == m_lastMovedCell) return;
    ResetToolTip();
    Timer1->start();
    m_lastMovedCell = position;
    shell::ProcessPendingEvents();
}
