// Texts in the failure messages of GoogleTest as the user reads them, for
// tests that compare QStrings.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
