#include "platform/user/message_box.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::user;

TEST(MessageBoxRecorder, RecordsRequestsAndAnswersFromTheScriptThenWithTheDefault) {
    MessageBoxRecorder recorder;
    recorder.answerNext(IDNO);
    recorder.answerNext(IDCANCEL);

    EXPECT_EQ(showMessageBox("Save the changes?", "The Trelisande", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(showMessageBox("Save the changes?", "The Trelisande", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(showMessageBox("Overwrite?", "The Trellisande", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(showMessageBox("Done.", "The Trellisande", MB_OK), IDOK);

    ASSERT_EQ(recorder.requests().size(), 4u);
    const MessageBoxRequest& first = recorder.requests().front();
    EXPECT_EQ(first.text, "Save the changes?");
    EXPECT_EQ(first.caption, "The Trelisande");
    EXPECT_EQ(first.style, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(recorder.requests().back().text, "Done.");
}

TEST(MessageBoxRecorder, LeavesTheDefaultPresenterBehind) {
    {
        MessageBoxRecorder recorder;
    }
    ::testing::internal::CaptureStderr();
    const int32_t answer = showMessageBox("Disk full", "The Trellisande Error", MB_RETRYCANCEL);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[The Trellisande Error] Disk full\n");
    EXPECT_EQ(answer, IDRETRY);
}

TEST(MessageBoxDefaultButton, FollowsButtonsAndDefaultButtonBits) {
    struct Case {
        const char* name;
        uint32_t style;
        int32_t button;
    };
    const Case cases[] = {
        {"ok", MB_OK, IDOK},
        {"ok cancel, second", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {"abort retry ignore, third", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        {"yes no cancel, third", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {"yes no", MB_YESNO, IDYES},
        {"yes no, second", MB_YESNO | MB_DEFBUTTON2, IDNO},
        {"icon does not matter", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, IDNO},
        {"retry cancel", MB_RETRYCANCEL | MB_ICONHAND, IDRETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(defaultButtonOf(c.style), c.button);
    }
}

} // namespace
