// The private temporary folder: made with mkdtemp (so only this user can enter
// it and no other instance shares it) and removed with all its contents.

#include "platform/kernel/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform::kernel {
namespace {

std::string& currentFolder() {
    static std::string folder;
    return folder;
}

std::string temporaryBase() {
    const char* fromEnvironment = std::getenv("TMPDIR");
    std::string base = fromEnvironment && *fromEnvironment ? fromEnvironment : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

} // namespace

const std::string& privateTempFolder() {
    std::string& folder = currentFolder();
    if (folder.empty()) {
        std::string pattern = temporaryBase() + "/trellisande-XXXXXX";
        // On failure the folder stays empty, so a later call tries again.
        if (::mkdtemp(pattern.data())) folder = pattern;
    }
    return folder;
}

void removePrivateTempFolder() {
    std::string& folder = currentFolder();
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    folder.clear();
}

} // namespace platform::kernel
