// An open of a file that holds its lock as another process's open would:
// each one takes its own, so the code under test finds the file in use until
// the test closes it.
#pragma once

#include "platform/kernel/files.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

class OtherOpen {
public:
    OtherOpen(const std::string& path, platform::kernel::FileLock lock) {
        EXPECT_EQ(m_file.open(path, platform::kernel::FileMode::Read, lock), 0);
    }
    void close() { platform::kernel::closeFile(m_file.release()); }

private:
    platform::kernel::ScopedFile m_file;
};

} // namespace testing_support
