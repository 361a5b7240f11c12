// Start-up's checks: screen, folders, library versions and data files.

#include "app/shell/startup_checks.h"

#include "app/base/application_folders.h"
#include "app/base/command_line.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "app/shell/startup.h"
#include "outside/convert/tr10convert.h"
#include "platform/kernel/files.h"
#include "platform/kernel/user_folders.h"
#include "tr10.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QVersionNumber>
#include <cstring>
#include <span>
#include <dlfcn.h>

namespace shell {
namespace {

// Supplies start-up with facts about the machine and with the paths used later, and leaves
// reacting to a failure to the caller. Results go two ways: the checks return a size, a flag or a
// code, while folder paths, the version record and the engine version are stored in the shared
// Program() state. The order of calls matters for the folders: ProgramFolder must be set before
// ComputeApplicationFolders, which fills the bases that SetIniFilePaths joins later. A table of
// rules drives both, so a new path is usually one more row.
constexpr int32_t kCreateFlag = 0x8000;
constexpr int32_t kUserApplicationData = 26;
constexpr int32_t kCommonApplicationData = 35;
constexpr int32_t kUserDocuments = 5;
constexpr int32_t kCommonDocuments = 46;
constexpr const char* kEngineLibrary = "libtr10.so";
constexpr const char* kMakerFolder = "VEK Software/Trellisande";

// A folder of ApplicationFolders: another one of them joined with a name, in
// the order they are computed.
struct FolderRule {
    // Pointers to members, so one loop can read and write whichever fields a row names.
    QString ApplicationFolderPaths::*target;
    QString ApplicationFolderPaths::*base;
    const char* name;
};
using Folders = ApplicationFolderPaths;
// A row's base must be filled before the row is reached, either by ComputeApplicationFolders
// itself or by an earlier row. Export therefore precedes Vector Symbols, and both Program Files
// rows precede the files inside them.
const FolderRule kFolderRules[] = {
    {&Folders::ProgramFilesFolder, &Folders::ApplicationDataFolder, "Program Files"},
    {&Folders::SoundLibraryFolder, &Folders::ApplicationDataFolder, "Sound Effect Libraries"},
    {&Folders::TipsFolder, &Folders::ApplicationDataFolder, "Tips"},
    {&Folders::SkinsFolder, &Folders::ApplicationDataFolder, "Skins"},
    {&Folders::ModifiedLibraryFolder, &Folders::UserDataFolder, "/Library/Modified Library"},
    {&Folders::ExportFolder, &Folders::ApplicationDataFolder, "Export"},
    {&Folders::VectorSymbolsFolder, &Folders::ExportFolder, "Vector Symbols"},
    {&Folders::SchemeFile, &Folders::ProgramFilesFolder, "Trellisande Schemes.dat"},
    {&Folders::HelpFile, &Folders::ProgramFilesFolder, "Trellisande.chm"},
    {&Folders::ActiveHelpFolder, &Folders::ApplicationDataFolder, "Active Help"},
    {&Folders::ShippedDocumentsFolder, &Folders::ApplicationDataFolder, "Shipped Documents"},
    {&Folders::SymbolLibrariesFolder, &Folders::DocumentsDataFolder, "Symbol Libraries"},
    {&Folders::UserProgramFilesFolder, &Folders::DocumentsDataFolder, "Program Files"},
    {&Folders::ProjectWizardFolder, &Folders::DocumentsDataFolder, "Project Wizard Templates"},
    {&Folders::WireLabelTemplatesFolder, &Folders::DocumentsDataFolder, "Wire Label Templates"},
    {&Folders::MainIniFile, &Folders::UserProgramFilesFolder, "Trellisande.ini"},
    {&Folders::GeneralIniFile, &Folders::UserProgramFilesFolder, "General.ini"},
    {&Folders::DownloadWizardIniFile, &Folders::UserProgramFilesFolder, "Download Wizard.ini"},
};
// The INI files come last and are set by start-up later.
constexpr size_t kIniFileRules = 3;

QString specialFolder(int32_t folderId) { return pathFromLocal(GETSPECIALFOLDERLOCATION(folderId | kCreateFlag)); }

// False for a missing path and for a plain file of that name, so a base counts only if the maker
// folder really exists below it.
bool holdsProgramData(const QString& base) { return QFileInfo(CombinePath(base, kMakerFolder)).isDir(); }

// The all-users data base: the system's first data folder, else the first of
// the others that holds the program's data, else the share folder of the
// install the program runs from (prefix/lib/trellisande beside prefix/share).
QString allUsersDataBase(const QString& programFolder) {
    const QString first = specialFolder(kCommonApplicationData);
    if (!first.trimmed().isEmpty() && holdsProgramData(first)) return first;
    // Unset or empty, the variable yields no candidates and only the install's own share folder is
    // tried. Empty parts are dropped, so "/a::/b" gives two candidates.
    QStringList candidates = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS")).split(u':', Qt::SkipEmptyParts);
    // Added last, so the listed folders win. A program in /usr/lib/trellisande gives /usr/share.
    candidates.append(QDir::cleanPath(QDir(programFolder).absoluteFilePath("../../share")));
    for (const QString& candidate : candidates) {
        if (holdsProgramData(candidate)) return candidate;
    }
    // No candidate holds the data. The first folder is returned even so, possibly blank, and the
    // caller has to cope with that.
    return first;
}

// A library's GETDLLVERSION, looked up in that library only.
std::optional<int32_t> libraryVersion(const char* libraryFile) {
    void* library = dlopen(libraryFile, RTLD_LAZY);
    if (library == nullptr) return std::nullopt;
    using VersionRoutine = int32_t (*)();
    auto routine = reinterpret_cast<VersionRoutine>(dlsym(library, "GETDLLVERSION"));
    std::optional<int32_t> version;
    if (routine != nullptr) version = routine();
    // The number is already copied out, so nothing refers to the library once it is closed.
    dlclose(library);
    return version;
}

template <class T>
void putLittleEndian(std::array<uint8_t, 148>& record, size_t offset, T value) {
    std::memcpy(record.data() + offset, &value, sizeof value);
}

} // namespace

ScreenSize CurrentScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the default size is returned instead of dereferencing null.
    if (screen == nullptr) return {};
    return {screen->geometry().width(), screen->geometry().height()};
}

