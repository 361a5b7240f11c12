// The assignment window: the parent of a contact or reacting switch, or the
// group of a switch or common point, chosen from the diagram's candidates
// on tabs by kind, with a reacting switch's delays; Ok stores the choice.
#pragma once

#include "app/base/assignment_tabs.h"
#include "app/base/form_dialog.h"
#include "app/forms/simulation/assignment_tab_sets.h"
#include "app/simulation/assignment_rows.h"

#include <array>
#include <cstdint>
#include <vector>

class AssignmentRowDelegate;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TabRows;
class TimeEntryRow;

class frmAssignment : public FormDialog, public shell::AssignmentTabs {
    Q_OBJECT
public:
    // Loading: the controls, the interface font and skin; the window is
    // published for the context help while it is loaded.
    explicit frmAssignment(QWidget* owner = nullptr);
    ~frmAssignment() override;

    QWidget& Widget() override { return *this; }

    // The child cell and what it has: its assignment, its parent or group,
    // its delays.
    void Setup(int32_t rung, int32_t side, int32_t column, int32_t classType, int32_t symbolClass, int32_t setType);
    // The tabs of the child's kind, the window's geometry, the tab it opens on
    // and that tab's rows; nothing for a class type without tabs.
    void SetTabRow(int32_t classType, int32_t setType);
    // Lists the tab's rows and selects the child's current relation.
    void LoadListBox(int32_t tab, int32_t setType);

    // Kind 1 "Reaction Type", 2 "Relay Cycle"; another kind keeps the captions.
    void SetReactionTypeFrameVisibleStatus(bool visible, int32_t kind);
    // Enabling with option 0 or 1 selects it; disabling clears both.
    void SetReactionTypeFrameEnableStatus(bool enabled, int32_t option);
    // The activation delay's frame, header, boxes and Clear.
    void SetDelayOnFrameEnableStatus(bool enabled);
    // The deactivation delay's frame, header, boxes, "Manual Reset" and Clear.
    void SetDelayOffFrameEnableStatus(bool enabled);
    // 1 puts "0" in the four activation boxes and focuses the first; any
    // other value does so with the deactivation boxes.
    void ClearDelayProcedure(int32_t which);
    // Stores the selected row for the child.
    void AssignmentProcedure();

    void ApplySkin() override;
    // The help topic of the window's kind; 0 before SetTabRow.
    int32_t HelpContextID() const;

    // SSTab1 is made first of the window's controls that take the focus: the
    // first stop of its tab order.
    static constexpr int32_t kTabControlTabIndex = 0;
    int32_t CurrentTab() const override;
    int32_t TabControlTabIndex() const override { return kTabControlTabIndex; }

    int32_t PRV_FormLoaded = 0;

    // 0 "Current Assignment:", 1 the number of rows, 2 the current assignment.
    std::array<QLabel*, 3> SSPanel1{};
    TabRows* SSTab1 = nullptr;
    // The row list's area: its column headers and the list.
    QWidget* Picture1 = nullptr;
    std::array<QLabel*, 3> SSPanel2{};
    // List1(0) stays hidden; List1(1) is the drawn row list.
    std::array<QListWidget*, 2> List1{};
    // 0 the deactivation delay, 1 the activation delay, 2 the reaction type.
    std::array<QGroupBox*, 3> SSFrame1{};
    std::array<QRadioButton*, 2> SSOption1{};
    QCheckBox* SSCheck1 = nullptr;
    // The time entries of the delay frames: boxes Text1(0..3), header
    // SSPanel1(4) and Clear Command1(3) before activation; Text2(0..3),
    // SSPanel1(3) and Command1(4) before deactivation.
    TimeEntryRow* ActivationDelay = nullptr;
    TimeEntryRow* DeactivationDelay = nullptr;
    // 0 Ok, 1 Cancel.
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override {}
    void done(int result) override;

private:
    void buildControls();
    void buildListArea();
    void buildReactionFrame();
    void buildDelayFrames();
    void buildButtons();

    static int32_t clientWidth();
    void layOutTabControl();
    void layOutPanelsAndButtons();
    void layOutDelayFrames();
    const simulation::AssignmentTab& tabAt(int32_t tab) const;
    // The tab last clicked in a window of this window's kind.
    int32_t& lastTabClicked() const;
    int32_t openingTab(int32_t parentClass) const;
    void showReactionFrameOf(int32_t tab);
    void layOutListArea(int32_t tab);
    QString rowText(const simulation::AssignmentRow& row, const std::array<int32_t, 3>& widths) const;
    int32_t selectedRow() const;
    void showRowStates(int32_t tab, int32_t row);
    void showReactionFrameFor(int32_t tab, int32_t row, int32_t option);
    void enableDeactivationByManualReset();
    void showCount();

    void SSTab1_Click(int32_t tab);
    void List1_RowChosen();
    void SSOption1_Chosen(int32_t index);
    void SSCheck1_Click();
    void Command1_Click(int32_t index);

    simulation::AssignmentChild m_child;
    simulation::ChildRelation m_relation;
    const simulation::AssignmentTabSet* m_tabSet = nullptr;
    std::vector<simulation::AssignmentRow> m_rows;
    AssignmentRowDelegate* m_rowDelegate = nullptr;
    int32_t m_shownTab = 0;
    bool m_loading = false;
};
