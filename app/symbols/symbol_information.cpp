// The class-to-picture table of the symbol information viewer, tried row by
// row, and the place of the pictures' file.

#include "app/symbols/symbol_information.h"

#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/symbols/symbol_information_file.h"
#include "outside/convert/tr10convert.h"

#include <array>

namespace symbols {
namespace symbol_information_ids {

// A row matches one class, or every class of a symbol group.
enum class Match { Class, Group };

struct Row {
    Match match;
    int32_t value;  // the class or the group
    int32_t pictureId;
};

// The order matters: the six-lead motor before the other motors, the
// three-wire alternating relay before the alternating relays' group.
constexpr std::array kRows{
    Row{Match::Class, 62, 22}, Row{Match::Group, 13, 8},  Row{Match::Group, 10, 2},  Row{Match::Class, 4, 5},
    Row{Match::Class, 5, 7},   Row{Match::Class, 10, 16}, Row{Match::Class, 11, 17}, Row{Match::Class, 13, 15},
    Row{Match::Class, 14, 1},  Row{Match::Class, 15, 6},  Row{Match::Class, 55, 18}, Row{Match::Class, 56, 3},
    Row{Match::Class, 58, 19}, Row{Match::Class, 61, 4},  Row{Match::Group, 15, 10}, Row{Match::Group, 3, 11},
    Row{Match::Group, 5, 9},   Row{Match::Group, 7, 12},  Row{Match::Class, 22, 13}, Row{Match::Class, 63, 14},
    Row{Match::Class, 64, 20}, Row{Match::Class, 65, 21},
};

bool matches(const Row& row, int32_t symbolClass) {
    return row.match == Match::Class ? row.value == symbolClass : ISSYMBOLACLASSOF(row.value, symbolClass) != 0;
}

} // namespace symbol_information_ids

int32_t SymbolInformationImageIds(int32_t symbolClass) {
    for (const symbol_information_ids::Row& row : symbol_information_ids::kRows) {
        if (symbol_information_ids::matches(row, symbolClass)) return row.pictureId;
    }
    return 0;
}

QString SymbolInformationFilePath() {
    return shell::CombinePath(shell::Program().ApplicationFolders.ProgramFilesFolder, kSymbolInformationFileName);
}

} // namespace symbols
