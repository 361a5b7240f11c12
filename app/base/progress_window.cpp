// What every progress window does the same way: skin colours and the progress
// callback; loading one through the registered loader, and showing one for work.

#include "app/base/progress_window.h"

#include "app/base/design_input.h"
#include "app/base/program_state.h"

namespace shell {

namespace {

// What long work reports to while no window can show it.
class UnshownProgressWindow : public ProgressWindow {
public:
    void SetStyle(int32_t) override {}
    void SetWidth(int32_t) override {}
    void SetCaption(const QString&) override {}
    void SetTextColor(int32_t) override {}
    void SetFillColor(int32_t) override {}
    void SetBackColor(int32_t) override {}
    void SetCurrentValue(float, float) override {}
    void CenterForm(QWidget*) override {}
    void SetFormVisible(bool, int32_t, QWidget*) override {}
    void ShowWithoutActivation() override {}
};

} // namespace

std::unique_ptr<ProgressWindow> LoadProgressWindow() {
    ProgressWindowLoader* loader = Program().windows.ProgressWindows.get();
    if (loader == nullptr) return std::make_unique<UnshownProgressWindow>();
    return loader->LoadProgressWindow();
}

std::unique_ptr<ProgressWindow> ShowWorkProgress(const QString& caption) {
    std::unique_ptr<ProgressWindow> progress = LoadProgressWindow();
    progress->SetStyle(1);
    progress->SetWidth(6000);
    progress->SetCaption(caption);
    progress->UseSkinColors();
    progress->SetCurrentValue(0, 0);
    DiagramInputWindow* window = Program().windows.InputWindow;
    progress->CenterForm(window != nullptr ? window->MainWindowWidget() : nullptr);
    progress->ShowWithoutActivation();
    return progress;
}

void ProgressWindow::UseSkinColors() {
    const SkinState& skin = Program().skin;
    if (!skin.SkinLoaded) return;
    SetTextColor(skin.SkinColors[6]);
    SetFillColor(skin.SkinColors[5]);
    SetBackColor(skin.SkinColors[4]);
}

ProgressCallback ProgressWindow::Progress() {
    return [this](float value) { SetCurrentValue(value, 0); };
}

} // namespace shell
