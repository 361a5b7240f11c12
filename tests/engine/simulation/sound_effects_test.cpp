// The engine's sound-effect settings, and the cells' sound-effect channels
// against the class types the sound library's channels support: removing
// unsupported channels, and counting and clearing the users of one channel.

#include "outside/sound/include/tr10se.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using namespace flow_testing;

// The settings test passes a record through ACCESSSOUNDEFFECTSINFO. The other tests give symbols
// their class types, state which class types each of three channels supports, and place cells that
// use those channels. The exports then remove, count or clear channels over a range of rungs and
// columns, and the tests read the cells back. Channel records outlast a test, so the fixture
// clears them both before and after.
constexpr int32_t kWire = -1;
constexpr int32_t kPhaseMonitor = 7;   // class type 21
constexpr int32_t kClassType7 = 8;
constexpr int32_t kClassType3 = 9;
constexpr int32_t kClassType0 = 10;
// The fixture gives this symbol no class type.
constexpr int32_t kPastTheTable = 50;

struct ChannelCell {
    const char* name;
    int32_t rung;
    int32_t side;
    int32_t column;
    int32_t symbolPointer;
    int32_t channel;
};

class SoundEffectChannels : public ::testing::Test {
protected:
    void SetUp() override {
        makeDiagram(2, 3);
        for (const auto& [symbol, classType] : {std::pair{kPhaseMonitor, 21}, std::pair{kClassType7, 7},
                                                std::pair{kClassType3, 3}, std::pair{kClassType0, 0}}) {
            SETLADSYMBOLCLASSTYPE(symbol, classType);
        }
        // supportClassTypes overwrites only the entries it is given, so the channels must be
        // cleared first or older class types would remain supported.
        CLEARALLSOUNDEFFECTCHANNELS(2);
        supportClassTypes(1, {7, 9});
        supportClassTypes(2, {21});
        supportClassTypes(3, {});
    }
    void TearDown() override { CLEARALLSOUNDEFFECTCHANNELS(2); }

    // The record is read, changed and written back, so its other fields keep their values. An
    // empty list leaves the class types as they were after the clearing.
    static void supportClassTypes(int32_t channel, std::initializer_list<int32_t> classTypes) {
        SoundEffectChannel record{};
        GETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
        size_t k = 0;
        for (int32_t classType : classTypes) record.classTypes[k++] = classType;
        SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
    }

    static void place(const ChannelCell& cell) {
        placeCell({.rung = cell.rung, .side = cell.side, .column = cell.column, .symbolPointer = cell.symbolPointer});
        SETLADINDEXSOUNDEFFECTINDEX(cell.rung, cell.side, cell.column, cell.channel);
    }
    static int32_t channelOf(const ChannelCell& cell) {
        return GETLADINDEXSOUNDEFFECTINDEX(cell.rung, cell.side, cell.column);
    }
};

TEST(SoundEffectSettings, AreStoredAndReadBack) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    // The fields start at 5 and 6, so the zeros expected below must have been written by the call.
    // Mode 1 stores the record and mode 2 reads it back.
    SoundEffectsInfo info{5, 6};
    ACCESSSOUNDEFFECTSINFO(0, &info);
    EXPECT_EQ(info.enabled, 0);
    EXPECT_EQ(info.started, 0);
    info = {-1, 1};
    ACCESSSOUNDEFFECTSINFO(1, &info);
    SoundEffectsInfo back{};
    ACCESSSOUNDEFFECTSINFO(2, &back);
    EXPECT_EQ(back.enabled, -1);
    EXPECT_EQ(back.started, 1);
    ACCESSSOUNDEFFECTSINFO(1, nullptr);
}

