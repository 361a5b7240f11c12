/*
 * Checks the list of noted calls and the reactions tied to them. NotePendingCall turns a name and
 * its arguments into one text, adds it to the list that PendingCalls returns, and runs the
 * reaction registered under exactly that text. List and reactions outlast a single test, so the
 * fixture resets the program state before and after each one.
 */
#include "app/base/pending_calls.h"

#include "app/base/program_state.h"

#include <gtest/gtest.h>

#include <QObject>
#include <stdexcept>

namespace {

using namespace shell;

class PendingCallsTest : public ::testing::Test {
protected:
    void SetUp() override { Program().reset(); }
    void TearDown() override { Program().reset(); }
};

TEST_F(PendingCallsTest, ACallIsNotedWithItsArgumentsAsTheCallerPassedThem) {
    // Objects are noted by their object name, unquoted, and a null pointer as null; strings get
    // quotes. A whole float loses its fraction, so 1.0f reads 1.
    QObject named;
    named.setObjectName("txMainDocument(2)");
    const QObject* none = nullptr;
    NotePendingCall("BuildMenu");
    NotePendingCall("UpdateCommandStates", -1, 0);
    NotePendingCall("ShowSymbolLibrary", true);
    NotePendingCall("StartAutosaveInterval", 28800.5);
    NotePendingCall("ZoomLibraryProcedure", 1.0f, 0, 1);
    NotePendingCall("OpenDiagram", QString("/d/Pump A.lad"));
    NotePendingCall("UpdateDiagramTitle", "");
    NotePendingCall("SelectDocumentTable", &named);
    NotePendingCall("SelectDocumentTableRow", none);
    EXPECT_EQ(PendingCalls(), (std::vector<std::string>{
                                  "BuildMenu",
                                  "UpdateCommandStates(-1, 0)",
                                  "ShowSymbolLibrary(true)",
                                  "StartAutosaveInterval(28800.5)",
                                  "ZoomLibraryProcedure(1, 0, 1)",
                                  "OpenDiagram(\"/d/Pump A.lad\")",
                                  "UpdateDiagramTitle(\"\")",
                                  "SelectDocumentTable(txMainDocument(2))",
                                  "SelectDocumentTableRow(null)",
                              }));
    ClearPendingCalls();
    EXPECT_TRUE(PendingCalls().empty());
}

TEST_F(PendingCallsTest, AReactionRunsOnlyForItsExactCallUntilRemoved) {
    int runs = 0;
    ReactToPendingCall("SetStatusText(0)", [&] { ++runs; });
    // Same name but another argument: the text is SetStatusText(1), so the reaction must stay
    // idle.
    NotePendingCall("SetStatusText", 1);
    NotePendingCall("SetStatusText", 0);
    EXPECT_EQ(runs, 1);
    // An empty function removes the reaction, which also ends its hold on the local counter.
    ReactToPendingCall("SetStatusText(0)", {});
    NotePendingCall("SetStatusText", 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(PendingCalls().size(), 3u) << "every call is noted, reacted to or not";
}

TEST_F(PendingCallsTest, AThrowingReactionLeavesTheCallNoted) {
    // A call without arguments is noted without brackets, so the key is the bare name.
    ReactToPendingCall("frmMain.BuildMenu", [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(NotePendingCall("frmMain.BuildMenu"), std::runtime_error);
    EXPECT_EQ(PendingCalls(), std::vector<std::string>{"frmMain.BuildMenu"});
    Program().reset();
    EXPECT_NO_THROW(NotePendingCall("frmMain.BuildMenu")) << "the program state's reset forgets reactions";
}

} // namespace
