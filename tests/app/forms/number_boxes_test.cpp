// Every number box of the program, text boxes and spin boxes alike, each
// driven as a user drives it in the window that has it: a click or Tab
// selects its number, Ctrl+A selects it, typing replaces the selection, copy
// and paste work, a letter typed or pasted is refused, and a spin box's Up,
// Down, Page Up and Page Down step it as its arrows do.

#include "app/base/diagram_spacing.h"
#include "app/base/number_box.h"
#include "app/forms/output/frmDiagramPrintPreview.h"
#include "app/forms/output/frmExport.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/symbols/frmClassProperties.h"
#include "tests/app/forms/every_dialog.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_class_types.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace every_dialog;
using Names = std::set<QString>;

// The number boxes of each window by name; a dialog not listed has none.
const std::map<std::string, Names>& numberBoxes() {
    static const std::map<std::string, Names> boxes{
        {"frmSetup", {"Text1(0)", "Text1(1)", "Text2", "txtZoomDelay"}},
        {"frmGetValues", {"Text1_0"}},
        {"frmSetRungNumber", {"Text1"}},
        {"frmGetPosition", {"Text1"}},
        {"frmPreviewSize", {"txtTotalCols", "txtTotalRungs"}},
        {"frmHeaderFooter", {"txtMargin_0", "txtMargin_1"}},
        {"frmClassProperties", {"txtCurrency(0)"}},
        {"frmClassProperties of a push button", {"txtCurrency(0)", "txtWhole(0)"}},
        {"frmDelaySetting", {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text2(0)", "Text2(1)", "Text2(2)",
                             "Text2(3)"}},
        {"frmAssignment", {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text2(0)", "Text2(1)", "Text2(2)",
                           "Text2(3)"}},
        {"frmNewProject", {"ctnRungs", "ctnColumns", "ctnVerticalGridSpacing", "ctnHorizontalGridSpacing"}},
        {"frmNewProjectPageOptions",
         {"ctnPageWidth", "ctnPageHeight", "ctnLeftMargin", "ctnRightMargin", "ctnTopMargin", "ctnBottomMargin"}},
        {"frmWireLabelPageOptions",
         {"ctnPageWidth", "ctnPageHeight", "ctnLeftMargin", "ctnRightMargin", "ctnTopMargin", "ctnBottomMargin",
          "ctnLabelWidth", "ctnLabelHeight", "ctnColumnSpace", "ctnRowSpace", "ctnTapeHeight(0)", "ctnTapeHeight(1)",
          "ctnTapeWidth(0)", "ctnTapeWidth(1)"}},
        {"frmApplyWireNumberLabels",
         {"ctnStartingPosition(0)", "ctnStartingPosition(1)", "ctNEdit1(1)", "ctNEdit1(2)", "ctNEdit1(3)",
          "ctNEdit1(4)", "ctNEdit1(5)", "ctNEdit1(6)", "ctNEdit1(7)", "ctNEdit1(8)", "ctNEdit1(9)", "ctNEdit1(10)"}},
        {"frmDocumentPrintPreview", {"ctnPages(0)", "ctnPages(1)"}},
        {"frmDocumentBullets", {"txtIndent"}},
        {"frmDocumentParagraph",
         {"txtIndent(0)", "txtIndent(1)", "txtIndent(2)", "txtLineSpacing", "txtSpacing(0)", "txtSpacing(1)"}},
        {"frmDocumentTabs", {"txtPosition"}},
        {"frmDocumentFrame",
         {"txtBorder", "txtDistance(0)", "txtDistance(1)", "txtDistance(2)", "txtDistance(3)", "txtHeight", "txtWidth"}},
        {"frmDocumentTable",
         {"txtBorder", "txtColumnWidth", "txtPadding(0)", "txtPadding(1)", "txtPadding(2)", "txtPadding(3)",
          "txtSpacing"}},
        {"frmDocumentImage",
         {"txtDistance(0)", "txtDistance(1)", "txtDistance(2)", "txtDistance(3)", "txtScaleX", "txtScaleY"}},
        {"frmDocumentPageSetup",
         {"txtMargin(0)", "txtMargin(1)", "txtMargin(2)", "txtMargin(3)", "txtPaperHeight", "txtPaperWidth"}},
        {"frmDiagramPrintPreview", {"txtScale", "txtZoom", "txtRange(0)", "txtRange(1)", "txtRange(2)", "txtRange(3)"}},
        {"frmExport", {"ctnHeight", "ctnQuality"}},
        {"frmMain", {"ZoomPercentComboBox(0)", "ZoomPercentComboBox(1)"}},
    };
    return boxes;
}

