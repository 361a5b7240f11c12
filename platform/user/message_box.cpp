// The message-box service: one presenter for the whole process, a default that
// writes to standard error, and the recorder that tests script.

#include "platform/user/message_box.h"

#include <cstdio>
#include <utility>

namespace platform::user {
namespace {

int32_t presentOnStandardError(const MessageBoxRequest& request) {
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    return defaultButtonOf(request.style);
}

MessageBoxPresenter& currentPresenter() {
    static MessageBoxPresenter presenter = presentOnStandardError;
    return presenter;
}

} // namespace

void setMessageBoxPresenter(MessageBoxPresenter presenter) {
    currentPresenter() = presenter ? std::move(presenter) : MessageBoxPresenter(presentOnStandardError);
}

int32_t showMessageBox(const std::string& text, const std::string& caption, uint32_t style) {
    return currentPresenter()(MessageBoxRequest{text, caption, style});
}

int32_t defaultButtonOf(uint32_t style) {
    static constexpr int32_t kButtons[][3] = {
        {IDOK, IDOK, IDOK},             // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},     // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},   // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},        // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},            // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},  // MB_RETRYCANCEL
    };
    const uint32_t buttons = style & kButtonsMask;
    const uint32_t position = (style & kDefaultButtonMask) >> 8;
    if (buttons >= std::size(kButtons)) return IDOK;
    // A default-button number the box does not have falls back to the first.
    return kButtons[buttons][position > 2 ? 0 : position];
}

MessageBoxRecorder::MessageBoxRecorder() {
    setMessageBoxPresenter([this](const MessageBoxRequest& request) {
        m_requests.push_back(request);
        if (m_answers.empty()) return defaultButtonOf(request.style);
        const int32_t answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder() { setMessageBoxPresenter({}); }

} // namespace platform::user
