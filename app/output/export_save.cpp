// The save of the export window: the other windows disabled, the progress
// window shown, the file written in the target's format and the result told.
#include "app/output/export_save.h"

#include "app/base/app_message_box.h"
#include "app/base/blocked_tool_windows.h"
#include "app/base/events.h"
#include "app/base/file_helpers.h"
#include "app/base/form_helpers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/output/export_cad_files.h"
#include "app/output/export_converter.h"
#include "app/output/export_picture_formats.h"
#include "app/output/export_picture_writers.h"
#include "platform/kernel/errors.h"

#include <QFile>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace output {

namespace {

using platform::user::IDCANCEL;
using platform::user::IDYES;

// SaveExportFile creates the window guard, and runExportSave prepares the temporary folder, shows
// the progress and picks the save by extension. A picture is rendered and encoded; a DXF is
// written after its images; a DWG is converted by an outside program from a temporary DXF. A
// failure is told where it arises and travels up as false, so no caller tells it again; a cancel
// travels up as false without a message. Windows and temporary files are settled in destructors,
// which covers early returns and exceptions alike.
constexpr int32_t kProgressStyle = 1;
constexpr int32_t kProgressWidthTwips = 6000;
constexpr float kProgressStepSeconds = 0.35f;
constexpr int32_t kFewestPixels = 25;
constexpr int32_t kMostPixels = 4000;
constexpr int32_t kLowestQuality = 1;
constexpr int32_t kHighestQuality = 100;
constexpr char kExportErrorTitle[] = "Export Error";

// The failures' messages; each gives false, the result of the save it ends.
bool warn(const QString& text, const char* title) {
    shell::AppMsgBox(text, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION, QLatin1String(title));
    return false;
}

// The error's text, then the file and, when the system gave one, its reason.
QString failureText(const ExportFailure& failure) {
    QString text = ExportErrorText(failure.code);
    // Without a path there is nothing to add, and the text ends without blank lines.
    if (failure.path.isEmpty()) return text;
    text += shell::CrLf2 + failure.path;
    const std::string_view reason = platform::kernel::runtimeErrorText(failure.fileError);
    if (failure.fileError != 0 && !reason.empty()) text += QStringLiteral(": ") + QString::fromUtf8(reason);
    return text;
}

bool showExportError(const ExportFailure& failure) {
    return warn(QStringLiteral("The following error occurred while trying to export: ") + shell::CrLf2 +
                    failureText(failure),
                kExportErrorTitle);
}

bool showGeneralError(const QString& description) {
    return warn(QStringLiteral("The following error has occurred while trying to export the document: ") +
                    shell::CrLf2 + description,
                kExportErrorTitle);
}

// A picture past the limits: its size, the limits and the height that
// fits, or, when not even the smallest height does, the format that has no limit.
bool showPictureTooLarge(const ExportPictureSize& size, int32_t fittingHeight, const QString& path) {
    // savePicture raises any height to kFewestPixels, so a fitting height of, say, 12 could never
    // be used; below the minimum the advice is DXF instead.
    const QString advice = fittingHeight >= kFewestPixels
                               ? QStringLiteral("A height of %1 pixels or less fits.").arg(fittingHeight)
                               : QStringLiteral("Not even a height of %1 pixels fits; export the diagram as a DXF "
                                                "drawing instead.")
                                     .arg(kFewestPixels);
    // Sizes held as doubles go through number with 'f' and 0 decimals, as the default form would
    // show 12345678 as 1.23457e+07.
    return warn(QStringLiteral("The following error occurred while trying to export: ") + shell::CrLf2 +
                    QStringLiteral("The picture would be %1 x %2 pixels, larger than a picture can be (at most %3 "
                                   "pixels a side and %4 pixels in all).")
                        .arg(QString::number(size.width, 'f', 0))
                        .arg(size.height)
                        .arg(kExportPictureMaxSide)
                        .arg(QString::number(kExportPictureMaxPixels, 'f', 0)) +
                    shell::CrLf2 + advice + shell::CrLf2 + path,
                kExportErrorTitle);
}

bool showTemporaryNameError() {
    return warn(QStringLiteral("The program was unable to create a temporary file in the \\Temp folder. The export "
                               "cannot be completed without access to the \\Temp folder."),
                kExportErrorTitle);
}

bool showTemporaryDrawingError(const ExportFailure& failure) {
    return warn(QStringLiteral("The following error occurred while trying to save a temporary file used in "
                               "exporting: ") +
                    shell::CrLf2 + failureText(failure),
                kExportErrorTitle);
}

bool showConverterStartError() {
    return warn(QStringLiteral("An error occurred while trying to start the exporting program '") +
                    QLatin1String(kExportConverterName) + QStringLiteral("'."),
                "Program Error");
}

bool showMissingConverter() {
    return warn(QStringLiteral("The exporting program '") + QLatin1String(kExportConverterName) +
                    QStringLiteral("' could not be found.") + shell::CrLf2 +
                    QStringLiteral("You will need to go to 'Options > Environment Options' and set the path to "
                                   "this program."),
                "Missing File");
}

// Yes deletes the old images, No keeps them; false for Cancel.
bool settleOldImages(const QString& folder) {
    // The question appears only when there is something to delete; a folder without old images
    // passes silently.
    if (!HasOldExportImages(folder)) return true;
    const QString text =
        QStringLiteral("The folder that you have selected to export the DXF or DWG file to contains one or more "
                       "exported image files from previous exporting. The files may not be needed any more.") +
        shell::CrLf2 + QStringLiteral("Suggestion:") + shell::CrLf +
        QStringLiteral("If you have exported other diagrams to the same folder than you should not delete the "
                       "files. Otherwise, it will be safe to have the images deleted.") +
        shell::CrLf2 + QStringLiteral("Would you like to delete the old image files?");
    const int32_t answer = shell::AppMsgBox(text, platform::user::MB_YESNOCANCEL | platform::user::MB_ICONQUESTION,
                                            QStringLiteral("Delete Old Image Files"));
    // Cancel ends the save before anything in the folder has been deleted or written.
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) DeleteOldExportImages(folder);
    return true;
}

