// The library that makes the precompiled header the program's layers share in
// the sanitized tree (see app/CMakeLists.txt); it holds nothing.
