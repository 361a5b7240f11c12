// The table attributes dialog: its rows, the preset from the caret's table,
// the column widths kept while another column is chosen, and the attributes
// given back to the control.

#include "app/forms/documents/frmDocumentTable.h"

#include "app/base/skins.h"
#include "app/documents/bars/document_colours.h"
#include "app/forms/documents/ruler_measure.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <algorithm>

namespace documents {
namespace table_dialog {

constexpr int32_t kMostSpace = 1440;       // twips
constexpr int32_t kMostColumn = 22 * 1440;
constexpr double kMostBorder = 12;         // points

} // namespace table_dialog

// With cells selected, the window's caption says that the padding and the
// shading are theirs.
frmDocumentTable::frmDocumentTable(DocumentTextControl& control, const TableAttributes& table)
    : DocumentDialog("frmDocumentTable", table.selectedCells ? "Table: The Selected Cells" : "Table", control.RulerUnit()),
      m_control(control), m_table(table) {
    buildRows();
    FinishRows();
    preset();
}

void frmDocumentTable::buildRows() {
    chkGridLines = AddRow("chkGridLines", "Grid lines:", new QCheckBox("Show the cells' lines"));
    txtBorder = AddRow("txtBorder", "Line width:", new QDoubleSpinBox);
    txtBorder->setRange(0, table_dialog::kMostBorder);
    txtBorder->setSingleStep(0.75);
    txtBorder->setSuffix(" pt");
    const char* sides[] = {"Cell padding top:", "Cell padding left:", "Cell padding bottom:", "Cell padding right:"};
    for (size_t side = 0; side < txtPadding.size(); ++side) {
        txtPadding[side] = AddMeasure(QStringLiteral("txtPadding(%1)").arg(side), sides[side], table_dialog::kMostSpace);
    }
    cmdShading = AddRow("cmdShading", "Cell shading:", new QPushButton);
    cmdNoShading = AddButtonRow("cmdNoShading", "No Shading");
    txtSpacing = AddMeasure("txtSpacing", "Cell spacing:", table_dialog::kMostSpace);
    cboColumn = AddRow("cboColumn", "Column:", new QComboBox);
    txtColumnWidth = AddMeasure("txtColumnWidth", "Width (0 automatic):", table_dialog::kMostColumn);
}

void frmDocumentTable::preset() {
    chkGridLines->setChecked(m_table.gridLines);
    txtBorder->setValue(m_table.borderWidth);
    m_shownBorder = txtBorder->value();
    const CellPadding& padding = m_table.cellPadding;
    for (size_t side = 0; side < txtPadding.size(); ++side) {
        txtPadding[side]->setTwips(std::array{padding.top, padding.left, padding.bottom, padding.right}[side]);
    }
    txtSpacing->setTwips(m_table.cellSpacing);
    showShading();
    connect(cmdShading, &QPushButton::clicked, this, [this] {
        if (const auto chosen = ChooseDocumentColour(std::max(m_table.shading.value_or(0), 0), this)) {
            chooseShading(*chosen);
        }
    });
    connect(cmdNoShading, &QPushButton::clicked, this, [this] { chooseShading(kNoColour); });
    for (size_t column = 0; column < m_table.columnWidths.size(); ++column) {
        cboColumn->addItem(QStringLiteral("Column %1").arg(column + 1));
    }
    showColumn(cboColumn->currentIndex());
    connect(cboColumn, &QComboBox::currentIndexChanged, this, &frmDocumentTable::showColumn);
}

// The width shown so far goes back to its column before the next is shown.
void frmDocumentTable::showColumn(int index) {
    if (m_shownColumn >= 0) m_table.columnWidths[static_cast<size_t>(m_shownColumn)] = txtColumnWidth->twips();
    m_shownColumn = index;
    txtColumnWidth->setEnabled(index >= 0);
    if (index >= 0) txtColumnWidth->setTwips(m_table.columnWidths[static_cast<size_t>(index)]);
}

// The shading button names the colour and shows it; "Mixed" where the cells differ.
void frmDocumentTable::showShading() {
    if (!m_table.shading) {
        cmdShading->setText(QStringLiteral("Mixed"));
        cmdShading->setIcon(QIcon());
        return;
    }
    if (*m_table.shading == kNoColour) {
        cmdShading->setText(QStringLiteral("None"));
        cmdShading->setIcon(QIcon());
        return;
    }
    const QColor colour = shell::QtColour(*m_table.shading);
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    cmdShading->setIcon(QIcon(swatch));
    cmdShading->setText(colour.name(QColor::HexRgb).toUpper());
}

void frmDocumentTable::chooseShading(int32_t colour) {
    m_table.shading = colour;
    m_shadingChosen = true;
    showShading();
}

bool frmDocumentTable::Apply() {
    showColumn(m_shownColumn);
    m_table.gridLines = chkGridLines->isChecked();
    // The box rounds the width to what it shows: a width left alone stays exact.
    if (txtBorder->value() != m_shownBorder) m_table.borderWidth = txtBorder->value();
    m_table.cellPadding = {txtPadding[0]->twips(), txtPadding[1]->twips(), txtPadding[2]->twips(),
                           txtPadding[3]->twips()};
    m_table.cellSpacing = txtSpacing->twips();
    if (!m_shadingChosen) m_table.shading.reset();
    m_control.SetTableAttributesAtCaret(m_table);
    return true;
}

} // namespace documents