// The windows the save disables and the progress window it shows; whatever
// way the save ends, the progress window goes and every window disabled is
// enabled again.
class ExportSaveWindows {
public:
    // The main window may not be loaded; the pointer is then null and the guard does without it.
    ExportSaveWindows() : m_main(shell::LoadedForm(QStringLiteral("frmMain"))) {
        if (m_main) m_main->setEnabled(false);
        // Handles input already queued while the main window is disabled, so that earlier clicks
        // do not reach it during the save.
        shell::ProcessPendingEvents();
    }
    ~ExportSaveWindows() {
        // Runs while the main window is still disabled, so clicks made during the save are used up
        // before it is enabled again.
        shell::ProcessPendingEvents();
        // There is no progress window yet when the save ended before showProgress, as it does when
        // the temporary folder cannot be created.
        if (m_progress) m_progress->SetFormVisible(false, 0, nullptr);
        m_tools.restore();
        if (m_main) m_main->setEnabled(true);
    }
    // A copy would enable the windows when it went, while the save was still running.
    ExportSaveWindows(const ExportSaveWindows&) = delete;
    ExportSaveWindows& operator=(const ExportSaveWindows&) = delete;

    void blockToolWindows() { m_tools.block(); }

    void showProgress(const QString& extension) {
        m_progress = shell::LoadProgressWindow();
        m_progress->SetStyle(kProgressStyle);
        m_progress->SetWidth(kProgressWidthTwips);
        m_progress->SetCaption(QStringLiteral("Exporting ") + extension.toUpper() + QStringLiteral(" File"));
        m_progress->UseSkinColors();
        // Value, width and caption are set before the window is centred and shown, so it is placed
        // by its final width and does not change before the user's eyes.
        m_progress->SetCurrentValue(0, 0);
        m_progress->CenterForm(nullptr);
        m_progress->SetFormVisible(true, 0, nullptr);
        shell::ProcessPendingEvents();
    }

