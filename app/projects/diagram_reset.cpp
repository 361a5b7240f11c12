// Emptying the diagram before a new one is built, and the text style that new
// drawing objects start with.

#include "app/projects/new_diagram.h"

#include "app/base/color_schemes.h"
#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/base/scheme_file.h"
#include "app/projects/legend_files.h"
#include "app/simulation/panel_button_display.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <algorithm>
#include <iterator>

namespace projects {
namespace {

// Puts the diagram in the engine and the style for new text back to a blank start.
// ResetDiagramData drops the protection and the highlight, sizes the tables down, and only then
// adds the default font, because emptying the font table would wipe an earlier entry.
// ResetDrawingTextStyle changes just the drawing tool's settings. Both take the font from the same
// program setting, so the font table and new text start out agreeing.
constexpr int32_t kLastPermissionFlag = 8;
constexpr int32_t kLastPanelButton = 19;
constexpr int32_t kNewTextPoints = 10;

void clearProtection() {
    ACCESSPASSWORD(1, 1, "");
    ACCESSPASSWORD(1, 2, "");
    // The loop includes flag 8, so it clears every permission slot from saving (0) to the prompt
    // on load (8).
    for (int32_t flag = 0; flag <= kLastPermissionFlag; ++flag) ACCESSPERMISSIONFLAG(1, flag, 0);
    ACCESSOWNERINFORMATION(1, "");
    // With the password gone, the login state must return to full access, or a restriction from
    // the previous diagram would carry over.
    shell::Program().session.DiagramLoginState = 1;
}

// Every diagram table of the engine emptied, in the order the tables depend on each other.
void emptyDiagramTables() {
    SIZELADDRAWARRAY(0, 0);
    SIZELADDRAWPTRSARRAY(0, 0);
    SIZELADSYMBOLARRAY(0, 0);
    SIZEDESCRIPTIONTEXTARRAY(0);
    SIZEWIREIDTEXTARRAY(0);
    SIZETERMINALIDTEXTARRAY(0);
    SIZEPOWERPOINTARRAY(0);
    SIZEXFMRARRAY(0);
    SIZELADASSIGNMENTARRAY(0, 0);
    SIZELADASSIGNMENTPTRSARRAY(0, 0);
    SIZECOMMONPOINTARRAY(0, 0);
    SIZECOMMONPOINTPTRARRAY(0, 0);
    SIZELADSWITCHGROUPARRAY(0, 0);
    SIZELADSWITCHGROUPPTRSARRAY(0, 0);
    // The one table here that is not sized to 0.
    SIZEPANELBUTTONASSIGNMENTARRAY(kLastPanelButton);
    SIZEFONTTABLEARRAY(0);
    SIZEDRAWINGOBJECTARRAY(0, 0);
    SIZEDRAWINGTEXTARRAY(0, 0, 0);
    SIZEMULTICELLSYMBOLARRAY(0, 0);
    SIZEMULTICELLSYMBOLOBJECTINFOARRAY(0, 0);
    SIZEDRAWINGOBJECTARRAY(1, 0);
    SIZEDRAWINGTEXTARRAY(1, 0, 0);
}

// No label template, and no wire-number labels to print.
void emptyWireLabels() {
    LabelDocument blank{};
    // Blanks fill the whole name, replacing the zeros from the initialiser, so no terminating zero
    // is left in it.
    std::fill(std::begin(blank.name), std::end(blank.name), ' ');
    ACCESSLABELDOCUMENT(1, &blank);
    WireNumberLabelCount unused{};
    ACCESSWIRENUMBERLABELCOUNTARRAY(-1, 0, &unused);
}

} // namespace

void ResetDiagramData() {
    clearProtection();
    SETGLBHIGHLIGHTGROUPPTR(0, 0);
    simulation::ResetPanelButtonPresses();
    emptyDiagramTables();
    ClearLegend();
    emptyWireLabels();
    ADDFONTNAMETOFONTTABLE(platform::text::toCp1252(shell::Program().fonts.DiagramDefaultFont.trimmed()).c_str());
    DeleteLegendBitmapFiles();
}

void ResetDrawingTextStyle() {
    shell::ProgramState& program = shell::Program();
    shell::DrawingToolSettings& tool = program.designInput.DrawingTool;
    tool.FontName = program.fonts.DiagramDefaultFont;
    tool.TextColor = program.ColorSchemes[shell::kPrintScheme].colors[shell::kSchemePaletteEntry];
    tool.FontSize = kNewTextPoints;
    tool.FontFlags = 0;
    // Measured from the font name assigned above, so that assignment has to come first.
    tool.TextHeight = shell::FontTextHeight(tool.FontName, static_cast<float>(kNewTextPoints), 0);
}

} // namespace projects
