// The export window: it builds the current diagram's CAD drawing when it
// loads, previews it with zoom, and saves it in the chosen format and options.
#pragma once

#include "app/base/form_dialog.h"
#include "app/forms/output/placement_keeper.h"
#include "app/forms/output/stored_placement.h"
#include "app/output/export_drawing.h"
#include "app/output/export_settings.h"

#include <array>
#include <cstdint>

class CadView;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

class frmExport : public FormDialog {
    Q_OBJECT
public:
    frmExport();
    ~frmExport() override;

    void ApplySkin() override;

    // The drawing the window builds, previews and saves.
    output::ExportDrawing drawing;

    QWidget* ctToolBar1 = nullptr;
    // Buttons 1 to 3: zoom out, zoom in, zoom to extents; entry 0 unused.
    std::array<QToolButton*, 4> ctToolBarButton{};
    QFrame* linSeparator = nullptr;
    QWidget* picBackground = nullptr;
    // The preview frame and the option strip.
    std::array<QWidget*, 2> Picture1{};
    CadView* VDPro1 = nullptr;
    CadView* vdScratch = nullptr;
    // The format list and the version list.
    std::array<QComboBox*, 2> Combo1{};
    QLabel* lblFormat = nullptr;
    QWidget* picVersion = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblHeight = nullptr;
    QSpinBox* ctnHeight = nullptr;
    QLabel* lblHeightNote = nullptr;
    QLabel* lblQuality = nullptr;
    QSpinBox* ctnQuality = nullptr;
    QLabel* lblQualityNote = nullptr;
    // Save..., Cancel.
    std::array<QPushButton*, 2> Command1{};

    // The values the save works with.
    const output::ExportSettings& settings() const { return m_settings; }
    bool busy() const { return m_busy; }

    void LayoutExportOptionRow(const QString& format);
    void FillExportVersionList(const QString& format);
    void UpdateExportSaveButton();

protected:
    void QueryUnloadByCloseBox() override {}
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolbar();
    void buildPreview();
    void buildOptionStrip();
    void buildVersionPanel();
    void buildSizeBoxes();
    void connectControls();
    void load();
    void selectFormat(int32_t index);
    void selectVersion(int32_t index);
    void formatClicked();
    void versionClicked();
    void toolbarClicked(int32_t button);
    void previewPressed(output::CadPoint point);
    void saveClicked();
    void placeOptionControl(QWidget* control, const output::ExportOptionPlace& place, bool isCaption);
    output::ExportShownOptions shownOptions() const;

    output::ExportSettings m_settings;
    StoredFormPlacement m_placement{output::kExportSettingsSection};
    PlacementKeeper m_keeper{*this, m_placement, kLeastSide, kLeastSide};
    bool m_busy = false;
    // The preview follows the window's size at its extents until the user zooms.
    bool m_userZoomed = false;
    bool m_unloaded = false;

    // Pixels: the least width and height the window is kept at.
    static constexpr int32_t kLeastSide = 350;
};
