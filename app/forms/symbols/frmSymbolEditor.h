// The symbol editor: the modal window in which one library symbol's picture
// is drawn frame by frame. Its members are split by job: this file's .cpp
// builds the controls and places them; symbol_editor_window.cpp loads the
// window, its File menu, frames, the change test and closing;
// symbol_editor_screens.cpp the pictures, markers, readouts and status line.
#pragma once

#include "app/base/form_dialog.h"
#include "app/symbols/symbol_editor_state.h"
#include "app/symbols/symbol_editor_texts_file.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class PictureBox;
class QAction;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;
namespace symbols {
struct PointerSurfaces;
}

class frmSymbolEditor : public FormDialog {
    Q_OBJECT
public:
    // The window's load; a load that fails leaves LoadFailed set and the
    // window closes itself when first activated.
    frmSymbolEditor();
    ~frmSymbolEditor() override;

    void ApplySkin() override;

    // The edited symbol's state: the program's editor record.
    symbols::SymbolEditorState& State() { return *m_state; }
    // The frame captions and connection-point tips read at the load.
    symbols::SymbolEditorTexts Texts;
    // 1 from the load until the window unloads.
    int32_t PRV_FormLoaded = 0;

    // ---- Loading, the File menu, frames and closing (symbol_editor_window.cpp) ----
    // File items: 0 save as, 1 save, 2 clear all frames, 3 exit.
    void SEDiagramMenuFileSelect(int32_t index);
    void SaveSymbolAs();
    // 1 yes, 0 no, -1 cancel; 0 without asking when nothing changed.
    int32_t AskToSaveChanges();
    // Previous (0) and next (1) frame.
    void cmdPictureScroll_Click(int32_t index);
    // "Properties...".
    void Command1_Click(int32_t index);

    // ---- Pictures, markers, readouts and the status line (symbol_editor_screens.cpp) ----
    void ReDrawScreens();
    // Draws one frame of a list into a picture at true size.
    void DrawFramePicture(PictureBox* picture, int32_t frame, int32_t pictureList,
                          const symbols::EditorObjectList& objects);
    void StretchPictureToGrid();
    void DrawGrid();
    void DrawRulers();
    void SetGridSize(int32_t size);
    void ShowConnectionPoints(int32_t symbolClass);
    void SetSwitchedPointTips(int32_t symbolClass);
    void ShowObjectCount();
    void ShowCursorColRow();
    void ShowStatusText();
    void ShowArcPrompt(int32_t step);
    void HScroll1_Change();
    void VScroll1_Change();

    // ---- The grid's presses and moves, and the window's keys (symbol_editor_grid_events.cpp) ----
    // The mouse buttons as the grid's presses number them.
    static constexpr int32_t kLeftButton = 1;
    static constexpr int32_t kRightButton = 2;
    static constexpr int32_t kMiddleButton = 4;
    void PicDrawingGrid_MouseDown(int32_t button, bool shift);
    // The window sees keys first; code 27 is Escape.
    void Form_KeyPress(int32_t keyCode);

    // ---- Tools, colours, new objects and arcs (symbol_editor_tools.cpp) ----
    // A press on a tool button (0 pointer .. 10 text box).
    void SSRibbon1_MouseDown(int32_t tool);
    void SetColourPanelsForTool(int32_t tool);
    // A press of a drawing tool on the grid; only the left button draws.
    void DrawButtonSelect(int32_t button);
    // A left press on the grid while an arc step is under way.
    void PickArcPoint();
    // The arc box's ellipse drawn in white into the working picture and the
    // grid refreshed from it: the arc's points are to be picked.
    void ShowArcBox();
    // Escape: one arc step back, else every selection dropped.
    void EscapePressed();
    // The colour strip's presses: a cell framed in white while pressed; the
    // left button takes it as the pen colour, the right as the fill colour
    // while the fill swatch shows. Buttons as for the grid.
    void picPaletteFrame_MouseDown(int32_t button, QPoint at);
    void picPaletteFrame_MouseUp();
    // Swatch 0 (pen) or 1 (fill) takes the standard colour, which becomes current.
    void SetCurrentColour(int32_t swatch, int32_t standardColour);
    // The colour strip drawn afresh.
    void DrawToolPalette();
    // The fill style (0 solid in the fill colour, 1 transparent) of the
    // working picture's device context.
    void SetPictureFillStyle(int32_t style);
    // The arc of the arc box and points drawn in the pen colour into the working picture.
    void DrawTestArc();
    // The two points of an arc in the box picked on the grid as one loop:
    // -1 with both points, 0 when Escape cancelled.
    int32_t PickArcPoints(PanePoint corner1, PanePoint corner2, PanePoint& start, PanePoint& end);

