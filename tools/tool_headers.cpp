// The library that makes the precompiled header the tools share in the
// sanitized tree (see tools/CMakeLists.txt); it holds nothing.
