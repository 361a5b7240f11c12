// Test support: a diagram that fills every table the diagram file holds,
// built through the engine's exports as the program builds one, with the
// temporary documents and legend pictures that go with it; and the engine's
// tables read back as bytes, so two diagrams can be compared table by table
// and a difference read.
#pragma once

#include "tests/support/table_dump.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct SampleDiagram {
    // Paths of the temporary document files (main document, workbook, notes)
    // and what each holds; the legend pictures of slots 1 and 2.
    std::array<std::string, 3> documentPaths;
    std::array<std::string, 3> documents;
    std::array<std::string, 2> pictures;
};

// Builds the diagram in the engine (which LIBMAIN has reset and SETDLLPATHS
// pointed at the temporary folder) and writes its documents and pictures
// into the temporary folder. The multi-cell symbols' objects, outlines and
// picture items and the drawing layer's grid references are settled as
// loading settles them, so the diagram reads back unchanged.
SampleDiagram buildSampleDiagram(const std::string& temporaryFolder);

// Each table and setting the diagram file holds, named, as bytes.
DiagramTables diagramTables();

} // namespace testing_support
