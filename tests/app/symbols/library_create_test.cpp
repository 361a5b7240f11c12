/*
 * Checks the names given for a new or renamed symbol library against the libraries already in the
 * folder. Each row of a table goes through one call, which gives either nothing, when the names
 * are accepted, or a refusal with its message, box style, the box to mend and whether its text is
 * to be selected. The folder list is made up in memory, so no library files are needed.
 */
#include "app/symbols/library_create.h"

#include "app/base/single_byte_box.h"
#include "platform/user/message_box.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using symbols::CheckLibraryNames;
using symbols::LibraryNameBox;

// In these rows a missing name is answered with the information style, and a name that is invalid
// or taken with the warning style.
constexpr uint32_t kInformation = platform::user::MB_OK | platform::user::MB_ICONASTERISK;
constexpr uint32_t kWarning = platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION;

TEST(LibraryNameChecks, RefuseWhatCannotBeAndNameTheBoxToMend) {
    // The mixed capitals and the umlaut are there for the comparisons that ignore case, beyond
    // ASCII as well.
    const std::vector<symbols::FolderLibrary> folder = {{"MOTORS.SLB", "Motor Starters"}, {"lights.slb", "Pilot Lights"},
                                                          {"SCHUETZE.SLB", QString::fromUtf8("Sch\u00fctze")}};
    struct Case {
        const char* name;
        // 0 is a new library and 1 a rename. In a rename the file name says which library is
        // meant, so an existing file is no clash and that library's own description is passed
        // over: "MOTORS" may keep "motor starters" but may not take "Pilot Lights".
        int32_t setup;
        QString fileName;
        QString description;
        QString message;  // empty: accepted
        uint32_t style;
        LibraryNameBox box;
        bool select;
    };
    // The rows put the refused name in front, trimmed but in the capitals it was typed in. The
    // message for an invalid file name differs: " a*b " is shown as 'A*B'.
    const QString taken = "' already exits. Please select another file name.";
    const QString takenTitle = "' already exits in another library. Please select another description.";
    // Every refused row has one thing wrong, so the rows do not fix which check comes first. In
    // the row with Cyrillic and Chinese letters, the refusal names the first character that does
    // not fit, U+0438; the umlaut before it is accepted.
    const std::vector<Case> cases = {
        {"no file name", 0, "   ", "Pumps", "Please select a file name.", kInformation, LibraryNameBox::FileName, true},
        {"forbidden character", 0, " a*b ", "Pumps", "The filename 'A*B' is not valid.", kWarning,
         LibraryNameBox::FileName, false},
        {"256 characters", 0, QString(256, 'N'), "Pumps", "The filename '" + QString(256, 'N') + "' is not valid.",
         kWarning, LibraryNameBox::FileName, false},
        {"no description", 0, "PUMPS", "  ", "Please select a description.", kInformation,
         LibraryNameBox::Description, true},
        {"file name in other capitals", 0, "motors", "Pumps", "The library file name 'motors" + taken, kWarning,
         LibraryNameBox::FileName, false},
        {"a lower-case file counts too", 0, "LIGHTS", "Pumps", "The library file name 'LIGHTS" + taken, kWarning,
         LibraryNameBox::FileName, false},
        {"description in other capitals", 0, "PUMPS", " pilot LIGHTS ", "The library description 'pilot LIGHTS" + takenTitle,
         kWarning, LibraryNameBox::Description, true},
        {"names compare in full", 0, "MOTOR", "Pilot", "", 0, LibraryNameBox::FileName, false},
        {"rename keeps its own description", 1, "MOTORS", "motor starters", "", 0, LibraryNameBox::FileName, false},
        {"rename to another's description", 1, "MOTORS", "Pilot Lights", "The library description 'Pilot Lights" + takenTitle,
         kWarning, LibraryNameBox::Description, true},
        {"rename is no new file", 1, "LIGHTS", "Lamps", "", 0, LibraryNameBox::FileName, false},
        {"a description the file cannot hold", 0, "RELAIS", QString::fromUtf8("Sch\u00fctze \u0438 \u7ee7"),
         shell::SingleByteRefusal(U'\u0438'), kWarning, LibraryNameBox::Description, true},
        {"a Latin-1 description in other capitals", 0, "RELAIS", QString::fromUtf8("SCH\u00dcTZE"),
         QString::fromUtf8("The library description 'SCH\u00dcTZE") + takenTitle, kWarning, LibraryNameBox::Description,
         true},
    };
    for (const Case& c : cases) {
        const auto refusal = CheckLibraryNames(c.setup, c.fileName, c.description, folder);
        // For an accepted row the style, box and selection are only fillers and are not compared.
        if (c.message.isEmpty()) {
            EXPECT_FALSE(refusal.has_value()) << c.name;
            continue;
        }
        // The lines below read through the optional, so the test must stop here when it is empty.
        ASSERT_TRUE(refusal.has_value()) << c.name;
        EXPECT_EQ(refusal->message, c.message) << c.name;
        EXPECT_EQ(refusal->style, c.style) << c.name;
        EXPECT_EQ(refusal->box, c.box) << c.name;
        EXPECT_EQ(refusal->selectText, c.select) << c.name;
    }
}

} // namespace
