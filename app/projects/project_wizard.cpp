// The New Project Wizard's template list, label-sheet layout, previews and
// the calls it makes into the documents, output and simulation subsystems.

#include "app/projects/project_wizard.h"

#include "app/base/app_message_box.h"
#include "app/base/ini_values.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/wait_pointer.h"
#include "app/documents/help/active_help.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/output/label_page_window.h"
#include "app/simulation/volume_controls.h"
#include "app/simulation/sound_setup_window.h"
#include "platform/kernel/errors.h"
#include "platform/text/cp1252.h"
#include "platform/user/message_box.h"
#include "tr10.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace projects {
namespace {

using namespace platform::user;

// Stateless helpers behind the wizard: settings go to one section of the settings file, template
// names come from a directory scan, and label cells become rectangles for drawing. A document
// preview runs in steps: the path is resolved, the format follows from its extension, the bytes
// are decoded, and the control receives the text, with failures shown in a message box. Page
// settings are applied by a separate call, whose zoom depends on how wide the preview is at that
// moment. The remaining functions pass requests on to the help, sound and label-page windows.
constexpr char kWizardSettingsSection[] = "New Project Wizard";
constexpr int32_t kTemplateSoundSetup = 0;
constexpr int32_t kTwipsPerPixel = 15;
constexpr int32_t kPreviewBorderTwips = 1200;
constexpr int32_t kLeastZoom = 10;
constexpr int32_t kFullZoom = 100;

// The description of the run-time error a failed read gives.
QString readFailure(const QFile& file) {
    // A file that exists but cannot be opened falls under 75; 53 needs both an open error and a
    // missing file.
    const int32_t number = file.error() == QFileDevice::OpenError && !file.exists() ? 53 : 75;
    return QString::fromUtf8(platform::kernel::runtimeErrorText(number));
}

// No value means the file could not be opened, and error is set only then. An empty file gives an
// empty string, which still counts as loaded.
std::optional<QString> documentText(const QString& path, int32_t format, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = readFailure(file);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // Plain text is decoded as code page 1252 and the rest as UTF-8, so a single byte 0x80 is a
    // euro sign in a text file but malformed in HTML.
    if (format == documents::kPlainTextFormat) return platform::text::fromCp1252(bytes.toStdString());
    return QString::fromUtf8(bytes);
}

} // namespace

QString ReadWizardSetting(const QString& key, const QString& fallback) {
    int32_t type = shell::kIniTextType;
    return shell::IniText(shell::ReadINIValue(QString(), kWizardSettingsSection, key, fallback, type));
}

void WriteWizardSetting(const QString& key, const QString& value) {
    shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, kWizardSettingsSection, key, value);
}

QString ProjectTemplatesFolder() { return shell::Program().ApplicationFolders.ProjectWizardFolder; }

QStringList TemplateListNames(const QString& folder) {
    QStringList names{kDefaultTemplateName};
    const QString defaultFile = (QString(kDefaultTemplateName) + kTemplateExtension).toUpper();
    const QString extension = QString(kTemplateExtension).toUpper();
    // Without QDir::Hidden, templates marked hidden would be missing from the list. Subfolders are
    // not searched.
    QDirIterator files(folder, QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        const QString name = QFileInfo(files.next()).fileName();
        const QString capitals = name.toUpper();
        // A file named only ".tpw" would otherwise become an empty list item.
        if (!capitals.endsWith(extension) || capitals == defaultFile || capitals == extension) continue;
        // The name keeps its case from the disk: "Motor.TPW" has 9 characters, less 4 leaves
        // "Motor".
        names << name.left(name.size() - extension.size());
    }
    return names;
}

// The text has to carry the extension: "motor.tpw" finds the item "Motor", while "Motor" alone
// gives -1.
int32_t FindTemplateInList(const QStringList& items, const QString& text) {
    const QString wanted = text.trimmed().toUpper();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if ((items[i] + kTemplateExtension).trimmed().toUpper() == wanted) return static_cast<int32_t>(i);
    }
    return -1;
}

std::vector<LabelShapePlace> LabelSheetShapes(const LabelDocument& sheet, double scale) {
    std::vector<LabelShapePlace> shapes;
    // A tape on one side is enough to give every label of the sheet a tape rectangle.
    const bool taped = sheet.topTape > 0 || sheet.bottomTape > 0 || sheet.leftTape > 0 || sheet.rightTape > 0;
    // Scale is pixels per twip: at 1/15, a width of 1440 twips becomes 96 pixels.
    const auto scaled = [scale](int64_t x, int64_t y, int64_t width, int64_t height) {
        return QRectF(static_cast<double>(x) * scale, static_cast<double>(y) * scale,
                      static_cast<double>(width) * scale, static_cast<double>(height) * scale);
    };
    // Shapes are stored in the order LabelGrid visits the cells, and a sheet with no visited cell
    // gives an empty list.
    documents::LabelGrid(sheet, [&shapes, &scaled, taped](const documents::LabelCell& cell) {
        LabelShapePlace place;
        if (taped) place.tape = scaled(cell.x, cell.y, cell.width, cell.height);
        place.label = scaled(cell.labelX, cell.labelY, cell.labelWidth, cell.labelHeight);
        shapes.push_back(place);
    });
    return shapes;
}

