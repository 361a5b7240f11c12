// The class tests of the helper library agree with the symbol-class
// catalogue for every class and class type, and the drawing-object kind tests
// follow the twin table.

#include "outside/convert/tr10convert.h"
#include "tools/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using catalogue::Catalogue;
using catalogue::ClosedIn;

class ClassTests : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        s_catalogue = catalogue::readCatalogue(TRELLISANDE_CATALOGUE, error);
        ASSERT_TRUE(s_catalogue) << error;
    }

    void SetUp() override { ASSERT_TRUE(s_catalogue); }

    static const Catalogue& data() { return *s_catalogue; }

    static std::optional<Catalogue> s_catalogue;
};

std::optional<Catalogue> ClassTests::s_catalogue;

int32_t expectedClosed(ClosedIn closedIn, int32_t frame) {
    if (closedIn == ClosedIn::Rest) return frame == 0 ? 1 : 0;
    if (closedIn == ClosedIn::Operated) return frame != 0 ? 1 : 0;
    return 0;
}

TEST_F(ClassTests, ClassTestsAgreeWithTheCatalogue) {
    for (int32_t n = 1; n <= catalogue::kLastClass; ++n) {
        const auto& symbolClass = data().classes[static_cast<size_t>(n)];
        SCOPED_TRACE("class " + std::to_string(n) + " " + symbolClass.name);
        EXPECT_EQ(ISANYTYPEOFCONTACTCLASS(n), symbolClass.contact ? 1 : 0);
        EXPECT_EQ(ISASWITCHCLASS(n), symbolClass.isSwitch ? 1 : 0);
        EXPECT_EQ(ISAMULTIPLECONTACTSWITCHCLASS(n), symbolClass.multipleContactSwitch ? 1 : 0);
        EXPECT_EQ(ISAMPCONTROLHEADCLASS(n), symbolClass.multiPositionHead ? 1 : 0);
        for (int32_t frame = 0; frame < 8; ++frame) {
            EXPECT_EQ(ISCONTACTCLOSED(frame, n, 1, 1, 1), expectedClosed(symbolClass.closedIn, frame)) << "frame " << frame;
        }
    }
}

TEST_F(ClassTests, ClassTypeTestsAgreeWithTheCatalogue) {
    for (int32_t t = 0; t <= catalogue::kLastClassType; ++t) {
        const auto& type = data().classTypes[static_cast<size_t>(t)];
        SCOPED_TRACE("class type " + std::to_string(t));
        EXPECT_EQ(ISALOADCLASS(t), type.load ? 1 : 0);
        EXPECT_EQ(ISALOCKABLECONTACT(t), type.lockable ? 1 : 0);
        for (int32_t n = 1; n <= catalogue::kLastClass; ++n) {
            const bool contact = type.contact || data().classes[static_cast<size_t>(n)].contact;
            EXPECT_EQ(ISANYTYPEOFCONTACTCLASSTYPE(t, n), contact ? 1 : 0) << "class " << n;
        }
    }
}

TEST_F(ClassTests, SymbolGroupsAgreeWithTheCatalogue) {
    for (int32_t group = -1; group <= 32; ++group) {
        for (int32_t value = -1; value <= catalogue::kLastClass + 1; ++value) {
            EXPECT_EQ(ISSYMBOLACLASSOF(group, value), catalogue::isInSymbolGroup(data(), group, value) ? 1 : 0)
                << "group " << group << ", value " << value;
        }
    }
}

TEST_F(ClassTests, NumbersOutsideTheTablesAreNothing) {
    for (const int32_t outside : {-1, 0, catalogue::kLastClass + 1, 1000}) {
        EXPECT_EQ(ISANYTYPEOFCONTACTCLASS(outside), 0);
        EXPECT_EQ(ISASWITCHCLASS(outside), 0);
        EXPECT_EQ(ISCONTACTCLOSED(0, outside, 1, 1, 1), 0);
    }
    for (const int32_t outside : {-1, catalogue::kLastClassType + 1}) {
        EXPECT_EQ(ISALOADCLASS(outside), 0);
        EXPECT_EQ(ISALOCKABLECONTACT(outside), 0);
        EXPECT_EQ(ISANYTYPEOFCONTACTCLASSTYPE(outside, 0), 0);
    }
}

