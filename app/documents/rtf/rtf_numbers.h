// Numbers as RTF writes them: decimal digits, and lengths in whole twips.
#pragma once

#include "app/base/twips.h"

#include <QByteArray>
#include <cmath>
#include <cstdint>

namespace documents::rtf {

inline QByteArray Decimal(int64_t value) { return QByteArray::number(qlonglong(value)); }

// Pixels at 96 dots per inch as whole twips.
inline QByteArray TwipsOfPixels(double pixels) { return Decimal(std::lround(pixels * shell::TwipsPerPixel)); }

} // namespace documents::rtf
