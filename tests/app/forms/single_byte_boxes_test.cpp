// Every text box of every window is either a single-byte box, whose text a
// file stores as Windows-1252, or one whose text keeps every letter (file
// names, searches). Each single-byte box, driven as a user drives it, refuses
// a pasted "Пуск 启动" with a word and keeps its text, and takes "Motorschütz",
// which "Ok" stores as Windows-1252.

#include "app/base/fonts.h"
#include "app/base/number_box.h"
#include "app/base/single_byte_box.h"
#include "app/editing/drawing_options.h"
#include "app/forms/shell/frmMain.h"
#include "tests/app/forms/every_dialog.h"
#include "tests/support/deadline.h"
#include "tests/support/qstring_printer.h"
#include "tr10.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace single_byte_boxes {
namespace {

using namespace every_dialog;
using Names = std::set<QString>;

const QString kRefused = QString::fromUtf8("\u041f\u0443\u0441\u043a \u542f\u52a8");
const QString kTaken = QString::fromUtf8("Motorsch\u00fctz");

// The single-byte boxes of each window by name; a window not listed has none.
const std::map<std::string, Names>& singleByteBoxes() {
    static const std::map<std::string, Names> boxes{
        {"frmXfmrConnectionLabels",
         {"Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)"}},
        {"frmPassword", {"Text1"}},
        {"frmProjectOptions", {"txtInformation", "txtPassword_0", "txtPassword_1", "txtHint"}},
        {"frmDiagramOptions", {"txtTextInput"}},
        {"frmNewProject",
         {"txtDiagramFileName", "txtLegendFileName", "txtDocumentFileName", "txtLabelsFileName",
          "txtWorkbookFileName", "txtNotesFileName"}},
        {"frmGenerateWireNumbers", {"txtPrefix", "txtBase", "txtSuffix"}},
        {"frmCreateLibrary", {"txtDescription"}},
        {"frmClassProperties", {"txtAll(0)", "txtAll(1)"}},
        {"frmSymbolObjectProperties", {"Text1"}},
        {"frmApplyWireNumberLabels",
         {"txtSample", "txtWireNumber(1)", "txtWireNumber(2)", "txtWireNumber(3)", "txtWireNumber(4)",
          "txtWireNumber(5)", "txtWireNumber(6)", "txtWireNumber(7)", "txtWireNumber(8)", "txtWireNumber(9)",
          "txtWireNumber(10)"}},
        {"frmPanelButtonAssignment", {"Text1"}},
        {"frmSymbolSaveAs", {"txtSymbolName"}},
        {"frmMain", {"Text1(0)", "Text1(1)"}},
        {"frmDrawingToolOptions", {"Text1"}},
        {"frmSetup", {"txtFileNameExtension"}},
    };
    return boxes;
}

// The boxes whose texts keep every letter: file names and paths the system
// takes whole, and texts that are only searched for.
const std::map<std::string, Names>& otherTextBoxes() {
    static const std::map<std::string, Names> boxes{
        // The export converter's path, which the system takes whole.
        {"frmSetup", {"Text3"}},
        {"frmLoad", {"txtFileName"}},
        // A document's link: its text and its address.
        {"frmHyperLink", {"Text1_0", "Text1_1"}},
        {"frmCreateLibrary", {"txtFileName"}},
        {"frmDocumentFind", {"txtFind"}},
        {"frmDocumentReplace", {"txtFind", "txtReplace"}},
        // The picture file's name, which only its browser sets.
        {"frmClassProperties", {"txtExportFile"}},
        // The sample label, which only shows the sample text.
        {"frmApplyWireNumberLabels", {"txSample"}},
        // The documents, which keep every letter.
        {"frmMain", {"txMainDocument(0)", "txMainDocument(1)", "txMainDocument(2)", "txMainDocument(3)"}},
    };
    return boxes;
}

using Opener = std::function<void(T&, const Act&)>;

// Windows with text boxes that the dialog table does not open.
std::vector<std::pair<std::string, Opener>> furtherWindows() {
    return {
        {"frmMain", [](T& test, const Act& act) { act(test.mainWindow()); }},
        {"frmDrawingToolOptions",
         [](T&, const Act& act) {
             shell::BuildFontList();
             editing::LoadDrawingOptionsWindow();
             editing::InitializeDrawingOptionsWindow();
             QWidget* window = shell::WidgetOf(shell::Program().windows.DrawingOptionsWindow);
             window->show();
             act(*window);
             delete window;
         }},
    };
}

bool isTextBox(QWidget& widget) {
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        QWidget* parent = line->parentWidget();
        return qobject_cast<QAbstractSpinBox*>(parent) == nullptr && qobject_cast<QComboBox*>(parent) == nullptr &&
               !shell::IsNumberBox(&widget);
    }
    if (auto* lines = qobject_cast<QPlainTextEdit*>(&widget)) return !lines->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(&widget)) return !rich->isReadOnly();
    return false;
}

// The text boxes of the window itself, not of the windows it owns.
std::vector<QWidget*> textBoxesIn(QWidget& window) {
    std::vector<QWidget*> boxes;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window && isTextBox(*widget)) boxes.push_back(widget);
    }
    return boxes;
}

QString textOf(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) return line->text();
    return static_cast<QPlainTextEdit&>(box).toPlainText();
}

void setTextOf(QWidget& box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        line->setText(text);
        line->end(false);
        return;
    }
    auto& lines = static_cast<QPlainTextEdit&>(box);
    lines.setPlainText(text);
    lines.moveCursor(QTextCursor::End);
}

