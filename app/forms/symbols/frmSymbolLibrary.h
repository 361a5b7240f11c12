// Pending: the symbol library browser. Until the symbol editor and
// libraries are built, this placeholder holds only what the shell reaches of
// the window: the window itself, kept hidden, its children under their names,
// its selection list, tag and on-demand mark, and the members the shell
// calls. It is the host of the symbol tool tip, registered while it lives,
// and its ResetToolTip works; every other member notes the call
// (shell::NotePendingCall) and does nothing else; none draws, loads or
// changes a library.
#pragma once

#include "app/base/skins.h"
#include "app/base/symbol_library_files.h"
#include "app/base/symbol_tool_tip.h"
#include "app/base/tool_windows.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QComboBox;
class QScrollBar;
class QTimer;

class frmSymbolLibrary : public QWidget,
                         public shell::SkinColouredWindow,
                         public shell::SymbolToolTipHost,
                         public shell::SymbolLibraryTool,
                         public shell::SymbolLibraryBrowser {
    Q_OBJECT
public:
    explicit frmSymbolLibrary(QWidget* parent = nullptr);
    ~frmSymbolLibrary() override;

    // Element 0 the current symbol's number; 1 and up the symbols selected for copying.
    std::vector<int32_t> LibrarySelection{0};
    // The window's tag text: the settings store the "Symbol Library" window flag here.
    QString Tag;
    // Set while the window was opened to fill the empty diagram cell
    // (AutoSetRung, AutoSetHorzVert = its side, AutoSetCol): it then hides
    // when it loses the focus.
    bool LibraryFillCellMode = false;
    int32_t AutoSetRung = 0;
    int32_t AutoSetHorzVert = 0;
    int32_t AutoSetCol = 0;
    // The entry number of the symbol last pressed in the window.
    int32_t PressedLibrarySymbol = 0;
    // The side of one symbol cell, in pixels.
    int32_t PRV_GridCellBoxSize = 0;

    // Pending: the window's skin colours.
    void ApplySkin() override;
    // Pending: symbol columns (rows) that fit the width (height); 0 with the
    // whole width (height) as the remainder.
    int32_t CalcLibCellWide(int32_t width, int32_t boxSize, int32_t& remainder) override;
    int32_t CalcLibCellsHigh(int32_t height, int32_t boxSize, int32_t& remainder) override;
    // The window, its hover timer Timer1 and PRV_GridCellBoxSize, as the main window reaches them.
    QWidget* LibraryWindow() override { return this; }
    void StartHoverTimer() override;
    int32_t GridCellBoxSize() const override { return PRV_GridCellBoxSize; }
    // Pending: clearing the copy marks.
    void ResetCopySelections() override;
    // The library operations' view of the window: the current symbol is
    // element 0 of the selection list; a repaint draws the window again.
    int32_t& CurrentSymbolNumber() override { return LibrarySelection[0]; }
    void RepaintLibrary() override { repaint(); }

    // The tool tip's host: shown and enabled, the symbol picture Picture1(0)
    // and the selection box picSelection(1) as its symbol area. ResetToolTip
    // hides the tip (its timer stopped, its picture cleared) and stops the
    // hover timer.
    bool ShowsSymbolTips() const override;
    bool IsSymbolTipArea(const QWidget* control) const override;
    void ResetToolTip() override;
    // Pending: the zoom combo, the zoom (returns the previous zoom; 0 here),
    // the caption and the look for changed library files.
    void SetLibraryZoomPercentComboBox(int32_t disableComboClick);
    float ZoomLibraryProcedure(float value, int32_t valueType, int32_t disableComboClick);
    void SetFormCaption();
    void CheckForUpdate() override;

    // The diagram's side of the library: the current symbol (element 0 of
    // the selection), forgetting the symbol pressed, and the cell to fill.
    int32_t CurrentLibrarySymbol() const override { return LibrarySelection.empty() ? 0 : LibrarySelection[0]; }
    void ForgetPressedSymbol() override { PressedLibrarySymbol = 0; }
    void RememberCellToFill(int32_t rung, int32_t side, int32_t column) override;

    // The children the shell reaches: the symbol cell area Picture1(0), the
    // selection box picSelection(1), the library list lstLibraries, the zoom
    // combo ZoomPercentCombo, the scroll bar VScroll1 and the hover timer
    // Timer1 (150 ms, not started).
    QWidget* Picture1 = nullptr;
    QWidget* picSelection = nullptr;
    QComboBox* lstLibraries = nullptr;
    QComboBox* ZoomPercentCombo = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QTimer* Timer1 = nullptr;
};
