// The apply dialog's number fields, whose spin buttons step only within
// their own limits while a typed or stored number may lie beyond them, and
// the sizes and colours its two files share.
#pragma once

#include <QString>
#include <cstdint>

class QLineEdit;
class QSpinBox;
class QWidget;

namespace output {

// Twips.
inline constexpr int32_t kApplyButtonWidth = 1215;
inline constexpr int32_t kApplyButtonHeight = 375;
inline constexpr int32_t kApplyToolButtonSide = 360;
inline constexpr int32_t kStartCaptionWidth = 3000;
// The window's least size in pixels.
inline constexpr int32_t kApplyLeastWidth = 491;
inline constexpr int32_t kApplyLeastHeight = 575;

// The row boxes' backgrounds (0x00BBGGRR).
inline constexpr int32_t kCustomRowColour = 0xC8F5F3;   // RGB(243, 245, 200)
inline constexpr int32_t kUnusedNumberColour = 0xC8C8CD; // RGB(205, 200, 200)
inline constexpr int32_t kZeroCountColour = 0xD7D7D7;    // RGB(215, 215, 215)

// A whole-number field from 0 up whose spin buttons step from low to high.
QSpinBox* MakeStepField(const QString& name, int32_t low, int32_t high, QWidget* parent);
void SetStepLimits(QSpinBox* field, int32_t low, int32_t high);

// A text box's background.
void PaintTextBox(QLineEdit* box, int32_t colour);

} // namespace output
