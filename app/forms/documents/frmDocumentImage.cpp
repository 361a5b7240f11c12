// The image dialog: its rows, the preset from the control and its selected
// picture, and what it gives back. With proportions kept, a change of one
// scale changes the other in the picture's proportion.

#include "app/forms/documents/frmDocumentImage.h"

#include "app/forms/documents/ruler_measure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace documents {
namespace image_dialog {

// Edits two kinds of settings in one dialog: how the control saves and sizes pictures, and the
// scale, alignment, wrapping and distances of the selected picture. m_picture decides how much is
// in use: without a picture its rows are disabled and Apply stops after the control's settings.
// With one, Apply changes a copy of the record and hands it to the control. The two scale boxes
// drive each other through followScale, connected at the end of preset.
constexpr int32_t kMostScale = 1000;  // per cent
constexpr int32_t kMostDistance = 4 * 1440;  // twips
constexpr int32_t kBesideWrap = 3;

QSpinBox* scaleBox() {
    auto* box = new QSpinBox;
    // The lower bound of 1 keeps a picture from being scaled to nothing; the upper one is ten
    // times its size.
    box->setRange(1, kMostScale);
    box->setSuffix(" %");
    return box;
}

} // namespace image_dialog

frmDocumentImage::frmDocumentImage(DocumentTextControl& control, const std::optional<ImageSpec>& picture)
    : DocumentDialog("frmDocumentImage", "Image", control.RulerUnit()), m_control(control), m_picture(picture) {
    buildRows();
    FinishRows();
    preset();
}

void frmDocumentImage::buildRows() {
    cboSavingMode = AddRow("cboSavingMode", "Saving mode:", new QComboBox);
    cboSavingMode->addItems({"The picture file's own data", "Lossless (PNG)", "Compressed (JPEG)"});
    cboSizeMode = AddRow("cboSizeMode", "Size of new pictures:", new QComboBox);
    cboSizeMode->addItems({"One pixel a screen pixel", "The picture's own size", "Scaled, at most the text width",
                           "Scaled"});
    txtScaleX = AddRow("txtScaleX", "Width:", image_dialog::scaleBox());
    txtScaleY = AddRow("txtScaleY", "Height:", image_dialog::scaleBox());
    chkKeepProportions = AddRow("chkKeepProportions", "", new QCheckBox("Keep proportions"));
    cboAlignment = AddRow("cboAlignment", "Alignment:", new QComboBox);
    cboAlignment->addItems({"Left", "Right", "Centered"});
    cboWrap = AddRow("cboWrap", "Text wrapping:", new QComboBox);
    cboWrap->addItems({"Beside the picture", "Above and below only"});
    const char* distances[] = {"Distance left:", "Distance top:", "Distance right:", "Distance bottom:"};
    for (size_t i = 0; i < txtDistance.size(); ++i) {
        txtDistance[i] =
            AddMeasure(QStringLiteral("txtDistance(%1)").arg(i), distances[i], image_dialog::kMostDistance);
    }
}

void frmDocumentImage::preset() {
    // The combo box position is the mode itself, so the items' order in buildRows must stay. A
    // mode beyond the items shows the nearest one.
    cboSavingMode->setCurrentIndex(std::clamp(m_control.ImageSaveMode(), 0, cboSavingMode->count() - 1));
    cboSizeMode->setCurrentIndex(std::clamp(m_control.ImageSizeMode(), 0, cboSizeMode->count() - 1));
    // With no picture a default record fills the disabled rows.
    const ImageSpec picture = m_picture.value_or(ImageSpec{});
    // A selected picture's own setting goes before the control's; Apply writes the check box to
    // both.
    chkKeepProportions->setChecked(m_picture ? picture.keepProportions : m_control.KeepImageProportions());
    txtScaleX->setValue(picture.scaleX);
    txtScaleY->setValue(picture.scaleY);
    cboAlignment->setCurrentIndex(std::clamp(picture.alignment, 1, 3) - 1);
    cboWrap->setCurrentIndex(picture.wrapMode == kAboveAndBelowWrap ? 1 : 0);
    txtDistance[0]->setTwips(picture.leftDistance);
    txtDistance[1]->setTwips(picture.topDistance);
    txtDistance[2]->setTwips(picture.rightDistance);
    txtDistance[3]->setTwips(picture.bottomDistance);
    for (QWidget* row : std::initializer_list<QWidget*>{txtScaleX, txtScaleY, chkKeepProportions, cboAlignment, cboWrap}) {
        row->setEnabled(m_picture.has_value());
    }
    for (RulerMeasureBox* distance : txtDistance) distance->setEnabled(m_picture.has_value());
    // The ratio is taken once from the picture's record, so rounding does not add up over many
    // changes. At 100 and 50 per cent it is 0.5: a width of 80 gives a height of 40, and a height
    // of 30 gives a width of 60. The cast avoids an integer division, which would give 0.
    const double ratio = double(picture.scaleY) / picture.scaleX;
    // Connected after the presets, since setting the first box would otherwise already move the
    // second.
    connect(txtScaleX, &QSpinBox::valueChanged, this, [this, ratio] { followScale(txtScaleX, txtScaleY, ratio); });
    connect(txtScaleY, &QSpinBox::valueChanged, this, [this, ratio] { followScale(txtScaleY, txtScaleX, 1 / ratio); });
}

void frmDocumentImage::followScale(QSpinBox* changed, QSpinBox* other, double ratio) {
    if (!chkKeepProportions->isChecked()) return;
    // Without the blocker the other box would answer and overwrite what the user entered: at a
    // ratio of 0.3 a width of 11 gives a height of 3, which would turn the width back to 10.
    const QSignalBlocker quiet(other);
    // The box holds the result within 1 to 1000, so the proportion gives way at the ends: a width
    // of 1 at 0.3 rounds to 0 and becomes a height of 1.
    other->setValue(int(std::lround(changed->value() * ratio)));
}

bool frmDocumentImage::Apply() {
    m_control.SetImageSaveMode(cboSavingMode->currentIndex());
    m_control.SetImageSizeMode(cboSizeMode->currentIndex());
    m_control.SetKeepImageProportions(chkKeepProportions->isChecked());
    // The control's settings above are stored with or without a picture; what follows needs one.
    if (!m_picture) return true;
    // Starting from the picture's own record keeps whatever the dialog does not set.
    ImageSpec picture = *m_picture;
    picture.scaleX = txtScaleX->value();
    picture.scaleY = txtScaleY->value();
    picture.alignment = cboAlignment->currentIndex() + 1;
    picture.wrapMode = cboWrap->currentIndex() == 1 ? kAboveAndBelowWrap : image_dialog::kBesideWrap;
    picture.leftDistance = txtDistance[0]->twips();
    picture.topDistance = txtDistance[1]->twips();
    picture.rightDistance = txtDistance[2]->twips();
    picture.bottomDistance = txtDistance[3]->twips();
    picture.keepProportions = chkKeepProportions->isChecked();
    m_control.SetImageAtCaret(picture);
    return true;
}

} // namespace documents
