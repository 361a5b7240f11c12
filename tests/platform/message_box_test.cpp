/*
 * Drives the message box functions with no one there to press a button. While a MessageBoxRecorder
 * is alive, showEngineMessageBox and showMessageBox send it their requests and take their answers
 * from it, so a test queues answers with answerNext first, shows its boxes next and reads
 * requests() last. Once the recorder is destroyed, a presenter that writes to stderr takes over.
 * Two table tests need no recorder, because defaultButtonOf and buttonSetOf work from the style
 * bits alone.
 */
#include "platform/user/message_box.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::user;

TEST(MessageBoxRecorder, RecordsRequestsAndAnswersFromTheScriptThenWithTheDefault) {
    MessageBoxRecorder recorder;
    recorder.answerNext(IDNO);
    recorder.answerNext(IDCANCEL);

    // These two calls use up the queued answers in the order they were queued, IDNO and then
    // IDCANCEL.
    EXPECT_EQ(showEngineMessageBox("Save the changes?", "The Trellisande", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(showEngineMessageBox("Save the changes?", "The Trellisande", MB_YESNOCANCEL), IDCANCEL);
    // The queue is empty from here on, so the style decides: the second button of Yes/No is IDNO,
    // and a lone OK gives IDOK.
    EXPECT_EQ(showEngineMessageBox("Overwrite?", "The Trellisande", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(showEngineMessageBox("Done.", "The Trellisande", MB_OK), IDOK);

    // This must be an ASSERT, since front() and back() on an empty list would be undefined.
    ASSERT_EQ(recorder.requests().size(), 4u);
    const MessageBoxRequest& first = recorder.requests().front();
    EXPECT_EQ(first.text, "Save the changes?");
    EXPECT_EQ(first.caption, "The Trellisande");
    EXPECT_EQ(first.style, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(recorder.requests().back().text, "Done.");
}

// The engine's texts are Windows-1252; a request carries every text as UTF-8.
TEST(MessageBoxRecorder, AnEngineMessageArrivesInUtf8) {
    MessageBoxRecorder recorder;
    // The literal is split before the "e" because a hex escape takes every hex digit that follows,
    // so \xDFe would be read as one character too large for a char.
    showEngineMessageBox("Price: 5 \x80 \x96 Gr\xFC\xDF" "e", "Caf\xE9", MB_OK);
    ASSERT_EQ(recorder.requests().size(), 1u);
    EXPECT_EQ(recorder.requests()[0].text, "Price: 5 \u20AC \u2013 Gr\u00FC\u00DF" "e");
    EXPECT_EQ(recorder.requests()[0].caption, "Caf\u00E9");
}

TEST(MessageBoxRecorder, LeavesTheDefaultPresenterBehind) {
    {
        // The inner scope ends the recorder before the box is shown; otherwise it would take the
        // message and stderr would stay empty.
        MessageBoxRecorder recorder;
    }
    ::testing::internal::CaptureStderr();
    const int32_t answer = showEngineMessageBox("Disk full", "The Trellisande Error", MB_RETRYCANCEL);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[The Trellisande Error] Disk full\n");
    EXPECT_EQ(answer, IDRETRY);
}

TEST(MessageBoxDefaultButton, FollowsButtonsAndDefaultButtonBits) {
    struct Case {
        const char* name;
        uint32_t style;
        int32_t button;
    };
    // A default button beyond the end of the set falls back to the first one, so Yes/No with
    // MB_DEFBUTTON3 gives IDYES. A set that is not known counts as a lone OK.
    const Case cases[] = {
        {"ok", MB_OK, IDOK},
        {"ok cancel, second", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {"abort retry ignore, third", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        {"yes no cancel, third", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {"yes no", MB_YESNO, IDYES},
        {"yes no, second", MB_YESNO | MB_DEFBUTTON2, IDNO},
        {"icon does not matter", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, IDNO},
        {"retry cancel", MB_RETRYCANCEL | MB_ICONHAND, IDRETRY},
        {"to-all set, fourth", MB_YESNOTOALLCANCEL | MB_DEFBUTTON4, IDNOTOALL},
        {"yes no, a third the set lacks", MB_YESNO | MB_DEFBUTTON3, IDYES},
        {"unknown set", 0xE, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(defaultButtonOf(c.style), c.button);
    }
}

TEST(MessageBoxButtonSets, GiveButtonsLeftToRightWithTheEscapeAndCloseBoxAnswers) {
    struct Case {
        uint32_t style;
        std::vector<int32_t> buttons;
        int32_t escape;
        int32_t close;
    };
    // Escape and the close box differ only for abort, retry, ignore: Escape gives IDIGNORE, the
    // close box IDABORT.
    const Case cases[] = {
        {MB_OK, {IDOK}, IDOK, IDOK},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE, IDABORT},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL, IDCANCEL},
        {MB_YESNO, {IDYES, IDNO}, IDNO, IDNO},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDCANCEL, IDCANCEL},
        {MB_YESNOTOALLCANCEL, {IDYES, IDNO, IDYESTOALL, IDNOTOALL, IDCANCEL}, IDCANCEL, IDCANCEL},
        {0xF | MB_ICONQUESTION, {IDOK}, IDOK, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const ButtonSet set = buttonSetOf(c.style);
        EXPECT_EQ(set.buttons, c.buttons);
        EXPECT_EQ(set.escapeButton, c.escape);
        EXPECT_EQ(set.closeButton, c.close);
    }
}

TEST(MessageBoxRecorder, CarriesTheCheckBoxAndAnswersItsStateWhenScripted) {
    MessageBoxRecorder recorder;
    recorder.answerNext(IDOK, 1);
    // Queued without a check state, this answer must come back as nullopt and not as the 0 the
    // request itself carries.
    recorder.answerNext(IDOK);
    const MessageBoxRequest request{"Tip of the day", "The Trellisande", MB_OK, "Do not show again", 0};

    EXPECT_EQ(showMessageBox(request).checkState, 1);
    EXPECT_EQ(showMessageBox(request).checkState, std::nullopt) << "no check box answered";
    EXPECT_EQ(recorder.requests().front().checkText, "Do not show again");
}

} // namespace
