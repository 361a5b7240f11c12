// The checks and look-ups of start-up: the screen size, the working folder,
// the install mode and the folders, the library and data-file versions and
// the fonts the windows need.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace shell {

inline constexpr int32_t kRequiredHelperVersion = 1001;
inline constexpr int32_t kSmallestScreenWidth = 800;
inline constexpr int32_t kSmallestScreenHeight = 590;

struct ScreenSize {
    int32_t width = 0;
    int32_t height = 0;
};
// The primary screen's size in pixels; 0 x 0 when there is no screen.
ScreenSize CurrentScreenSize();
bool ScreenIsLargeEnough(const ScreenSize& screen);

// Makes the folder of the program's executable the current folder.
void SetWorkingFolder();
// The current folder.
QString CurrentFolder();

// Fills OsVersion from the running system.
void FillOsVersion();

// The two libraries' version calls; none when a call fails.
struct LibraryVersions {
    std::function<std::optional<int32_t>()> engine;
    std::function<std::optional<int32_t>()> helper;
};
// The calls into the engine and helper libraries the program runs with.
LibraryVersions InstalledLibraryVersions();

// 0 when the engine reports 1043 and the helper library 1001; 2 when the
// engine's differs or its call fails; 3 when the helper's does. The engine's
// answer goes to EngineVersion (0 when the call fails).
int32_t CheckEngineVersions(const LibraryVersions& versions = InstalledLibraryVersions());

// 1 when the single-precision value at the start of ProgramFolder + fileName
// equals the version exactly; 0 otherwise and on any file error.
int32_t DataFileVersionMatches(const QString& fileName, float version);

// Chooses the data and documents base folders by the install file and fills
// ApplicationFolders from them in the order of its members (the three INI
// files are set later by start-up).
void ComputeApplicationFolders();
void SetIniFilePaths();

} // namespace shell
