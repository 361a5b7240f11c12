// The Diagram Size window: the number of columns and rungs with their
// maxima, a scaled preview of the diagram's proportions, and the resize at
// Ok when both numbers keep every used cell and fit the spacing.
#pragma once

#include "app/base/form_dialog.h"

#include <QRect>
#include <array>
#include <cstdint>

class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// Where the preview puts the diagram's page and its shadow for c columns
// and r rungs on a picture of the size, all in twips.
struct SizePreviewLayout {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t shadow = 0;
};
SizePreviewLayout LayOutSizePreview(int32_t columns, int32_t rungs, int32_t pictureWidth, int32_t pictureHeight);

class frmPreviewSize : public FormDialog {
    Q_OBJECT
public:
    // The load: the current size and its maxima in the boxes and labels,
    // and the preview drawn.
    frmPreviewSize();

    void ApplySkin() override;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* txtTotalCols = nullptr;
    QLineEdit* txtTotalRungs = nullptr;
    // The maxima of columns (0) and rungs (1).
    std::array<QLabel*, 2> SkinLabel1{};
    PictureBox* picSize = nullptr;
    // Ok (0) and Cancel (1).
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override {}

private:
    void DrawPreview(int32_t columns, int32_t rungs);
    void BoxChanged(QLineEdit* box);
    // Checks the box's number; a refused one goes back to the loaded size.
    bool AcceptBox(QLineEdit* box, int32_t loaded);
    void Command1_Click(int32_t index);
    void Resize();

    int32_t m_loadedColumns = 0;
    int32_t m_loadedRungs = 0;
};
