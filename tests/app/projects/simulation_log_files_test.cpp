// The simulation log's text files through the main window's log list.

#include "app/projects/simulation_log_files.h"

#include "app/base/program_state.h"
#include "app/projects/simulation_log_text.h"
#include "platform/user/windows.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QListWidget>
#include <string>

namespace simulation_log_files_test {
namespace {

using platform::user::MessageBoxRecorder;

// Lines are numbered from 1 and the last one also gets the ending, so the same call can serve as
// input with one ending and as the expected file with another.
std::string numberedLines(int count, const char* ending) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += "Coil CR" + std::to_string(n) + " energised  0.5" + ending;
    return text;
}

class SimulationLogFilesTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A known, low maximum makes it visible whether a load raises it: 500 lines have to lift
        // it, 20 or 3 must not.
        SETLOGMAXLINES(100);
    }
    QListWidget& list() const { return *m_window->listSimulationLog; }
    QString file(const std::string& name) const { return QString::fromStdString(m_files.file(name)); }
    void writeLog(const std::string& name, const std::string& text) const { testing_support::writeBytes(m_files.file(name), text); }

    testing_support::TemporaryFolder m_files;
};

TEST_F(SimulationLogFilesTest, ALoadedLogReplacesTheListRaisesTheMaximumAndSavesWithCrLf) {
    // Index -1 appends. This line has to be gone after the load, which the exact count of 500 and
    // the text of the first item show.
    platform::user::listBoxInsertLine(shell::Program().windows.SimulationLogList, -1, "an earlier line");
    writeLog("long.LOG", numberedLines(500, "\r\n"));
    EXPECT_EQ(projects::ReadSimulationLogFile(file("long.LOG")), 0);
    // Stops here on a wrong count, because the next line dereferences the first item.
    ASSERT_EQ(list().count(), 500);
    EXPECT_EQ(list().item(0)->text(), "Coil CR1 energised  0.5");
    EXPECT_EQ(GETLOGMAXLINES(), 500);

    // This log has bare line feeds, so the save further down also shows that the endings are
    // written as CR LF whatever was read.
    writeLog("short.LOG", numberedLines(20, "\n"));
    EXPECT_EQ(projects::ReadSimulationLogFile(file("short.LOG")), 0);
    EXPECT_EQ(list().count(), 20);
    EXPECT_EQ(GETLOGMAXLINES(), 500) << "a shorter log leaves the maximum alone";

    EXPECT_EQ(projects::WriteSimulationLogFile(file("saved.LOG")), 0);
    EXPECT_EQ(testing_support::readBytes(m_files.file("saved.LOG")), numberedLines(20, "\r\n"));
    m_window->picSimulationLog->setGeometry(0, 0, 400, 200);
    // The picture is only for viewing; the result of the save is ignored, so a folder that does
    // not exist fails nothing.
    m_window->picSimulationLog->grab().save("/tmp/shots/simulation-log.png");
}

TEST_F(SimulationLogFilesTest, ALogThatCannotBeLoadedIsToldAndLeavesTheList) {
    writeLog("kept.LOG", numberedLines(3, "\r\n"));
    ASSERT_EQ(projects::ReadSimulationLogFile(file("kept.LOG")), 0);
    // The length is given because a plain C string would end at the embedded zero: 7 characters
    // for the first line, 3 + 1 + 3 for the second and 2 for its ending make 16.
    writeLog("nul.LOG", std::string("first\r\nsec\0ond\r\n", 16));
    // One line above the limit, the smallest count that must be refused.
    writeLog("huge.LOG", numberedLines(projects::kMostLogLines + 1, "\r\n"));
    const struct {
        const char* name;
        const char* error;
    } cases[] = {{"missing.LOG", "File not found"}, {"nul.LOG", "Bad file mode"}, {"huge.LOG", "Overflow"}};
    for (const auto& c : cases) {
        // A new recorder for each case, so the count of one message belongs to that case alone.
        MessageBoxRecorder messages;
        EXPECT_NE(projects::ReadSimulationLogFile(file(c.name)), 0) << c.name;
        ASSERT_EQ(messages.requests().size(), 1u) << c.name;
        EXPECT_EQ(messages.requests()[0].text, std::string("The error '") + c.error +
                                                   "' has occured while trying to load the simulation log file.");
        EXPECT_EQ(messages.requests()[0].style, platform::user::MB_ICONEXCLAMATION);
        EXPECT_EQ(list().count(), 3) << c.name;
    }
    // Neither the three kept lines nor a refused file may move the maximum from the value of the
    // set-up.
    EXPECT_EQ(GETLOGMAXLINES(), 100);
}

} // namespace
} // namespace simulation_log_files_test
