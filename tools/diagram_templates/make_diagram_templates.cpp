// Build tool: writes the shipped diagram templates from their readable
// source: each block of symbols is placed in an empty diagram and written
// through the program's own copy-data writer as a template file.
// Usage: make_diagram_templates <diagram_templates.json> <TLXXYDLL.DAT> <Default Library.SLB> <output folder>

#include "app/base/file_kind_headers.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_extract.h"
#include "app/editing/assignments.h"
#include "app/editing/copy_data_writer.h"
#include "tr10.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr int32_t kRungSide = 1;
constexpr int32_t kFirstCell = 1;
constexpr int32_t kSystemSymbols = 6;  // the power point's and the transformers'
constexpr int32_t kContactClass = 24;

std::runtime_error failure(const std::string& what) { return std::runtime_error(what); }

int32_t whole(const json& entry, const char* name) {
    if (!entry.contains(name) || !entry[name].is_number_integer()) {
        throw failure(std::string("\"") + name + "\" must be a whole number");
    }
    return entry[name].get<int32_t>();
}

// An empty diagram of the size, its first symbols the system's.
void startDiagram(int32_t rungs, int32_t columns) {
    SIZELADINDEXARRAY(rungs + 1, columns + 1);
    const DiagramSize size{static_cast<int16_t>(rungs + 1), static_cast<int16_t>(columns + 1)};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADSYMBOLARRAY(kSystemSymbols, 0);
    SIZELADASSIGNMENTARRAY(0, 0);
    SIZELADASSIGNMENTPTRSARRAY(0, 0);
}

void placeSymbol(int32_t rung, int32_t column, int32_t symbol) {
    SETLADINDEXSYMBOLPTR(rung, kRungSide, column, symbol);
    SETLADINDEXLTLINE(rung, kRungSide, column, 1);
    SETLADINDEXRBLINE(rung, kRungSide, column, 1);
    SETLADINDEXENABLED(rung, kRungSide, column, 1);
}

// The library's symbols, each read into the diagram once.
class LibrarySymbols {
public:
    explicit LibrarySymbols(QString library) : m_library(std::move(library)) {}
    int32_t symbol(int32_t number) {
        if (const auto found = m_read.find(number); found != m_read.end()) return found->second;
        int32_t index = 0;
        if (shell::ExtractLibrarySymbol(m_library, number, index) != 0) {
            throw failure("symbol " + std::to_string(number) + " of the library cannot be read");
        }
        return m_read[number] = index;
    }

private:
    QString m_library;
    std::map<int32_t, int32_t> m_read;
};

void placeCell(const json& cell, LibrarySymbols& symbols) {
    const int32_t rung = whole(cell, "rung");
    const int32_t column = whole(cell, "column");
    if (cell["symbol"] == "wire") {
        placeSymbol(rung, column, tr10::kCellWire);
        return;
    }
    placeSymbol(rung, column, symbols.symbol(whole(cell, "symbol")));
}

void assignContacts(const json& cell) {
    if (!cell.contains("contacts")) return;
    std::vector<LadAssignment> children;
    for (const json& contact : cell["contacts"]) {
        children.push_back(LadAssignment{contact.at(0).get<int32_t>(), kRungSide, contact.at(1).get<int32_t>(),
                                         kContactClass, 0, {}, 0, 0});
    }
    editing::CreateAssignments(whole(cell, "rung"), kRungSide, whole(cell, "column"), children);
}

// The whole diagram's rungs 1.. and columns 1.. of the block, side 1 only.
HighlightArea blockOf(int32_t rungs, int32_t columns) {
    HighlightArea area{};
    area.set = 1;
    area.firstRung = area.firstColumn = kFirstCell;
    area.firstSide = kRungSide;
    area.width = area.side1CellsPerRow = columns;
    area.height = area.rows = rungs;
    for (int32_t rung = 1; rung <= rungs; ++rung) {
        for (int32_t column = 1; column <= columns; ++column) SETLADINDEXHIGHLIGHT(rung, kRungSide, column, 1);
    }
    return area;
}

void writeTemplate(const json& entry, LibrarySymbols& symbols, const std::string& folder) {
    const int32_t rungs = whole(entry, "rungs");
    const int32_t columns = whole(entry, "columns");
    startDiagram(rungs, columns);
    for (const json& cell : entry.at("cells")) placeCell(cell, symbols);
    for (const json& cell : entry.at("cells")) assignContacts(cell);
    shell::Program().CurrentHighlightArea = blockOf(rungs, columns);
    const std::string path = folder + "/" + entry.at("file").get<std::string>();
    const int32_t result =
        editing::CopyAreaToFile(QString::fromStdString(path), shell::FileKindHeaderOf(shell::kTemplateFile));
    if (result != editing::kCopiedCells) throw failure(path + " was not written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: make_diagram_templates <diagram_templates.json> <TLXXYDLL.DAT> <library> <folder>\n");
        return 2;
    }
    try {
        std::ifstream source(argv[1]);
        const json templates = json::parse(source).at("templates");
        if (LOADDLLDATAFILE(argv[2]) != 1) throw failure("the engine data file cannot be read");
        for (const json& entry : templates) {
            LibrarySymbols symbols(QString::fromLocal8Bit(argv[3]));
            writeTemplate(entry, symbols, argv[4]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_diagram_templates: %s\n", error.what());
        return 1;
    }
    return 0;
}
