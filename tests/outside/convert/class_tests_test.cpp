// The class tests of the helper library agree with the symbol-class
// catalogue for every class and class type and give the fixed answers the
// program relies on; the drawing-object kind tests follow the twin table.

#include "outside/convert/tr10convert.h"
#include "tools/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using catalogue::Catalogue;
using catalogue::ClosedIn;

// Holds the symbol-class catalogue, read once for the whole suite because the tests only read it.
// The expected answers are worked out from it, so a change to the catalogue changes what the
// helper library must answer.
class ClassTests : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        s_catalogue = catalogue::readCatalogue(TRELLISANDE_CATALOGUE, error);
        ASSERT_TRUE(s_catalogue) << error;
    }

    // Checked again before each test, because data() dereferences the optional without looking and
    // a failed read leaves it empty.
    void SetUp() override { ASSERT_TRUE(s_catalogue); }

    static const Catalogue& data() { return *s_catalogue; }

    static std::optional<Catalogue> s_catalogue;
};

std::optional<Catalogue> ClassTests::s_catalogue;

// Frame 0 is the rest position and any other frame counts as operated. Over frames 0 to 7 a class
// closed at rest gives 1 and then seven zeros, and one closed when operated the reverse. Any other
// value of closedIn gives 0 throughout.
int32_t expectedClosed(ClosedIn closedIn, int32_t frame) {
    if (closedIn == ClosedIn::Rest) return frame == 0 ? 1 : 0;
    if (closedIn == ClosedIn::Operated) return frame != 0 ? 1 : 0;
    return 0;
}

TEST_F(ClassTests, ClassTestsAgreeWithTheCatalogue) {
    // Classes are numbered from 1 and the number is used directly as the index, so entry 0 of the
    // table is passed over.
    for (int32_t n = 1; n <= catalogue::kLastClass; ++n) {
        const auto& symbolClass = data().classes[static_cast<size_t>(n)];
        SCOPED_TRACE("class " + std::to_string(n) + " " + symbolClass.name);
        EXPECT_EQ(ISANYTYPEOFCONTACTCLASS(n), symbolClass.contact ? 1 : 0);
        EXPECT_EQ(ISASWITCHCLASS(n), symbolClass.isSwitch ? 1 : 0);
        EXPECT_EQ(ISAMULTIPLECONTACTSWITCHCLASS(n), symbolClass.multipleContactSwitch ? 1 : 0);
        EXPECT_EQ(ISAMPCONTROLHEADCLASS(n), symbolClass.multiPositionHead ? 1 : 0);
        for (int32_t frame = 0; frame < 8; ++frame) {
            // The last three arguments stay at 1, so only the class and the frame decide the
            // answer here.
            EXPECT_EQ(ISCONTACTCLOSED(frame, n, 1, 1, 1), expectedClosed(symbolClass.closedIn, frame)) << "frame " << frame;
        }
    }
}

TEST_F(ClassTests, ClassTypeTestsAgreeWithTheCatalogue) {
    // Class types start at 0, unlike classes, so type 0 is a real entry and is tested.
    for (int32_t t = 0; t <= catalogue::kLastClassType; ++t) {
        const auto& type = data().classTypes[static_cast<size_t>(t)];
        SCOPED_TRACE("class type " + std::to_string(t));
        EXPECT_EQ(ISALOADCLASS(t), type.load ? 1 : 0);
        EXPECT_EQ(ISALOCKABLECONTACT(t), type.lockable ? 1 : 0);
        for (int32_t n = 1; n <= catalogue::kLastClass; ++n) {
            // Either side is enough: a contact type makes the pair a contact with any class, and a
            // contact class does so with any type.
            const bool contact = type.contact || data().classes[static_cast<size_t>(n)].contact;
            EXPECT_EQ(ISANYTYPEOFCONTACTCLASSTYPE(t, n), contact ? 1 : 0) << "class " << n;
        }
    }
}

TEST_F(ClassTests, SymbolGroupsAgreeWithTheCatalogue) {
    // Both ranges run past the ends of the groups and classes on purpose, so the helper and
    // isInSymbolGroup must also agree on numbers that name nothing.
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
    // 0 is missing from this list, though it is in the one above, because it is a valid class type
    // but not a class.
    for (const int32_t outside : {-1, catalogue::kLastClassType + 1}) {
        EXPECT_EQ(ISALOADCLASS(outside), 0);
        EXPECT_EQ(ISALOCKABLECONTACT(outside), 0);
        // Class 0 is passed so that the class cannot bring about a yes by itself.
        EXPECT_EQ(ISANYTYPEOFCONTACTCLASSTYPE(outside, 0), 0);
    }
}

