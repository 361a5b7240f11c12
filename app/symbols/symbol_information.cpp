// The class-to-picture table of the symbol information viewer, tried row by
// row, and the place of the pictures' file.

#include "app/symbols/symbol_information.h"

#include "app/base/data_folders.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/symbols/symbol_information_file.h"
#include "outside/convert/tr10convert.h"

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
constexpr Row kRows[] = {
    {Match::Class, 62, 22}, {Match::Group, 13, 8},  {Match::Group, 10, 2},  {Match::Class, 4, 5},
    {Match::Class, 5, 7},   {Match::Class, 10, 16}, {Match::Class, 11, 17}, {Match::Class, 13, 15},
    {Match::Class, 14, 1},  {Match::Class, 15, 6},  {Match::Class, 55, 18}, {Match::Class, 56, 3},
    {Match::Class, 58, 19}, {Match::Class, 61, 4},  {Match::Group, 15, 10}, {Match::Group, 3, 11},
    {Match::Group, 5, 9},   {Match::Group, 7, 12},  {Match::Class, 22, 13}, {Match::Class, 63, 14},
    {Match::Class, 64, 20}, {Match::Class, 65, 21},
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
    return shell::ReadableDataPath(
        shell::CombinePath(shell::Program().ApplicationFolders.ProgramFilesFolder, kSymbolInformationFileName));
}

} // namespace symbols
