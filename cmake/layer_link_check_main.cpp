// The entry point of a layer's link check: linking is the check, nothing runs.
int main() { return 0; }