TEST_F(SoundEffectChannels, SymbolsLoseChannelsWhoseSoundDoesNotSuitTheirClassType) {
    struct Case {
        ChannelCell cell;
        bool kept;
    };
    // Channel 1 supports class types 7 and 9, channel 2 only 21 and channel 3 none. The phase
    // monitor has class type 21, yet it keeps channel 1 and loses channel 2: its own number in the
    // list does not count. Class type 0 keeps even a channel that supports nothing.
    const Case cases[] = {
        {{"a phase monitor on a channel for class type 7", 1, 1, 1, kPhaseMonitor, 1}, true},
        {{"a phase monitor on a channel only for 21", 1, 1, 2, kPhaseMonitor, 2}, false},
        {{"class type 3 on a channel for nothing", 1, 1, 3, kClassType3, 3}, false},
        {{"class type 3 on side 0", 1, 0, 3, kClassType3, 2}, false},
        {{"class type 0 on a channel for nothing", 2, 1, 1, kClassType0, 3}, true},
        {{"a wire is no symbol", 2, 1, 2, kWire, 2}, true},
        {{"a channel above 20 is left alone", 2, 1, 3, kClassType7, 25}, true},
        {{"class type 7 on side 0", 2, 0, 2, kClassType7, 1}, true},
        {{"a symbol past the table is left alone", 2, 0, 1, kPastTheTable, 2}, true},
    };
    for (const Case& c : cases) place(c.cell);

    // Of the cells in this range only the phase monitor on channel 2 loses its channel. The two
    // cells of class type 3 lie in column 3 and are left for the next call, which makes its count
    // 2.
    EXPECT_EQ(REMOVEINVALIDSOUNDEFFECTASSIGNMENT(1, 2), 1) << "only rung 1, columns 1 and 2";
    EXPECT_EQ(REMOVEINVALIDSOUNDEFFECTASSIGNMENT(2, 3), 2);
    EXPECT_EQ(REMOVEINVALIDSOUNDEFFECTASSIGNMENT(1000, 1000), 0) << "beyond the grid nothing is visited";
    for (const Case& c : cases) {
        EXPECT_EQ(channelOf(c.cell), c.kept ? c.cell.channel : 0) << c.cell.name;
    }
}

TEST_F(SoundEffectChannels, UsersOfAChannelAreCountedAndCleared) {
    const ChannelCell cells[] = {
        {"symbol", 1, 1, 1, kClassType7, 2},
        {"symbol on side 0", 2, 0, 3, kClassType3, 2},
        {"wire", 1, 1, 2, kWire, 2},
        {"other channel", 2, 1, 1, kClassType7, 1},
    };
    for (const ChannelCell& cell : cells) place(cell);
    // Two rungs, two sides and three columns make 12 cells. Four are placed with a channel, so 8
    // have channel 0.
    constexpr int32_t kCells = 2 * 2 * 3;

    EXPECT_EQ(GETTOTALSYMBOLSUSINGSOUNDEFFECTCHANNEL(2, 3, 2), 3) << "any cell with the channel";
    EXPECT_EQ(GETTOTALSYMBOLSUSINGSOUNDEFFECTCHANNEL(2, 3, 0), kCells - 4) << "cells without a channel";
    EXPECT_EQ(GETTOTALSYMBOLSUSINGSOUNDEFFECTCHANNEL(1, 3, 2), 2);

    // Channel 0 can be counted but not cleared, although 8 cells match it; 21 and -1 lie outside
    // the channels 1 to 20.
    for (int32_t channel : {0, 21, -1}) {
        EXPECT_EQ(CLEARSOUNDEFFECTSINSYMBOLSUSINGCHANNEL(2, 3, channel), 0) << channel;
    }
    EXPECT_EQ(GETTOTALSYMBOLSUSINGSOUNDEFFECTCHANNEL(2, 3, 0), kCells - 4) << "nothing changed";

    // Three cells use channel 2, but the wire is no symbol and is passed over, so the count
    // afterwards is 1 and not 0.
    EXPECT_EQ(CLEARSOUNDEFFECTSINSYMBOLSUSINGCHANNEL(2, 3, 2), 2) << "symbols only";
    EXPECT_EQ(channelOf(cells[2]), 2) << "the wire keeps its channel";
    EXPECT_EQ(channelOf(cells[3]), 1);
    EXPECT_EQ(GETTOTALSYMBOLSUSINGSOUNDEFFECTCHANNEL(2, 3, 2), 1);
}

} // namespace
