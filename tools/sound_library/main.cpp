// Writes the standard sound-effect library: make_sound_library <library file>.

#include "outside/sound/sel_file.h"
#include "tools/sound_library/standard_library.h"

#include <iostream>
#include <string>

// Synthesises the whole set of records in memory, then hands it to the writer with the path given.
// Exit status is 2 for wrong usage, 1 when the writer returns an error text.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sound_library <library file>\n";
        return 2;
    }
    const std::string error = tr10se::writeLibrary(argv[1], sound_library::standardLibrary());
    if (!error.empty()) {
        std::cerr << "make_sound_library: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
