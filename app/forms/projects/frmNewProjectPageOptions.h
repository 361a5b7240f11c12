// The "Document Options" dialog: the paper size, orientation, margins and
// view mode of one document of the project template, shown in inches or
// millimetres and, for a landscape page, turned a quarter turn.
#pragma once

#include "app/base/skins.h"
#include "app/projects/page_options.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmNewProjectPageOptions : public QDialog, public shell::SkinColouredWindow {
    Q_OBJECT
public:
    explicit frmNewProjectPageOptions(QWidget* owner = nullptr);

    // Scale 1 millimetres, else inches; lengths in twips of the upright sheet.
    void Setup(int32_t measurementScale, int32_t pageWidth, int32_t pageHeight, int32_t orientation,
               int32_t leftMargin, int32_t rightMargin, int32_t topMargin, int32_t bottomMargin, int32_t viewMode);
    void ApplySkin() override;

    bool PRV_Cancel = false;
    int32_t PRV_PageWidth = 0;
    int32_t PRV_PageHeight = 0;
    int32_t PRV_LeftMargin = 0;
    int32_t PRV_RightMargin = 0;
    int32_t PRV_TopMargin = 0;
    int32_t PRV_BottomMargin = 0;
    int32_t PRV_PageOrientation = 0;
    int32_t PRV_ViewMode = 0;

    QComboBox* comboPaperStyles = nullptr;
    std::array<QRadioButton*, 2> ssoptOrientation{};
    QDoubleSpinBox* ctnPageWidth = nullptr;
    QDoubleSpinBox* ctnPageHeight = nullptr;
    QDoubleSpinBox* ctnLeftMargin = nullptr;
    QDoubleSpinBox* ctnRightMargin = nullptr;
    QDoubleSpinBox* ctnTopMargin = nullptr;
    QDoubleSpinBox* ctnBottomMargin = nullptr;
    std::array<QLabel*, 6> lblScale{};
    QComboBox* comboPageView = nullptr;
    std::array<QPushButton*, 2> Command1{};

    // Shows upright lengths in twips, turned for the orientation.
    void ShowPageFields(const projects::PageLengths& upright, int32_t orientation);
    // The fields as upright lengths in twips; a field not edited since it was
    // shown gives back the twips it was shown from.
    projects::PageLengths ReadPageFields(int32_t orientation) const;
    // False after reporting the first failing field and focusing its edit.
    bool ValidatePageFields();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::array<QDoubleSpinBox*, 6> fields() const;
    float shownInches(size_t field) const;
    int32_t orientationShown() const;
    void enableControls(bool enabled);
    void paperStyleChosen(int index);
    void orientationClicked(int32_t orientation);
    void sizeTyped();
    void ok();
    bool refuse(const QString& message, const QString& title, QDoubleSpinBox* focus);

    int32_t m_scale = 0;
    int32_t m_orientation = 0;
    float m_customWidth = 0.0f;
    float m_customHeight = 0.0f;
    bool m_showing = false;
    // The twips each field was last shown from, and whether it was typed into since.
    projects::PageLengths m_shownTwips{};
    std::array<bool, 6> m_edited{};
};
