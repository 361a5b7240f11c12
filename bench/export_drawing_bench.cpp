// Building the CAD drawing of a large diagram: every cell used, symbols of one
// picture per class type, descriptions and terminal ids, a crossover mark at every grid point.
// Run with QT_QPA_PLATFORM=offscreen.

#include "app/base/program_state.h"
#include "app/output/diagram_export.h"
#include "app/output/export_drawing.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// Times the building of an export drawing from a 60 by 20 diagram held in the engine's global
// arrays. The setup resets engine and program state, registers one library symbol per class found
// in the id list, and fills the grid with wires, symbols and texts. Each timed pass then builds a
// fresh drawing from that unchanged diagram.
constexpr int16_t kRungs = 60;
constexpr int16_t kColumns = 20;
const QString kExportFolder = QStringLiteral(SHIPPED_EXPORT_FOLDER);
const QString kIdList = kExportFolder + "/Conversion Data/Export Symbol ID List.txt";

// One symbol of the id list for each class type (an id's thousands).
std::vector<int32_t> symbolsOfEveryClass() {
    output::ExportDrawing lookup;
    lookup.LoadExportSymbolIdList(kIdList);
    std::map<int32_t, output::ExportSymbolId> firstOfClass;
    // try_emplace keeps the first entry of each thousand and ignores later ones: of ids 3001 and
    // 3002, both under key 3, only the one listed first stays. The map also hands the classes on
    // in ascending order.
    for (const output::ExportSymbolId& entry : lookup.symbolIds()) firstOfClass.try_emplace(entry.id / 1000, entry);
    std::vector<int32_t> symbols;
    for (const auto& [classType, entry] : firstOfClass) {
        symbols.push_back(testing_support::addLibrarySymbol(entry.library.toStdString(), entry.name.toStdString(),
                                                            classType, 1));
    }
    return symbols;
}

// Symbols on the rungs, wires between them, texts on every symbol.
void fillDiagram() {
    SIZELADINDEXARRAY(kRungs, kColumns);
    SIZELADXOVERARRAY(kRungs, kColumns);
    const DiagramSize size{kRungs, kColumns};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    const std::vector<int32_t> symbols = symbolsOfEveryClass();
    size_t next = 0;
    for (int32_t rung = 1; rung <= kRungs; ++rung) {
        for (int32_t column = 1; column <= kColumns; ++column) {
            testing_support::putWire(rung, 0, column);
            SETLADXOVER(rung, column, (rung + column) % 3);
            // Symbols go on odd columns, so 10 per rung and 600 in all, each with a wire on either
            // side. The empty test also guards the modulo below against a division by zero.
            if (symbols.empty() || column % 2 == 0) {
                testing_support::putWire(rung, 1, column);
                continue;
            }
            testing_support::putSymbol(rung, 1, column, symbols[next++ % symbols.size()]);
            // Columns stay below 100, so each name is unique: rung 3, column 5 gives 305.
            const std::string name = std::to_string(rung * 100 + column);
            testing_support::putTexts(rung, 1, column, "Device " + name, "L" + name, "R" + name);
        }
    }
    SETRUNGUSAGEARRAY(0, 0);
}

void buildLargeDrawing(benchmark::State& state) {
    LIBMAIN(0, 1, 0);
    shell::Program().reset();
    testing_support::TemporaryFolder temporary;
    shell::Program().ApplicationFolders.TempFolder = QString::fromStdString(temporary.path());
    testing_support::BuildNewDiagram();
    shell::Program().ApplicationFolders.VectorSymbolsFolder = kExportFolder + "/Vector Symbols";
    SETGLBDISPLAYGRIDLAYER(1);
    fillDiagram();
    // The drawing and its id list are made anew inside the timed loop, so no pass adds to the
    // entities of the last, and the time includes reading the list.
    for (auto _ : state) {
        output::ExportDrawing drawing;
        drawing.LoadExportSymbolIdList(kIdList);
        if (output::BuildExportDrawing(drawing) != 0) state.SkipWithError("the build failed");
        state.counters["entities"] = drawing.VDPro1.count();
        state.counters["blocks"] = double(drawing.VDPro1.blocks().size());
    }
    shell::Program().reset();
}
BENCHMARK(buildLargeDrawing)->Unit(benchmark::kMillisecond);

} // namespace
