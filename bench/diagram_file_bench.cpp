// Saving and opening a diagram file: the user waits for both, so both must
// stay quick on the largest diagram and on an ordinary ladder. Each diagram
// is written once to a temporary file that every load reads.

#include "bench/bench_diagrams.h"
#include "tr10.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using bench_diagrams::Diagram;

// A private folder for the diagram file and the documents a save takes.
const std::filesystem::path& benchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "diagram_file_bench.XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

// The main document, workbook and notes a save embeds; it deletes them.
std::array<std::string, 3> writeDocuments() {
    std::array<std::string, 3> paths;
    const char* names[] = {"main.tmp", "workbook.tmp", "notes.tmp"};
    for (size_t d = 0; d < paths.size(); ++d) {
        paths[d] = (benchFolder() / names[d]).string();
        std::ofstream(paths[d], std::ios::binary) << "{\\rtf1 document " << d << "}";
    }
    return paths;
}

// Saves the engine's diagram to the path; false when the save failed.
bool saveTo(const std::string& path) {
    const std::array<std::string, 3> documents = writeDocuments();
    int32_t status = 0;
    std::string errorText(250, ' ');
    SAVEDIAGRAM(path.c_str(), documents[0].c_str(), "", documents[1].c_str(), documents[2].c_str(), 0, &status,
                errorText.data());
    return status == 0;
}

// Loads the file; empty, or what made it fail.
std::string loadFrom(const std::string& path) {
    std::string pathArgument = path;
    std::array<std::string, 4> documents;
    documents.fill(std::string(300, ' '));
    std::string errorText(250, ' ');
    int32_t kind = 0;
    int32_t status = 0;
    const float format = LOADDIAGRAM(pathArgument.data(), &kind, 0, documents[0].data(), documents[1].data(),
                                     documents[2].data(), documents[3].data(), &status, errorText.data());
    if (format != 0.0f) return {};
    return "status " + std::to_string(status) + ": " + errorText.c_str();
}

// The diagram with a symbol table that holds the contact its cells point to,
// which a file must. Changed so, it is built anew for the next benchmark.
void ensureFileDiagram(Diagram diagram) {
    bench_diagrams::ensureDiagram(diagram);
    if (GETUBLADSYMBOL() < bench_diagrams::kContactSymbol) SIZELADSYMBOLARRAY(bench_diagrams::kContactSymbol, 1);
    bench_diagrams::forgetDiagram();
}

void saveDiagram(benchmark::State& state, Diagram diagram) {
    ensureFileDiagram(diagram);
    const std::string path = (benchFolder() / "saved.lad").string();
    for (auto _ : state) {
        state.PauseTiming();
        const std::array<std::string, 3> documents = writeDocuments();
        int32_t status = 0;
        std::string errorText(250, ' ');
        state.ResumeTiming();
        SAVEDIAGRAM(path.c_str(), documents[0].c_str(), "", documents[1].c_str(), documents[2].c_str(), 0, &status,
                    errorText.data());
        if (status != 0) {
            state.SkipWithError(("the save failed: " + errorText).c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void loadDiagram(benchmark::State& state, Diagram diagram) {
    ensureFileDiagram(diagram);
    const std::string path = (benchFolder() / "loaded.lad").string();
    if (!saveTo(path)) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        const std::string failure = loadFrom(path);
        if (!failure.empty()) {
            state.SkipWithError(("the load failed: " + failure).c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

// The generated grid has far more used cells than a file holds: its file
// counterpart spans the same 999 x 999 with the most a file holds.
BENCHMARK_CAPTURE(saveDiagram, full999x999, Diagram::FullFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadDiagram, full999x999, Diagram::FullFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveDiagram, ladder200x20, Diagram::Ladder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadDiagram, ladder200x20, Diagram::Ladder)->Unit(benchmark::kMillisecond);

} // namespace
