// The class picker: the class types as headings, each followed by its
// classes with an icon, from which the user chooses a new symbol's class.
// Its answer goes into the program's symbol handover.
#pragma once

#include "app/base/form_dialog.h"

#include <array>
#include <cstdint>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmClassTypes : public FormDialog {
    Q_OBJECT
public:
    // The load: controls, the list filled, the current class's line selected,
    // the picker counted as cancelled until a class is chosen.
    frmClassTypes();

    void ApplySkin() override;
    // The first list line whose class is the one given; -1 when none.
    int32_t GetListIndexFromSymbolClassID(int32_t symbolClass) const;

    // The container of the window's controls.
    QWidget* picContainer = nullptr;
    // lstOwnerDraw(1) is the list shown; (0) stays hidden.
    std::array<QListWidget*, 2> lstOwnerDraw{};
    // Picture1(1)..(47): the hidden icon pictures, beyond the window's width.
    std::array<QLabel*, 48> Picture1{};
    // Command1(0) "Ok", (1) "Cancel".
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override {}
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillList();
    void SelectCurrentClass();
    void Command1_Click(int32_t index);
    void lstOwnerDraw_DblClick(QListWidgetItem* item);
    // Takes the selected class line as the answer and closes.
    void ChooseSelectedClass();
    bool SelectedLineIsHeading() const;
};