// The value a bit helper leaves in a drawing object's flags byte, passed on
// its own, with the bytes around it: the neighbours must come back as 0xFF.
uint32_t flagsByteAfter(void (*change)(void*, int32_t), uint8_t flags, int32_t bit) {
    // The neighbours start with all bits set, so a helper that cleared or toggled a bit outside
    // its byte would show. The three bytes are returned in reading order: setting bit 3 of 0x00
    // gives 0xFF08FF.
    std::array<uint8_t, 3> record{0xFF, flags, 0xFF};
    change(&record[1], bit);
    return static_cast<uint32_t>(record[0]) << 16 | static_cast<uint32_t>(record[1]) << 8 | record[2];
}

// What ROTATEPOINT makes of a point of the 0..30 symbol box, as x * 100 + y.
int32_t turnedInSymbolBox(int32_t direction, int16_t x, int16_t y) {
    // The box is 30 wide and high, so y stays below 100 and the two coordinates cannot run
    // together: the top right corner (30, 0) reads as 3000.
    ROTATEPOINT(direction, &x, &y, 0, 0, 30, 30);
    return x * 100 + y;
}

// The corners SETBOXXYORDER leaves when the callers pass no further outputs,
// as left, top, right, bottom in two digits each.
int32_t orderedWithoutSize(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The parameters are copies, so they can be reordered in place. Corners 30, 25, 4, 2 become 4,
    // 2, 30, 25, which reads as 4023025 because the leading zero is lost.
    SETBOXXYORDER(&left, &top, &right, &bottom, nullptr, nullptr);
    return ((left * 100 + top) * 100 + right) * 100 + bottom;
}

// Answers that the simulation and the program's windows rely on, whatever
// else the catalogue says.
TEST_F(ClassTests, BehaviourFixedAnswers) {
    struct Case {
        const char* name;
        int32_t answer;
        // An entry that leaves this out expects a yes, so only the noes and the packed values need
        // a third field.
        int32_t expected = 1;
    };
    const int32_t bit31 = static_cast<int32_t>(0x80000000u);
    // The answers are worked out while the table is built and compared afterwards. Mind which
    // numbering an entry uses: 2 is a class in "NC switch 2" but a class type in "switches lock".
    // Group 2 is asked with class types, such as 7 for coils, while groups 7, 12, 13, 14 and 22
    // are asked with classes.
    const Case cases[] = {
        {"NC switch 2 closed at rest", ISCONTACTCLOSED(0, 2, 1, 1, 1)},
        {"NO switch 3 closed when operated", ISCONTACTCLOSED(1, 3, 1, 1, 1)},
        {"NC contact 23 closed at rest", ISCONTACTCLOSED(0, 23, 1, 1, 1)},
        {"NO contact 24 closed when operated", ISCONTACTCLOSED(1, 24, 1, 1, 1)},
        {"head 44 closed in its first position", ISCONTACTCLOSED(0, 44, 1, 1, 1)},
        {"NC push-button heads are contacts", ISANYTYPEOFCONTACTCLASSTYPE(14, 31)},
        {"NO push-button heads are contacts", ISANYTYPEOFCONTACTCLASSTYPE(14, 32)},
        {"coils are loads", ISALOADCLASS(7)},
        {"motors are loads", ISALOADCLASS(18)},
        {"counters are loads", ISALOADCLASS(20)},
        {"phase monitors are loads", ISALOADCLASS(21)},
        {"lamps are loads", ISALOADCLASS(4)},
        {"group 2 holds horns", ISSYMBOLACLASSOF(2, 3)},
        {"group 2 holds lamps", ISSYMBOLACLASSOF(2, 4)},
        {"group 2 holds two-wire coils", ISSYMBOLACLASSOF(2, 7)},
        {"group 2 holds three-wire coils", ISSYMBOLACLASSOF(2, 8)},
        {"group 2 holds four-wire coils", ISSYMBOLACLASSOF(2, 9)},
        {"group 2 holds motors", ISSYMBOLACLASSOF(2, 18)},
        {"group 2 holds no switch", ISSYMBOLACLASSOF(2, 2), 0},
        {"group 2 holds no contact", ISSYMBOLACLASSOF(2, 10), 0},
        {"group 2 holds no push-button head", ISSYMBOLACLASSOF(2, 14), 0},
        {"group 2 holds no selector head", ISSYMBOLACLASSOF(2, 19), 0},
        {"group 7 holds switch 28 with its styles", ISSYMBOLACLASSOF(7, 28)},
        {"group 12 holds NC contact 23", ISSYMBOLACLASSOF(12, 23)},
        {"group 13 holds motor 35", ISSYMBOLACLASSOF(13, 35)},
        {"group 14 holds relay 61", ISSYMBOLACLASSOF(14, 61)},
        {"group 22 holds phase monitor 65", ISSYMBOLACLASSOF(22, 65)},
        {"NO contact 24 is not normally closed", ISSYMBOLACLASSOF(12, 24), 0},
        {"switch 2 has no style options", ISSYMBOLACLASSOF(7, 2), 0},
        {"27 switches by its paths", ISAMULTIPLECONTACTSWITCHCLASS(27)},
        {"switches lock", ISALOCKABLECONTACT(2)},
        {"contacts lock", ISALOCKABLECONTACT(10)},
        {"push-button heads lock", ISALOCKABLECONTACT(14)},
        {"bit 31 examined is exactly 1", EXAMINEBIT(&bit31, 31)},
        {"SETBIT on a flags byte", static_cast<int32_t>(flagsByteAfter(SETBIT, 0x00, 3)), 0xFF08FF},
        {"CLEARBIT on a flags byte", static_cast<int32_t>(flagsByteAfter(CLEARBIT, 0x0F, 0)), 0xFF0EFF},
        {"TOGGLEBIT on a flags byte", static_cast<int32_t>(flagsByteAfter(TOGGLEBIT, 0x05, 1)), 0xFF07FF},
        {"ROTATEPOINT 0 turns the top left to the top right", turnedInSymbolBox(tr10convert::kClockwise, 0, 0), 3000},
        {"ROTATEPOINT 1 turns the top right back", turnedInSymbolBox(tr10convert::kCounterClockwise, 30, 0), 0},
        {"SETBOXXYORDER without the further outputs", orderedWithoutSize(30, 25, 4, 2), 4023025},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer, c.expected) << c.name;
}

