// The program's version as its windows show it. The build gives the numbers,
// so they are written down in one place only.
#pragma once

#include <QString>

namespace shell {

// The major, minor and revision numbers joined with ".": "10.4.4".
QString ProgramVersionText();

} // namespace shell