    // Needs showProgress first, as the pointer is null until then; runExportSave keeps that order
    // for all the saves it calls.
    void progress(float value) { m_progress->SetCurrentValue(value, kProgressStepSeconds); }

private:
    // The save processes events, during which the main window could be destroyed; a QPointer then
    // turns null and the destructor skips it.
    QPointer<QWidget> m_main;
    shell::BlockedToolWindows m_tools;
    std::unique_ptr<shell::ProgressWindow> m_progress;
};

QString targetPath(const ExportSaveTarget& target) { return shell::CombinePath(target.folder, target.fileName); }

// Each save below tells its failures and returns whether the file was written.
bool savePicture(const ExportDrawing& drawing, const ExportSaveTarget& target) {
    // Heights outside the range are moved to its nearer end without a message: 10 becomes 25, 9000
    // becomes 4000.
    const int32_t height = std::clamp(target.imageHeight, kFewestPixels, kMostPixels);
    const ExportPictureSize size = ExportPictureSizeAt(drawing.VDPro1, height);
    // Tested before rendering so that the user gets the sizes and advice. RenderExportPicture
    // would only return a null picture, which WriteExportPicture reports as lack of memory.
    if (!ExportPictureFits(size)) {
        return showPictureTooLarge(size, LargestFittingExportHeight(drawing.VDPro1, height), targetPath(target));
    }
    const QImage picture = RenderExportPicture(drawing.VDPro1, height);
    const int32_t quality = std::clamp(target.imageQuality, kLowestQuality, kHighestQuality);
    const ExportFailure failure = WriteExportPicture(picture, target.extension, quality, targetPath(target));
    if (failure) showExportError(failure);
    // An ExportFailure converts to true when something went wrong, hence the negation for "was
    // written".
    return !failure;
}

// The drawing as the CAD file shows it: its images written beside the target.
// None, after the user cancelled or an image failed (which is told).
std::optional<CadDocument> drawingWithImages(const ExportDrawing& drawing, const ExportSaveTarget& target,
                                             ExportSaveWindows& windows) {
    // Asked before the new images are written; asked afterwards, a Yes could delete those as well.
    if (!settleOldImages(target.folder)) return std::nullopt;
    // The image step works on a copy, so the drawing that the caller holds stays unchanged and can
    // be exported again.
    CadDocument exported = drawing.VDPro1;
    if (const ExportFailure failure = WriteExportImages(exported, target.versionCode, target.folder)) {
        showExportError(failure);
        return std::nullopt;
    }
    // The steps share one scale: 25 at the start, 40 once the images are written, 80 when the DXF
    // for a conversion is ready, 100 at the end.
    windows.progress(40);
    return exported;
}

bool saveDxf(const ExportDrawing& drawing, const ExportSaveTarget& target, ExportSaveWindows& windows) {
    const std::optional<CadDocument> exported = drawingWithImages(drawing, target, windows);
    // The reason has been told already, or the user cancelled, so this only passes the result on.
    if (!exported) return false;
    const ExportFailure failure = WriteExportDxf(*exported, target.versionCode, targetPath(target));
    if (failure) showExportError(failure);
    return !failure;
}

