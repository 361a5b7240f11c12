// Another running copy of the program, as far as the library tests need one:
// a process of its own that makes one change to a symbol library through the
// library store's routines, under the lock the program takes for it.
//   library_other_copy remove <library> <symbol>
//   library_other_copy add <library> <symbol>
//   library_other_copy change <library> <symbol>   drawn anew, in its place
//   library_other_copy describe <library> <description>   the library renamed
//   library_other_copy empty <library> <description>
//       an empty library written anew over the path, as emptying the trash
//       or making a library does
//   library_other_copy delete <library> -
// Ends 0 once the change is made, 1 when it is not, saying why.

#include "app/base/symbol_library_edit.h"
#include "app/base/symbol_library_index.h"
#include "platform/text/cp1252.h"
#include "tests/support/library_builder.h"

#include <QString>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

using platform::kernel::FileHandle;

// The symbol's number in the open library; 0 when it holds none of that name.
int32_t numberOf(FileHandle library, const QString& name) {
    int32_t error = 0;
    const int32_t number = shell::FindLibrarySymbolNumber(error, library, name);
    return error == 0 ? number : 0;
}

int32_t remove(FileHandle library, const QString& name) {
    const int32_t number = numberOf(library, name);
    int32_t error = number > 0 ? 0 : 1;
    if (error == 0) shell::DeleteLibrarySymbol(library, number, error);
    return error;
}

// Objects tell a new drawing from the old one.
int32_t append(FileHandle library, const QString& name, int32_t objects) {
    const testing_support::SymbolSpec symbol{name.toStdString(), objects};
    return shell::AppendLibrarySymbol(library, name, symbol.classType, symbol.symbolClass,
                                      testing_support::blockOf(symbol));
}

int32_t add(FileHandle library, const QString& name) { return append(library, name, 1); }

// As the symbol editor saves a symbol the library holds: the new version
// appended, its entry exchanged with the old one's, the old one removed.
int32_t change(FileHandle library, const QString& name) {
    const int32_t number = numberOf(library, name);
    int32_t error = 0;
    const int32_t count = shell::GetLibrarySymbolCount(library, error);
    if (number == 0 || error != 0 || append(library, name, 5) != 0) return 1;
    if (shell::SwapLibraryIndexEntries(library, number, count + 1) != 0) return 1;
    shell::DeleteLibrarySymbol(library, count + 1, error);
    return error;
}

int32_t describe(FileHandle library, const QString& description) {
    std::string name = platform::text::toCp1252(description);
    name.resize(shell::kLibraryNameLength, ' ');
    return shell::WriteBytesAt(library, shell::kFileKindHeaderSize, name.data(), shell::kLibraryNameLength) ? 0 : 1;
}

int32_t changeInPlace(const std::string& path, const std::function<int32_t(FileHandle)>& change) {
    platform::kernel::ScopedFile library;
    if (library.open(path, platform::kernel::FileMode::ReadWrite, platform::kernel::FileLock::Exclusive) != 0) {
        std::fprintf(stderr, "%s cannot be opened\n", path.c_str());
        return 1;
    }
    return change(library.handle());
}

int32_t writeEmpty(const std::string& path, const QString& description) {
    platform::kernel::ReplacingFile library(path);
    if (library.open() != 0 || shell::WriteEmptyLibrary(library.handle(), description) != 0) return 1;
    return library.commit();
}

} // namespace

int main(int argc, char** argv) {
    using Change = int32_t (*)(FileHandle, const QString&);
    const std::map<std::string, Change> inPlace = {
        {"remove", remove}, {"add", add}, {"change", change}, {"describe", describe}};
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s remove|add|change|describe|empty|delete <library> <name>\n", argv[0]);
        return 1;
    }
    const std::string command = argv[1];
    const std::string path = argv[2];
    const QString name = QString::fromUtf8(argv[3]);
    int32_t result = 1;
    if (command == "empty") {
        result = writeEmpty(path, name);
    } else if (command == "delete") {
        result = std::remove(path.c_str());
    } else if (const auto found = inPlace.find(command); found != inPlace.end()) {
        result = changeInPlace(path, [&](FileHandle library) { return found->second(library, name); });
    }
    if (result != 0) std::fprintf(stderr, "%s %s %s failed\n", argv[1], argv[2], argv[3]);
    return result == 0 ? 0 : 1;
}
