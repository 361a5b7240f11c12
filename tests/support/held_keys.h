// Settings keys as their files hold them, checked one row a key.
#pragma once

#include "app/base/ini_values.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace testing_support {

struct HeldKey {
    QString file;
    const char* section;
    const char* key;
    QString held;
};

inline void expectKeysHeld(const std::vector<HeldKey>& keys) {
    for (const HeldKey& key : keys) {
        EXPECT_EQ(shell::ReadFixedINIText(key.file, key.section, key.key), key.held) << key.section << "/" << key.key;
    }
}

} // namespace testing_support
