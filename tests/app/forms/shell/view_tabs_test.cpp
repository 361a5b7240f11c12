#include "app/forms/shell/view_tabs.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace shell;

class ViewTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        Program().reset();
        m_window = std::make_unique<frmMain>();
        m_window->BuildMenu();
        ClearPendingCalls();
    }
    void TearDown() override {
        m_window.reset();
        Program().reset();
    }

    static int builds() {
        const std::vector<std::string>& calls = PendingCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.starts_with("BuildWireLabelDocument");
        }));
    }

    std::unique_ptr<frmMain> m_window;
};

TEST(ViewTabsWhileBuilt, TheTabsChangeNothingWhileTheMenusAreMade) {
    testing_support::ensureWidgetApplication();
    Program().reset();
    frmMain window;
    ClearPendingCalls();
    window.BuildMenu();
    EXPECT_EQ(Program().views.MainView, 0);
    EXPECT_TRUE(PendingCalls().empty()) << "the first tab's change while it was added reached nothing";
    Program().reset();
}

TEST_F(ViewTabsTest, EachTabShowsItsViewAndHidesTheSymbolMenuIcon) {
    Program().windows.MainWindow = m_window.get();
    for (const int32_t view : {1, 2, 3, 4, 0}) {
        m_window->timerSymbolPopupIcons[2]->start();
        m_window->TabToolbar->setCurrentIndex(view);
        EXPECT_EQ(Program().views.MainView, view);
        EXPECT_EQ(Program().views.CurrentDocumentKind, view - 1);
        EXPECT_FALSE(m_window->timerSymbolPopupIcons[2]->isActive()) << view;
    }
}

TEST_F(ViewTabsTest, TheWireLabelSheetIsBuiltOncePerDiagramWhenThereAreLabels) {
    m_window->TabToolbar->setCurrentIndex(2);
    EXPECT_EQ(builds(), 0) << "no labels, nothing to build";
    WireNumberLabelCount label{};
    ACCESSWIRENUMBERLABELCOUNTARRAY(1, 1, &label);
    SetPendingAnswer("BuildWireLabelDocument", 0);
    m_window->TabToolbar->setCurrentIndex(0);
    m_window->TabToolbar->setCurrentIndex(2);
    EXPECT_EQ(builds(), 1);
    EXPECT_FALSE(Program().session.WireLabelSheetBuilt) << "the sheet could not be built";
    SetPendingAnswer("BuildWireLabelDocument", -1);
    m_window->TabToolbar->setCurrentIndex(0);
    m_window->TabToolbar->setCurrentIndex(2);
    EXPECT_EQ(builds(), 2);
    EXPECT_TRUE(Program().session.WireLabelSheetBuilt);
    m_window->TabToolbar->setCurrentIndex(0);
    m_window->TabToolbar->setCurrentIndex(2);
    EXPECT_EQ(builds(), 2) << "built already";
    EXPECT_EQ(std::count(PendingCalls().begin(), PendingCalls().end(), "BuildWireLabelDocument(\"\", 1, 1, true)"), 2);
}

} // namespace
