// The text control's "Table" attributes dialog for the table at the caret:
// whether its cells show lines and their width, the padding inside a cell on
// each side and the cells' shading (the selected cells' when a selection
// spans cells, else every cell's), the spacing between cells, and each
// column's width (0 automatic).
#pragma once

#include "app/documents/text_control/document_text_control.h"
#include "app/forms/documents/document_dialog.h"

#include <array>

class QCheckBox;
class QPushButton;
class QComboBox;
class QDoubleSpinBox;

namespace documents {

class frmDocumentTable : public DocumentDialog {
    Q_OBJECT
public:
    // The control's caret is in the table that `table` describes.
    frmDocumentTable(DocumentTextControl& control, const TableAttributes& table);

    QCheckBox* chkGridLines = nullptr;
    // Points.
    QDoubleSpinBox* txtBorder = nullptr;
    // The padding at the top, left, bottom and right.
    std::array<RulerMeasureBox*, 4> txtPadding{};
    // The cells' shading: the colour dialog, and no shading.
    QPushButton* cmdShading = nullptr;
    QPushButton* cmdNoShading = nullptr;
    RulerMeasureBox* txtSpacing = nullptr;
    // "Column 1" ... and the width of the one chosen.
    QComboBox* cboColumn = nullptr;
    RulerMeasureBox* txtColumnWidth = nullptr;

private:
    void buildRows();
    void preset();
    void showColumn(int index);
    void showShading();
    void chooseShading(int32_t colour);
    bool Apply() override;

    DocumentTextControl& m_control;
    TableAttributes m_table;
    int m_shownColumn = -1;
    double m_shownBorder = 0;
    // Whether the user chose a shading; else each cell keeps its own.
    bool m_shadingChosen = false;
};

} // namespace documents
