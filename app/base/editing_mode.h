// Editing modes: what one press in a diagram pane or on the symbol editor's
// grid starts (place, wire, band, drag, tool, move, resize, ...), each a small
// class with named steps run in the one drag loop while the button is down.
#pragma once

namespace shell {

class EditingMode {
public:
    virtual ~EditingMode() = default;
    // On the press, before the loop.
    virtual void Start() {}
    // Once per loop turn while the button is down, after the pending events.
    virtual void Pass() {}
    // On the release.
    virtual void Finish() {}
    // True for a mode whose passes run only while the left button alone is
    // down; any other mode runs until every button is up.
    virtual bool LeftButtonOnly() const { return false; }
};

// Starts the mode, runs its passes until the button is released, then
// finishes it; no poll tick runs meanwhile, so one press is handled once.
void RunEditingMode(EditingMode& mode);

// A mode with no steps: it only waits for the release.
class ReleaseWait final : public EditingMode {};

// Waits for the release as a mode of its own.
void WaitForRelease();

} // namespace shell
