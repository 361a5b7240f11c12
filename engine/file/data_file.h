// The engine data file TLXXYDLL.DAT: its reader, which fills the class table
// and the other data-file tables, and its writer, used by the build's data
// generator and by tests.
#pragma once

#include "engine/model/class_table.h"
#include "engine/state/data_file_tables.h"
#include "engine/state/file_kind_header.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tr10::file {

constexpr float kEngineDataFileVersion = 1.2f;

enum EngineDataFileResult : int32_t { kDataFileLoaded = 1, kDataFileWrongCheckValue = 2 };

// Reads the file into the engine state. 1 loaded, 2 wrong check value (the
// tables are filled all the same), else the file error that stopped the read;
// every count is checked against the bytes that remain before a table is
// re-created, so a damaged file gives 62.
int32_t loadEngineDataFile(const std::string& path);

// The same into the given tables.
int32_t readEngineDataFile(const std::string& path, std::vector<ClassStructure>& classes,
                           state::DataFileTables& tables);

// Writes the file with the given closing value; never leaves a half-written
// file. 0, 5 for tables that cannot be written (an empty table, or test-spot
// bounds that do not match its pairs), or the file error.
int32_t writeEngineDataFile(const std::string& path, const std::vector<ClassStructure>& classes,
                            const state::DataFileTables& tables, float checkValue = state::kCheckValue);

} // namespace tr10::file