// Answers that the simulation and the program's windows rely on, whatever
// else the catalogue says.
TEST_F(ClassTests, BehaviourFixedAnswers) {
    struct Case {
        const char* name;
        int32_t answer;
    };
    const Case cases[] = {
        {"NC switch 2 closed at rest", ISCONTACTCLOSED(0, 2, 1, 1, 1)},
        {"NO switch 3 closed when operated", ISCONTACTCLOSED(1, 3, 1, 1, 1)},
        {"NC contact 23 closed at rest", ISCONTACTCLOSED(0, 23, 1, 1, 1)},
        {"NO contact 24 closed when operated", ISCONTACTCLOSED(1, 24, 1, 1, 1)},
        {"head 44 closed in its first position", ISCONTACTCLOSED(0, 44, 1, 1, 1)},
        {"push-button heads are contacts", ISANYTYPEOFCONTACTCLASSTYPE(14, 31)},
        {"coils are loads", ISALOADCLASS(7)},
        {"motors are loads", ISALOADCLASS(18)},
        {"counters are loads", ISALOADCLASS(20)},
        {"phase monitors are loads", ISALOADCLASS(21)},
        {"lamps are loads", ISALOADCLASS(4)},
        {"group 2 holds the load types", ISSYMBOLACLASSOF(2, 3)},
        {"group 3 holds the multi-position heads", ISSYMBOLACLASSOF(3, 37)},
        {"group 4 is class type 19", ISSYMBOLACLASSOF(4, 19)},
        {"group 5 holds the push-button heads", ISSYMBOLACLASSOF(5, 32)},
        {"group 6 is class type 14", ISSYMBOLACLASSOF(6, 14)},
        {"group 7 holds switch 28 with its styles", ISSYMBOLACLASSOF(7, 28)},
        {"group 8 is class type 2", ISSYMBOLACLASSOF(8, 2)},
        {"group 11 is class type 10", ISSYMBOLACLASSOF(11, 10)},
        {"group 12 holds NC contact 23", ISSYMBOLACLASSOF(12, 23)},
        {"group 13 holds motor 35", ISSYMBOLACLASSOF(13, 35)},
        {"group 14 holds relay 61", ISSYMBOLACLASSOF(14, 61)},
        {"group 22 holds phase monitor 65", ISSYMBOLACLASSOF(22, 65)},
        {"27 switches by its paths", ISAMULTIPLECONTACTSWITCHCLASS(27)},
        {"switches lock", ISALOCKABLECONTACT(2)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer, 1) << c.name;
    EXPECT_EQ(ISSYMBOLACLASSOF(12, 24), 0) << "NO contact 24 is not normally closed";
    EXPECT_EQ(ISSYMBOLACLASSOF(7, 2), 0) << "switch 2 has no style options";
}

TEST(DrawingObjectKinds, TwinsFilledAndProportionalKinds) {
    struct Case {
        int32_t kind;
        int32_t filled;
        int32_t convertible;
        int32_t proportional;
        int32_t toFilled;
        int32_t toOutline;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0},    {2, 0, 0, 0, 0, 0},    {3, 0, 1, 0, 4, 3},    {4, 1, 1, 0, 4, 3},
        {5, 0, 1, 0, 6, 5},    {6, 1, 1, 0, 6, 5},    {7, 0, 0, 0, 0, 0},    {8, 0, 1, 0, 9, 8},
        {9, 1, 1, 0, 9, 8},    {10, 0, 0, 0, 0, 0},   {13, 0, 0, 0, 0, 0},   {14, 0, 0, 0, 0, 0},
        {15, 0, 1, 1, 16, 15}, {16, 1, 1, 1, 16, 15}, {17, 0, 1, 1, 18, 17}, {18, 1, 1, 1, 18, 17},
        {19, 0, 1, 1, 20, 19}, {20, 1, 1, 1, 20, 19}, {21, 0, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        EXPECT_EQ(ISDRAWINGOBJECTAFILLEDTYPE(c.kind), c.filled);
        EXPECT_EQ(ISDRAWINGOBJECTACONVERTABLEFILLEDTYPE(c.kind), c.convertible);
        EXPECT_EQ(ISDRAWINGOBJECTAPROPORTIONALTYPE(c.kind), c.proportional);
        EXPECT_EQ(CONVERTDRAWINGOBJECTFILLEDTYPE(c.kind, -1), c.toFilled);
        EXPECT_EQ(CONVERTDRAWINGOBJECTFILLEDTYPE(c.kind, 0), c.toOutline);
    }
}

} // namespace
