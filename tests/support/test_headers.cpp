// The program that makes a precompiled header the test programs share in the
// sanitized tree (see tests/CMakeLists.txt); it does nothing.
int main() { return 0; }
