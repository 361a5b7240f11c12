// A progress window loader whose windows keep every value they are given,
// kept after each window is dropped.
#pragma once

#include "app/base/progress_window.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace testing_support {

// Collects the values a progress display receives: the loader gives each window a reference to its
// own vector, the window appends to it, and whatever else the window is told is dropped. The
// loader must therefore outlive its windows.
class RecordedProgress : public shell::ProgressWindow {
public:
    explicit RecordedProgress(std::vector<float>& values) : m_values(values) {}
    void SetStyle(int32_t) override {}
    void SetWidth(int32_t) override {}
    void SetCaption(const QString&) override {}
    void SetTextColor(int32_t) override {}
    void SetFillColor(int32_t) override {}
    void SetBackColor(int32_t) override {}
    void SetCurrentValue(float value, float) override { m_values.push_back(value); }
    void CenterForm(QWidget*) override {}
    void SetFormVisible(bool, int32_t, QWidget*) override {}
    void ShowWithoutActivation() override {}

private:
    std::vector<float>& m_values;
};

class ProgressRecorder : public shell::ProgressWindowLoader {
public:
    std::unique_ptr<shell::ProgressWindow> LoadProgressWindow() override {
        return std::make_unique<RecordedProgress>(values);
    }
    // Values of successive windows run on in one list, with nothing marking where the next window
    // began.
    std::vector<float> values;
};

} // namespace testing_support
