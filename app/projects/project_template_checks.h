// What a project template must satisfy before a diagram is built from it:
// the grid's size limits for its spacing, the sound channels and the page
// rule of its four documents. The wizard and the page options use the parts.
#pragma once

#include "app/base/project_template.h"
#include "app/documents/document_files.h"

#include <cstdint>

namespace projects {

// The cell's width (or height) in pixels at 100 % for a spacing percentage,
// rounded half to even: (spacing + 15) x 2 + the symbol box.
int32_t TemplateCellSize(float spacing);
// The most columns for a horizontal spacing, the most rungs for a vertical one.
int32_t TemplateColumnLimit(float horizontalSpacing);
int32_t TemplateRungLimit(float verticalSpacing);

// The page of a document, or of the wire-label sheet, of a template.
documents::DocumentPageLayout PageOf(const DocumentPageSettings& page);
documents::DocumentPageLayout PageOf(const LabelDocument& page);
// Each length taken in inches in single precision: 1..22 wide, 1..48 high,
// margins not negative and leaving a quarter inch each way, orientation 0 or
// 1, view mode 0, 2 or 3.
bool PageRuleHolds(const documents::DocumentPageLayout& page);

// Every check in its order; the first that fails gives false. On the way the
// channels that name no sound get a blank name and volume 0.
bool CheckProjectTemplate(ProjectTemplate& record);

} // namespace projects
