// A label the engine writes into by its window handle: a registered label
// window whose text a QLabel shows as it changes.
#pragma once

#include "platform/handles/handle_registry.h"

class QLabel;

namespace shell {

class LabelWindow {
public:
    // Registers the label; it must outlive this binding.
    explicit LabelWindow(QLabel& label);
    ~LabelWindow();
    LabelWindow(const LabelWindow&) = delete;
    LabelWindow& operator=(const LabelWindow&) = delete;

    platform::Handle handle() const { return m_handle; }

private:
    platform::Handle m_handle = 0;
};

} // namespace shell
