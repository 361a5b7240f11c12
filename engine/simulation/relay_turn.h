// One relay's or timer's turn in its family's test: the power on its coil
// and trigger, and the whole-word status, frame, delay, log, overlay and
// sound effects each family's rules are written in.
#pragma once

#include "engine/render/status_overlays.h"
#include "engine/simulation/simulation_log.h"
#include "engine/state/simulation_state.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>

namespace tr10::sim {

// Test words of a cell, 1..6: the corner stubs 1..4, then the left/top and
// the right/bottom line end.
enum TestWord : int32_t { kStubWord1 = 1, kStubWord3 = 3, kLineWordLeftTop = 5, kLineWordRightBottom = 6 };

// Sound variants: switched on, switched off.
constexpr int32_t kSoundOn = 1;
constexpr int32_t kSoundOff = 2;

class RelayTurn {
public:
    // The status is copied now: every decision of the turn reads the copy.
    RelayTurn(state::CircuitRunEntry& entry, LadIndexCellShort& cell, float now, int32_t& familyResult);

    // ---- What the device looks like at the start of its turn -------------------
    int32_t status() const { return m_status; }
    bool energised() const;
    bool timing() const;
    bool resetRequested() const;
    int32_t frame() const { return m_cell.frame; }
    int32_t faultCode() const { return m_cell.faultCode; }
    float firstDelay() const { return m_cell.property1; }
    float secondDelay() const { return m_cell.property2; }
    LadIndexCellShort& cell() { return m_cell; }
    state::CircuitRunEntry& entry() { return m_entry; }

    // ---- Power ----------------------------------------------------------------
    // Whether one source reaches the two test words (1..6) with two phases.
    bool wordsPowered(int32_t a, int32_t b) const;
    // The same for the test words serving the symbol's terminals k and m.
    bool terminalsPowered(int32_t k, int32_t m) const;
    // An open or shorted coil.
    bool coilFaulty() const;
    // Words 5 and 6 powered and the coil neither open nor shorted.
    bool coilPowered() const;
    // A dry-contact trigger across words 1 and 3: closed when both share a
    // source; when neither has power, probed by flooding through the contact
    // and erasing that flood again.
    bool dryContactClosed() const;

    // ---- Effects --------------------------------------------------------------
    void log(int32_t event);
    void logWithoutTimes(int32_t event);
    // "Delay Cycle Started" with the delay in whole seconds.
    void logDelayStarted(float seconds);
    // The status as one whole word and the frame shown.
    void enter(int32_t status, int32_t frame);
    void setStatus(int32_t status);
    void setFrame(int32_t frame);
    // The entry's delay counts from now.
    void startDelay();
    // True once the delay has passed since the entry's start; otherwise
    // shows what remains in the colour and reports the family still timing.
    bool delayRanOut(float seconds, int32_t colour);
    void eraseBox();
    // A faulty device keeps its box (its fault label shows over it).
    void eraseBoxUnlessFaulty();
    // After a completed release: the fault and lock labels of a faulty
    // device, else the box erased.
    void showFaultsOrEraseBox();
    // The symbol in its new frame with its test spots.
    void redraw();
    // Redraw and report a change.
    void redrawChanged();

    // ---- The family's result --------------------------------------------------
    void changed();
    // 2 unless something reported 1 already.
    void stillTiming();
    // 2 whatever was reported before.
    void reportTwoOverwriting();

    // The sound variant to play when the turn ends.
    void chooseSound(int32_t variant) { m_sound = variant; }
    // Plays the chosen sound on the cell's channel while sound effects are on.
    void finish();

private:
    uint32_t word(int32_t n) const;

    state::CircuitRunEntry& m_entry;
    LadIndexCellShort& m_cell;
    std::array<uint32_t, 6> m_words;  // the test words as the turn began
    int32_t m_rung;
    int32_t m_side;
    int32_t m_column;
    float m_now;
    int32_t& m_familyResult;
    int32_t m_status;
    int32_t m_sound = 0;
};

// ---- Sequences several families share ---------------------------------------

// Switching on with the first delay: with a delay, its start logged, the
// instantaneous contacts activated and the delay started (frame 1);
// without, all contacts activated (frame 2). True when there was no delay.
bool energiseAfterFirstDelay(RelayTurn& turn);
// The first delay has run out: the delayed contacts activate (frame 2).
void completeFirstDelay(RelayTurn& turn);
// A latching coil no longer held: status 0, a timing frame 1 becomes the
// given frame, reported 2 whatever the family reported before.
void dropLatchingCoil(RelayTurn& turn, int32_t frameAfterTiming);
// Coil lost (status not 0): the given release written, frame 0.
void releaseOnPowerLoss(RelayTurn& turn, int32_t release);

using DeviceTest = void (*)(RelayTurn&);

// Gives every device of the family's circuit-run array one turn, all at the
// same time of day; the family's result.
int32_t testEachDevice(int32_t family, DeviceTest testDevice);

} // namespace tr10::sim
