// The action editor: the label and actions of a panel button, or the text and
// actions of a workbook's simulation action link, picked from the diagram's
// operable symbols and put in order, up to ten.
#pragma once

#include "app/base/form_dialog.h"
#include "app/simulation/panel_action_rows.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmPanelButtonAssignment : public FormDialog {
    Q_OBJECT
public:
    // Loading: the stored placement, the symbol list filled from the diagram.
    explicit frmPanelButtonAssignment(QWidget* owner = nullptr);
    ~frmPanelButtonAssignment() override;

    // Edits panel button 0..19.
    void SetupPanelButton(int32_t button);
    // Edits an action link: its text and its data ("" for a new link).
    void SetupWorkbookAction(const QString& linkText, const QString& linkData);
    void ApplySkin() override;

    // 0 Ok, 1 Cancel (also the close box), 2 Delete Link.
    int32_t PRV_RetButtonIndex = 1;
    // After Ok: the action link's groups (link mode) and the trimmed label or link text.
    QString PRV_RetString;
    QString PRV_RetButtonLabel;
    // After Ok: the action rows read back, in order.
    std::vector<simulation::PanelAction> PRV_RetActions;
    int32_t PRV_FormLoaded = 0;

    QLabel* labelButtonText = nullptr;
    QLineEdit* Text1 = nullptr;
    // 0 the diagram's operable symbols, 1 the chosen actions in order.
    std::array<QListWidget*, 2> ctList1{};
    QLabel* labelActions = nullptr;
    QComboBox* ctcomboActions = nullptr;
    QPushButton* cmdAddActions = nullptr;
    // Delete Item, Move Item Up, Move Item Down.
    std::array<QPushButton*, 3> Command3{};
    // Ok, Cancel, Delete Link.
    std::array<QPushButton*, 3> Command1{};
    // The frames of the symbol list and of the action list.
    std::array<QFrame*, 2> Frame1{};

    // The least size the window may be given, in pixels.
    static constexpr int32_t kLeastWidth = 465;
    static constexpr int32_t kLeastHeight = 460;

protected:
    void QueryUnloadByCloseBox() override { PRV_RetButtonIndex = 1; }
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Mode { PanelButton, WorkbookAction };

    void buildControls();
    void buildSymbolFrame();
    void buildActionFrame();
    void buildButtons();
    void hookKeys();
    void fillSymbolList();
    void listActionRows(const QStringList& rows);
    void placeLabelAndText(const QString& caption, int32_t maxLength, const QString& text);

    void chooseSymbolRow(int32_t row);
    void addAction();
    bool refuseAction(const QString& symbolRow) const;
    void updateListButtons();
    void deleteItem();
    void moveItem(int32_t step);
    void Command1_Click(int32_t index);
    bool okAccepted();
    std::vector<simulation::PanelAction> readActionRows() const;

    // Layout, placement and the stored settings (panel_button_assignment_layout.cpp).
    void layOut();
    void layOutFrame(int32_t frame, int32_t top, int32_t height, int32_t width);
    void readPlacement();
    void writePlacement();
    void rememberPlacement();
    void enforcePositionRule();

    Mode m_mode = Mode::PanelButton;
    bool m_built = false;
    bool m_enforcingRule = false;
    // The window's place and size in twips in the normal state, and its state.
    int32_t m_state = 0;
    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
};
