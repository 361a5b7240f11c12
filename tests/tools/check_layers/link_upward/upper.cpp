// The upper layer: it calls down, as it may.
namespace fixture {
int lowerRoutine();
int upperRoutine() { return 1; }
int upperCaller() { return lowerRoutine(); }
} // namespace fixture
