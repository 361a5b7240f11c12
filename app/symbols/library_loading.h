// Reading a symbol library for the browser: its index into the browser's
// state and every symbol's frame-1 picture into the engine's library picture
// array, and how full the library is. No file stays open.
#pragma once

#include "app/base/progress_window.h"
#include "app/symbols/library_browser_state.h"
#include "platform/kernel/files.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;

namespace symbols {

// Why a library could not be shown.
enum class LibraryLoadFailure {
    None,
    NotFound,      // no library of the folder has the name asked for
    FileMissing,   // the library's file does not exist
    Unreadable,    // it cannot be opened, or its index or objects cannot be read
    Newer,         // its version is above 1.0
};

// The message of a failure for the library's description (the name asked for
// with NotFound); empty for None.
QString LibraryLoadMessage(LibraryLoadFailure failure, const QString& name);

// The drawing objects of a data block that belong to a frame's list 0, in
// block order.
std::vector<DrawingObjectShort> FrameObjects(const std::vector<DrawingObjectShort>& objects, int32_t frame);

// Reads the open library's header, index and pictures into the state (index
// entries, symbol count, picture ranges, fingerprints, percentage full) and the engine's
// library picture array. Progress gets values from start over span when start
// is 0 or more. A library whose frame-1 objects pass the array's 32,767
// commands, or whose blocks are damaged, is unreadable.
LibraryLoadFailure ReadLibraryForBrowser(platform::kernel::FileHandle handle, LibraryBrowserState& state,
                                         float progressStart, float progressSpan,
                                         const shell::ProgressCallback& progress = {});

// Opens the library at the path with a shared lock and reads it as above.
LibraryLoadFailure ReadLibraryFileForBrowser(const QString& path, LibraryBrowserState& state, float progressStart,
                                             float progressSpan, const shell::ProgressCallback& progress = {});

// The same on the library's handle that the caller opened and closes; the
// file at the path must still exist.
LibraryLoadFailure ReadOpenLibraryForBrowser(const QString& path, platform::kernel::FileHandle handle,
                                             LibraryBrowserState& state, float progressStart, float progressSpan,
                                             const shell::ProgressCallback& progress = {});

// Lists the libraries of the current library folder by their descriptions.
void ListLibraryDescriptions(QComboBox* list, bool warnDuplicates);
// The same as other programs change them, without a message; false, leaving
// the list as it was, while another program writes one of them.
bool ListLibraryDescriptionsNow(QComboBox* list);

// Empties the state's index, ranges, fingerprints and display list and the
// engine's picture array.
void ForgetLibraryPictures(LibraryBrowserState& state);

} // namespace symbols
