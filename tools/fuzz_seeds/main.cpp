// Build tool: writes the seeds of the fuzz targets whose files the build does
// not already ship: diagrams and copy data through the program's own writers,
// version-1 diagrams through the tests' writer of that old format, sound-effect
// libraries through the sound library's writer.
// Usage: make_fuzz_seeds <data folder> <documents folder> <legend> <seed folder>

#include "app/base/file_kind_headers.h"
#include "app/base/program_state.h"
#include "outside/sound/sel_file.h"
#include "outside/sound/wav.h"
#include "tests/support/version_one_diagram_writer.h"
#include "tools/fuzz_seeds/seed_diagrams.h"
#include "tr10.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string folderFor(const std::string& seeds, const char* target) {
    const std::filesystem::path folder = std::filesystem::path(seeds) / target;
    std::filesystem::create_directories(folder);
    return folder.string();
}

// The engine and the program's state as start-up leaves them, every folder
// the build's, the temporary one a fresh one of the tool's.
void startProgram(const fuzz_seeds::BuiltFolders& folders, const QString& temporary) {
    LIBMAIN(0, 1, 0);
    const std::string temp = temporary.toStdString();
    SETDLLPATHS(temp.c_str(), temp.c_str());
    if (LOADDLLDATAFILE((folders.data + "/TLXXYDLL.DAT").toLocal8Bit().constData()) != 1) {
        throw std::runtime_error("the engine data file cannot be read");
    }
    shell::ProgramState& program = shell::Program();
    shell::FillFileKindHeaders(program.tables.FileKindHeaders);
    program.ApplicationFolders.ApplicationDataFolder = folders.data;
    program.ApplicationFolders.DocumentsDataFolder = folders.documents;
    program.ApplicationFolders.TempFolder = temporary;
    program.fonts.DiagramDefaultFont = "Arial";
    SETSCREENZOOMVALUE(0, 1.0f);
    SETSCREENZOOMVALUE(1, 1.0f);
}

// The reader tests' sample in both old versions, and the newer one with a
// drawing layer.
void writeVersionOneDiagrams(const std::string& folder) {
    using testing_support::sampleVersionOneDiagram;
    testing_support::OldDiagramContents drawn = sampleVersionOneDiagram(1.01f);
    DrawingObjectShort text{};
    text.kind = tr10::kObjectTextBox;
    text.values[2] = 60;
    text.values[3] = 20;
    text.values[tr10::kValueFont] = 1;
    text.values[tr10::kValueText] = 1;
    drawn.drawingObjects = {text};
    drawn.drawingTexts = {"Pump house"};
    const std::pair<const char*, testing_support::OldDiagramContents> files[] = {
        {"Version 1.0.lad", sampleVersionOneDiagram(1.0f)},
        {"Version 1.01.lad", sampleVersionOneDiagram(1.01f)},
        {"Drawing Layer.lad", drawn},
    };
    for (const auto& [name, contents] : files) {
        std::ofstream(folder + "/" + name, std::ios::binary) << testing_support::writeVersionOneDiagram(contents);
    }
}

// Two small libraries: records for several class types, with a list that
// holds a fraction, a negative and a blank, and a lone record for no class type.
void writeSoundLibraries(const std::string& folder) {
    const std::vector<uint8_t> samples(32, 0x80);
    const tr10se::LibrarySound sound{tr10se::makeWavFile({1, 8000, 8}, samples), false};
    const std::vector<tr10se::LibraryRecord> records = {
        {tr10se::makeRecordHeader("Motor Start", "1,2", "A motor running up"), {sound}},
        {tr10se::makeRecordHeader("Breaker Trip", "-1", "The main breaker"), {sound, sound}},
        {tr10se::makeRecordHeader("Hum", "2.5, 7,x", ""), {sound}},
        {tr10se::makeRecordHeader("Background", "-2", "Plant noise"), {sound}},
    };
    const std::pair<const char*, std::vector<tr10se::LibraryRecord>> libraries[] = {
        {"Small Library.sel", records},
        {"One Sound.sel", {{tr10se::makeRecordHeader("Click", "", ""), {sound}}}},
    };
    for (const auto& [name, contents] : libraries) {
        const std::string error = tr10se::writeLibrary(folder + "/" + name, contents);
        if (!error.empty()) throw std::runtime_error(error);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <data folder> <documents folder> <legend> <seed folder>\n");
        return 2;
    }
    // A new diagram measures its fonts, which needs the application; no screen is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    try {
        const fuzz_seeds::BuiltFolders folders{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                               QString::fromLocal8Bit(argv[3])};
        const QTemporaryDir temporary;
        if (!temporary.isValid()) throw std::runtime_error("no temporary folder");
        startProgram(folders, temporary.path());
        const std::string seeds = argv[4];
        fuzz_seeds::WriteSeedDiagrams(folders, folderFor(seeds, "diagram_reader_fuzzer"),
                                      folderFor(seeds, "copy_data_reader_fuzzer"));
        writeVersionOneDiagrams(folderFor(seeds, "version_one_reader_fuzzer"));
        writeSoundLibraries(folderFor(seeds, "sound_library_header_fuzzer"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_fuzz_seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
