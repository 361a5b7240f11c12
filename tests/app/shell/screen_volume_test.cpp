// The sound effects volume window in the program started on a real X server:
// a click on a slider's track as a quick user clicks, its press and its
// release reaching the program together, on a window freshly shown.

#include "app/base/form_helpers.h"
#include "app/forms/simulation/frmSoundEffectsVolume.h"
#include "app/forms/simulation/volume_slider.h"
#include "app/shell/command_dispatch.h"
#include "tests/support/x_server_program.h"
#include "tr10se.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

namespace {

using testing_support::XServerProgramTest;

constexpr int32_t kVolumeCommand = 150;
constexpr int32_t kChannel = 1;
constexpr int32_t kStartVolume = 100;
// A button held on a track repeats its page step after this delay.
constexpr int kSliderRepeatDelayMs = 500;

int32_t keptVolume() {
    SoundEffectChannel channel{};
    GETSOUNDEFFECTCHANNELSTRUCTURE(kChannel, &channel);
    return channel.volume;
}

void setKeptVolume(int32_t volume) {
    SoundEffectChannel channel{};
    GETSOUNDEFFECTCHANNELSTRUCTURE(kChannel, &channel);
    channel.volume = volume;
    SETSOUNDEFFECTCHANNELSTRUCTURE(kChannel, &channel);
}

// The point of the slider's track at the fraction of its length.
QPoint trackPoint(QSlider& slider, double fraction) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.value();
    const QRect groove =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    return {groove.left() + static_cast<int>(groove.width() * fraction), groove.center().y()};
}

class ScreenVolumeTest : public XServerProgramTest {
protected:
    frmSoundEffectsVolume* shownWindow() {
        shell::Execute(CommandItem{kVolumeCommand, "", {}});
        auto* window = qobject_cast<frmSoundEffectsVolume*>(shell::LoadedForm("frmSoundEffectsVolume"));
        if (window == nullptr) return nullptr;
        EXPECT_TRUE(waitFor([window] { return window->isVisible() && window->windowHandle()->isExposed(); }));
        settle();
        return window;
    }
    void hideWindow() {
        shell::Execute(CommandItem{kVolumeCommand, "", {}});
        EXPECT_TRUE(waitFor([] { return shell::LoadedForm("frmSoundEffectsVolume") == nullptr; }));
    }
};

// One click sets one value, a page step towards the click, and the channel
// keeps what the slider and its panel show; the window shown again shows it.
TEST_F(ScreenVolumeTest, OneClickOnAFreshlyShownWindowsTrackSetsOneValueShownAndKept) {
    setKeptVolume(kStartVolume);
    frmSoundEffectsVolume* window = shownWindow();
    ASSERT_NE(window, nullptr);
    VolumeSlider* slider = window->sldVolume[kChannel - 1];
    ASSERT_TRUE(slider->isEnabled()) << "the channel holds a sound";
    ASSERT_EQ(slider->value(), kStartVolume);
    const QPoint point = trackPoint(*slider, 0.28);
    play({moveTo(slider, point), [this] {
              m_input.button(kLeftButton, true);
              m_input.button(kLeftButton, false);
          }});
    // Past the delay after which a held button would page on.
    ASSERT_TRUE(testing_support::waitPastTimersDueWithin(kSliderRepeatDelayMs * 2));
    const int32_t expected = kStartVolume - slider->pageStep();
    EXPECT_EQ(slider->value(), expected);
    EXPECT_EQ(window->lblPercent[kChannel - 1]->text(), QString::number(expected) + "%");
    EXPECT_EQ(keptVolume(), expected);
    hideWindow();
    window = shownWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->sldVolume[kChannel - 1]->value(), expected);
    EXPECT_EQ(window->lblPercent[kChannel - 1]->text(), QString::number(expected) + "%");
    hideWindow();
}

} // namespace
