// What the New Project Wizard works with besides its window: the template
// list of the templates folder, the label-sheet preview's shapes, the zoom
// of a document preview, and the calls it makes into other subsystems.
#pragma once

#include "app/base/project_template.h"
#include "app/documents/text_control/document_text_control.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace projects {

// The list item that always comes first, whether its file exists or not.
inline constexpr char kDefaultTemplateName[] = "Default";
inline constexpr char kTemplateExtension[] = ".tpw";
// The wizard's settings in its section "New Project Wizard" of the main settings file.
QString ReadWizardSetting(const QString& key, const QString& fallback);
void WriteWizardSetting(const QString& key, const QString& value);

// The templates folder ("Project Wizard Templates" of the documents data folder).
QString ProjectTemplatesFolder();
// "Default", then every file whose name ends in ".tpw" (any case) in the
// folder's own order, without its extension; "Default.tpw" (any case) and a
// file named only ".tpw" are left out.
QStringList TemplateListNames(const QString& folder);
// The index of the first item whose name + ".tpw" equals the text, both
// trimmed and compared in capitals; -1 when none.
int32_t FindTemplateInList(const QStringList& items, const QString& text);

// One label of the sheet preview in preview pixels (scale s pixels a twip),
// with its tape around it when the sheet has tapes.
struct LabelShapePlace {
    std::optional<QRectF> tape;
    QRectF label;
};
// Labels placed row by row within the margins from the top left; none when a
// label with its tapes and spaces does not advance across or down the sheet.
std::vector<LabelShapePlace> LabelSheetShapes(const LabelDocument& sheet, double scale);

// The preview's zoom in percent: in page layout (view mode 2) the preview's
// width less 1200 twips over the page width, 10 to 100; else 100.
int32_t PreviewZoom(int32_t viewMode, int32_t previewWidthTwips, int32_t pageWidth);

// Loads the trimmed path into the preview in the format (plain text 1 or
// HTML 4); "" when loaded, else the error's description, which has also been
// reported.
QString LoadPreviewDocument(documents::DocumentTextControl& preview, const QString& path, int32_t format);
// The preview's view mode and its zoom for the page.
void ApplyDocumentPageSettings(documents::DocumentTextControl& preview, const DocumentPageSettings& page);
// Clears the preview and loads the document of the path (a bare name lies in
// the documents data folder's "Documents") in the format its extension gives;
// an unsupported extension is reported and leaves the preview empty.
void LoadPreviewFromPath(documents::DocumentTextControl& preview, const QString& path);

// The help topic of the wizard's page.
void ShowWizardPageHelp(int32_t page);
// The sound windows over the current template's channels (set-up type 0).
void ShowTemplateSoundChannels();
void ShowTemplateSoundVolume();
// The wire-label page window over the template's label document; true when
// confirmed, the document then holding what was chosen (its view mode kept).
bool ChooseTemplateLabelPage(int32_t measurementScale, LabelDocument& labels);

} // namespace projects