    // ---- Selection, dragging and resizing (symbol_editor_pointer.cpp) ----
    void PointerButtonSelect(int32_t button, bool shift);
    // The grid's cursor (and the status line while no button is down) follow the pointer.
    void PicDrawingGrid_MouseMove();
    // The grid's cursor for the pixel over the object (0 none), set when it changes.
    Qt::CursorShape UpdateGridCursor(PanePoint pixel, int32_t current);

    // ---- Keys read while they are down (symbol_editor_keys.cpp) ----
    // Tab: the next object of the frame (Shift: the previous) becomes current.
    void CheckForTabKey();
    // Escape: every selection dropped.
    void CheckForEscKey();
    // Delete: the selected objects deleted.
    void CheckForDelKey();

    // ---- The display properties of the selected objects (symbol_editor_display_properties.cpp) ----
    // Opens the display properties dialog for the selected objects and gives
    // them what it returns.
    void DisplayPropertiesForm();

    // ---- The Edit menu, the toolbar and the clipboard (symbol_editor_edit_menu.cpp) ----
    // Runs Edit item `index` (0..12), then refreshes the toolbar's states.
    void SEMenuEditSelect(int32_t index);
    // The Edit items' captions and states for the selection and the clipboard.
    void SetEditMenu();
    // The toolbar buttons enabled as the selection, frame and clipboard allow.
    void SetEditorToolBarControls();
    // A press of toolbar button 2..8: its Edit command, and the focus back.
    void ribToolBar_ButtonClick(int32_t index);
    // A key of an Edit item's shortcut opens the menus as a click does, so
    // that the item's state is current before the key is matched.
    void EditShortcutPressed();

    // ---- Controls ----
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFileSaveas = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileClear = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    // The Edit menu's items by their command index 0..12 (mnuEditCutObject
    // .. mnuEditProperties).
    static constexpr int32_t kEditItems = 13;
    std::array<QAction*, kEditItems> mnuEditItem{};

    // The top band: the library and symbol names, the class label.
    QLabel* lblLibraryName = nullptr;
    QLabel* lblSymbolName = nullptr;
    QLabel* lblClassName = nullptr;
    // Push buttons 0 and 2..8; index 1 is the gap after the save button.
    static constexpr int32_t kToolBarButtons = 9;
    QWidget* ribToolBar = nullptr;
    std::array<QToolButton*, kToolBarButtons> ribToolBarButton{};
    // The pen (0) and fill (1) colour panels, each with its swatch.
    std::array<QLabel*, 2> SSPanel8{};
    std::array<QLabel*, 2> lblColorUsageDisplay{};
    // The column and row readout and the object count.
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    // The tool buttons, by tool (0 pointer .. 10 text box), and the colour strip.
    static constexpr int32_t kTools = 11;
    std::array<QToolButton*, kTools> SSRibbon1{};
    PictureBox* picPaletteFrame = nullptr;

    // The ruler surface, the window onto the grid, the grid and its scroll bars.
    PictureBox* PicRungPointers = nullptr;
    QFrame* picGridFrame = nullptr;
    PictureBox* PicDrawingGrid = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    // The connection-point markers 1..6 (element 0 unused).
    static constexpr int32_t kConnectionPoints = 6;
    std::array<QLabel*, kConnectionPoints + 1> Image2{};

