// The project template's checks: size limits, sound channels, page rule.

#include "app/projects/project_template_checks.h"

#include "app/base/local_path.h"
#include "app/projects/project_template_file.h"
#include "app/simulation/sound_effects.h"
#include "platform/text/cp1252.h"
#include "tr10.h"
#include "tr10se.h"

#include <cmath>
#include <optional>
#include <string>

namespace projects {
namespace {

// Decides whether a project template can be used to build a diagram, and supplies the size limits
// and page rule it applies. The grid is tested first, then the sound channels, then the four
// document pages, and the first failure ends the check. Column and rung limits are not fixed: they
// follow from the cell size that the spacing gives. Both page record types are brought to one
// layout by PageOf, so a single rule serves them all.
constexpr int32_t kReferenceZoom = 2;
constexpr float kTwipsPerInch = 1440.0f;
constexpr float kQuarterInch = 0.25f;

// Both ends are allowed. A NaN fails both comparisons and so counts as outside.
bool within(float value, float lowest, float highest) { return value >= lowest && value <= highest; }

float inches(int32_t twips) { return static_cast<float>(twips) / kTwipsPerInch; }

bool gridHolds(const ProjectTemplateGrid& grid) {
    // The spacings are tested before the limits below are worked out from them, so a cell size is
    // computed here only for 0 to 100 percent.
    if (!within(grid.horizontalSpacing, 0.0f, 100.0f) || !within(grid.verticalSpacing, 0.0f, 100.0f)) return false;
    if (grid.textLayout != 0 && grid.textLayout != 1) return false;
    if (grid.columns < 1 || grid.columns > TemplateColumnLimit(grid.horizontalSpacing)) return false;
    if (grid.rungs < 1 || grid.rungs > TemplateRungLimit(grid.verticalSpacing)) return false;
    if (grid.rungNumbers != 0 && grid.rungNumbers != 1) return false;
    return grid.powerType >= 0 && grid.powerType <= tr10::kSupplyThreePhase;
}

// Channel 1 carries the main breaker's sound, 2 the background; the others the symbols'.
std::string classListOf(int32_t channel) {
    if (channel == 1) return "-1";
    if (channel == 2) return "-2";
    return GETSTRINGOFSYMBOLCLASSESTHATSUPPORTSOUND();
}

// A library name that reaches out of the library folder suits nothing.
bool soundSuits(int32_t index, const SoundEffectChannel& channel) {
    const std::optional<QString> library =
        simulation::LibraryFilePath(platform::text::fromCp1252(TemplateText(channel.libraryName)));
    if (!library) return false;
    const std::string path = shell::localPath(*library);
    return SOUNDSUPPORTSSYMBOLCLASS(classListOf(index).c_str(), path.c_str(), 1, channel.recordNumber) == 1;
}

// A channel naming a sound must name one that suits it; a channel naming
// none is emptied. A negative record number leaves the channel alone.
bool channelsHold(SoundChannelArray& channels) {
    // Element 0 is skipped. The array must hold elements 1 to 20, which the file reader ensures
    // through the descriptor.
    for (int32_t index = kFirstTemplateChannel; index <= kLastTemplateChannel; ++index) {
        SoundEffectChannel& channel = channels.channel(index);
        if (channel.recordNumber < 0) continue;
        const bool named = !TemplateText(channel.libraryName).empty();
        // A name with record number 0 counts as naming no sound and falls through to the blanking
        // below, as does a blank name with a positive record number.
        if (named && channel.recordNumber > 0) {
            if (!soundSuits(index, channel)) return false;
            continue;
        }
        // The empty text fills the field with blanks, not zero bytes. The record number is left as
        // it was.
        SetTemplateText(channel.libraryName, "");
        channel.volume = 0;
    }
    return true;
}

bool pagesHold(const ProjectTemplateDocuments& documents) {
    return PageRuleHolds(PageOf(documents.mainDocument)) && PageRuleHolds(PageOf(documents.wireLabels)) &&
           PageRuleHolds(PageOf(documents.workbook)) && PageRuleHolds(PageOf(documents.notes));
}

} // namespace

int32_t TemplateCellSize(float spacing) {
    // The sum is taken in double and rounded once at the end. Spacing 22 gives (22 + 15) x 2 = 74
    // plus the symbol box; 22.25 gives 74.5 plus the box, which goes down to 74 plus the box when
    // the box is an even whole number.
    return static_cast<int32_t>(std::nearbyint((static_cast<double>(spacing) + 15.0) * 2.0 + GETSYMBOLSIZE(kReferenceZoom)));
}

int32_t TemplateColumnLimit(float horizontalSpacing) { return GETMAXCOLS(TemplateCellSize(horizontalSpacing)); }
int32_t TemplateRungLimit(float verticalSpacing) { return GETMAXRUNGS(TemplateCellSize(verticalSpacing)); }

documents::DocumentPageLayout PageOf(const DocumentPageSettings& page) {
    return {page.viewMode,   page.pageWidth,   page.pageHeight, page.orientation,
            page.leftMargin, page.rightMargin, page.topMargin,  page.bottomMargin};
}

documents::DocumentPageLayout PageOf(const LabelDocument& page) {
    return {page.viewMode,   page.pageWidth,   page.pageHeight, page.orientation,
            page.leftMargin, page.rightMargin, page.topMargin,  page.bottomMargin};
}

bool PageRuleHolds(const documents::DocumentPageLayout& page) {
    const float width = inches(page.pageWidth);
    const float height = inches(page.pageHeight);
    const float left = inches(page.leftMargin);
    const float right = inches(page.rightMargin);
    const float top = inches(page.topMargin);
    const float bottom = inches(page.bottomMargin);
    if (!within(width, 1.0f, 22.0f) || !within(height, 1.0f, 48.0f)) return false;
    if (left < 0.0f || right < 0.0f || top < 0.0f || bottom < 0.0f) return false;
    // Margins are subtracted as floats, so huge twip values cannot overflow an integer. A 12240 x
    // 15840 page with 1440 margins leaves 6.5 x 9 inches and passes; exactly a quarter inch, 360
    // twips, still passes.
    if (width - left - right < kQuarterInch || height - top - bottom < kQuarterInch) return false;
    if (page.orientation != 0 && page.orientation != 1) return false;
    return page.viewMode == 0 || page.viewMode == 2 || page.viewMode == 3;
}

bool CheckProjectTemplate(ProjectTemplate& record) {
    // The order matters because the channel check writes to the record: a template that then fails
    // on its pages has already had channels blanked. LoadProjectTemplate therefore passes a copy
    // and keeps the record as read.
    return gridHolds(record.grid) && channelsHold(record.soundChannels) && pagesHold(record.documents);
}

} // namespace projects
