// The Electrical Components, Draw and Tools menus: power sources, modules,
// drawing tools and the two reports.

#include "app/editing/drawing_tools.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/edit_commands.h"
#include "app/shell/file_commands.h"

namespace shell {
namespace {

// Binds the ids of the component, drawing tool and report menu items to the routines that carry
// them out. A row holds a plain function pointer, which cannot carry an argument, so each template
// makes one function per code.
template <int32_t Code>
void powerSource(const CommandItem&) {
    InsertPowerSourceCommand(Code);
}

template <int32_t Code>
void module(const CommandItem&) {
    InsertModuleCommand(Code);
}

template <int32_t Tool>
void drawingTool(const CommandItem&) {
    editing::SelectDrawingToolButton(Tool);
}

template <int32_t Code>
void report(const CommandItem&) {
    PrintReportCommand(Code);
}

// The codes do not always follow the ids: 183 runs module code 3 and 184 code 2. Each id should
// stand once, as the lookup takes the first match.
constexpr CommandRow kComponentMenuRows[] = {
    {166, powerSource<0>},
    {167, powerSource<1>},
    {168, powerSource<2>},
    {171, powerSource<3>},
    {172, powerSource<4>},
    {173, powerSource<5>},
    {174, powerSource<6>},
    {175, powerSource<7>},
    {176, powerSource<8>},
    {177, powerSource<9>},
    {181, module<0>},
    {182, module<1>},
    {183, module<3>},
    {184, module<2>},
    {191, drawingTool<0>},
    {192, drawingTool<1>},
    {193, drawingTool<2>},
    {194, drawingTool<3>},
    {195, drawingTool<4>},
    {196, drawingTool<5>},
    {197, drawingTool<6>},
    {198, drawingTool<7>},
    {210, report<0>},
    {211, report<1>},
};

} // namespace

std::span<const CommandRow> ComponentMenuRows() { return kComponentMenuRows; }

} // namespace shell
