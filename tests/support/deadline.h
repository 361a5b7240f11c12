// The deadlines the tests wait with, for a condition, a window or a child
// process: each far beyond what its wait takes on a busy machine, so that it
// only ends a wait that would otherwise hang, never one that is merely slow,
// and short enough that a failing wait costs seconds, not minutes.
#pragma once

namespace testing_support {

// What the test's own steps bring about in this process or on the screen: a
// condition, an event taken in, a window shown or made active.
constexpr int kWaitDeadlineMs = 30000;

// A run of the whole program (or a test program built on it) as a process,
// up to the point it says it is ready, or to its end: a start of the
// sanitized program beside a stress run's load takes over a minute.
constexpr int kProgramRunDeadlineMs = 240000;

// An outside program's work on a test's files (LibreOffice, a Python
// reader, a PDF or DXF tool, a local server): its own start and work, which
// a busy machine stretches most for LibreOffice's.
constexpr int kOutsideProgramDeadlineMs = 180000;

} // namespace testing_support
