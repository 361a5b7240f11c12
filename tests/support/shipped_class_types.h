// The engine started on the shipped engine data file and the program's
// class-type table filled from the shipped global data file, as start-up
// leaves them: the classes and class types of the catalogue.
#pragma once

#include "app/base/global_data_file.h"
#include "app/base/program_state.h"
#include "tr10.h"

#include <gtest/gtest.h>

namespace testing_support {

inline void LoadShippedClasses() {
    LIBMAIN(0, 1, 0);
    ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
    shell::GlobalDataFileContents contents;
    ASSERT_EQ(shell::ReadGlobalDataFile(TRELLISANDE_DATA_FOLDER "/TLXGLB.DAT", contents),
              shell::GlobalDataReadResult::Read);
    auto& table = shell::Program().tables.ClassTypeTable;
    for (size_t n = 0; n < table.size() && n < contents.classTypes.size(); ++n) table[n] = contents.classTypes[n];
}

} // namespace testing_support
