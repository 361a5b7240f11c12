// The "Wire Label Page Options" dialog: one wire-label page edited as a
// template of the templates folder or typed as "Custom", with a scaled
// preview of its labels; the page chosen is read back from its PRV_ results.
#pragma once

#include "app/base/form_dialog.h"
#include "app/forms/output/label_page_fields.h"
#include "app/output/label_page_styles.h"
#include "tr10.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

class frmWireLabelPageOptions : public FormDialog {
    Q_OBJECT
public:
    frmWireLabelPageOptions();

    // Prepares the window for the page (lengths in twips; the scale 1 shows
    // millimetres). The view mode is not used.
    void Setup(int32_t measurement_scale, const QString& doc_name, int32_t page_width, int32_t page_height,
               int32_t page_orientation, int32_t left_margin, int32_t right_margin, int32_t top_margin,
               int32_t bottom_margin, int32_t label_width, int32_t label_height, int32_t col_space, int32_t row_space,
               int32_t top_tapeheight, int32_t bottom_tapeheight, int32_t left_tapewidth, int32_t right_tapewidth,
               int32_t view_mode);
    void ApplySkin() override;

    // The templates folder's page styles and "Custom" into both lists.
    void LoadPageStyles();
    void ShowPageFields(const LabelDocument& page);
    LabelDocument ReadPageFields() const;
    // 0 when no check is made (one runs, the window was cancelled, or the
    // focus is on "Cancel" or the paper-type list); else marks a check as
    // running and gives the page check's code of the fields (messages shown).
    int32_t ValidateFields(LabelDocument& page);
    void DrawPagePreview(const LabelDocument& page);
    // 1 when "Landscape" is selected, else 0.
    int32_t GetOrientation() const;
    // The results as a page: the trimmed PRV_DocumentName, the PRV_ lengths
    // and orientation, view mode 0.
    LabelDocument PRV_Page() const;

    bool PRV_Cancel = false;
    QString PRV_DocumentName;
    int32_t PRV_PageWidth = 0;
    int32_t PRV_PageHeight = 0;
    int32_t PRV_PageOrientation = 0;
    int32_t PRV_LeftMargin = 0;
    int32_t PRV_RightMargin = 0;
    int32_t PRV_TopMargin = 0;
    int32_t PRV_BottomMargin = 0;
    int32_t PRV_LabelWidth = 0;
    int32_t PRV_LabelHeight = 0;
    int32_t PRV_ColumnSpace = 0;
    int32_t PRV_RowSpace = 0;
    int32_t PRV_TopTapeHeight = 0;
    int32_t PRV_BottomTapeHeight = 0;
    int32_t PRV_LeftTapeWidth = 0;
    int32_t PRV_RightTapeWidth = 0;

    QWidget* picMainPanel = nullptr;
    QComboBox* comboPaperStyles = nullptr;
    // The lengths in the page record's order (LabelField).
    output::LabelFieldBoxes fields{};
    // Each field's unit caption, in the same order.
    std::array<QLabel*, output::kLabelFieldCount> lblScale{};
    // Portrait, Landscape.
    std::array<QRadioButton*, 2> ssoptOrientation{};
    QWidget* picPageArea = nullptr;
    // The page and its shadow.
    std::array<QWidget*, 2> picPageOutline{};
    // The templates of the label and tape shapes; each cell's shapes are made anew.
    QWidget* shapeLabel0 = nullptr;
    QWidget* shapeLabelTape0 = nullptr;
    // Ok, Cancel, Save As...
    std::array<QPushButton*, 3> Command1{};
    QTimer* Timer1 = nullptr;

protected:
    void QueryUnloadByCloseBox() override { PRV_Cancel = true; }
    void Activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void buildFields();
    void buildOrientation();
    void buildPreview();
    void buildButtons();
    void connectEvents();
    void selectStyle(int32_t index);
    int32_t customIndex() const;
    void fieldChanged();
    void fieldLeft(QDoubleSpinBox* field);
    void orientationClicked(int32_t orientation);
    void styleClicked();
    void okClicked();
    void cancelClicked();
    void saveAsClicked();
    // The focus order of the Enter key from the widget; none past "Ok".
    QWidget* nextOnEnter(QWidget* from) const;

    int32_t m_scale = 0;
    output::LabelPageStyles m_styles;
    bool m_busy = false;
    bool m_checkRunning = false;
    bool m_activated = false;
    std::vector<QWidget*> m_shapes;
};
