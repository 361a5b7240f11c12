// The assignment window through its real widgets, opened as the symbol
// commands open it: its tabs for each kind of child, the tab it opens on, its
// rows and how it draws them.

#include "tests/app/forms/simulation/assignment_window_fixture.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <vector>

// Named: the tests are compiled in batches.
namespace assignment_window_test {

using namespace assignment_window_fixture;

const QStringList kContactTabs = {"Standard Relays", "Interval Relays",    "Recycling Relays",
                                  "Latching Relays", "Alternating Relays", "One Shot Relays",
                                  "Phase Monitors",  "Pushbuttons",        "Multi-Position Switches",
                                  "Counters"};

QStringList tabCaptions(const TabRows& tabs) {
    QStringList captions;
    for (int32_t tab = 0; tab < tabs.Tabs(); ++tab) captions << tabs.TabCaption(tab);
    return captions;
}

TEST_F(AssignmentWindowTest, EachKindOfChildGetsItsCaptionAndTabs) {
    struct Case {
        const char* name;
        Placed child;
        int32_t setType;
        QString caption;
        QStringList tabs;
        QString header;
        bool delayFramesShown;
    };
    const Case cases[] = {
        {"contact", kContact, 0, "Contact Assignment", kContactTabs, "Type", false},
        {"reacting switch", kSwitch, 0, "Associated Reaction Assignment",
         {"Horns/Buzzers", "Indicator Lights", "Motors"}, "Type", true},
        {"switch grouping", kSwitch, 1, "Switch Grouping", {"Switches"}, "Group", false},
        {"common point", kCommonPoint, 0, "Common Point Group Assignment", {"Common Points"}, "Group", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        open(each.child, each.setType, {[&each](frmAssignment& window) {
                 EXPECT_EQ(window.windowTitle(), each.caption);
                 EXPECT_EQ(tabCaptions(*window.SSTab1), each.tabs);
                 EXPECT_EQ(window.SSPanel2[0]->text(), each.header);
                 EXPECT_EQ(window.SSPanel1[2]->text(), "<No Assignment>");
                 EXPECT_EQ(window.SSFrame1[1]->isVisible(), each.delayFramesShown);
                 EXPECT_EQ(window.SSFrame1[0]->isVisible(), each.delayFramesShown);
                 clickCancel(window);
             }});
    }
}

// Qt's tab bar has one row; the contact's ten tabs stand in two rows of five
// under one current index, the current tab's row against the page.
TEST_F(AssignmentWindowTest, ContactTabsStandInTwoRowsOfFive) {
    open(kContact, 0, {[](frmAssignment& window) {
             const TabRows& tabs = *window.SSTab1;
             ASSERT_EQ(tabs.Rows(), 2);
             for (int32_t tab = 0; tab < 5; ++tab) {
                 EXPECT_EQ(tabs.TabRect(tab).top(), tabs.TabRect(0).top()) << tab;
                 EXPECT_EQ(tabs.TabRect(tab + 5).left(), tabs.TabRect(tab).left()) << tab;
                 EXPECT_LT(tabs.TabRect(tab + 5).bottom(), tabs.TabRect(tab).top()) << tab;
             }
             EXPECT_TRUE(window.SSFrame1[2]->isVisible());
             EXPECT_FALSE(window.SSFrame1[2]->isEnabled());
             clickTab(window, 6);
             EXPECT_EQ(tabs.Tab(), 6);
             EXPECT_GT(tabs.TabRect(6).top(), tabs.TabRect(1).bottom());
             EXPECT_EQ(window.SSFrame1[2]->title(), "Reaction Type");
             clickTab(window, 4);
             EXPECT_EQ(tabs.Tab(), 4);
             EXPECT_EQ(window.SSFrame1[2]->title(), "Relay Cycle");
             EXPECT_EQ(window.SSOption1[1]->text(), "Cycle #2");
             clickCancel(window);
         }});
}

// The chosen tab joins the page without covering its frame: the page's right
// edge under the tabs looks the same whichever tab is chosen, the last of a
// row ("Counters") too.
TEST_F(AssignmentWindowTest, TheChosenTabLeavesThePagesFrameWhole) {
    open(kContact, 0, {[](frmAssignment& window) {
             TabRows& tabs = *window.SSTab1;
             const auto rightEdge = [&tabs] {
                 const QImage picture = tabs.grab().toImage();
                 const int pageTop = tabs.TabRect(tabs.Tab()).bottom() + 1;
                 std::vector<QRgb> column;
                 for (int y = pageTop + 3; y < picture.height(); ++y) column.push_back(picture.pixel(picture.width() - 1, y));
                 return column;
             };
             const std::vector<QRgb> plain = rightEdge();
             clickTab(window, kCountersTab);
             ASSERT_EQ(tabs.Tab(), kCountersTab);
             EXPECT_EQ(rightEdge(), plain);
             clickCancel(window);
         }});
}

// The list area lies over the tab control's page: on every tab its column
// headers look the same whether the tabs under them are drawn or not.
TEST_F(AssignmentWindowTest, NothingOfTheTabsShowsThroughTheColumnHeaders) {
    open(kContact, 0, {[](frmAssignment& window) {
             for (int32_t tab = 0; tab < 10; ++tab) {
                 clickTab(window, tab);
                 const QRect headers(window.Picture1->pos(), QSize(window.Picture1->width(), window.SSPanel2[0]->height()));
                 const QImage shown = window.grab(headers).toImage();
                 window.SSTab1->hide();
                 const QImage alone = window.grab(headers).toImage();
                 window.SSTab1->show();
                 EXPECT_EQ(shown, alone) << "tab " << tab;
             }
             clickCancel(window);
         }});
}

// Each kind of window keeps its own last tab: the reaction window's "Motors"
// (its third tab) is no reason to open a contact on "Recycling Relays".
TEST_F(AssignmentWindowTest, UnassignedChildOpensOnTheTabLastClickedInItsKindOfWindow) {
    constexpr int32_t kMotorsTab = 2;
    open(kContact, 0, {[](frmAssignment& window) {
             EXPECT_EQ(window.SSTab1->Tab(), kStandardRelaysTab);
             clickTab(window, kPushbuttonsTab);
             EXPECT_EQ(rows(window), QStringList{"Normally Open Push-Button Head|PB1|4,3,Vertical"});
             clickCancel(window);
         }});
    open(kSwitch, 0, {[](frmAssignment& window) {
             EXPECT_EQ(window.SSTab1->Tab(), 0);
             clickTab(window, kMotorsTab);
             clickCancel(window);
         }});
    const auto opensUnassigned = [](int32_t tab) {
        return [tab](frmAssignment& window) {
            EXPECT_EQ(window.SSTab1->Tab(), tab);
            EXPECT_EQ(window.SSPanel1[2]->text(), "<No Assignment>");
            EXPECT_EQ(selectedRow(window), -1);
            EXPECT_FALSE(window.Command1[0]->isEnabled());
            clickCancel(window);
        };
    };
    open(kOwnContact, 0, {opensUnassigned(kPushbuttonsTab)});
    open(kSwitch, 0, {opensUnassigned(kMotorsTab)});
    // Switch grouping has one tab, whatever the other kinds last showed.
    open(kSwitch, 1, {opensUnassigned(0)});
}

TEST_F(AssignmentWindowTest, AssignedContactOpensOnItsParentsTabWithItsRowSelected) {
    Program().assignmentWindows.LastTabClicked.fill(kPushbuttonsTab);
    assignDirectly(kLateContact, kIntervalRelay);
    open(kLateContact, 0, {[](frmAssignment& window) {
             EXPECT_EQ(window.SSTab1->Tab(), kIntervalRelaysTab);
             EXPECT_EQ(rows(window), QStringList{"Two-Wire Interval Relay* |TR1|3,5,Horizontal"});
             EXPECT_EQ(selectedRow(window), 0);
             EXPECT_TRUE(window.Command1[0]->isEnabled());
             EXPECT_EQ(window.SSPanel1[2]->text(), "TR1");
             clickCancel(window);
         }});
}

TEST_F(AssignmentWindowTest, RowsGiveClassDescriptionAndPositionWithTheCurrentParentMarked) {
    assignDirectly(kContact, kRelayA);
    open(kContact, 0, {[](frmAssignment& window) {
             EXPECT_EQ(window.SSTab1->Tab(), kStandardRelaysTab);
             // The description's line break and double blanks are taken out.
             EXPECT_EQ(window.SSPanel1[2]->text(), "CR1MAIN");
             EXPECT_EQ(rows(window), (QStringList{"Two-Wire Standard Relay* |CR1MAIN|1,5,Horizontal",
                                                  "Two-Wire Standard Relay|M1|2,5,Horizontal",
                                                  "Four-Wire Standard Relay|No Description|4,5,Horizontal"}));
             EXPECT_EQ(window.SSPanel1[1]->text(), "3 Items Available");
             clickTab(window, kIntervalRelaysTab);
             EXPECT_EQ(window.SSPanel1[1]->text(), "1 Item Available");
             clickTab(window, kCountersTab);
             EXPECT_EQ(window.SSPanel1[1]->text(), "No Items Available");
             clickCancel(window);
         }});
}

TEST_F(AssignmentWindowTest, MotorGivesARowForEachModeAndOpensOnTheStoredOne) {
    assignDirectly(kSwitch, kMotor, 1);
    open(kSwitch, 0, {[](frmAssignment& window) {
             EXPECT_EQ(window.SSTab1->Tab(), 2);
             EXPECT_EQ(rows(window),
                       (QStringList{"Two-Terminal Motor* |MTR [Normal Run] |5,3,Horizontal", "|MTR [Overloaded] |"}));
             EXPECT_EQ(selectedRow(window), 1);
             clickCancel(window);
         }});
}

// The colour of a pixel as 0xRRGGBB.
QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
// A pixel of dark red text, whose edges the font smooths into the background.
bool reddish(QRgb colour) { return qRed(colour) >= 0x60 && qGreen(colour) < 0x40 && qBlue(colour) < 0x40; }

TEST_F(AssignmentWindowTest, RowsAreDrawnWithSelectionDarkRedOverloadAndBracket) {
    constexpr QRgb kDarkBlue = 0x000080;
    constexpr QRgb kDarkRed = 0x800000;
    assignDirectly(kSwitch, kMotor, 0);
    open(kSwitch, 0, {[&](frmAssignment& window) {
             QListWidget* list = window.List1[1];
             ASSERT_EQ(list->count(), 2);
             ASSERT_EQ(selectedRow(window), 0);
             list->doItemsLayout();
             const QImage image = list->viewport()->grab().toImage();
             QDir().mkpath("/tmp/shots");
             image.save("/tmp/shots/assignment_rows.png");
             window.grab().save("/tmp/shots/assignment_window.png");
             const QRect selected = list->visualItemRect(list->item(0));
             const QRect overloaded = list->visualItemRect(list->item(1));
             const int typeWidth = window.SSPanel2[0]->width();
             const int descriptionWidth = window.SSPanel2[1]->width();
             const int typeMiddle = typeWidth / 2;
             const int positionMiddle = typeWidth + descriptionWidth + window.SSPanel2[2]->width() / 2;
             EXPECT_EQ(rgbAt(image, 4, selected.center().y()), kDarkBlue);
             // The bracket: down from the top at both ends, across the middle.
             const int middle = overloaded.top() + overloaded.height() / 2;
             EXPECT_EQ(rgbAt(image, typeMiddle, overloaded.top()), kDarkRed);
             EXPECT_EQ(rgbAt(image, typeMiddle, middle), kDarkRed);
             EXPECT_EQ(rgbAt(image, typeMiddle + 4, middle), kDarkRed);
             EXPECT_EQ(rgbAt(image, positionMiddle, overloaded.top()), kDarkRed);
             EXPECT_NE(rgbAt(image, typeMiddle - 4, middle), kDarkRed);
             // The description's text is dark red above the bracket's line.
             int redText = 0;
             for (int y = overloaded.top() + 1; y < middle; ++y) {
                 for (int x = typeWidth; x < typeWidth + descriptionWidth; ++x) {
                     redText += reddish(rgbAt(image, x, y)) ? 1 : 0;
                 }
             }
             EXPECT_GT(redText, 0);
             clickCancel(window);
         }});
}

} // namespace assignment_window_test
