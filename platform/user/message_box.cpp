// The message-box service: one presenter for the whole process, a default that
// writes to standard error, the button sets, and the recorder that tests script.

#include "platform/user/message_box.h"

#include "platform/text/cp1252.h"

#include <cstdio>
#include <utility>

namespace platform::user {
namespace {

// Passes each message box request to one replaceable presenter and hands back its answer. This
// default presenter shows no dialog and answers at once with the style's default button, so a
// caller is never left waiting. The style's low bits choose the button set, and further bits
// choose the default button within it.
MessageBoxAnswer presentOnStandardError(const MessageBoxRequest& request) {
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    return {defaultButtonOf(request.style), std::nullopt};
}

MessageBoxPresenter& currentPresenter() {
    static MessageBoxPresenter presenter = presentOnStandardError;
    return presenter;
}

} // namespace

ButtonSet buttonSetOf(uint32_t style) {
    // Icon and default-button bits are masked off first. Each result lists the buttons, then the
    // Escape code, then the close-box code.
    switch (style & kButtonsMask) {
    case MB_OKCANCEL: return {{IDOK, IDCANCEL}, IDCANCEL, IDCANCEL};
    // Escape ignores, while the close box stands for the first button.
    case MB_ABORTRETRYIGNORE: return {{IDABORT, IDRETRY, IDIGNORE}, IDIGNORE, IDABORT};
    case MB_YESNOCANCEL: return {{IDYES, IDNO, IDCANCEL}, IDCANCEL, IDCANCEL};
    case MB_YESNO: return {{IDYES, IDNO}, IDNO, IDNO};
    case MB_RETRYCANCEL: return {{IDRETRY, IDCANCEL}, IDCANCEL, IDCANCEL};
    case MB_YESNOTOALLCANCEL: return {{IDYES, IDNO, IDYESTOALL, IDNOTOALL, IDCANCEL}, IDCANCEL, IDCANCEL};
    default: return {{IDOK}, IDOK, IDOK};
    }
}

size_t defaultButtonIndexOf(uint32_t style) {
    // The shift turns the bits into an index from 0: MB_YESNOCANCEL with MB_DEFBUTTON2 gives 1,
    // IDNO. MB_YESNO with MB_DEFBUTTON3 gives 2, past its two buttons, so 0, IDYES.
    const size_t position = (style & kDefaultButtonMask) >> 8;
    return position < buttonSetOf(style).buttons.size() ? position : 0;
}

int32_t defaultButtonOf(uint32_t style) { return buttonSetOf(style).buttons[defaultButtonIndexOf(style)]; }

void setMessageBoxPresenter(MessageBoxPresenter presenter) {
    // Calling an empty std::function throws, so the default takes its place and showMessageBox
    // needs no check.
    currentPresenter() = presenter ? std::move(presenter) : MessageBoxPresenter(presentOnStandardError);
}

MessageBoxAnswer showMessageBox(const MessageBoxRequest& request) { return currentPresenter()(request); }

int32_t showEngineMessageBox(const std::string& text, const std::string& caption, uint32_t style) {
    return showMessageBox(MessageBoxRequest{platform::text::fromCp1252(text).toStdString(),
                                            platform::text::fromCp1252(caption).toStdString(), style, {}, 0})
        .button;
}

MessageBoxRecorder::MessageBoxRecorder() {
    // The presenter holds this object's address, which is why the recorder can't be copied and
    // must uninstall itself when it ends.
    setMessageBoxPresenter([this](const MessageBoxRequest& request) {
        m_requests.push_back(request);
        if (m_answers.empty()) return MessageBoxAnswer{defaultButtonOf(request.style), std::nullopt};
        const ScriptedAnswer answer = m_answers.front();
        m_answers.pop_front();
        return MessageBoxAnswer{answer.button, answer.checkState};
    });
}

// Restores the standard-error default, not whichever presenter was installed before the recorder.
MessageBoxRecorder::~MessageBoxRecorder() { setMessageBoxPresenter({}); }

} // namespace platform::user
