// System helpers: the library's version, special folders mapped to the XDG
// folders, and the texts of run-time error numbers.

#include "outside/convert/tr10convert.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/user_folders.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr int32_t kVersion = 1001;
constexpr int32_t kCreateFlag = 0x8000;
constexpr int32_t kDocuments = 5;
constexpr int32_t kUserApplicationData = 26;
constexpr int32_t kCommonApplicationData = 35;
constexpr int32_t kCommonDocuments = 46;

constexpr std::string_view kUnknownErrorText = "Application-defined or object-defined error";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// An XDG folder variable, or the folder below $HOME when it is unset.
std::string userFolder(const char* variable, const char* belowHome) {
    std::string folder = environment(variable);
    if (!folder.empty()) return folder;
    const std::string home = environment("HOME");
    return home.empty() ? std::string() : home + "/" + belowHome;
}

std::string firstDataDirectory() {
    const std::string directories = environment("XDG_DATA_DIRS");
    const std::string first = directories.substr(0, directories.find(':'));
    return first.empty() ? std::string("/usr/local/share") : first;
}

// Linux keeps no shared documents folder, so both documents identifiers name
// the user's documents folder: the environment's, else the desktop's.
std::string specialFolder(int32_t folderId) {
    switch (folderId) {
    case kUserApplicationData: return userFolder("XDG_DATA_HOME", ".local/share");
    case kCommonApplicationData: return firstDataDirectory();
    case kDocuments:
    case kCommonDocuments: return platform::kernel::documentsFolder();
    default: return {};
    }
}

bool ensureFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && std::filesystem::is_directory(folder, error);
}

} // namespace

TR10_API_CONVERT int32_t GETDLLVERSION(void) { return kVersion; }

TR10_API_CONVERT const char* GETSPECIALFOLDERLOCATION(int32_t folderId) {
    static std::string result;
    result = specialFolder(folderId & ~kCreateFlag);
    if (!result.empty() && (folderId & kCreateFlag) != 0 && !ensureFolder(result)) result.clear();
    return result.c_str();
}

TR10_API_CONVERT void GETERRMESSAGE(int32_t errorNumber, char* text) {
    if (text == nullptr) return;
    std::string_view message = platform::kernel::runtimeErrorText(errorNumber);
    if (message.empty()) message = kUnknownErrorText;
    const size_t capacity = std::strlen(text);
    const size_t length = std::min(capacity, message.size());
    std::memcpy(text, message.data(), length);
    std::memset(text + length, ' ', capacity - length);
}