int32_t PreviewZoom(int32_t viewMode, int32_t previewWidthTwips, int32_t pageWidth) {
    // Refusing a page width of zero or less here also protects the division below.
    if (viewMode != documents::kPageLayoutView || pageWidth <= 0) return kFullZoom;
    // A preview of 6000 twips and a page of 12240 give 4800 / 12240, or 39.2, cut to 39 percent. A
    // preview no wider than the border gives zero or less, which the clamp raises to 10.
    const double zoom = static_cast<double>(previewWidthTwips - kPreviewBorderTwips) / pageWidth * 100.0;
    return std::clamp(static_cast<int32_t>(zoom), kLeastZoom, kFullZoom);
}

QString LoadPreviewDocument(documents::DocumentTextControl& preview, const QString& path, int32_t format) {
    QString error;
    if (format != documents::kPlainTextFormat && format != documents::kHtmlFormat) {
        error = QStringLiteral("Documents of this format cannot be shown in the preview");
    } else if (const std::optional<QString> text = documentText(path.trimmed(), format, error)) {
        if (format == documents::kPlainTextFormat) preview.setPlainText(*text);
        else preview.setHtml(*text);
    }
    // Both the format check and a failed open leave their reason in error, so this one test covers
    // them. In either case the preview has not been given new text.
    if (!error.isEmpty()) {
        shell::AppMsgBox("The following error has occurred while trying to load the document:\r\n\r\n" + error + ".",
                         MB_OK | MB_ICONEXCLAMATION, QStringLiteral("Document Error"));
    }
    return error;
}

void LoadPreviewFromPath(documents::DocumentTextControl& preview, const QString& path) {
    // Clearing comes first so that an unresolved path or unsupported type does not leave the
    // previous document on show.
    preview.clear();
    const QString resolved = shell::ResolveProjectFilePath(path);
    if (resolved.isEmpty()) return;
    const int32_t format = documents::DocumentFormatFromExtension(resolved);
    // Formats of 1 and above that the preview cannot show pass this test and are refused in
    // LoadPreviewDocument with its own message.
    if (format < 1) {
        shell::AppMsgBox("The document specified is not a supported file type.", MB_OK | MB_ICONASTERISK,
                         QStringLiteral("File Type Not Supported"));
        return;
    }
    const shell::WaitPointer hourglass;
    LoadPreviewDocument(preview, resolved, format);
}

// The template's page (an upright sheet, turned by its orientation) after the
// margins and orientation are cleared, so a page the control refuses leaves
// the preview's sheet without margins, upright.
void ApplyDocumentPageSettings(documents::DocumentTextControl& preview, const DocumentPageSettings& page) {
    preview.SetViewMode(page.viewMode);
    documents::SectionPage cleared = preview.SectionPageOf(1);
    cleared.orientation = 0;
    cleared.leftMargin = cleared.rightMargin = cleared.topMargin = cleared.bottomMargin = 0;
    preview.SetSectionPage(1, cleared);
    preview.SetSectionPage(1, documents::SectionPage{page.pageWidth, page.pageHeight, page.orientation, page.leftMargin,
                                                     page.rightMargin, page.topMargin, page.bottomMargin});
    // The control's width is in pixels, and 15 twips a pixel corresponds to 96 dots per inch. The
    // zoom uses the requested page width, not one read back from the control.
    preview.SetZoom(PreviewZoom(page.viewMode, preview.width() * kTwipsPerPixel, page.pageWidth));
}

void ShowWizardPageHelp(int32_t page) {
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kProjectWizardHelp, 0, page, 0, 0));
}

void ShowTemplateSoundChannels() { simulation::ShowSoundEffectsSetup(kTemplateSoundSetup); }
void ShowTemplateSoundVolume() { simulation::ShowSoundEffectsVolumeSetup(kTemplateSoundSetup); }

bool ChooseTemplateLabelPage(int32_t measurementScale, LabelDocument& labels) {
    // The window works on a copy, so cancelling leaves the caller's labels untouched.
    LabelDocument chosen = labels;
    if (!output::ShowWireLabelPageOptions(measurementScale, chosen)) return false;
    // The view mode is put back before the copy is stored, whatever the window did to it.
    chosen.viewMode = labels.viewMode;
    labels = chosen;
    return true;
}

} // namespace projects