// Removes the file when it goes, whatever happened to the conversion.
class TemporaryExportFile {
public:
    explicit TemporaryExportFile(QString path) : m_path(std::move(path)) {}
    ~TemporaryExportFile() {
        // An empty path means that no name could be made. Once a DWG has been moved to its target
        // nothing is left under this name, and remove returns false without effect.
        if (!m_path.isEmpty()) QFile::remove(m_path);
    }
    // Two objects with the same path would let the first to go delete the file the other still
    // needs.
    TemporaryExportFile(const TemporaryExportFile&) = delete;
    TemporaryExportFile& operator=(const TemporaryExportFile&) = delete;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// Converts the DXF into a DWG beside the target and only then moves it over
// the target, so that a failed conversion leaves an old target as it was.
bool convertToDwg(const QString& converter, const QString& dxfPath, const ExportSaveTarget& target) {
    // Checked before a name is made in the folder, so that a missing folder is reported by its own
    // path and not as a temporary file that could not be created.
    if (!shell::DirectoryExists(target.folder)) return showExportError({kExportErrorPathInvalid, target.folder});
    // Placed in the target's folder and not in the temporary one, so the final move stays on one
    // volume.
    const TemporaryExportFile dwg(shell::MakeUniqueTempFileName(target.folder, QStringLiteral("dwg"), false));
    if (dwg.path().isEmpty()) return showTemporaryNameError();
    const ConverterResult result = RunExportConverter(
        converter, ExportConverterArguments(dxfPath, dwg.path(), target.versionCode), dwg.path(),
        target.converterTimeLimitMs);
    // A program that did not start and one that ran and failed get different messages; in both
    // cases the return comes before the move, and the target is not touched.
    if (result.outcome == ConverterOutcome::NotStarted) return showConverterStartError();
    if (result.outcome == ConverterOutcome::Failed) return showGeneralError(result.cause);
    const ExportFailure failure = MoveExportFileOver(dwg.path(), targetPath(target));
    if (failure) showExportError(failure);
    return !failure;
}

bool saveDwg(const ExportDrawing& drawing, const ExportSaveTarget& target, ExportSaveWindows& windows) {
    // Declared first so that the file outlives the conversion at the end of the function and is
    // removed on every return between.
    const TemporaryExportFile dxf(
        shell::MakeUniqueTempFileName(shell::Program().ApplicationFolders.TempFolder, QStringLiteral("dxf"), false));
    if (dxf.path().isEmpty()) return showTemporaryNameError();
    const QString converter = ExportConverterPath();
    // Checked before the question about old images and before anything is written, so a missing
    // converter leaves the target folder as it was.
    if (!IsExportConverter(converter)) return showMissingConverter();
    const std::optional<CadDocument> exported = drawingWithImages(drawing, target, windows);
    if (!exported) return false;
    // Only the DXF goes to the temporary path; its images have already been written to the
    // target's folder, where the finished DWG will lie.
    if (const ExportFailure failure = WriteExportDxf(*exported, target.versionCode, dxf.path())) {
        return showTemporaryDrawingError(failure);
    }
    windows.progress(80);
    return convertToDwg(converter, dxf.path(), target);
}

// The extension is compared in capitals, so "dxf" and "DXF" are the same. Whatever is neither DXF
// nor DWG goes to the picture save, where an extension missing from the format table ends as an
// unsupported type.
bool saveByFormat(const ExportDrawing& drawing, const ExportSaveTarget& target, ExportSaveWindows& windows) {
    const QString format = target.extension.toUpper();
    if (format == QLatin1String("DXF")) return saveDxf(drawing, target, windows);
    if (format == QLatin1String("DWG")) return saveDwg(drawing, target, windows);
    return savePicture(drawing, target);
}

bool runExportSave(const ExportDrawing& drawing, const ExportSaveTarget& target,
                   const std::function<void()>& hideExportWindow, ExportSaveWindows& windows) {
    // Comes before the export window is hidden and the progress shown, so a failure here leaves
    // the export window as the user had it.
    if (shell::CreateFolderIfMissing(shell::Program().ApplicationFolders.TempFolder).number != 0) {
        return showGeneralError(QStringLiteral("Unable to create the temporary folder."));
    }
    // The callback is optional; calling an empty std::function would throw.
    if (hideExportWindow) hideExportWindow();
    shell::ProcessPendingEvents();
    windows.blockToolWindows();
    windows.showProgress(target.extension);
    windows.progress(25);
    const bool saved = saveByFormat(drawing, target, windows);
    // Reached after a failed or cancelled save too, so 100 means finished and not saved. An
    // exception skips it, and the guard still hides the progress window.
    windows.progress(100);
    return saved;
}

} // namespace

bool SaveExportFile(ExportDrawing& drawing, const ExportSaveTarget& target,
                    const std::function<void()>& hideExportWindow) {
    // Stands outside the try block so that it outlives the handler: the error is told while the
    // other windows are still disabled, and they are enabled when the function returns.
    ExportSaveWindows windows;
    try {
        return runExportSave(drawing, target, hideExportWindow, windows);
    } catch (const std::exception& error) {
        // The text of what() is read in the system's 8-bit encoding, so that reasons from the
        // system keep their accented letters.
        return showGeneralError(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace output
