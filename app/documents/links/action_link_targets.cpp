// The marks on diagram pane 0 that show where an action link's targets are:
// borders copied from the hidden template, one per shown group.

#include "app/documents/links/action_links.h"

#include "app/base/design_input.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/documents/links/action_link_text.h"
#include "app/documents/document_controls.h"
#include "tr10.h"

namespace documents {
namespace action_link_targets {

// Puts an animated border around each diagram cell that a link's text names and that still holds
// the expected class of symbol. ShowActionLinkTargets removes the old marks, parses the text,
// checks each cell, then clones and places a border. The shared state is the border array in
// DocumentControls: its first element is the template and must stay, and the elements after it are
// the marks. Boxes are worked out once, from the pane's scroll at that moment.
constexpr int32_t kMarkedPane = 0;
constexpr int32_t kAnimationSpeed = 60;
constexpr int32_t kBorderSize = 2;
// 0x00BBGGRR: blue on white.
constexpr int32_t kBorderBlue = 0xFF0000;

// Null also stands for an empty array, so callers that get a pointer can use front() without a
// further test.
std::vector<ucAnimatedBorder*>* borders() {
    DocumentControls* controls = shell::Program().windows.MainDocuments;
    return controls && !controls->ucAnimatedBorderSimulationActionLink.empty()
               ? &controls->ucAnimatedBorderSimulationActionLink
               : nullptr;
}

bool holdsClassType(int32_t rung, int32_t side, int32_t column, int32_t classType) {
    // The class type is requested only for a positive symbol; an empty cell fails the first test.
    const int32_t symbol = GETLADINDEXSYMBOLPTR(rung, side, column);
    return symbol > 0 && GETLADSYMBOLCLASSTYPE(symbol) == classType;
}

QPoint paneScroll() {
    shell::DiagramInputWindow* window = shell::Program().windows.InputWindow;
    return window ? window->PaneScroll(kMarkedPane) : QPoint();
}

// A new element of the array with the template's settings.
ucAnimatedBorder* loadElement(const ucAnimatedBorder& model, int32_t group) {
    // Sharing the template's parent puts the mark in the same coordinate system and lets Qt delete
    // it with that parent.
    auto* border = new ucAnimatedBorder(model.parentWidget());
    // The number is the slot, not the place in the array: if slot 2 is skipped, the mark of slot 3
    // is named (3) but sits at index 2.
    border->setObjectName(QString("ucAnimatedBorderSimulationActionLink(%1)").arg(group));
    border->SetEnabled(model.Enabled());
    border->SetMousePointer(model.MousePointer());
    return border;
}

void placeMark(ucAnimatedBorder& border, const QRect& box) {
    border.SetAnimationSpeed(kAnimationSpeed);
    border.SetBorderSize(kBorderSize);
    border.setGeometry(box);
    border.SetBorderForeColor(kBorderBlue);
    border.SetBorderBackColor(shell::kWhiteRgb);
    border.SetBackgroundColor(shell::kWhiteRgb);
    border.SetParentHdc(static_cast<platform::Handle>(shell::Program().PaneBuffers[kMarkedPane].memoryDc));
    border.RefreshBackground();
    border.SetAnimationEnabled(true);
    // Raising and showing come last, when geometry and colours are already set.
    border.raise();
    border.show();
}

// The symbol box of the slot's cell in pane 0, less the pane's scroll.
QRect targetBox(const PanelButtonStructure& record, size_t slot) {
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, kMarkedPane);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, kMarkedPane);
    const QPoint scroll = paneScroll();
    // Column and side give the left edge, rung and side the top. A cell at 340 with the pane
    // scrolled by 100 gets its border at 240.
    const int32_t left = GETSYMBOLLC(&display, &sizes, record.columns[slot], record.sides[slot]) - scroll.x();
    const int32_t top = GETSYMBOLUR(&display, &sizes, record.rungs[slot], record.sides[slot]) - scroll.y();
    return {left, top, sizes.symbolSize, sizes.symbolSize};
}

} // namespace action_link_targets

void ShowActionLinkTargets(const QString& linkData) {
    using namespace action_link_targets;
    // Clearing precedes parsing, so text that is invalid or has no groups still removes the
    // earlier marks.
    ClearActionLinkTargets();
    std::vector<ucAnimatedBorder*>* marks = borders();
    const PanelButtonStructure record = ParseActionLinkText(linkData);
    if (!marks || record.actionCount == 0) return;
    // Slots count from 1, as ParseActionLinkText fills them; element 0 of the record's arrays is
    // unused.
    for (size_t slot = 1; slot <= size_t(record.actionCount); ++slot) {
        const int32_t classType = record.classTypes[slot];
        // A group emptied by deletion has class type 0 and is passed over before the diagram is
        // asked.
        if (classType <= 0 || !holdsClassType(record.rungs[slot], record.sides[slot], record.columns[slot], classType)) {
            continue;
        }
        ucAnimatedBorder* border = loadElement(*marks->front(), static_cast<int32_t>(slot));
        marks->push_back(border);
        placeMark(*border, targetBox(record, slot));
    }
}

// A document shown in the main area covers the diagram's panes without hiding them.
bool ActionLinkTargetsInSight() {
    const std::vector<ucAnimatedBorder*>* marks = action_link_targets::borders();
    // The template's parent serves as the pane, so the answer does not depend on whether marks are
    // shown.
    const QWidget* pane = marks ? marks->front()->parentWidget() : nullptr;
    return pane && pane->isVisible() && shell::Program().views.MainView == 0;
}

void ClearActionLinkTargets() {
    using namespace action_link_targets;
    std::vector<ucAnimatedBorder*>* marks = borders();
    if (!marks) return;
    // Stops at one element to keep the template. Deleting a widget also detaches it from its
    // parent, so Qt will not delete it again.
    while (marks->size() > 1) {
        delete marks->back();
        marks->pop_back();
    }
}

} // namespace documents
