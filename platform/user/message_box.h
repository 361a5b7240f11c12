// Every message box of the system goes through this service. The program
// installs a presenter that shows a real dialog; tests install a recorder that
// keeps each request and answers from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform::user {

// Style bits and button codes keep their classic values, since callers store
// and compare them.
enum MessageBoxStyle : uint32_t {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONHAND = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
};
constexpr uint32_t kButtonsMask = 0xF;
constexpr uint32_t kIconMask = 0xF0;
constexpr uint32_t kDefaultButtonMask = 0xF00;

enum MessageBoxResult : int32_t {
    IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7,
};

// Texts are single-byte Windows-1252, as everywhere at the engine boundary.
struct MessageBoxRequest {
    std::string text;
    std::string caption;
    uint32_t style = MB_OK;
};

using MessageBoxPresenter = std::function<int32_t(const MessageBoxRequest&)>;

// Installs the presenter; an empty one restores the default, which writes the
// message to standard error and answers with the default button.
void setMessageBoxPresenter(MessageBoxPresenter presenter);

int32_t showMessageBox(const std::string& text, const std::string& caption, uint32_t style);

// The button code a box of this style answers with when the user just presses Enter.
int32_t defaultButtonOf(uint32_t style);

// Test helper: records every request while it lives and answers from a queue of
// scripted button codes, then with the style's default button.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void answerNext(int32_t button) { m_answers.push_back(button); }
    const std::vector<MessageBoxRequest>& requests() const { return m_requests; }

private:
    std::vector<MessageBoxRequest> m_requests;
    std::deque<int32_t> m_answers;
};

} // namespace platform::user
