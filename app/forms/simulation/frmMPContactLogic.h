// The multi-position contact logic window: the contacts assigned to one
// multi-position control head as rows, the head's positions as check-box
// columns, and the ticks stored in the contacts' assignment records on Ok.
#pragma once

#include "app/base/form_dialog.h"

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

class frmMPContactLogic : public FormDialog {
    Q_OBJECT
public:
    frmMPContactLogic();

    // Fills the window for the control head at the cell.
    void Setup(int32_t rung, int32_t side, int32_t column);
    // "Set All" and "Clear All" are enabled only while a row is selected.
    void SetItemButtons();
    void ApplySkin() override;

    int32_t PRV_FormLoaded = 0;

    // "Control Head:", the head's description, the count of contacts, and the
    // headers "Contacts" and of the positions above the list.
    std::array<QLabel*, 5> SSPanel1{};
    // Columns: description, "Rung,Col,Position", positions 1 to 8.
    QTableWidget* ctList1 = nullptr;
    // Set All, Clear All.
    std::array<QPushButton*, 2> Command2{};
    // Ok, Cancel.
    std::array<QPushButton*, 2> Command1{};

protected:
    // The close box is Cancel: nothing was stored.
    void QueryUnloadByCloseBox() override {}
    void done(int result) override;

private:
    void buildPanels();
    void buildList();
    void buildButtons();
    void listContacts(int32_t positions);
    void tickSelectedRow(bool ticked);
    std::vector<uint8_t> tickedPositions() const;
    void Command1_Click(int32_t index);

    // The head's parent number, whose assignment records the rows are.
    int32_t m_parent = 0;
};
