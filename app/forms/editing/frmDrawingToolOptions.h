// The Drawing Tool Options window: a modeless tool window that shows and sets
// the style the active drawing tool gives its next object, or the properties
// of the selected drawing objects. Loaded at start-up, hidden, never closed.
#pragma once

#include "app/base/palette_grid.h"
#include "app/base/registered_window.h"
#include "app/base/skins.h"
#include "platform/handles/handle_registry.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class DrawingBox;
class LineShape;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolButton;

class frmDrawingToolOptions : public QWidget, public shell::SkinColouredWindow, public shell::RegisteredWindow {
    Q_OBJECT
public:
    // The drawing options window of the program state while it is loaded.
    explicit frmDrawingToolOptions(QWidget* owner);
    ~frmDrawingToolOptions() override;

    QWidget& Widget() override { return *this; }

    platform::Handle hWnd() const { return m_handle; }

    // Fills the window for the active tool, else for the selection; -1 for
    // either value takes it from the selection.
    void Setup(int32_t lockToGrid, int32_t autoAdjustSize);
    // The set-up at start-up: layout, palette, font lists; a failing step is
    // reported and the next one runs.
    void InitializeFormAndControls();
    void ApplySkin() override;
    // Starts the hover tracking.
    void EnableForm();
    void SetColorLabels(int32_t foreColor, int32_t fillColor, int32_t fillColorProperty);
    void SetForeColorLabel(int32_t foreColor);
    // A fill property of 0 (no filled twin) shows no fill swatch.
    void SetFillColorLabel(int32_t fillColor, int32_t fillColorProperty);
    void SetAllLineStyleOptionsEnable(int32_t setType);
    void ClearAllLineStyleOptions();
    void SetPasteMenuEnable();
    // objectType the kind; enableType 0 shows the disabled pictures;
    // objectProportional 2 for a proportional kind, else 1.
    void SetSizeButtonMainImages(int32_t objectType, int32_t enableType, int32_t objectProportional);
    void SetSizeButtonPositions(int32_t objectEnabled, int32_t objectProportional, bool forceUpdate);
    void SetSizeButtonImages(int32_t setType, bool forceUpdates);
    // Sizes the scroll bar to the section stack; initial 1 on the first layout.
    void LayoutOptionsScrollArea(int32_t initial);

    // Hover tracking: the index of the row or button whose window (a row, its
    // button or its background for the rows) is the one given, -1 for none.
    int32_t IsValidMenuHwnd(const QWidget* window) const;
    int32_t IsValidNextObjectButtonHwnd(const QWidget* window) const;
    int32_t IsValidZorderButtonHwnd(const QWidget* window) const;
    int32_t IsValidSizeButtonHwnd(const QWidget* window) const;
    int32_t IsValidMoveButtonHwnd(const QWidget* window) const;
    void SetMenuLine(int32_t index);
    void ResetMenuLine(int32_t index);
    void ResetAllMenuLines();
    void SetNextObjectButton(int32_t index);
    void ResetNextObjectButtons();
    void SetZorderButton(int32_t index);
    void ResetZorderButtons();
    void SetSizeButton(int32_t index);
    void ResetSizeButtons();
    void SetMoveButton(int32_t index);
    void ResetMoveButtons();

    // The help topic of what the window shows: 8070 text boxes, else 8000.
    int32_t HelpContextID() const { return m_helpContext; }

