// The program's own file browser as every part of the program sees it: load
// one, give it custom settings when needed, run a setup, read its results.
// The shell installs the window; tests install a scripted browser.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace shell {

// Setup type 31 takes the custom settings.
inline constexpr int32_t kCustomBrowserSetup = 31;

// Dialog flags: the file must exist (an open dialog), and ask before overwriting.
inline constexpr int32_t kBrowserFileMustExist = 0x1000;
inline constexpr int32_t kBrowserAskOverwrite = 0x2;
inline constexpr int32_t kBrowserOpenFlags = 4100;
inline constexpr int32_t kBrowserSaveFlags = 6;

// Display modes: a folder is chosen, or a file among folders and files.
inline constexpr int32_t kBrowserFoldersOnly = 1;
inline constexpr int32_t kBrowserFoldersAndFiles = 3;

// What setup type 31 uses.
struct BrowserCustomSettings {
    QString caption;
    int32_t dialogType = 0;  // 1 save, 0 open
    int32_t displayItems = kBrowserFoldersAndFiles;
    int32_t flags = 0;
    // Description and pattern pairs, all joined by "|".
    QString filterString;
    // The extension preselected and appended; "*" for none.
    QString defaultFilter;
    int32_t validFileType = 0;  // kept with the settings; it changes nothing
    QString button1Caption;
    QString button2Caption;
    bool allowUserActions = false;
    bool mustUseDefaultExt = false;
    // When given, one per file-type entry: the caption follows the chosen type.
    QStringList typeCaptions;
};

// What callers pass as the browser's owner handle, which it does not use.
inline constexpr int32_t kNoOwnerHandle = 0;

class FileBrowser {
public:
    virtual ~FileBrowser() = default;

    // Stores the settings of setup type 31; called before Setup.
    virtual void CustomSettings(const BrowserCustomSettings& settings) = 0;
    // Shows the browser modally and returns once it has closed. An empty start
    // folder becomes BrowserStartFolder's, in the caller's variable too. hwnd
    // is accepted and not used.
    virtual void Setup(int32_t hwnd, int32_t setupType, QString& tempPath, const QString& tempName,
                       bool disableWindows, bool canReturnEmpty) = 0;

    // Set by a caller with a rule of its own for the chosen file, before
    // Setup: asked with the folder and name before the browser closes with
    // them, and before it asks about overwriting. It gives the name to return,
    // or none to refuse it, having told the user why: the browser then stays
    // open with the name as typed.
    std::function<std::optional<QString>(const QString& folder, const QString& name)> CheckChosenName;

    bool PRV_Cancel = false;
    QString PRV_RetPath;     // the chosen folder
    QString PRV_RetName;     // the file name without its folder
    QString PRV_DefaultExt;  // the extension of the file type chosen last, without dot
    int32_t PRV_RetFileFormatIndex = 0;
};

// The folder a browser starts in when its caller remembers none: the
// documents folder, which holds the user's files, never the program's folder
// nor the shared data folder. A remembered folder is kept.
QString BrowserStartFolder(const QString& remembered);

// A browser from the installed loader. Without one (a run with no windows)
// the browser shows nothing and answers as cancelled.
std::unique_ptr<FileBrowser> LoadFileBrowser();

} // namespace shell
