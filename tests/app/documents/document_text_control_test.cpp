#include "app/documents/document_errors.h"
#include "app/documents/documents_window_port.h"
#include "tests/app/documents/text_control_fixture.h"

#include <QSignalSpy>

namespace {

using namespace documents;
using TextControlTest = testing_support::TextControlTest;

// Notes which dialog was asked for, and for which control.
class RecordingPort : public DocumentsWindowPort {
public:
    std::vector<std::string> shown;
    const DocumentTextControl* control = nullptr;
    void note(const char* name, DocumentTextControl& on) {
        shown.emplace_back(name);
        control = &on;
    }
    void ShowFindDialog(DocumentTextControl& c) override { note("find", c); }
    void ShowReplaceDialog(DocumentTextControl& c) override { note("replace", c); }
    void ShowCharacterDialog(DocumentTextControl& c) override { note("character", c); }
    void ShowParagraphDialog(DocumentTextControl& c) override { note("paragraph", c); }
    void ShowTabsDialog(DocumentTextControl& c) override { note("tabs", c); }
    void ShowStylesDialog(DocumentTextControl& c) override { note("styles", c); }
    void ShowBulletsDialog(DocumentTextControl& c) override { note("bullets", c); }
    void ShowTextFrameDialog(DocumentTextControl& c) override { note("frame", c); }
    void ShowPageSetupDialog(DocumentTextControl& c) override { note("page setup", c); }
};

TEST_F(TextControlTest, DialogsOpenThroughTheRegisteredPortOnly) {
    control->ShowFindDialog();  // no port: nothing happens
    auto port = std::make_shared<RecordingPort>();
    shell::Program().windows.DocumentsWindows = port;
    control->ShowFindDialog();
    control->ShowReplaceDialog();
    control->ShowCharactersDialog();
    control->ShowParagraphDialog();
    control->ShowTabsDialog();
    control->ShowStylesDialog();
    control->ShowBulletAttributesDialog();
    control->ShowTextFramesDialog();
    control->ShowPageSetupDialog();
    EXPECT_EQ(port->shown, (std::vector<std::string>{"find", "replace", "character", "paragraph", "tabs", "styles",
                                                     "bullets", "frame", "page setup"}));
    EXPECT_EQ(port->control, control.get());
}

TEST_F(TextControlTest, ErrorsComeWithTheDescriptionOfTheirNumber) {
    QSignalSpy raised(control.get(), &DocumentTextControl::errorRaised);
    control->RaiseError(kDocumentDamagedFile);
    ASSERT_EQ(raised.count(), 1);
    EXPECT_EQ(raised[0][0].toInt(), kDocumentDamagedFile);
    EXPECT_EQ(raised[0][1].toString(), DocumentErrorText(kDocumentDamagedFile));

    struct Case {
        int32_t number;
        const char* text;
    };
    const Case cases[] = {{kDocumentNoSuchPage, "The page does not exist."},
                          {53, "File not found"},
                          {5, "Illegal function call"},
                          {12345, "Unknown error 12345"}};
    for (const Case& row : cases) EXPECT_EQ(DocumentErrorText(row.number), row.text) << row.number;
    for (int32_t number : {kDocumentDamagedFile, kDocumentNoSuchPart, kDocumentNoSuchSection, kDocumentBadPage,
                           kDocumentNoSuchPage, kDocumentBadTextFrame}) {
        EXPECT_FALSE(DocumentErrorText(number).startsWith("Unknown")) << number;
    }
}

TEST_F(TextControlTest, CaretMovesAreSignalled) {
    QSignalSpy moved(control.get(), &DocumentTextControl::caretMoved);
    type("ab");
    const int afterTyping = moved.count();
    EXPECT_GT(afterTyping, 0);
    QTest::keyClick(control.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_GT(moved.count(), afterTyping);
}

} // namespace