// Both limits are inclusive, and both must be met.
bool ScreenIsLargeEnough(const ScreenSize& screen) {
    return screen.width >= kSmallestScreenWidth && screen.height >= kSmallestScreenHeight;
}

void SetWorkingFolder() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }

QString CurrentFolder() { return QDir::currentPath(); }

void FillOsVersion() {
    Program().startUp.OsVersion.fill(0);
    // The record begins with its own length in bytes.
    putLittleEndian<uint32_t>(Program().startUp.OsVersion, 0, 148);
    // Parsing stops at the first part that isn't numeric: "6.8.0-41-generic" gives 6, 8 and 0,
    // stored at offsets 4, 8 and 12. Parts that are absent read as 0.
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    putLittleEndian<uint32_t>(Program().startUp.OsVersion, 4, static_cast<uint32_t>(kernel.majorVersion()));
    putLittleEndian<uint32_t>(Program().startUp.OsVersion, 8, static_cast<uint32_t>(kernel.minorVersion()));
    putLittleEndian<uint32_t>(Program().startUp.OsVersion, 12, static_cast<uint32_t>(kernel.microVersion()));
    putLittleEndian<uint32_t>(Program().startUp.OsVersion, 16, 2);
}

LibraryVersions InstalledLibraryVersions() {
    // The libraries are loaded only when these functions are called, not when the pair is built.
    return {[] { return libraryVersion(kEngineLibrary); },
            [] { return libraryVersion(tr10convert::kLibraryFileName); }};
}

