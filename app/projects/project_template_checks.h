// What a project template must satisfy before a diagram is built from it:
// the grid's size limits for its spacing, the sound channels and the page
// rule of its four documents. The wizard and the page options use the parts.
#pragma once

#include "app/base/project_template.h"

#include <cstdint>

namespace projects {

// The cell's width (or height) in pixels at 100 % for a spacing percentage,
// rounded half to even: (spacing + 15) x 2 + the symbol box.
int32_t TemplateCellSize(float spacing);
// The most columns for a horizontal spacing, the most rungs for a vertical one.
int32_t TemplateColumnLimit(float horizontalSpacing);
int32_t TemplateRungLimit(float verticalSpacing);

// A document page in twips as the page rule judges it.
struct TemplatePage {
    int32_t width;
    int32_t height;
    int32_t orientation;
    int32_t leftMargin;
    int32_t rightMargin;
    int32_t topMargin;
    int32_t bottomMargin;
    int32_t viewMode;
};
TemplatePage PageOf(const DocumentPageSettings& page);
TemplatePage PageOf(const LabelDocument& page);
// Each length taken in inches in single precision: 1..22 wide, 1..48 high,
// margins not negative and leaving a quarter inch each way, orientation 0 or
// 1, view mode 0, 2 or 3.
bool PageRuleHolds(const TemplatePage& page);

// Every check in its order; the first that fails gives false. On the way the
// channels that name no sound get a blank name and volume 0.
bool CheckProjectTemplate(ProjectTemplate& record);

} // namespace projects