using Opener = std::function<void(T&, const Act&)>;

// Windows with number boxes that the dialog table does not open, or opens
// without some of them.
std::vector<std::pair<std::string, Opener>> furtherWindows() {
    return {
        {"frmClassProperties of a push button",
         [](T&, const Act& act) {
             testing_support::LoadShippedClasses();
             T::execNew<frmClassProperties>(
                 [](frmClassProperties& window) { window.Setup(SymbolProperties{}, 14, 31, "Push Button"); }, act);
         }},
        {"frmDiagramPrintPreview",
         [](T&, const Act& act) {
             // A wire in a diagram of the dialogs' size, on its shown grid layer.
             ASSERT_EQ(shell::SetDiagramSize(20, 10), 0);
             SETGLBDISPLAYGRIDLAYER(1);
             testing_support::putWire(3, 1, 3);
             SETRUNGUSAGEARRAY(0, 0);
             T::execNew<frmDiagramPrintPreview>(
                 [](frmDiagramPrintPreview& window) { ASSERT_EQ(window.Setup(1, 1, 3, 1, 3), 1); }, act);
         }},
        {"frmExport", [](T&, const Act& act) { T::execNew<frmExport>([](frmExport&) {}, act); }},
        {"frmMain", [](T& test, const Act& act) { act(test.mainWindow()); }},
    };
}

// A box's name in its table: its own, or its combo's.
QString nameOf(const QWidget& box) {
    return box.objectName().isEmpty() ? box.parentWidget()->objectName() : box.objectName();
}

// The number boxes of the window itself, not of the windows it owns.
std::vector<QWidget*> numberBoxesIn(QWidget& window) {
    std::vector<QWidget*> boxes;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (shell::IsNumberBox(widget) && widget->window() == &window) boxes.push_back(widget);
    }
    return boxes;
}

Names namesOf(const std::vector<QWidget*>& boxes) {
    Names names;
    for (const QWidget* box : boxes) names.insert(nameOf(*box));
    return names;
}

// The text box the user types into: the box, or the spin box's own.
QLineEdit& textOf(QWidget& box) {
    auto* text = qobject_cast<QLineEdit*>(&box);
    return text != nullptr ? *text : *box.findChild<QLineEdit*>();
}

// The number a box shows, without a spin box's prefix and suffix.
QString numberIn(QWidget& box) {
    if (auto* spin = qobject_cast<QSpinBox*>(&box)) return spin->cleanText();
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(&box)) return spin->cleanText();
    return textOf(box).text();
}

void pressWithControl(QWidget& box, Qt::Key key) { QTest::keyClick(&box, key, Qt::ControlModifier); }

// Up and Down step a spin box as its arrows do, Page Up and Page Down as ten
// clicks of them: the number a key leaves is the one the arrow leaves from
// the same start, within the box's range. Each key starts from the box's
// number, and from its ends, where a step goes no further.
template <class Spin>
void expectKeysStepAsTheArrows(Spin& spin) {
    spin.interpretText();
    const auto shown = spin.value();
    const struct {
        Qt::Key key;
        const char* name;
        bool up;
        int clicks;
    } keys[] = {{Qt::Key_Up, "Up", true, 1},
                {Qt::Key_Down, "Down", false, 1},
                {Qt::Key_PageUp, "Page Up", true, 10},
                {Qt::Key_PageDown, "Page Down", false, 10}};
    for (const auto start : {shown, spin.minimum(), spin.maximum()}) {
        for (const auto& k : keys) {
            spin.setValue(start);
            for (int click = 0; click < k.clicks; ++click) k.up ? spin.stepUp() : spin.stepDown();
            const auto byArrow = spin.value();
            spin.setValue(start);
            QTest::keyClick(&spin, k.key);
            // Ten steps of a fraction add up to the tenfold step within a rounding.
            EXPECT_NEAR(spin.value(), byArrow, spin.singleStep() / 1000.0) << k.name << " from " << start;
            EXPECT_TRUE(spin.minimum() <= spin.value() && spin.value() <= spin.maximum()) << k.name;
        }
    }
    spin.setValue(shown);
}
void expectKeysStepAsTheArrows(QWidget& box) {
    if (auto* spin = qobject_cast<QSpinBox*>(&box)) expectKeysStepAsTheArrows(*spin);
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(&box)) expectKeysStepAsTheArrows(*spin);
}

