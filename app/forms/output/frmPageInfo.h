// The "Page Information" window: the printable area of the current printer's
// page drawn as a white sheet with a shadow, and its size in whole inches.
#pragma once

#include "app/base/form_dialog.h"

#include <QString>
#include <array>
#include <cstdint>

class PictureBox;
class QFrame;
class QPushButton;
class QWidget;

class frmPageInfo : public FormDialog {
    Q_OBJECT
public:
    frmPageInfo();

    // Draws the page of page_width by page_height page pixels with its
    // printable size in whole inches, and sizes the window; the caller then
    // shows it modally.
    void PrinterSetup(int32_t page_width, int32_t page_height, int32_t page_widthinches, int32_t page_heightinches);
    void ApplySkin() override;

    int32_t PRV_FormLoaded = 0;

    QFrame* Panel1 = nullptr;
    PictureBox* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
    // The two lines drawn on the sheet and the size in points they were drawn in.
    std::array<QString, 2> SheetText;
    int32_t SheetTextPoints = 0;

protected:
    void QueryUnloadByCloseBox() override {}
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawSheet(int32_t pageWidth, int32_t pageHeight);
    void drawSheetText(int32_t widthInches, int32_t heightInches);
    void placeButtonAndWindow();
    // The panel fills the window, the button stays centred.
    void fillWindow();

    // The sheet's place in the picture, in pixels.
    int32_t m_sheetLeft = 0;
    int32_t m_sheetTop = 0;
    int32_t m_sheetWidth = 0;
    int32_t m_sheetHeight = 0;
};

// An inch count in the number format "###.0": "8.0", and ".0" for 0.
QString InchesText(int32_t inches);

// Opens the page information of a page of W by H page pixels whose
// printable area is widthInches by heightInches whole inches, modally, and
// releases it when it is closed.
void ShowPageInformation(QWidget* owner, int32_t W, int32_t H, int32_t widthInches, int32_t heightInches);
