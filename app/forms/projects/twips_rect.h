// Places given in twips, as the project windows lay out their controls, in pixels.
#pragma once

#include "app/base/twips.h"

#include <QRect>
#include <cstdint>

namespace project_forms {

inline QRect twips(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {shell::TwipsToPixels(left), shell::TwipsToPixels(top), shell::TwipsToPixels(width),
            shell::TwipsToPixels(height)};
}

} // namespace project_forms
