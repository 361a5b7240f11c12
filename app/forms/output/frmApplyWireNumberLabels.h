// The "Apply Wire Numbers To Labels" dialog: a label count for each wire
// number of the diagram and for ten texts of the user's own, the label font
// with a preview of one label, and the first page's starting position;
// "Ok" stores the font and the counts in the engine.
#pragma once

#include "app/base/form_dialog.h"
#include "app/forms/output/stored_placement.h"
#include "app/output/wire_label_row_layout.h"
#include "app/output/wire_label_rows.h"
#include "tr10.h"

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTimer;
class QToolButton;

class frmApplyWireNumberLabels : public FormDialog {
    Q_OBJECT
public:
    // Loads the window: its stored place, Setup, and the starting position
    // last accepted, held to the page's grid.
    frmApplyWireNumberLabels();

    // The page and font from the engine (the defaults where they fail their
    // checks), the rows, the sample label and the totals.
    void Setup();
    void ApplySkin() override;

    int32_t TotalLabelCount() const;
    int32_t CountPagesNeeded(int32_t labels, int32_t column, int32_t row) const;
    void UpdateTotals();
    int32_t FindWireNumberRow(const QString& text) const;
    int32_t CountCustomRows() const;
    // Shows the sample text on one label in the font; true when the font
    // cannot be used for it.
    bool ShowSampleLabel(const LabelDocumentFontInfo& font);
    // 1 right when button 5 is down, else 2 centred when button 4 is, else 0 left.
    int32_t GetToolbarAlignment() const;
    void CountVisibleRows(int32_t& rowsPerLine, int32_t& lines) const;
    // Makes the row controls anew from the first row on, as many as the panel shows.
    void LayoutWireNumberRows(int32_t first);

    const output::WireLabelRows& Rows() const { return m_rows; }
    const LabelDocumentFontInfo& LabelFont() const { return m_font; }
    int32_t SampleTextColour() const { return m_font.color; }

    // The font dialog, preset with a font: the font chosen, none when
    // cancelled; and the colour dialog, preset with a colour (0x00BBGGRR):
    // the colour chosen, -1 when cancelled. The window's own ask the
    // system's dialogs; tests answer in their place.
    std::function<std::optional<QFont>(const QFont& preset)> FontDialog;
    std::function<int32_t(int32_t start)> ColorDialog;

    bool PRV_FormLoaded = false;
    bool PRV_Cancel = false;
    int32_t PRV_RetStartingColumn = 1;
    int32_t PRV_RetStartingRow = 1;

    // The background panel, the row panel and the preview panel.
    std::array<QWidget*, 3> Picture1{};
    QWidget* picTotals = nullptr;
    QLabel* lblTotals = nullptr;
    QScrollBar* VScroll1 = nullptr;
    // The controls of the rows shown, in row order.
    std::vector<QLabel*> lblWireNumber;
    std::vector<QLineEdit*> txtWireNumber;
    std::vector<QSpinBox*> ctNEdit1;
    // The panel titles "Wire Numbers" and "Label Preview".
    std::array<QLabel*, 2> lblTitle{};
    // Label1(3): the label size.
    QLabel* lblLabelSize = nullptr;
    QWidget* picSample = nullptr;
    // The sample label: a label sheet with one frame.
    QWidget* txSample = nullptr;
    QWidget* ctToolBar1 = nullptr;
    // Buttons 1 to 5: font, text colour, left, centre, right; entry 0 unused.
    std::array<QToolButton*, 6> ctToolBarButton{};
    QLabel* lblSampleText = nullptr;
    QLineEdit* txtSample = nullptr;
    QWidget* picStartingPosition = nullptr;
    // Column, row.
    std::array<QSpinBox*, 2> ctnStartingPosition{};
    // Ok, Cancel.
    std::array<QPushButton*, 2> Command1{};
    QTimer* HiTime1 = nullptr;

protected:
    void QueryUnloadByCloseBox() override { PRV_Cancel = true; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void done(int result) override;

private:
    void buildPanels();
    void buildPreview();
    void buildToolbar();
    void buildStartingPosition();
    void connectEvents();
    int32_t rowCaptionWidth() const;
    void addRowControls(const output::RowPlace& place);
    void showStartingPosition();
    void rowTextChanged(int32_t row);
    void rowTextLeft(int32_t row);
    void restoreRow(int32_t row);
    void rowCountChanged(int32_t row);
    void startingFieldLeft(size_t field);
    void sampleTextChanged();
    void toolbarClicked(int32_t button);
    void fontClicked();
    void colourClicked();
    void alignmentClicked(int32_t button);
    void relayoutRows();
    void okClicked();
    void cancelClicked();
    void layOut();
    void setTabOrder();
    void rememberPlacement();
    int32_t rowOfControl(QObject* control) const;
    QFont sampleQFont() const;

    LabelDocument m_page{};
    LabelDocumentFontInfo m_font{};
    // The font the sample shows, which the font dialog starts from.
    LabelDocumentFontInfo m_sampleFont{};
    int32_t m_scale = 0;
    int32_t m_labelsPerRow = 1;
    int32_t m_rowsPerPage = 1;
    output::WireLabelRows m_rows;
    QString m_sampleText;
    bool m_loaded = false;
    bool m_busy = false;
    bool m_checkingRow = false;
    // The count of the row whose text box has the focus, as it was when the box took it.
    int32_t m_countOnEntry = 0;
    int32_t m_shownFirst = 1;
    int32_t m_laidOutScroll = 1;
    int32_t m_laidOutPerLine = 0;
    int32_t m_laidOutLines = 0;
    StoredFormPlacement m_placement{"Apply Wire Labels"};
};