// The user's steps in one box, which starts from a number the window shows;
// the box's text is put back at the end, so that the window's checks on
// leaving it find what the window showed.
void driveNumberBox(QWidget& box) {
    reveal(box);
    QLineEdit& text = textOf(box);
    const QString shown = text.text();
    if (!QRegularExpression("^[0-9.]+$").match(numberIn(box)).hasMatch()) text.setText("5");
    const auto selectsItsNumber = [&box, &text] {
        return text.hasSelectedText() && text.selectedText() == numberIn(box);
    };
    box.clearFocus();
    box.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(selectsItsNumber()) << "Tab into the box";
    box.clearFocus();
    QTest::mouseClick(&text, Qt::LeftButton, {}, QPoint(2, text.height() / 2));
    EXPECT_TRUE(box.hasFocus()) << "a click focuses it";
    EXPECT_TRUE(selectsItsNumber()) << "a click into the box";
    QTest::keyClick(&box, Qt::Key_End);
    pressWithControl(box, Qt::Key_A);
    EXPECT_TRUE(selectsItsNumber()) << "Ctrl+A";
    const QString copied = numberIn(box);
    pressWithControl(box, Qt::Key_C);
    QTest::keyClicks(&box, "1");
    EXPECT_EQ(numberIn(box), "1") << "typing replaces the selection";
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(numberIn(box), "1") << "a letter";
    pressWithControl(box, Qt::Key_A);
    pressWithControl(box, Qt::Key_V);
    EXPECT_EQ(numberIn(box), copied) << "Ctrl+C, then Ctrl+V";
    QGuiApplication::clipboard()->setText("7a");
    pressWithControl(box, Qt::Key_A);
    pressWithControl(box, Qt::Key_V);
    EXPECT_EQ(numberIn(box), copied) << "a letter pasted";
    pressWithControl(box, Qt::Key_Z);
    EXPECT_EQ(numberIn(box), "1") << "Ctrl+Z";
    expectKeysStepAsTheArrows(box);
    text.setText(shown);
}

class NumberBoxesTest : public EveryDialogTest {};

TEST_F(NumberBoxesTest, EveryNumberBoxSelectsTakesTheEditingKeysAndRefusesLetters) {
    std::vector<std::pair<std::string, Opener>> windows;
    for (const DialogCase& dialog : dialogCases()) windows.emplace_back(dialog.name, dialog.open);
    for (auto& further : furtherWindows()) windows.push_back(std::move(further));
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        const auto listed = numberBoxes().find(name);
        const Names expected = listed != numberBoxes().end() ? listed->second : Names{};
        bool shown = false;
        open(*this, [&](QWidget& window) {
            shown = true;
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
            const std::vector<QWidget*> boxes = numberBoxesIn(window);
            EXPECT_EQ(namesOf(boxes), expected);
            for (QAbstractSpinBox* spin : window.findChildren<QAbstractSpinBox*>()) {
                EXPECT_TRUE(shell::IsNumberBox(spin)) << spin->objectName().toStdString() << " is a spin box";
            }
            for (QWidget* box : boxes) {
                SCOPED_TRACE(nameOf(*box).toStdString());
                driveNumberBox(*box);
            }
            if (auto* dialog = qobject_cast<QDialog*>(&window); dialog != nullptr && dialog->isModal()) window.close();
        });
        EXPECT_TRUE(shown) << name << " was not shown";
    }
}

} // namespace
