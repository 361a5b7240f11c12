// The kinds of line that RTF names (\brdrs, \brdrdb, ...) and the pane draws
// alike, one table for reading and writing a cell's lines.
#pragma once

#include <QTextFrameFormat>

#include <array>
#include <string_view>
#include <utility>

namespace documents::rtf {

// Each kind's control word without its backslash; RTF's other kinds of line are drawn single.
inline constexpr std::array<std::pair<QTextFrameFormat::BorderStyle, std::string_view>, 10> kRtfLineKinds{{
    {QTextFrameFormat::BorderStyle_Solid, "brdrs"},
    {QTextFrameFormat::BorderStyle_Double, "brdrdb"},
    {QTextFrameFormat::BorderStyle_Dotted, "brdrdot"},
    {QTextFrameFormat::BorderStyle_Dashed, "brdrdash"},
    {QTextFrameFormat::BorderStyle_DotDash, "brdrdashd"},
    {QTextFrameFormat::BorderStyle_DotDotDash, "brdrdashdd"},
    {QTextFrameFormat::BorderStyle_Groove, "brdrengrave"},
    {QTextFrameFormat::BorderStyle_Ridge, "brdremboss"},
    {QTextFrameFormat::BorderStyle_Inset, "brdrinset"},
    {QTextFrameFormat::BorderStyle_Outset, "brdroutset"},
}};

} // namespace documents::rtf
