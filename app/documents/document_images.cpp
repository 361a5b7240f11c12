// Inserting a picture file through the browser's "Insert Image" use, and the
// image settings: the "Paths" and "Document Image Properties" keys around them.

#include "app/documents/document_images.h"

#include "app/base/app_message_box.h"
#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/base/wait_pointer.h"
#include "app/documents/document_browsing.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/text_control/document_text_control.h"

#include <memory>

namespace documents {
namespace document_images {

constexpr char kImagePathKey[] = "Insert Image Path";
constexpr char kImageTypeKey[] = "Insert Image Type";
constexpr char kImageSection[] = "Document Image Properties";
constexpr char kSavingModeKey[] = "Saving Mode";
constexpr char kSizeModeKey[] = "Size Mode";
constexpr char kKeepProportionsKey[] = "Keep Proportions";
constexpr char kImageFilter[] = "Bitmap [*.bmp]|*.bmp|Tagged Image Format [*.tif]|*.tif"
                                "|Windows Metafile [*.wmf]|*.wmf|Portable Network Grapics [*.png]|*.png"
                                "|JPEG File Interchange Format [*.jpg]|*.jpg"
                                "|JPEG File Interchange Format [*.jpeg]|*.jpeg"
                                "|Graphics Interchange Format [*.gif]|*.gif";
constexpr char kInsertFailure[] = "The following error has occurred while trying to imsert the image: \r\n\r\n";

void writeImageSetting(const char* key, int32_t value) {
    shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, kImageSection, key, QString::number(value));
}

// A mode (or a yes, 1, or no, 0) from 0 to `most`; a stored value outside them is taken to the nearer end.
int32_t readMode(const char* key, int32_t fallback, int32_t most) {
    int32_t type = shell::kIniNumberType;
    return static_cast<int32_t>(
        shell::IniNumber(shell::ReadINIValue(shell::Program().ApplicationFolders.MainIniFile, kImageSection, key, fallback, type, 0, most)));
}

// The modes the image dialog last kept, which every picture inserted follows,
// and its Keep proportions, which a new picture shows until it has its own.
void applyStoredModes(DocumentTextControl& control) {
    control.SetImageSaveMode(readMode(kSavingModeKey, kImageLossless, kImageCompressed));
    control.SetImageSizeMode(readMode(kSizeModeKey, kImageScaled, kImageScaled));
    control.SetKeepImageProportions(readMode(kKeepProportionsKey, 1, 1) != 0);
}

} // namespace document_images

using namespace document_images;

// At the caret, left-aligned at 0, 0, at 100 %, floating, 100 twips from the text.
void InsertImageIntoDocument(int32_t documentKind) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    const std::optional<DocumentFileChoice> chosen =
        ChooseDocumentFile(QStringLiteral("Insert Image"), kImageFilter, ReadPathsText(kImagePathKey, QString()),
                           ReadPathsText(kImageTypeKey, QStringLiteral("*.jpg")));
    if (!chosen) return;
    DocumentFileStatus inserted;
    applyStoredModes(*control);
    {
        const shell::WaitPointer hourglass;
        inserted = control->InsertImageFile(chosen->path, ImageSpec{});
    }
    if (inserted.number != 0) {
        shell::AppMsgBox(QString::fromLatin1(kInsertFailure) + inserted.description,
                         platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
        return;
    }
    WritePathsText(kImagePathKey, chosen->folder);
    WritePathsText(kImageTypeKey, chosen->defaultExt);
}

// The dialog's settings as the control now holds them are kept for the next
// use, Keep proportions with them: a new picture shows the one last chosen.
void DocumentImageProperties(int32_t documentKind) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    applyStoredModes(*control);
    control->ShowImageDialog();
    writeImageSetting(kSavingModeKey, control->ImageSaveMode());
    writeImageSetting(kSizeModeKey, control->ImageSizeMode());
    writeImageSetting(kKeepProportionsKey, control->KeepImageProportions() ? 1 : 0);
}

} // namespace documents
