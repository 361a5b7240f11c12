// Build tool: writes the shipped diagram templates from their readable
// source: each block of symbols is placed in an empty diagram and written
// through the program's own copy-data writer as a template file.
// Usage: make_diagram_templates <diagram_templates.json> <TLXXYDLL.DAT> <Default Library.SLB> <output folder>

#include "app/base/cell_sides.h"
#include "app/base/file_kind_headers.h"
#include "app/base/program_state.h"
#include "app/editing/assignments.h"
#include "app/editing/copy_data_writer.h"
#include "tools/diagram_templates/block_building.h"
#include "tr10.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr int32_t kSystemSymbols = 6;  // the power point's and the transformers'
constexpr int32_t kContactClass = 24;

std::runtime_error failure(const std::string& what) { return std::runtime_error(what); }

// Reads a required integer from an entry. The contains test comes first because operator[] on a
// const json object must not be given a missing key. A value such as 2.0 or "2" is refused too,
// since only JSON integers pass is_number_integer.
int32_t whole(const json& entry, const char* name) {
    if (!entry.contains(name) || !entry[name].is_number_integer()) {
        throw failure(std::string("\"") + name + "\" must be a whole number");
    }
    return entry[name].get<int32_t>();
}

// An empty diagram of the size, its first symbols the system's.
void startDiagram(int32_t rungs, int32_t columns) {
    // Both size calls get one rung and one column more than the template's block: a block of 3
    // rungs by 4 columns is built in a diagram sized 4 by 5.
    SIZELADINDEXARRAY(rungs + 1, columns + 1);
    const DiagramSize size{static_cast<int16_t>(rungs + 1), static_cast<int16_t>(columns + 1)};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADSYMBOLARRAY(kSystemSymbols, 0);
    SIZELADASSIGNMENTARRAY(0, 0);
    SIZELADASSIGNMENTPTRSARRAY(0, 0);
}

void placeCell(const json& cell, tool_diagrams::LibrarySymbols& symbols) {
    const int32_t rung = whole(cell, "rung");
    const int32_t column = whole(cell, "column");
    // The word "wire" has to be tested before whole() is called, which would throw on a string.
    // Any other cell gives a library number, which symbols turns into the diagram's own symbol
    // number.
    if (cell["symbol"] == "wire") {
        tool_diagrams::PlaceSymbol(rung, column, tr10::kCellWire);
        return;
    }
    tool_diagrams::PlaceSymbol(rung, column, symbols.symbol(whole(cell, "symbol")));
}

// Ties the cell, as parent, to the contacts it lists. Each contact is a pair of rung and column,
// so [2, 3] means rung 2, column 3; at() throws when a pair is too short.
void assignContacts(const json& cell) {
    if (!cell.contains("contacts")) return;
    std::vector<LadAssignment> children;
    for (const json& contact : cell["contacts"]) {
        children.push_back(LadAssignment{contact.at(0).get<int32_t>(), shell::kRungSide, contact.at(1).get<int32_t>(),
                                         kContactClass, 0, {}, 0, 0});
    }
    editing::CreateAssignments(whole(cell, "rung"), shell::kRungSide, whole(cell, "column"), children);
}

void writeTemplate(const json& entry, tool_diagrams::LibrarySymbols& symbols, const std::string& folder) {
    const int32_t rungs = whole(entry, "rungs");
    const int32_t columns = whole(entry, "columns");
    startDiagram(rungs, columns);
    for (const json& cell : entry.at("cells")) placeCell(cell, symbols);
    // A second pass, so that every symbol is in its cell before any assignment is made; a cell may
    // name contacts that come later in the list.
    for (const json& cell : entry.at("cells")) assignContacts(cell);
    // CopyAreaToFile is not told which cells to write, so the block is put in the program's state
    // before the call.
    shell::Program().CurrentHighlightArea = tool_diagrams::HighlightBlock(rungs, columns);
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
        // A source file that cannot be opened also ends in the catch below, because parsing an
        // empty stream throws.
        const json templates = json::parse(source).at("templates");
        if (LOADDLLDATAFILE(argv[2]) != 1) throw failure("the engine data file cannot be read");
        for (const json& entry : templates) {
            // A fresh LibrarySymbols for each template: startDiagram sizes the symbol table anew,
            // so symbol numbers remembered from the previous diagram would no longer hold.
            tool_diagrams::LibrarySymbols symbols(QString::fromLocal8Bit(argv[3]));
            writeTemplate(entry, symbols, argv[4]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_diagram_templates: %s\n", error.what());
        // The first failure ends the run with 1, leaving templates already written in the folder;
        // a wrong argument count gives 2.
        return 1;
    }
    return 0;
}