    // The frame box: "<<" (0), ">>" (1) and the frame caption.
    QGroupBox* fraFrame = nullptr;
    std::array<QPushButton*, 2> cmdPictureScroll{};
    QLabel* lblCurrentFrame = nullptr;
    // The true-size pictures in their 33 x 33 frames.
    QGroupBox* fraPicture = nullptr;
    QFrame* OrgRungPointers = nullptr;
    QFrame* ModRungPointers = nullptr;
    PictureBox* picOriginal = nullptr;
    PictureBox* picModified = nullptr;
    // "Properties..." (element 2 of its array).
    QPushButton* Command1 = nullptr;

    QLabel* lblStatus = nullptr;
    // Runs ShowCursorColRow.
    QTimer* Timer2 = nullptr;

protected:
    void QueryUnloadByCloseBox() override {}
    // A close request from anywhere (close box, Exit, done) asks about
    // unsaved changes first; a window whose load failed closes unasked.
    void done(int result) override;
    // Escape does not close the window: the editor's own key.
    void keyPressEvent(QKeyEvent* event) override;
    // A window whose load failed closes itself now.
    void Activated() override;

private:
    // ---- symbol_editor_window.cpp ----
    enum class SaveOutcome { Saved, Cancelled, Failed };
    void loadWindow();
    void connectCommands();
    void showOpenedSymbol(const QString& shownName);
    // Save: under the symbol's name, else through the save-as dialog.
    SaveOutcome saveSymbol();
    SaveOutcome saveSymbolUnderNewName();
    SaveOutcome saveUnder(const QString& symbolName);
    void clearAllFrames();
    // Shows another frame of both lists.
    void showFrame(int32_t frame);
    // The arc step cancelled, the group container removed and every selection cleared.
    void dropSelection();
    // Run whenever a menu opens.
    void refreshMenus();
    bool closeConfirmed();
    void unloadWindow();
    // Set while a close request is being decided.
    bool m_closing = false;

    void buildControls();
    void buildMenus();
    void buildTopBand();
    void buildToolColumn();
    void buildGridArea();
    void buildRightColumn();
    void buildStatusLine();
    // A bordered caption panel of the top band, skinned with the window.
    QLabel* makePanel(const QString& name, const QString& caption, const QRect& place);
    // ---- symbol_editor_grid_events.cpp ----
    void wireGridEvents();
    // Set while a press on the grid is handled, so that the presses its
    // loops let through are not handled again.
    bool m_gridPressRunning = false;
    // ---- symbol_editor_tools.cpp ----
    void wireTools();
    void stepArcBack();
    bool takeArcPointPress();
    // ---- symbol_editor_pointer.cpp ----
    void wirePointer();
    // The grid pixel under the cursor, held inside the grid.
    PanePoint gridPixelUnderCursor() const;
    symbols::PointerSurfaces pointerSurfaces();
    void leftPointerPress(PanePoint pixel, bool shift);
    void rightPointerPress(PanePoint unit);
    void rubberBandSelect(PanePoint unit);
    void dragObject(int32_t index, PanePoint unit);
    void resizeObject(int32_t index, int32_t handle);
    void setGridCursor(Qt::CursorShape shape);

    // ---- symbol_editor_edit_menu.cpp ----
    void wireEditCommands();
    void pasteObjects();
    void turnObjects(bool clockwise);
    void selectAll();
    void clearFrame();
    // The objects' count and the pictures shown afresh after a change of the list.
    void showChangedObjects();

    // ---- symbol_editor_screens.cpp ----
    // Connects the timer, the scroll bars and the ruler surface to the pictures.
    void wireScreens();
    void scrollPictures(Qt::Orientation direction, int32_t value);

    std::shared_ptr<symbols::SymbolEditorState> m_state;
    // Panels, frames and tool buttons that take the skin's background colour.
    std::vector<QWidget*> m_skinnedControls;
};
