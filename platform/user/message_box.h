// Every message box of the system goes through this service. The program
// installs a presenter that shows a real dialog; tests install a recorder that
// keeps each request and answers from a script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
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
    MB_YESNOTOALLCANCEL = 0x6,  // Yes, No, Yes To All, No To All, Cancel
    MB_ICONHAND = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFBUTTON4 = 0x300,
};
constexpr uint32_t kButtonsMask = 0xF;
constexpr uint32_t kIconMask = 0xF0;
constexpr uint32_t kDefaultButtonMask = 0xF00;

enum MessageBoxResult : int32_t {
    IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7,
    IDYESTOALL = 8, IDNOTOALL = 9,
};

// The buttons of a style's button set, left to right, and the codes that
// Escape and the window's close box answer with. A set the service does not
// know is the OK box.
struct ButtonSet {
    std::vector<int32_t> buttons;
    int32_t escapeButton = IDOK;
    int32_t closeButton = IDOK;
};
ButtonSet buttonSetOf(uint32_t style);

// The position of the default button in the set; a default-button number the
// set does not have falls back to the first button.
size_t defaultButtonIndexOf(uint32_t style);

// The button code a box of this style answers with when the user just presses Enter.
int32_t defaultButtonOf(uint32_t style);

// Texts are UTF-8, whatever letters they hold: they go to the screen and the
// message log as they are.
struct MessageBoxRequest {
    std::string text;
    std::string caption;
    uint32_t style = MB_OK;
    std::string checkText;  // a check box under the text, where the box can show one
    int32_t checkValue = 0; // the check box's state when the box opens, 0 or 1
};

struct MessageBoxAnswer {
    int32_t button = IDOK;
    std::optional<int32_t> checkState;  // none when no check box was shown
};

using MessageBoxPresenter = std::function<MessageBoxAnswer(const MessageBoxRequest&)>;

// Installs the presenter; an empty one restores the default, which writes the
// message to standard error and answers with the default button.
void setMessageBoxPresenter(MessageBoxPresenter presenter);

MessageBoxAnswer showMessageBox(const MessageBoxRequest& request);

// A message of the engine, whose texts are single-byte Windows-1252: they are
// carried on as UTF-8.
int32_t showEngineMessageBox(const std::string& text, const std::string& caption, uint32_t style);

// Test helper: records every request while it lives and answers from a queue of
// scripted answers, then with the style's default button. Only a scripted
// check state counts as a check box shown.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void answerNext(int32_t button, std::optional<int32_t> checkState = std::nullopt) {
        m_answers.push_back({button, checkState});
    }
    const std::vector<MessageBoxRequest>& requests() const { return m_requests; }

private:
    struct ScriptedAnswer {
        int32_t button;
        std::optional<int32_t> checkState;
    };
    std::vector<MessageBoxRequest> m_requests;
    std::deque<ScriptedAnswer> m_answers;
};

} // namespace platform::user
