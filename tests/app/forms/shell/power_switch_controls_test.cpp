// The power switch's picture, tool tip and indicator on the real main window
// for each state, label style and indicator type.

#include "app/forms/shell/power_switch_controls.h"

#include "app/base/program_state.h"
#include "app/forms/shell/power_switch_pictures.h"
#include "app/simulation/power_switch.h"
#include "tests/support/program_window.h"

#include <QLabel>

namespace {

using shell::Program;

class PowerSwitchControlsTest : public testing_support::ProgramWindowTest {
protected:
    QImage shownPicture() const { return m_window->PowerSwitchImage->pixmap().toImage(); }
    QColor indicatorColour() const {
        const QImage shown = m_window->lblColor->grab().toImage();
        // Takes the middle pixel, away from any frame around the label.
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    }
};

TEST_F(PowerSwitchControlsTest, EachStateShowsItsPictureTipAndColour) {
    struct Case {
        int32_t state;
        int32_t firstPicture;  // of the "ON/OFF" style; the "I/O" style's is 4 more
        const char* tip;       // null: the tip shown before stays
        QColor on;             // the colour with the "Red/Green" indicator
        QColor onGreenRed;     // with the "Green/Red" one
    };
    const QColor red(255, 0, 0), green(0, 255, 0), yellow(255, 255, 0), grey(128, 128, 128), black(0, 0, 0);
    const Case cases[] = {
        {0, 13, "Main Power Switch (Power Is OFF)", green, red},
        {1, 14, "Main Power Switch (Power Is ON)", red, green},
        {2, 15, "Main Power Switch (Power Is OFF, Switch Is TRIPPED)", yellow, yellow},
        {3, 16, "Main Power Switch (Power Is Disabled)", grey, grey},
        {7, 0, nullptr, black, black},
    };
    // State 2 is shown before each case, so that a state without a picture or tip of its own can
    // be seen to leave the earlier ones in place.
    constexpr int32_t kShownBefore = 2;
    constexpr char kTipBefore[] = "Main Power Switch (Power Is OFF, Switch Is TRIPPED)";
    // Runs the five states through both label styles and both indicator types, twenty combinations
    // in all. State 7 stands for a value outside the four known ones: its indicator turns black,
    // but picture and tip stay.
    for (const Case& c : cases) {
        for (const int32_t labelType : {0, -1}) {
            for (const int32_t indicatorType : {0, -1}) {
                Program().Settings.powerLabelType = labelType;
                Program().Settings.powerIndicatorType = indicatorType;
                simulation::ShowPowerSwitchState(kShownBefore);
                const int32_t style = labelType != 0 ? 4 : 0;
                // Pictures 13 to 16 belong to label type 0 and 17 to 20 to the other. State 1 with
                // label type -1 expects 14 + 4 = 18; state 7 with the same type expects 13 + 2 + 4
                // = 19, the picture of the state shown before.
                const int32_t picture = c.tip != nullptr ? c.firstPicture + style : 13 + kShownBefore + style;
                simulation::ShowPowerSwitchState(c.state);
                // Picture and tip come from the call above, the indicator's colour from this one,
                // so both are needed for a whole state.
                simulation::ShowPowerColour(c.state);
                const std::string name = "state " + std::to_string(c.state) + ", label type " +
                                         std::to_string(labelType) + ", indicator type " + std::to_string(indicatorType);
                EXPECT_EQ(shownPicture(), PowerSwitchPicture(picture).toImage()) << name;
                EXPECT_EQ(m_window->PowerSwitchImage->toolTip(), c.tip != nullptr ? c.tip : kTipBefore) << name;
                EXPECT_EQ(indicatorColour(), indicatorType == 0 ? c.on : c.onGreenRed) << name;
            }
        }
    }
}

TEST_F(PowerSwitchControlsTest, TheEightPicturesAreDistinctAndOfTheSwitchSize) {
    for (int32_t id = 13; id <= 20; ++id) {
        const QImage picture = PowerSwitchPicture(id).toImage();
        EXPECT_EQ(picture.size(), QSize(35, 32)) << id;
        // Compares each picture with those of lower ids, so each of the 28 pairs is checked once.
        for (int32_t other = 13; other < id; ++other) EXPECT_NE(picture, PowerSwitchPicture(other).toImage()) << id;
    }
    // The ids on either side of 13 to 20 give a null pixmap, not a neighbouring picture.
    EXPECT_TRUE(PowerSwitchPicture(12).isNull());
    EXPECT_TRUE(PowerSwitchPicture(21).isNull());
}

} // namespace
