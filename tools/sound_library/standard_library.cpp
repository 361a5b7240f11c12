// The standard library's records: contact clicks, breaker sounds, background
// hums, alarms and motors, each synthesised from a few style values. Looping
// sounds hold a whole number of cycles of every part, so they loop seamlessly.

#include "tools/sound_library/standard_library.h"

#include "outside/sound/wav.h"
#include "tools/sound_library/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_library {
namespace {

using tr10se::LibraryRecord;
using tr10se::LibrarySound;

// Turns a table of recipes into finished library records. Each recipe defers its synthesis to a
// function that returns parts, a signal with a loop flag, built by layering clicks, hums, tones
// and noise from the synth primitives. standardLibrary runs the recipes in table order, scales the
// parts of one record together to 16-bit samples and wraps each as a WAV file. The order of parts
// must match the sound numbers in the record's description text, and looping parts need lengths
// that hold whole cycles.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Leaves headroom below full scale: the loudest sample of a record becomes about 0.85 * 32767 =
// 27852.
constexpr double kPeak = 0.85;
constexpr double kMainsHz = 60.0;

struct Part {
    Signal signal;
    bool loops = false;
};

// The value is captured by copy, because the curve outlives this call.
Curve constant(double value) {
    return [value](double) { return value; };
}

// The clamp holds the result at 0 before the ramp and at 1 after it, so callers may pass times
// outside the ramp. The slope is zero at both ends, which avoids an audible corner.
double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// ---- Contacts ----------------------------------------------------------------

struct ClickStyle {
    double ringHz;      // the ring of the contact's metal
    double ringDecay;   // seconds
    double thumpHz;     // the thump of the armature or body; 0 none
    double bounceDelay; // seconds to the contact's bounce; 0 none
    double hissSeconds; // air let out by a pneumatic timer; 0 none
};

Signal click(const ClickStyle& style, double strength, uint32_t seed) {
    Signal hit = noise(0.004, seed);
    shape(hit, strike(0.0003, 0.0008));
    const Signal ring = normalised(resonate(hit, style.ringHz, style.ringDecay));
    Signal sound = silence(0.15);
    addAt(sound, ring, 0.0, strength);
    if (style.thumpHz > 0) {
        Signal thump = tone(0.1, constant(style.thumpHz), {1.0});
        shape(thump, strike(0.001, 0.018));
        addAt(sound, thump, 0.0, 0.7 * strength);
    }
    if (style.bounceDelay > 0) addAt(sound, ring, style.bounceDelay, 0.35 * strength);
    if (style.hissSeconds > 0) {
        // Uses the next seed so that the hiss is not the same noise as the hit.
        Signal hiss = normalised(loopedNoise(style.hissSeconds, 2500, seed + 1));
        shape(hiss, strike(0.02, style.hissSeconds / 4));
        addAt(sound, hiss, 0.01, 0.2);
    }
    return sound;
}

// Sound 1 when the contacts act, sound 2, lighter and lower, when they return.
std::vector<Part> contactSounds(const ClickStyle& style, uint32_t seed) {
    // Works on a copy, so the acting click keeps its own pitch and hiss. A 2300 Hz ring returns at
    // 1955 Hz, and the strength of 0.7 survives because both sounds are later scaled by one gain.
    ClickStyle release = style;
    release.ringHz *= 0.85;
    release.hissSeconds = 0;
    return {{click(style, 1.0, seed)}, {click(release, 0.7, seed + 2)}};
}

// ---- Main breaker and background -----------------------------------------------

struct BreakerStyle {
    ClickStyle clunk;
    // Peak of the hum relative to a click of strength 1, since mainsHum returns a normalised
    // signal.
    double humLevel;
    // Stretches the hums and their envelopes only; the clicks keep their length.
    double lengthScale;
};

// The first harmonic entry is 60 Hz itself, the second 120 Hz. A looping caller needs a length
// with whole cycles, as 2 seconds gives 120.
Signal mainsHum(double seconds, const std::vector<double>& harmonics) {
    return normalised(tone(seconds, constant(kMainsHz), harmonics));
}

const std::vector<double> kSupplyHum{0.3, 1.0, 0.4, 0.25, 0.0, 0.1};

// Sound 1 power on, 2 trip, 3 power off.
std::vector<Part> breakerSounds(const BreakerStyle& style, uint32_t seed) {
    const double scale = style.lengthScale;

    Signal on = click(style.clunk, 1.0, seed);
    Signal rising = mainsHum(1.4 * scale, kSupplyHum);
    // At scale 1 the hum swells from 0.05 to 0.55 s, holds until 0.9 s and fades to zero at 1.4 s,
    // exactly its length, so it ends without a click. Changing the length means changing the fade
    // too.
    shape(rising, [scale](double t) {
        return smoothstep((t - 0.05 * scale) / (0.5 * scale)) * (1.0 - smoothstep((t - 0.9 * scale) / (0.5 * scale)));
    });
    addAt(on, rising, 0.0, style.humLevel);

    // The trip is two clicks: a sharp one with the ring raised 2.5 times, 700 to 1750 Hz for
    // example, and no thump, then the normal clunk 30 ms later.
    ClickStyle snap = style.clunk;
    snap.ringHz *= 2.5;
    snap.thumpHz = 0;
    Signal trip = click(snap, 1.0, seed + 3);
    addAt(trip, click(style.clunk, 0.8, seed + 4), 0.03, 1.0);
    Signal cut = mainsHum(0.4 * scale, kSupplyHum);
    // With no attack the hum starts at full level and is cut off quickly; its length is eight
    // decay times, so almost nothing is left at its end.
    shape(cut, strike(0.0, 0.05 * scale));
    addAt(trip, cut, 0.0, style.humLevel);

    Signal off = click(style.clunk, 0.9, seed + 5);
    Signal dying = mainsHum(1.2 * scale, kSupplyHum);
    shape(dying, strike(0.0, 0.25 * scale));
    addAt(off, dying, 0.0, style.humLevel);
    return {{on}, {trip}, {off}};
}

struct HumStyle {
    std::vector<double> harmonics; // of the mains frequency
    double fanLevel;
    // Matters only when fanLevel is above zero.
    uint32_t seed;
};

// Two seconds of hum with a slow swell, and a fan's rush where there is one.
std::vector<Part> backgroundSounds(const HumStyle& style) {
    constexpr double kLoop = 2.0;
    Signal hum = mainsHum(kLoop, style.harmonics);
    // The swell takes 2 seconds, one whole cycle of the loop, and moves the gain between 0.92 and
    // 1.08. A loop length that is not a multiple of 2 seconds would break the join. It is applied
    // before the fan is added, so the fan stays steady.
    shape(hum, [](double t) { return 1.0 + 0.08 * std::sin(kTwoPi * 0.5 * t); });
    if (style.fanLevel > 0) addAt(hum, normalised(loopedNoise(kLoop, 900, style.seed)), 0.0, style.fanLevel);
    return {{hum, true}};
}

// ---- Alarms -----------------------------------------------------------------

std::vector<Part> hornSounds() {
    // The five swings a second cancel out over the 1 second loop, so the phase advances by exactly
    // 441 cycles and the end meets the start.
    const Curve vibrato = [](double t) { return 441.0 + 4.0 * std::sin(kTwoPi * 5.0 * t); };
    return {{tone(1.0, vibrato, {1.0, 0.7, 0.5, 0.4, 0.3, 0.25, 0.2, 0.15}), true}};
}

std::vector<Part> buzzerSounds() {
    // Only odd harmonics sound, at roughly 1/n of the fundamental's level, which approximates a
    // square wave at 120 Hz.
    return {{tone(1.0, constant(2 * kMainsHz), {1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14, 0.0, 0.11, 0.0, 0.09}), true}};
}

// Sixteen hammer strikes a second; each ring wraps around the loop's end.
std::vector<Part> bellSounds() {
    Signal hammer = noise(0.002, 77);
    shape(hammer, strike(0.0002, 0.0005));
    // The lowest ring also lasts longest, about 1.25 s, so the two higher ones fit inside it.
    Signal strikeSound = normalised(resonate(hammer, 1050, 0.25));
    addAt(strikeSound, normalised(resonate(hammer, 2900, 0.12)), 0.0, 0.5);
    addAt(strikeSound, normalised(resonate(hammer, 5600, 0.06)), 0.0, 0.3);
    Signal bell = silence(1.0);
    // Each strike outlasts the 1 second loop, so wrapping folds its tail back over the beginning.
    // Without it the signal would grow beyond 1 second and the repeat would start with no earlier
    // strikes ringing.
    for (int k = 0; k < 16; ++k) addAt(bell, strikeSound, k / 16.0, 1.0, true);
    return {{bell, true}};
}

// ---- Motors -----------------------------------------------------------------

struct MotorStyle {
    double rotationHz;
    // An order of 12 at 30 Hz puts the whine at 360 Hz. Being whole, it keeps the whine in whole
    // cycles whenever the rotation is.
    int whineOrder; // the slot whine, as a multiple of the rotation
    double rampSeconds;
    double rumble;
    double whine;
    double hum;
    double fan;
    uint32_t seed;
};

// The motor at a speed that follows the curve (0 standing, 1 full speed).
// The supply's hum, strongest while the motor is slow, sounds only while it
// is fed; labour beats the sound five times a second, as under overload.
Signal motorSound(const MotorStyle& motor, double seconds, const Curve& speed, double humLevel, double labour) {
    // Layers are normalised before their speed envelopes are applied; the other way round, the
    // scaling would undo differences in level. At half speed the rumble has gain 0.6, the whine
    // 0.25 and the fan 0.5.
    Signal sound = silence(seconds);
    Signal rumble = normalised(
        tone(seconds, [&](double t) { return motor.rotationHz * speed(t); }, {1.0, 0.5, 0.25}));
    shape(rumble, [&](double t) { return 0.2 + 0.8 * speed(t); });
    addAt(sound, rumble, 0.0, motor.rumble);
    Signal whine = normalised(
        tone(seconds, [&](double t) { return motor.whineOrder * motor.rotationHz * speed(t); }, {1.0, 0.3}));
    shape(whine, [&](double t) { return speed(t) * speed(t); });
    addAt(sound, whine, 0.0, motor.whine);
    Signal fan = normalised(loopedNoise(seconds, 1500, motor.seed));
    shape(fan, speed);
    addAt(sound, fan, 0.0, motor.fan);
    if (humLevel > 0) {
        Signal hum = mainsHum(seconds, {0.0, 1.0, 0.0, 0.3, 0.0, 0.15});
        // The gain falls from 2.5 at standstill to 1 at full speed.
        shape(hum, [&](double t) { return 1.0 + 1.5 * (1.0 - speed(t)); });
        addAt(sound, hum, 0.0, humLevel);
    }
    // Runs last so that it beats the whole mix: with labour 0.3 the gain swings between 1.0 and
    // 0.7. Five beats a second make ten in the 2 second run loop.
    if (labour > 0) shape(sound, [labour](double t) { return 1.0 - labour * 0.5 * (1.0 + std::sin(kTwoPi * 5.0 * t)); });
    return sound;
}

// Sounds 1 start, 2 run, 3 stop; 4, 5, 6 the same overloaded; 7 stalled.
// A stop is the time mirror of its start with the same length, so a motor
// switched over part-way continues from the mirrored position.
std::vector<Part> motorSounds(const MotorStyle& motor) {
    constexpr double kRunLoop = 2.0;
    const double ramp = motor.rampSeconds;
    // With a ramp of 2.5 s, the speed 1.0 s into the start is 0.352, the same as 1.5 s into the
    // stop.
    const Curve rising = [ramp](double t) { return smoothstep(t / ramp); };
    const Curve falling = [ramp](double t) { return 1.0 - smoothstep(t / ramp); };
    const Curve full = constant(1.0);
    MotorStyle overloaded = motor;
    // Slows 30 Hz to 25 and 15 Hz to 12.5. The latter still makes 25 whole cycles in the 2 second
    // run loop, but would not in a 1 second one.
    overloaded.rotationHz = motor.rotationHz * 5.0 / 6.0;
    overloaded.hum = motor.hum * 1.6;
    constexpr double kLabour = 0.3;
    // List order gives the sound numbers in kMotorText. Both stops pass a hum level of zero, as
    // the supply is off, and the stalled sound is mains hum alone, as nothing turns.
    return {
        {motorSound(motor, ramp, rising, motor.hum, 0.0)},
        {motorSound(motor, kRunLoop, full, motor.hum, 0.0), true},
        {motorSound(motor, ramp, falling, 0.0, 0.0)},
        {motorSound(overloaded, ramp, rising, overloaded.hum, kLabour)},
        {motorSound(overloaded, kRunLoop, full, overloaded.hum, kLabour), true},
        {motorSound(overloaded, ramp, falling, 0.0, 0.0)},
        {mainsHum(1.0, {0.2, 1.0, 0.3, 0.6, 0.2, 0.4}), true},
    };
}

// ---- The records ------------------------------------------------------------

struct RecordRecipe {
    const char* name;
    const char* classTypes;
    const char* description;
    // Called only when standardLibrary reaches the recipe, so building the table synthesises
    // nothing.
    std::function<std::vector<Part>()> sounds;
};

constexpr const char* kBreakerText = "1 power on, 2 trip, 3 power off";
constexpr const char* kLoopText = "1 plays while on, looping";
constexpr const char* kContactText = "1 contacts act, 2 contacts return";
constexpr const char* kMotorText = "1 start, 2 run, 3 stop; 4 to 6 the same overloaded; 7 stalled";
constexpr const char* kRelayClasses = "7,8,9";

// Captures by value, because the returned function runs after the arguments are gone.
std::function<std::vector<Part>()> contacts(ClickStyle style, uint32_t seed) {
    return [style, seed] { return contactSounds(style, seed); };
}

std::vector<RecordRecipe> recipes() {
    const ClickStyle breakerClunk{700, 0.04, 70, 0.015, 0};
    // Position in this list is the record number. Seeds are 100 times that number, which leaves
    // room for the small offsets the sound builders add, so no two recipes share a noise seed.
    return {
        {"Main Breaker", "-1", kBreakerText, [=] { return breakerSounds({breakerClunk, 0.5, 1.0}, 100); }},
        {"Transformer Hum", "-2", kLoopText, [] { return backgroundSounds({kSupplyHum, 0.0, 200}); }},
        {"Heavy Breaker", "-1", kBreakerText, [] { return breakerSounds({{450, 0.06, 55, 0.02, 0}, 0.6, 1.3}, 300); }},
        {"Control Room Hum", "-2", kLoopText, [] { return backgroundSounds({{0.1, 0.6, 0.2, 0.1}, 0.5, 400}); }},
        {"Small Breaker", "-1", kBreakerText, [] { return breakerSounds({{1300, 0.02, 110, 0.008, 0}, 0.35, 0.8}, 500); }},
        {"Relay Click", kRelayClasses, kContactText, contacts({2300, 0.012, 180, 0.006, 0}, 600)},
        {"Toggle Switch", "2", kContactText, contacts({2800, 0.008, 0, 0.003, 0}, 700)},
        {"Horn", "3", kLoopText, hornSounds},
        {"Buzzer", "3", kLoopText, buzzerSounds},
        {"Contactor", kRelayClasses, kContactText, contacts({900, 0.03, 90, 0.012, 0}, 1000)},
        {"Bell", "3", kLoopText, bellSounds},
        {"Limit Switch", "2", kContactText, contacts({3600, 0.006, 0, 0, 0}, 1200)},
        {"Control Relay", kRelayClasses, kContactText, contacts({1700, 0.015, 150, 0.005, 0}, 1300)},
        {"Maintained Push Button", "14", kContactText, contacts({2500, 0.01, 220, 0.004, 0}, 1400)},
        {"Push Button", "14", kContactText, contacts({3200, 0.007, 260, 0, 0}, 1500)},
        {"Selector Switch", "19", kContactText, contacts({2000, 0.012, 160, 0.02, 0}, 1600)},
        {"Rotary Cam Switch", "2,19", kContactText, contacts({1400, 0.02, 120, 0.025, 0}, 1700)},
        {"Motor", "18", kMotorText, [] { return motorSounds({30, 12, 2.5, 0.5, 0.35, 0.25, 0.3, 1800}); }},
        {"Large Motor", "18", kMotorText, [] { return motorSounds({15, 24, 3.5, 0.7, 0.25, 0.35, 0.35, 1900}); }},
        {"Time Delay Relay", kRelayClasses, kContactText, contacts({2100, 0.012, 170, 0.006, 0.3}, 2000)},
        {"Counter", "20", kContactText, contacts({1800, 0.01, 200, 0.03, 0}, 2100)},
    };
}

} // namespace

std::vector<LibraryRecord> standardLibrary() {
    // Must agree with what toPcm16 produces: one channel, two bytes a sample, at the rate the
    // signals were computed for.
    const tr10se::PcmFormat format{1, kSampleRate, 16};
    std::vector<LibraryRecord> records;
    for (const RecordRecipe& recipe : recipes()) {
        const std::vector<Part> parts = recipe.sounds();
        std::vector<Signal> signals;
        for (const Part& part : parts) signals.push_back(part.signal);
        // All parts of a record go in together, so they share one gain and keep their relative
        // loudness. Converting them singly would raise the lighter return click to the level of
        // the first.
        const std::vector<std::vector<uint8_t>> samples = toPcm16(signals, kPeak);
        LibraryRecord& record = records.emplace_back();
        record.header = tr10se::makeRecordHeader(recipe.name, recipe.classTypes, recipe.description);
        // toPcm16 returns one buffer per signal in the same order, so one index pairs samples with
        // their loop flag.
        for (size_t i = 0; i < parts.size(); ++i) {
            record.sounds.push_back(LibrarySound{tr10se::makeWavFile(format, samples[i]), parts[i].loops});
        }
    }
    return records;
}

} // namespace sound_library
