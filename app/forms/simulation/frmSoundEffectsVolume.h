// The sound-effect volume window: one row per channel (its volume in percent,
// a slider and the sound's name) in a scrolling view. Set-up type 1 is the
// floating tool window over the diagram's channels, heard at once; type 0 a
// modal window over the project template's channels with a "Close" button.
#pragma once

#include "app/base/skins.h"
#include "app/simulation/sound_effects.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class VolumeSlider;

class frmSoundEffectsVolume : public QDialog, public shell::SkinColouredWindow {
    Q_OBJECT
public:
    // Loaded in the interface font and, while a skin is loaded, the skin.
    explicit frmSoundEffectsVolume(QWidget* owner);
    ~frmSoundEffectsVolume() override;

    // Caption, size limits and place of the set-up type, then the rows filled.
    void Setup(int32_t setupType);
    // Every row from its channel's record.
    void UpdateVolumeControlSettings();
    // The view, the panels and the sliders in the skin's first colour.
    void ApplySkin() override;
    // Escape: the tool window closes as by its close box.
    void reject() override;

    static constexpr size_t kRows = simulation::kSoundChannelCount;

    // The clipping view and the rows inside it, moved up by the scroll bar's value.
    QWidget* picView = nullptr;
    QWidget* picRows = nullptr;
    // Row c - 1 is channel c.
    std::array<QLabel*, kRows> lblPercent{};
    std::array<VolumeSlider*, kRows> sldVolume{};
    std::array<QLabel*, kRows> lblDescription{};
    QScrollBar* VScroll1 = nullptr;
    // Set-up type 0 only.
    QPushButton* cmdClose = nullptr;
    QFrame* linSeparator = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildRow(size_t row);
    void setSizeLimits();
    void placeToolWindow();
    // Set-up type 0: as wide and tall as the limits allow, centred.
    void fillTemplateSize();
    void centreOnScreen();
    void layOut();
    void layOutScrollBar(int viewHeight);
    // A slider's new value is taken once its own input handling is over:
    // taking it lets pending events run, which would otherwise hand the
    // slider the rest of a click (its release) in the middle of its press.
    void sliderMoved(size_t row);
    void takeSliderValue(size_t row);
    void takePendingSliderValues();
    void notePlacement();
    int bottomRoom() const;

    int32_t m_setupType = 1;
    std::array<bool, kRows> m_valuePending{};
};
