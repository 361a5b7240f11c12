// Symbols of the shipped Default Library read into the engine, for tests
// whose target uses the shipped library (trellisande_uses_shipped_library).
#pragma once

#include "app/base/symbol_library_extract.h"
#include "app/base/symbol_library_index.h"
#include "platform/kernel/files.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>

namespace testing_support {

inline constexpr char kDefaultLibraryPath[] = SHIPPED_SYMBOL_LIBRARIES "/Default Library.SLB";

// Symbol `entry` of the Default Library read into the diagram; its index.
inline int32_t DefaultLibrarySymbol(int32_t entry) {
    int32_t index = 0;
    EXPECT_EQ(shell::ExtractLibrarySymbol(QString::fromUtf8(kDefaultLibraryPath), entry, index), 0);
    return index;
}

// The Default Library's symbol of that name read into the diagram; its index.
inline int32_t DefaultLibrarySymbolNamed(const QString& name) {
    int32_t entry = 0;
    {
        platform::kernel::ScopedFile file;
        EXPECT_EQ(file.open(kDefaultLibraryPath, platform::kernel::FileMode::Read), 0);
        int32_t error = 0;
        entry = shell::FindLibrarySymbolNumber(error, file.handle(), name);
    }
    EXPECT_GT(entry, 0) << name.toStdString();
    return DefaultLibrarySymbol(entry);
}

} // namespace testing_support
