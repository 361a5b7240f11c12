// Opening documents, programs and web addresses through the desktop. No shell
// command line is ever built: addresses and documents go to the desktop's
// handler as checked URLs, programs are started with an argument list.
#pragma once

#include <QString>
#include <cstdint>

namespace shell {

// Opens the trimmed target: a web address (a URL with a scheme) or an
// existing document goes to the desktop's handler; an existing executable
// file is started with the parameters split into arguments as a command line
// quotes them. With wait set, a started program is waited for while window
// events go on. 0 when the target was handed over, else -1; where xdg-open
// launches addresses and documents, one counts as handed over only when its
// exit code says a program took it, or when it still runs after its answer's
// wait (window events go on meanwhile).
int32_t ShellOpen(const QString& target, const QString& parameters = {}, bool wait = false);

// ShellOpen of a trimmed web address, or the program's web-address seam when
// a test has set it; 0, or -1 when it could not be opened.
int32_t OpenUrl(const QString& address);

// Hands an existing document or folder to the desktop's handler, never
// starting it as a program, or to the program's shell-open seam when a test
// has set it; 0, or -1 when it could not be opened.
int32_t OpenDocument(const QString& path);

} // namespace shell
