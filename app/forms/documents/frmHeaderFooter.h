// The header and footer window of the document toolbar: the header's and the
// footer's distance from the page edges and a first page of their own.
#pragma once

#include "app/base/form_dialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmHeaderFooter : public FormDialog {
    Q_OBJECT
public:
    explicit frmHeaderFooter(QWidget* parent = nullptr);

    // The unit (1 millimetres, else inches), both distances in twips and the
    // header and footer set, whose first-page header (2) ticks the check box.
    void Setup(int32_t measurementUnit, int32_t headerTwips, int32_t footerTwips, int32_t headerFooterSet);
    void ApplySkin() override;

    int32_t PRV_MeasurementScale = 0;
    // Inches, as Ok read them from the boxes.
    float PRV_HeaderValue = 0;
    float PRV_FooterValue = 0;
    int32_t PRV_FirstPageDifferent = 0;
    bool PRV_Cancel = false;

    QFrame* Frame1 = nullptr;
    // "Distance From Edges".
    QGroupBox* Frame2 = nullptr;
    // The header's (0) and the footer's (1) distance, their captions and units.
    std::array<QLineEdit*, 2> txtMargin{};
    std::array<QLabel*, 2> lblMargin{};
    std::array<QLabel*, 2> lblScale{};
    // The check box, and its caption beside it that wraps and ticks it when clicked.
    QCheckBox* Check1 = nullptr;
    QLabel* lblCheck1 = nullptr;
    // Ok, Cancel.
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override { PRV_Cancel = true; }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeDistanceBoxes();
    void makeCheckBox();
    void makeButtons();
    bool millimetres() const;
    void setBoxText(QLineEdit* box, const QString& text);
    void limitBox(QLineEdit* box);
    void Command1_Click(int32_t index);
};
