// libFuzzer target: every input is written to a file and loaded as a diagram.
// Whatever the bytes, the reader must answer with a status and never crash or
// reach outside its tables; the address and undefined-behaviour sanitizers
// built into the fuzzer catch the second. Start it with any saved diagram
// files as the seed corpus.

#include "tr10.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The engine started once, its temporary folder a fresh one of its own.
struct FuzzedEngine {
    std::string folder;

    FuzzedEngine() {
        std::string pattern = (std::filesystem::temp_directory_path() / "diagram-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        LIBMAIN(0, 1, 0);
        SETDLLPATHS(folder.c_str(), folder.c_str());
    }
};

std::string trimmed(const std::string& buffer) {
    const std::string text = buffer.c_str();
    const size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzedEngine engine;
    std::string path = engine.folder + "/input.lad";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    std::string documents[4] = {std::string(300, ' '), std::string(300, ' '), std::string(300, ' '),
                                std::string(300, ' ')};
    std::string errorText(255, ' ');
    int32_t kind = 0;
    int32_t status = 0;
    LOADDIAGRAM(path.data(), &kind, 0, documents[0].data(), documents[1].data(), documents[2].data(),
                documents[3].data(), &status, errorText.data());
    // A loaded diagram's documents are the caller's to delete.
    for (const std::string& document : documents) {
        const std::string written = trimmed(document);
        if (!written.empty()) std::remove(written.c_str());
    }
    return 0;
}
