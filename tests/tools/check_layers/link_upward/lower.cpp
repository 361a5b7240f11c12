// The lower layer: it calls up into the upper one.
namespace fixture {
int upperRoutine();
int lowerRoutine() { return upperRoutine() + 1; }
} // namespace fixture
