// The names of panel-button actions by target class type and action code.

#include "app/simulation/panel_buttons.h"

#include <gtest/gtest.h>

namespace {

// Looks up pairs of class type and action code and compares the names, since the code alone does
// not decide: 2 gives Activate for types 2 and 10, Next Position for 19 and Press Button for 14.
struct NamedAction {
    int32_t classType;
    int32_t actionCode;
    const char* name;
};

TEST(PanelActionNames, EachKindNamesItsOwnActionsOnly) {
    // A pair without a name, such as type 19 with code 0, expects an empty text.
    const NamedAction cases[] = {
        {2, 0, "Toggle"},           {2, 1, "Deactivate"},    {2, 2, "Activate"},  {10, 0, "Toggle"},
        {10, 2, "Activate"},        {19, 0, ""},             {19, 1, "Previous Position"},
        {19, 2, "Next Position"},   {14, 0, ""},             {14, 1, ""},         {14, 2, "Press Button"},
        {2, 3, ""},                 {10, -1, ""},            {7, 0, ""},          {0, 2, ""},
    };
    for (const NamedAction& action : cases) {
        EXPECT_EQ(simulation::PanelActionName(action.classType, action.actionCode).toStdString(), action.name)
            << "class type " << action.classType << ", action " << action.actionCode;
    }
}

} // namespace
