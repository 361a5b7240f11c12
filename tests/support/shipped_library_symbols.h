// Symbols of the shipped Default Library read into the engine, for tests
// whose target uses the shipped library (trellisande_uses_shipped_library).
#pragma once

#include "app/base/symbol_library_extract.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>

namespace testing_support {

// Symbol `entry` of the Default Library read into the diagram; its index.
inline int32_t DefaultLibrarySymbol(int32_t entry) {
    int32_t index = 0;
    EXPECT_EQ(shell::ExtractLibrarySymbol(QStringLiteral(SHIPPED_SYMBOL_LIBRARIES "/Default Library.SLB"), entry,
                                          index),
              0);
    return index;
}

} // namespace testing_support
