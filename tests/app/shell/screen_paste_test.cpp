// Pasting into the program's documents on a real X server, where a clipboard
// nobody owns reads as data without any format: the Document, Workbook and
// Notes tabs, shown by their tabs and pasted into with Ctrl+V, take nothing
// from it nor from data they cannot read, and take text as before. Another
// program that owns the clipboard or the primary selection and quits while
// the paste reads it never ends the program.

#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_text_control.h"
#include "tests/support/deadline.h"
#include "tests/support/x_server_program.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTabBar>
#include <functional>
#include <memory>

namespace {

using testing_support::XServerProgramTest;

struct View {
    const char* name;
    int32_t tab;
    int32_t document;
};
const View kViews[] = {{"Document", 1, 0}, {"Workbook", 3, 2}, {"Notes", 4, 3}};

constexpr int kMiddleButton = 2;

class ScreenPasteTest : public XServerProgramTest {
protected:
    // Shows the view by clicking its tab.
    documents::DocumentTextControl& show(const View& view) {
        QTabBar& tabs = *window().TabToolbar;
        click(&tabs, tabs.tabRect(view.tab).center());
        return *window().Documents->txMainDocument[view.document];
    }
    // Empties the document and presses Ctrl+V in it.
    QString pasteInto(documents::DocumentTextControl& document) {
        document.clear();
        document.setFocus();
        typeChord({"Control_L", "v"});
        return document.toPlainText();
    }
    // Empties the document and clicks the middle button in it.
    QString middleClickInto(documents::DocumentTextControl& document) {
        document.clear();
        QWidget* text = document.viewport();
        play({moveTo(text, text->rect().center()), [this] { m_input.button(kMiddleButton, true); },
              [this] { m_input.button(kMiddleButton, false); }});
        return document.toPlainText();
    }

    // Another program owning the selection with the text, which it gives
    // `times` times before it quits (0: until it is ended).
    std::unique_ptr<QProcess> startOwner(const char* selection, int times) {
        auto owner = std::make_unique<QProcess>();
        owner->start(CLIPBOARD_OWNER_PROGRAM, {selection, kOwnedText, QString::number(times)});
        EXPECT_TRUE(waitFor([&] { return owner->canReadLine() || owner->state() == QProcess::NotRunning; },
                            testing_support::kProgramRunDeadlineMs));
        EXPECT_EQ(owner->readLine().trimmed(), "owning") << owner->readAllStandardError().toStdString();
        return owner;
    }
    static void end(QProcess& owner) {
        owner.kill();
        owner.waitForFinished();
    }

    static constexpr const char* kOwnedText = "clip";
};

TEST_F(ScreenPasteTest, TheDocumentTabsPasteOnlyWhatTheyCanRead) {
    struct Clipboard {
        const char* name;
        std::function<void(QClipboard&)> fill;
        QString pasted;
    };
    const Clipboard clipboards[] = {
        {"owned by nobody", [](QClipboard& clipboard) { clipboard.clear(); }, QString()},
        {"foreign data",
         [](QClipboard& clipboard) {
             auto* data = new QMimeData;
             data->setData("application/x-foreign-drawing", "\x01\x02");
             clipboard.setMimeData(data);
         },
         QString()},
        {"text", [](QClipboard& clipboard) { clipboard.setText("pasted"); }, "pasted"},
    };
    for (const View& view : kViews) {
        documents::DocumentTextControl& document = show(view);
        for (const Clipboard& clipboard : clipboards) {
            clipboard.fill(*QGuiApplication::clipboard());
            EXPECT_EQ(pasteInto(document), clipboard.pasted) << view.name << ", " << clipboard.name;
        }
    }
}

// The owner gives its text once and quits at once, while the paste may still
// ask it for more: the paste takes the text if it was read, or nothing. An
// owner that stays gives its text to every paste.
TEST_F(ScreenPasteTest, AnOwnerThatQuitsDuringAPasteGivesItsTextOrNothing) {
    constexpr int kQuittingOwners = 2;
    const QStringList readOrNothing{QString(), kOwnedText};
    for (const View& view : kViews) {
        documents::DocumentTextControl& document = show(view);
        for (int round = 1; round <= kQuittingOwners; ++round) {
            const std::unique_ptr<QProcess> clipboard = startOwner("CLIPBOARD", 1);
            EXPECT_TRUE(readOrNothing.contains(pasteInto(document))) << view.name << ", Ctrl+V " << round;
            end(*clipboard);
            const std::unique_ptr<QProcess> selection = startOwner("PRIMARY", 1);
            EXPECT_TRUE(readOrNothing.contains(middleClickInto(document))) << view.name << ", middle click " << round;
            end(*selection);
        }
        const std::unique_ptr<QProcess> staying = startOwner("CLIPBOARD", 0);
        EXPECT_EQ(pasteInto(document), kOwnedText) << view.name << ", an owner that stays";
        end(*staying);
    }
}

} // namespace
