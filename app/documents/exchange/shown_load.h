// A long load into a document shows its progress: once it has run a moment,
// the program's progress window, its bar moved on by the steps the load's
// stages report (load_steps.h), and the window system's events processed
// now and then, so that the windows repaint. Meanwhile the user's input is
// dropped, so that nothing is typed into the text or started before the load
// is done; once the program is ending, the load is told to stop.
#pragma once

#include <QString>
#include <memory>

namespace documents {

class ShownLoad {
public:
    // A load begun while another shows its progress shows nothing of its own.
    explicit ShownLoad(const QString& caption);
    ~ShownLoad();
    ShownLoad(const ShownLoad&) = delete;
    ShownLoad& operator=(const ShownLoad&) = delete;

    // The next stage: its steps fill the bar on up to the percentage. While
    // `repaints` is false its steps process no events (the stage changes the
    // text that the windows would paint).
    void stage(float upToPercent, bool repaints = true);
    // Whether the load was told to stop.
    bool stopped() const;

    // Whether a load shows its progress now.
    static bool running();

private:
    class Progress;
    std::unique_ptr<Progress> m_progress;
};

} // namespace documents
