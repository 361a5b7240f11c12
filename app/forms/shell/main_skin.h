// The main window's part in the skin: its scratch picture for the skin's
// colour row, the children that draw themselves, and its controls painted
// from SkinColors.
#pragma once

#include "app/base/skins.h"

class frmMain;

class MainSkin : public shell::MainWindowSkinning {
public:
    explicit MainSkin(frmMain& window);
    ~MainSkin() override;

    QWidget* Window() override;
    bool LoadScratchPicture(const QString& path) override;
    int32_t ScratchPictureWidth() const override;
    int32_t ScratchPicturePoint(int32_t x, int32_t y) const override;
    void ClearScratchPicture() override;
    std::vector<QWidget*> SelfDrawingChildren() const override;
    void PaintFromSkinColors() override;

private:
    void paintBand();
    void paintSecondPane();
    void paintDocumentControls();
    void paintTabToolbar();

    frmMain& m_window;
};