bool readOnly(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) return line->isReadOnly();
    return static_cast<QPlainTextEdit&>(box).isReadOnly();
}

// What the box holds after "Motorschütz" is pasted into it empty.
QString takenText(QWidget& box) {
    auto* line = qobject_cast<QLineEdit*>(&box);
    return line != nullptr ? kTaken.left(line->maxLength()) : kTaken;
}

void paste(QWidget& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

// Pastes into the empty box; the box's text is put back at the end, so that
// the window's checks on leaving it find what the window showed.
void driveSingleByteBox(QWidget& box) {
    if (readOnly(box)) return;
    reveal(box);
    const QString shown = textOf(box);
    box.setFocus();
    setTextOf(box, QString());
    QToolTip::hideText();
    paste(box, kRefused);
    EXPECT_EQ(textOf(box), QString()) << "the refused letters left it as it was";
    EXPECT_TRUE(QToolTip::isVisible()) << "a word";
    EXPECT_EQ(QToolTip::text(), shell::SingleByteRefusal(U'\u041f'));
    paste(box, kTaken);
    EXPECT_EQ(textOf(box), takenText(box));
    QToolTip::hideText();
    setTextOf(box, shown);
}

QString nameOf(const QWidget& box) { return box.objectName(); }

class SingleByteBoxesTest : public EveryDialogTest {
protected:
    void TearDown() override {
        QGuiApplication::clipboard()->clear();
        EveryDialogTest::TearDown();
    }
};

TEST_F(SingleByteBoxesTest, EveryBoxOfASingleByteFieldRefusesWhatItCannotHoldAndTakesTheRest) {
    std::vector<std::pair<std::string, Opener>> windows;
    for (const DialogCase& dialog : dialogCases()) windows.emplace_back(dialog.name, dialog.open);
    for (auto& further : furtherWindows()) windows.push_back(std::move(further));
    for (const auto& entry : windows) {
        const std::string& name = entry.first;
        const Opener& open = entry.second;
        SCOPED_TRACE(name);
        const auto find = [&name](const std::map<std::string, Names>& table) {
            const auto listed = table.find(name);
            return listed != table.end() ? listed->second : Names{};
        };
        const Names singleByte = find(singleByteBoxes());
        const Names others = find(otherTextBoxes());
        bool shown = false;
        open(*this, [&](QWidget& window) {
            shown = true;
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
            Names found;
            for (QWidget* box : textBoxesIn(window)) {
                const QString boxName = nameOf(*box);
                const bool isSingleByte = shell::IsSingleByteBox(*box);
                EXPECT_EQ(isSingleByte, singleByte.count(boxName) == 1) << boxName.toStdString();
                if (!isSingleByte) {
                    EXPECT_EQ(others.count(boxName), 1U) << boxName.toStdString() << " is not listed";
                    continue;
                }
                found.insert(boxName);
                SCOPED_TRACE(boxName.toStdString());
                driveSingleByteBox(*box);
            }
            EXPECT_EQ(found, singleByte);
            if (auto* dialog = qobject_cast<QDialog*>(&window); dialog != nullptr && dialog->isModal()) window.close();
        });
        EXPECT_TRUE(shown) << name << " was not shown";
    }
}

// A box whose window's "Ok" stores its text, with what reads the store back.
struct StoredBox {
    const char* window;
    const char* box;
    QString taken;
    std::string stored;
    std::function<std::string()> read;
};

std::vector<StoredBox> storedBoxes() {
    return {
        {"frmProjectOptions", "txtInformation", kTaken, "Motorsch\xFCtz",
         [] { return std::string(ACCESSOWNERINFORMATION(0, nullptr)); }},
        // The first terminal's label, two characters long.
        {"frmXfmrConnectionLabels", "Text1(1)", QString::fromUtf8("\u00dc1"), "\xDC" "1",
         [] {
             Xfmr transformer{};
             ACCESSXFMRSTRUCTURE(1, &transformer, 0);
             return std::string(transformer.terminalLabels[0], 2);
         }},
    };
}

QPushButton& okButton(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "Ok") return *button;
    }
    ADD_FAILURE() << "no Ok";
    return *window.findChild<QPushButton*>();
}

// The refused paste never reaches the store: what "Ok" stores is the taken
// text alone, as Windows-1252.
TEST_F(SingleByteBoxesTest, OkStoresWhatTheBoxTookAsWindows1252) {
    for (const StoredBox& row : storedBoxes()) {
        SCOPED_TRACE(std::string(row.window) + " " + row.box);
        const std::vector<DialogCase> dialogs = dialogCases();
        const auto dialog = std::find_if(dialogs.begin(), dialogs.end(),
                                         [&row](const DialogCase& d) { return std::string(d.name) == row.window; });
        ASSERT_NE(dialog, dialogs.end());
        dialog->open(*this, [&](QWidget& window) {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
            auto* box = window.findChild<QWidget*>(row.box);
            ASSERT_NE(box, nullptr);
            reveal(*box);
            box->setFocus();
            setTextOf(*box, QString());
            paste(*box, kRefused);
            EXPECT_EQ(textOf(*box), QString());
            paste(*box, row.taken);
            QToolTip::hideText();
            okButton(window).click();
        });
        EXPECT_EQ(row.read().substr(0, row.stored.size()), row.stored);
    }
}

} // namespace
} // namespace single_byte_boxes
