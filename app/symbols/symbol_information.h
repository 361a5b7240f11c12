// The symbol information viewer's service: which explanatory picture a symbol
// class has, and where the pictures' file lies.
#pragma once

#include <QString>
#include <cstdint>

namespace symbols {

// The picture id of a symbol class; 0 when the class has no picture.
int32_t SymbolInformationImageIds(int32_t symbolClass);

// "Symbol Information.dat" in the program-files folder: the user's copy when
// there is one, else the shipped one.
QString SymbolInformationFilePath();

} // namespace symbols
