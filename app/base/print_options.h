// The diagram print options and the preview's scale, zoom and placement, kept
// in the main INI file's "Print Options" section, with the white power-flow
// warning switch of "Messages": one key table read and written by group.
#pragma once

#include "app/base/twips.h"

#include <QString>
#include <cstdint>

namespace shell {

// Page usage, legend and border option values.
enum PageUsage : int32_t { kIndividualPages = 0, kCombinedPages = 1 };
enum LegendPlacement : int32_t { kNoLegend = 0, kLegendBottomOfDiagram = 1, kLegendEachPage = 2 };
enum BorderPlacement : int32_t { kNoBorder = 0, kBorderEntireDiagram = 1, kBorderEachPage = 2 };

struct PrintOptions {
    float Scale = 1.0f;
    float Zoom = 0.5f;
    int32_t PageUsage = kIndividualPages;
    int32_t ClipDrawing = 0;
    int32_t Legend = kNoLegend;
    int32_t Border = kNoBorder;
    int32_t BorderType = 1;
    // The preview window's placement, in twips; a minimised state reads as 0.
    int32_t FormState = 0;
    int32_t FormWidth = 0;
    int32_t FormHeight = 0;
    int32_t FormLeft = 0;
    int32_t FormTop = 0;
    // 1 silences the preview's white power-flow warning.
    int32_t TransformerWhiteColor = 0;
};

// The keys by when they are read and written.
enum class PrintOptionKeys {
    Setup,          // Scale, Zoom and the five options: read when the preview is set up
    Choices,        // the five options: written when the options dialog ends with OK
    View,           // Scale and Zoom: written when the preview closes
    Placement,      // the preview's placement: read when it loads, written when it closes
    WhiteColourWarning,
};

// Reads a group of keys into Program().printOptions, each with its default
// and limits; the placement's come from the screen.
void ReadPrintOptions(PrintOptionKeys keys, const ScreenTwips& screen);
// Writes a group of keys from Program().printOptions.
void WritePrintOptions(PrintOptionKeys keys);

// A number as the options are written: a blank before a value of 0 or more
// and no zero before the point (0.5 is " .5").
QString SignedNumberText(double number);
QString SignedNumberText(float number);

} // namespace shell
