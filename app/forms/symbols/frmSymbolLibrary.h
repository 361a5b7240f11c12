// The symbol library browser: the tool window that shows one symbol library
// as a grid of cells, with its own menu, zoom, display filter and hover
// preview; the symbol under the selection frame is the one the diagram places.
// Its state is the browser's record (library_browser_state.h), its members
// are split by job: this file the window, its controls and its window events,
// library_cells.cpp loading, drawing, zooming and the mouse in the cells,
// library_menu.cpp the menu and the filter, library_preview_tip.cpp the preview,
// library_follow.cpp following what other programs change in the library files.
#pragma once

#include "app/base/shown_symbols.h"
#include "app/base/skins.h"
#include "app/base/symbol_library_files.h"
#include "app/base/symbol_tool_tip.h"
#include "app/base/tool_windows.h"
#include "app/symbols/library_browser_state.h"
#include "app/symbols/library_preview.h"
#include "app/symbols/library_watch.h"
#include "platform/kernel/files.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class CommandBar;
class PictureBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTimer;
struct CommandItem;

class frmSymbolLibrary : public QWidget,
                         public symbols::LibraryBrowserState,
                         public shell::SkinColouredWindow,
                         public shell::SymbolToolTipHost,
                         public shell::SymbolLibraryTool,
                         public shell::SymbolLibraryBrowser {
    Q_OBJECT
public:
    // The window's load: controls, menu, no library, hidden.
    explicit frmSymbolLibrary(QWidget* parent = nullptr);
    ~frmSymbolLibrary() override;

    // The window's tag text: the settings store the "Symbol Library" window flag here.
    QString Tag;

    // ---- Loading (library_cells.cpp) ----
    // Load type 0: the text is a library description, 1: a file name in the
    // library folder. Without noProgress the progress window shows.
    void LoadLibraryProcedure(const QString& text, int32_t loadType, bool noProgress);
    // 0 when the current library was shown, -1 when not (the window is then
    // cleared). A handle of -1 opens and closes the library file here; an
    // open handle is read from and left open.
    int32_t LoadLibraryInSymbolLibrary(platform::kernel::FileHandle handle, float progressStart,
                                       float progressSpan) override;
    // The state without a library.
    void ClearLibrary() override;
    void SetFormCaption();

    // ---- Zoom ----
    // Value type 0 adds the value, 1 sets it, -1 sets it even when unchanged;
    // returns the previous zoom (0 when nothing changed).
    float ZoomLibraryProcedure(float value, int32_t valueType, int32_t disableComboClick);
    void SetLibraryZoomPercentComboBox(int32_t disableComboClick);

    // ---- Cells and the current symbol ----
    void CheckForUpdate() override;
    void RequestRedraw() override { LibraryRedrawRequested = true; }
    void DisplaySymbolName();
    void DisplaySymbolPicture();
    int32_t CalcLibCellWide(int32_t width, int32_t boxSize, int32_t& remainder) override;
    int32_t CalcLibCellsHigh(int32_t height, int32_t boxSize, int32_t& remainder) override;
    int32_t CalcCellTotalHeight(int32_t n) const;
    // A window width (height) that holds whole cells.
    int32_t AdjustLibFormWidth(int32_t width) const;
    int32_t AdjustLibFormHeight(int32_t height) const;
    void ResetCopySelections() override;

    // ---- The menu (library_menu.cpp) ----
    void BuildMenu();
    void SetMenuItemEnable(int32_t id, bool state);
    void SetMenuItemCheckStatus(int32_t id, bool state);
    bool GetMenuItemCheckStatus(int32_t id) const;
    bool GetMenuItemEnable(int32_t id) const;
    void SetMenuItemCaption(int32_t id, const QString& caption);
    void SetMenuCheckboxesByDisplayFilterValue(int32_t filter);
    void SymbolLibraryMenuViewSelect(int32_t index);
    void ApplySkin() override;

    // ---- The tool tip and the preview (library_preview_tip.cpp) ----
    bool ShowsSymbolTips() const override;
    bool IsSymbolTipArea(const QWidget* control) const override;
    void ResetToolTip() override;
    // The LostFocus event.
    void LostFocus() { ResetToolTip(); }
    void Timer1_Timer();
    void Timer2_Timer();
    symbols::PreviewFrames Preview;
    symbols::PreviewAnimation Animation;

    // ---- What the shell and the library store reach ----
    QWidget* LibraryWindow() override { return this; }
    void StartHoverTimer() override;
    int32_t GridCellBoxSize() const override { return PRV_GridCellBoxSize; }
    void ReloadLibrary() override { LoadLibraryInSymbolLibrary(-1, -1, 0); }
    int32_t CurrentLibrarySymbol() const override { return LibrarySelection.empty() ? 0 : LibrarySelection[0]; }
    QString RemovedCurrentSymbol() const override;
    void ForgetPressedSymbol() override { PressedLibrarySymbol = 0; }
    void RememberCellToFill(int32_t rung, int32_t side, int32_t column) override;
    shell::MenuPopupMemory LibraryMenuPopups() const override {
        return {commandbarMainMenu, &LibraryMenuWindows};
    }
    int32_t& CurrentSymbolNumber() override { return LibrarySelection[0]; }
    std::optional<shell::LibraryIndexEntry> CurrentLibraryEntry() const override;
    std::optional<shell::LibraryIndexEntry> LoadedLibraryEntry(int32_t entry) const override;
    void RepaintLibrary() override { repaint(); }
    const std::vector<int32_t>& LibrarySelectionList() const override { return LibrarySelection; }
    const std::vector<int32_t>& DisplayedLibrarySymbols() const override { return LibraryDisplayList; }
    int32_t LoadedLibrarySymbolCount() const override { return LibrarySymbolCount; }
    void SetLibraryCopyMode(bool marking) override { LibraryCopyMode = marking; }
    void MarkLibrarySymbol(int32_t position) override;
    void ChooseLibraryByDescription(const QString& description) override;
    void RelistLibraries() override;
    std::optional<shell::ShownSymbol> ShownLibrarySymbol(int32_t entry) const override;

    // ---- Following the library files (library_follow.cpp) ----
    void FollowLibraryFile() override;

    // ---- Controls ----
    QMenuBar* menuBar = nullptr;
    CommandBar* commandbarMainMenu = nullptr;
    QWidget* picToolBar = nullptr;
    QPushButton* cmdZoomOut = nullptr;
    QPushButton* cmdZoomIn = nullptr;
    QComboBox* ZoomPercentCombo = nullptr;
    QComboBox* lstLibraries = nullptr;
    QLabel* lblSymbolName = nullptr;
    // Picture1(0) the cell area; picSelectionFrame is picSelection(0), the
    // selection frame, and picSelection is picSelection(1) inside it.
    PictureBox* Picture1 = nullptr;
    QFrame* picSelectionFrame = nullptr;
    PictureBox* picSelection = nullptr;
    QScrollBar* VScroll1 = nullptr;
    // The hover timer (150 ms until the first reset, then 500 ms) and the animation timer (500 ms).
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layOutControls();
    void onActivated();
    void onDeactivated();
    void onMaximiseToggled(bool wasMaximised);

    // Cells (library_cells.cpp).
    void SetLibraryScrollBar();
    void DrawLibraryCells(int32_t firstRow, int32_t lastRow, bool classColors, float zoom);
    void ClearLibraryCellRows(int32_t firstRow, int32_t lastRow);
    void clearCellArea();
    void redrawAllCells();
    void recomputeCellCounts();
    void VScroll1_Change();
    void SelectLibraryDisplayPosition(int32_t position);
    void ShowLibrarySelectionFrame(int32_t position);
    void SelectFirstLibrarySymbol();
    void ToggleLibraryCopySelection(int32_t position);
    void ToggleLibraryCopyMark(int32_t position);
    void drawEntryPicture(platform::Handle dc, int32_t entry, int32_t left, int32_t top, float zoom);
    void cellsMouseDown(Qt::MouseButton button);
    void pressLoopRound(int32_t& lastCell);
    void cellsMouseUp(Qt::MouseButton button);
    void cellsMouseMove();
    void fillCellAndHide();
    void setLibraryControlsEnabled(bool enabled);
    int32_t chooseListedLibrary(const QString& description);
    // The shown library chosen in the list, where one is shown.
    void chooseShownLibrary();
    void zoomComboClicked(const QString& text);
    int32_t cellUnderCursor() const;

    // Menu (library_menu.cpp).
    void commandFired(const CommandItem& item);
    void menuOpening(int32_t menuId);
    void UpdateLibraryFileMenu();
    void UpdateLibraryEditMenu();
    void UpdateLibraryZoomMenu();
    void displayCommand(int32_t id);
    void categoryCommand(int32_t id);
    void SetLibraryDisplayFilter(bool set, int32_t bit, bool redraw);
    int32_t CountCheckedLibraryCategories() const;
    void ClearCategoriesForSingleSelection();

    // Following (library_follow.cpp).
    struct SelectionNames {
        QString current;
        std::vector<QString> marked;
    };
    void followFiles(bool shownChanged);
    bool followShownLibrary();
    void letGoOfVanishedLibrary();
    void openChosenLibrary(const QString& description);
    SelectionNames selectionNames() const;
    int32_t entryNamed(const QString& name) const;
    void keepSelection(const SelectionNames& kept);

    // Preview (library_preview_tip.cpp).
    void drawPreviewFrame(int32_t frame);
    void placeToolTip(shell::SymbolToolTip& tip, const QString& classText, const QString& nameText,
                      int32_t classType);

    // The progress window's callback while a load shows it.
    shell::ProgressCallback m_progress;
    symbols::LibraryWatch* m_watch = nullptr;
    // The current symbol the library lost when the window followed its file,
    // and the path of that library, until another symbol is chosen.
    struct RemovedSymbol {
        QString name;
        QString library;
    };
    RemovedSymbol m_removedCurrent;
    int32_t m_firstShownBeforeMaximise = 0;
    int32_t m_lastMovedCell = 0;
    bool m_scrollTagSet = false;
    bool m_zoomComboTag = false;
    bool m_wasMaximised = false;
};