// The groups by which the panel buttons, their editor and the operation of
// symbols tell the kinds apart: each holds exactly these.
TEST_F(ClassTests, KindGroupsHoldExactlyTheirMembers) {
    struct Group {
        int32_t group;
        // Last number to try, which also tells the numbering of the group: groups 4, 6, 8 and 11
        // hold class types, and groups 3 and 5 hold classes.
        int32_t last;
        bool (*holds)(int32_t);
    };
    const Group groups[] = {
        {4, catalogue::kLastClassType, [](int32_t type) { return type == 19; }},
        {6, catalogue::kLastClassType, [](int32_t type) { return type == 14; }},
        {8, catalogue::kLastClassType, [](int32_t type) { return type == 2; }},
        {11, catalogue::kLastClassType, [](int32_t type) { return type == 10; }},
        {3, catalogue::kLastClass, [](int32_t symbolClass) { return symbolClass >= 37 && symbolClass <= 44; }},
        {5, catalogue::kLastClass, [](int32_t symbolClass) { return symbolClass == 31 || symbolClass == 32; }},
    };
    for (const Group& g : groups) {
        // Going through the whole range catches a member too many as well as a missing one. 0 is
        // included, and none of these groups may hold it.
        for (int32_t value = 0; value <= g.last; ++value) {
            EXPECT_EQ(ISSYMBOLACLASSOF(g.group, value), g.holds(value) ? 1 : 0) << "group " << g.group << ", " << value;
        }
    }
}

TEST(DrawingObjectKinds, TwinsFilledAndProportionalKinds) {
    // One row per kind with its expected answers. Where a kind has a twin, the filled one is the
    // outline's number plus one, as with 3 and 4 or 8 and 9, and both rows name the same pair.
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
        // A non-zero second argument asks for the filled twin and 0 for the outline. A kind
        // already in the wanted form comes back unchanged, so 4 stays 4, but a kind without a twin
        // gives 0 and not its own number: 7 gives 0 both ways. A caller has to check for that
        // before storing the result.
        EXPECT_EQ(CONVERTDRAWINGOBJECTFILLEDTYPE(c.kind, -1), c.toFilled);
        EXPECT_EQ(CONVERTDRAWINGOBJECTFILLEDTYPE(c.kind, 0), c.toOutline);
    }
}

} // namespace
