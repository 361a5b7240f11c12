// Pasting into the program's documents on a real X server, where a clipboard
// nobody owns reads as data without any format: the Document, Workbook and
// Notes tabs, shown by their tabs and pasted into with Ctrl+V, take nothing
// from it nor from data they cannot read, and take text as before.

#include "app/documents/document_controls.h"
#include "app/documents/document_text_control.h"
#include "tests/support/x_server_program.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTabBar>
#include <functional>

namespace {

using testing_support::XServerProgramTest;

class ScreenPasteTest : public XServerProgramTest {
protected:
    // Shows the view by clicking its tab and presses Ctrl+V in its document.
    QString pasteInto(int32_t tab, documents::DocumentTextControl& document) {
        QTabBar& tabs = *window().TabToolbar;
        click(&tabs, tabs.tabRect(tab).center());
        document.clear();
        document.setFocus();
        typeChord({"Control_L", "v"});
        return document.toPlainText();
    }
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
    struct View {
        const char* name;
        int32_t tab;
        int32_t document;
    };
    const View views[] = {{"Document", 1, 0}, {"Workbook", 3, 2}, {"Notes", 4, 3}};
    for (const View& view : views) {
        for (const Clipboard& clipboard : clipboards) {
            clipboard.fill(*QGuiApplication::clipboard());
            documents::DocumentTextControl& document = *window().Documents->txMainDocument[view.document];
            EXPECT_EQ(pasteInto(view.tab, document), clipboard.pasted) << view.name << ", " << clipboard.name;
        }
    }
}

} // namespace