// Returns 0 when both libraries fit, 2 for the engine and 3 for the helper. The engine is judged
// first, so the helper isn't queried after an engine mismatch.
int32_t CheckEngineVersions(const LibraryVersions& versions) {
    const std::optional<int32_t> engine = versions.engine ? versions.engine() : std::nullopt;
    // Stored before the comparison, so a mismatched version stays readable afterwards; 0 means
    // none was obtained.
    Program().startUp.EngineVersion = engine.value_or(0);
    // An empty optional never equals a number, so a missing library takes the same path as a wrong
    // version.
    if (engine != tr10::kEngineVersion) return 2;
    const std::optional<int32_t> helper = versions.helper ? versions.helper() : std::nullopt;
    return helper == kRequiredHelperVersion ? 0 : 3;
}

// The version is the float at the very start of the file. A file that can't be opened or read
// gives 0, just like a different version.
int32_t DataFileVersionMatches(const QString& fileName, float version) {
    namespace kernel = platform::kernel;
    const std::string path =
        kernel::pathAsOnDisk(localPath(CombinePath(Program().ApplicationFolders.ProgramFolder, fileName)));
    kernel::ScopedFile file;
    if (file.open(path, kernel::FileMode::Read) != 0) return 0;
    float stored = 0;
    if (kernel::readFile(file.handle(), &stored, sizeof stored) != 0) return 0;
    // Compared exactly, without tolerance, so the file must hold the same float value the caller
    // passes.
    return stored == version ? 1 : 0;
}

void ComputeApplicationFolders() {
    ApplicationFolderPaths& f = Program().ApplicationFolders;
    QString dataBase;
    QString documentsBase;
    if (!IsAllUsersInstall()) {
        dataBase = specialFolder(kUserApplicationData);
        documentsBase = specialFolder(kUserDocuments);
    } else {
        dataBase = allUsersDataBase(f.ProgramFolder);
        documentsBase = specialFolder(kCommonDocuments);
        if (documentsBase.trimmed().isEmpty()) {
            // Falls back to a sibling of the data base: /usr/share gives /usr/Documents.
            documentsBase = CombinePath(QDir::cleanPath(QDir(dataBase).absoluteFilePath("..")), "Documents");
        }
    }
    // A blank base names no folder, so the data folder's check fails.
    f.ApplicationDataFolder = dataBase.trimmed().isEmpty() ? QString() : CombinePath(dataBase, kMakerFolder);
    f.DocumentsDataFolder = CombinePath(documentsBase, kMakerFolder);
    // Per user even in an all-users install, so the Modified Library folder derived from it is
    // too.
    f.UserDataFolder = CombinePath(specialFolder(kUserApplicationData), kMakerFolder);
    const QString state = pathFromLocal(platform::kernel::stateFolder());
    f.InstancesFolder = state.isEmpty() ? QString() : CombinePath(CombinePath(state, kMakerFolder), "Temp");
    // Starts out equal to the folder of all instances.
    f.TempFolder = f.InstancesFolder;
    // Leaves out the last three rows, which SetIniFilePaths handles.
    for (const FolderRule& rule : std::span(kFolderRules).first(std::size(kFolderRules) - kIniFileRules)) {
        if (rule.target == &ApplicationFolderPaths::ExportFolder) {
            const QString exportSwitch = CommandLineSwitch("Export Folder Path");
            if (!exportSwitch.isEmpty()) {
                // Replaces the computed path before the Vector Symbols row runs, so that folder
                // follows the switch: /tmp/out gives /tmp/out/Vector Symbols.
                f.ExportFolder = exportSwitch;
                continue;
            }
        }
        f.*rule.target = CombinePath(f.*rule.base, rule.name);
    }
}

// Reads UserProgramFilesFolder at the time of the call, so ComputeApplicationFolders must have
// run, and a change made to that folder in between is picked up.
void SetIniFilePaths() {
    for (const FolderRule& rule : std::span(kFolderRules).last(kIniFileRules)) {
        Program().ApplicationFolders.*rule.target = CombinePath(Program().ApplicationFolders.*rule.base, rule.name);
    }
}

} // namespace shell