    // Picture2(0) scrolls the sections 1..7 (6 is not used).
    std::array<QFrame*, 8> Picture2{};
    QScrollBar* VScroll1 = nullptr;
    std::array<QFrame*, 5> pnlMenu{};
    std::array<QToolButton*, 5> ribMenu{};
    std::array<QFrame*, 5> pnlMenuBackground{};
    std::array<QLabel*, 5> lblMenu{};
    std::array<QToolButton*, 2> ribNextObject{};
    QCheckBox* chkVisible = nullptr;
    QCheckBox* chkTextboxes = nullptr;
    std::array<QToolButton*, 2> ribZorder{};
    std::array<QToolButton*, 8> ribSize{};
    std::array<QLabel*, 2> imgMainResize{};
    std::array<QToolButton*, 4> ribMove{};
    QCheckBox* chkGroup = nullptr;
    QCheckBox* chkLocked = nullptr;
    std::array<QCheckBox*, 2> chkLockToGrid{};
    DrawingBox* Picture1 = nullptr;
    std::array<QFrame*, 3> SSPanel1{};
    std::array<QLabel*, 3> lblPanelCaption{};
    std::array<QLabel*, 2> picColor{};
    std::array<QRadioButton*, 2> optFillType{};
    std::array<QRadioButton*, 5> optLine{};
    std::array<LineShape*, 5> Line1{};
    QPlainTextEdit* Text1 = nullptr;
    std::array<QComboBox*, 2> cmbTextFont{};
    QLabel* lblTextSize = nullptr;
    QComboBox* cmbTextSize = nullptr;
    QToolButton* ribTextBold = nullptr;
    QToolButton* ribTextItalic = nullptr;
    QToolButton* ribTextUnderline = nullptr;
    QFrame* picVerticalAlign = nullptr;
    std::array<QRadioButton*, 3> optHAlign{};
    std::array<QRadioButton*, 3> optVAlign{};
    QFrame* ssframe1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* tmrTextEnter = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The section panels by Picture2 index (6 is not used).
    enum Section : int32_t {
        kSelectionSection = 1,
        kLineSection = 2,
        kTextSection = 3,
        kFillSection = 4,
        kColourSection = 5,
        kGridSection = 7,
    };
    // What the window shows, kept while it is shown; -1 is mixed.
    struct ShownValues {
        int32_t kind = 0;
        int32_t count = 0;
        int32_t othersDiffer = 0;
        int32_t foreColor = -1;
        int32_t fillColor = -1;
        int32_t hasFilledTwin = 0;
        int32_t fillProperty = 0;
        int32_t lineStyle = -1;
        int32_t anchor = 0;
        int32_t autoSize = 0;
        int32_t proportional = 0;
        QString fontName;
        int32_t fontSize = -1;
        int32_t bold = 0;
        int32_t italic = 0;
        int32_t underline = 0;
        int32_t alignment = -1;
        QString text;
    };
    // The hover state: the lit row and buttons, -1 for none each.
    struct HoverState {
        int32_t menuRow = -1;
        int32_t nextObject = -1;
        int32_t zorder = -1;
        int32_t size = -1;
        int32_t move = -1;
        bool rowPressed = false;
    };

    // Building the controls (frmDrawingToolOptions.cpp).
    void buildControls();
    void buildSelectionSection();
    void buildCommandRows(QFrame* section, int& top);
    void buildSizeButtons(QFrame* section, int& top);
    void buildGridSection();
    void buildColourSection();
    void buildFillSection();
    void buildLineSection();
    void buildTextSection();
    void connectControls();
    void scrollSections(int value);
    void showWholeStack();
    void keepFixedWidth();

    // Setup (drawing_options_setup.cpp).
    void readToolValues();
    void readSelectionValues(int32_t lockToGrid, int32_t autoAdjustSize);
    void enableSelectionControls(bool enabled);
    void enableStyleControls(bool enabled);
    void showGridValues();
    void showFillType();
    void showTextValues();
    void showLineStyle();
    void stackSections(const std::vector<int32_t>& sections);
    void setCaptionAndSections();
    void enableAutoAdjust();
    void showStyleButton(QToolButton* button, int32_t value);

    // The style controls (drawing_options_controls.cpp).
    bool toolActive() const;
    bool textBoxTool() const;
    void paletteMouseDown(int32_t x, int32_t y);
    void paletteMouseUp();
    void lineStyleClicked(int32_t index);
    void fillTypePressed(int32_t index);
    void gridBoxChanged();
    void textChanged();
    void textEntered();
    void fontClicked();
    void sizeClicked();
    void styleButtonChanged(QToolButton* button, int32_t bit, int32_t operation, int32_t& shown);
    void alignmentClicked(int32_t index, int32_t firstBit);
    void groupChanged();
    void lockedChanged();
    void FillFontSizeList(const QString& fontName);
    int32_t GetTextBoxFontsTrueType() const;
    void showTextStyle();

    // Buttons, command rows and hover (drawing_options_buttons.cpp).
    void connectButtons();
    void runRepeatingButton(QToolButton* button, float repeatEvery, const std::function<void()>& action);
    void selectionButtonPressed(QToolButton* button);
    void commandRowPressed(int32_t row);
    void commandRowReleased(int32_t row);
    void hoverTick();
    void raiseOne(const std::vector<QToolButton*>& group, int32_t& lit, int32_t index);
    void lowerLit(const std::vector<QToolButton*>& group, int32_t& lit);
    std::vector<QToolButton*> nextObjectButtons() const;
    std::vector<QToolButton*> zorderButtons() const;
    std::vector<QToolButton*> sizeButtons() const;
    std::vector<QToolButton*> moveButtons() const;

    platform::Handle m_handle = 0;
    bool m_updating = false;
    bool m_firstSetup = true;
    int32_t m_helpContext = 0;
    ShownValues m_shown;
    HoverState m_hover;
    shell::PaletteLayout m_palette{};
    // The size buttons' layout last set: enabled and proportional values.
    int32_t m_sizeEnabled = -1;
    int32_t m_sizeProportional = -1;
    int32_t m_sizeImagesType = -1;
    // The sections stacked by the last Setup, in order from the top.
    std::vector<int32_t> m_stack;
};
