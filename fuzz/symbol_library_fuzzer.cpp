// libFuzzer target: every input is written to a file and read as a symbol
// library, as a symbol copy-data file, as the global data file, as the
// symbol editor's texts file and as the symbol information pictures file,
// through every reader of the program's own store, and each of its symbols is deleted from a copy. Whatever the bytes, the readers must answer without
// crashing or reading outside the file (the sanitizers built into the
// fuzzer catch that), accept no block that does not decode, and a refused
// delete must leave the file as it was. Start it with shipped libraries as
// the seed corpus.

#include "app/base/global_data_file.h"
#include "app/base/symbol_library_edit.h"
#include "app/base/symbol_library_index.h"
#include "app/symbols/symbol_editor_texts_file.h"
#include "app/symbols/symbol_information_file.h"

#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace shell;
using namespace platform::kernel;

struct FuzzFolder {
    std::string path;

    FuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "library-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
};

void writeNewFile(const std::string& path, const uint8_t* data, size_t size) {
    std::remove(path.c_str());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

std::string contentsOf(const std::string& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
        std::fclose(file);
    }
    return bytes;
}

// How many symbols the index reader accepted.
int32_t readAsLibrary(FileHandle handle) {
    std::vector<LibraryIndexEntry> entries;
    int32_t count = 0;
    int32_t error = 0;
    ReadLibraryIndex(handle, entries, count, error);
    const int32_t accepted = error == 0 ? count : 0;
    for (int32_t n = 0; n <= accepted + 1; ++n) {
        LibraryIndexEntry entry{};
        std::string data;
        ReadLibrarySymbolData(handle, n, entry, data, error);
        if (error == 0 && !DecodeSymbolDataBlock(data)) std::abort();
        ReadLibraryIndexEntryByNumber(error, handle, n, entry);
    }
    int32_t percent = 0;
    int32_t number = 0;
    GetLibraryObjectTotal(handle, percent, -1, 0, error);
    FindLibrarySymbol(handle, "Relay", number, error);
    UniqueLibrarySymbolName(handle, "Relay", error);
    return accepted;
}

void readAsCopyData(FileHandle handle) {
    int16_t count = 0;
    int32_t error = 0;
    if (seekFile(handle, 133) == 0 && readFile(handle, &count, sizeof count) == 0) {
        GetCopyDataObjectTotal(handle, count, error);
    }
}

void deleteEach(const std::string& path, const uint8_t* data, size_t size, int32_t symbols) {
    const std::string original(reinterpret_cast<const char*>(data), size);
    for (int32_t n = 1; n <= symbols; ++n) {
        writeNewFile(path, data, size);
        int32_t error = 0;
        {
            ScopedFile file;
            if (file.open(path, FileMode::ReadWrite, FileLock::Exclusive) != 0) std::abort();
            DeleteLibrarySymbol(file.handle(), n, error);
        }
        if (error != 0 && contentsOf(path) != original) std::abort();
    }
}

// A picture the reader hands out lies inside the file, whatever the entries say.
void readAsSymbolInformation(const std::string& path, size_t size) {
    for (const int32_t id : {1, 22}) {
        const symbols::SymbolInformationLookup lookup =
            symbols::ReadSymbolInformationPicture(QFile::decodeName(path.c_str()), id);
        if (lookup.picture && (lookup.picture->bytes.empty() || lookup.picture->bytes.size() > size)) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    const std::string path = folder.path + "/input.slb";
    writeNewFile(path, data, size);
    int32_t symbols = 0;
    {
        ScopedFile file;
        if (file.open(path, FileMode::Read, FileLock::Shared) != 0) std::abort();
        symbols = readAsLibrary(file.handle());
        readAsCopyData(file.handle());
    }
    GlobalDataFileContents contents;
    ReadGlobalDataFile(QFile::decodeName(path.c_str()), contents);
    symbols::ParseSymbolEditorTexts(std::string_view(reinterpret_cast<const char*>(data), size));
    readAsSymbolInformation(path, size);
    deleteEach(path, data, size, symbols);
    return 0;
}
