// The program that makes the precompiled header the program's test programs
// share in the sanitized tree (see tests/CMakeLists.txt); it does nothing.
int main() { return 0; }
