// The rows of every dialog: how each is opened, what change its default
// button applies and what tells that it did.

#include "tests/app/forms/every_dialog.h"

#include "app/base/diagram_spacing.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/bars/ruler_scale.h"
#include "app/editing/diagram_size.h"
#include "app/editing/symbol_dialogs.h"
#include "app/forms/documents/frmDocumentBullets.h"
#include "app/forms/documents/frmDocumentCharacter.h"
#include "app/forms/documents/frmDocumentFind.h"
#include "app/forms/documents/frmDocumentFrame.h"
#include "app/forms/documents/frmDocumentImage.h"
#include "app/forms/documents/frmDocumentPageSetup.h"
#include "app/forms/documents/frmDocumentParagraph.h"
#include "app/forms/documents/frmDocumentStyles.h"
#include "app/forms/documents/frmDocumentTable.h"
#include "app/forms/documents/frmDocumentTabs.h"
#include "app/forms/documents/frmDownloadWizard.h"
#include "app/forms/documents/frmHeaderFooter.h"
#include "app/forms/documents/frmHyperLink.h"
#include "app/forms/documents/frmMainDocumentTableDialog.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/frmColorPalette.h"
#include "app/forms/editing/frmPreviewSize.h"
#include "app/forms/editing/frmSymbolConnectingLines.h"
#include "app/forms/editing/frmXfmrConnectionLabels.h"
#include "app/forms/editing/frmXfmrWireStyles.h"
#include "app/forms/editing/palette_box.h"
#include "app/forms/output/frmApplyWireNumberLabels.h"
#include "app/forms/output/frmDiagramPrintOptions.h"
#include "app/forms/output/frmDocumentPrintPreview.h"
#include "app/forms/output/frmGenerateWireNumbers.h"
#include "app/forms/output/frmPageInfo.h"
#include "app/forms/output/frmWireLabelPageOptions.h"
#include "app/forms/projects/frmDiagramOptions.h"
#include "app/forms/projects/frmGetPosition.h"
#include "app/forms/projects/frmGetValues.h"
#include "app/forms/projects/frmNewProject.h"
#include "app/forms/projects/frmNewProjectPageOptions.h"
#include "app/forms/projects/frmPassword.h"
#include "app/forms/projects/frmProjectOptions.h"
#include "app/forms/projects/frmSetRungNumber.h"
#include "app/forms/projects/frmSetup.h"
#include "app/forms/shell/frmAbout.h"
#include "app/forms/shell/frmLoad.h"
#include "app/forms/shell/frmMsgBox.h"
#include "app/forms/simulation/frmAssignment.h"
#include "app/forms/simulation/frmDelaySetting.h"
#include "app/forms/simulation/frmMPContactLogic.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "app/forms/simulation/frmSoundEffectLibraryBrowser.h"
#include "app/forms/simulation/frmSoundEffectSelect.h"
#include "app/forms/simulation/frmSoundEffectsSetup.h"
#include "app/forms/symbols/frmClassProperties.h"
#include "app/forms/symbols/frmClassTypes.h"
#include "app/forms/symbols/frmColorDescriptions.h"
#include "app/forms/symbols/frmCreateLibrary.h"
#include "app/forms/symbols/frmSymbolInfo.h"
#include "app/forms/symbols/frmSymbolObjectProperties.h"
#include "app/forms/symbols/frmSymbolSaveAs.h"
#include "app/projects/diagram_password.h"
#include "app/projects/grid_windows.h"
#include "app/projects/options_windows.h"
#include "app/editing/input_poll.h"
#include "app/shell/edit_commands.h"
#include "platform/user/message_box.h"
#include "tests/support/idle_download_wizard.h"
#include "tests/support/library_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/shipped_class_types.h"
#include "tests/support/temporary_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace every_dialog {

using shell::Program;

namespace {

// The kind that UndoCaptions.currentKind holds once a rung has been inserted; the frmGetPosition
// row checks for it.
constexpr int32_t kInsertRungUndo = 4;
constexpr int32_t kContactClassType = 10;
constexpr int32_t kContactClass = 24;

// What the last window answered, read before its opener released it.
bool answered = false;

// Opens the window that make gives, modally; its acceptance is the default
// button's action.
std::function<void(T&, const Act&)> openMade(const std::function<std::unique_ptr<QDialog>(T&)>& make) {
    // make is copied into the closure, because the rows are built first and opened later. The
    // window is owned here and destroyed when the opener returns, so a row's check cannot look at
    // it and reads answered instead.
    return [make](T& test, const Act& act) {
        // Cleared at each opening, so that a true left by an earlier row cannot pass for this
        // one's.
        answered = false;
        const std::unique_ptr<QDialog> window = make(test);
        // QDialog emits accepted for an acceptance and not for a rejection, so a window closed by
        // Cancel leaves answered false.
        QObject::connect(window.get(), &QDialog::accepted, [] { answered = true; });
        // exec returns when the window has closed, so act is handed over to work from inside that
        // modal loop.
        T::whileModal([&window] { window->exec(); }, act);
    };
}
// The same for a window of the class, set up by the caller.
template <class Window>
std::function<void(T&, const Act&)> openAccepting(const std::function<void(Window&)>& setup = nullptr) {
    // Window must derive from QDialog, since the pointer made here is converted to one of QDialog
    // and deleted through it.
    return openMade([setup](T&) {
        auto window = std::make_unique<Window>();
        // Runs before the window is shown; without a setup the window opens as its constructor
        // left it.
        if (setup) setup(*window);
        return window;
    });
}
// A dialog of the text control, on the text "Pump motor" with the caret at its start.
template <class Window, class... Settings>
std::function<void(T&, const Act&)> openOnText(Settings... settings) {
    // The settings are captured by value, as the closure outlives this call, and follow the
    // control in the constructor of Window. A dialog such as frmDocumentBullets takes none.
    return openMade([settings...](T& test) {
        documents::DocumentTextControl& control = test.document();
        // The text is replaced at each opening, so no edits of an earlier dialog remain. With the
        // caret at 0, a forward search for "motor" finds it at position 5.
        control.setPlainText("Pump motor");
        control.moveCursor(QTextCursor::Start);
        return std::make_unique<Window>(control, settings...);
    });
}
// A search dialog of the text control: whether it selected "motor".
template <class Window>
std::function<void(T&, const Act&)> openSearching() {
    return [](T& test, const Act& act) {
        openOnText<Window>()(test, act);
        // Replaces the acceptance that openOnText recorded: a successful search need not close the
        // window, so the selection left in the control is the evidence.
        answered = test.document().textCursor().selectedText() == "motor";
    };
}
// The check shared by rows whose window merely has to be accepted; it reads answered when called,
// after the opener has run.
bool wasAnswered() { return answered; }

} // namespace

// Builds the table afresh at each call; no window opens until a caller runs a row's opener. A row
// gives the class name, the opener, the change made in the shown window (nullptr leaves it as
// opened) and the check of the result. The number after that counts the Returns it takes to reach
// and press "Ok": eight time boxes and the button make 9 for frmDelaySetting. Rows that stop
// earlier take the defaults of DialogCase. Many openers store a starting value that differs from
// the expected one, so that the check cannot pass by itself.
std::vector<DialogCase> dialogCases() {
    return {
        {"frmSymbolConnectingLines",
         [](T&, const Act& act) {
             LadIndexCell cell{};
             cell.symbolPointer = -1;
             cell.leftTopLine = 1;
             cell.rightBottomLine = 1;
             // The entries become 1 to 6, so wireStyles[4] starts as 5. The row picks 9 in list 5
             // and expects it in entry 4: the lists are not numbered like the entries they store
             // to.
             for (uint8_t i = 0; i < 6; ++i) cell.wireStyles[i] = static_cast<uint8_t>(i + 1);
             SETLADINDEX(3, 1, 3, &cell);
             T::whileModal([] { editing::ShowSymbolConnectingLines(3, 1, 3); }, act);
         },
         [](QWidget& window) { T::choose(*static_cast<frmSymbolConnectingLines&>(window).comboWireStyles[5], 9); },
         [] { return T::cellAt(3, 1, 3).wireStyles[4] == 9; }},
        {"frmXfmrWireStyles",
         [](T&, const Act& act) {
             // Emptying the array makes the transformer placed next the only one, whatever earlier
             // rows left behind.
             SIZEXFMRARRAY(0);
             const editing::CellPlace middle = T::placeTransformer();
             // The mark goes on after the placing, just before the window opens. No style is
             // changed in this row; accepting the window is expected to redraw the pane all the
             // same, which wipes the mark.
             T::markPane();
             T::whileModal([middle] { editing::ShowXfmrWireStyles(middle.rung, middle.side, middle.column); }, act);
         },
         nullptr, [] { return T::paneRedrawn(); }},
        {"frmXfmrConnectionLabels",
         [](T&, const Act& act) {
             // The check reads transformer 1, so the array must be empty before the placing.
             SIZEXFMRARRAY(0);
             const editing::CellPlace middle = T::placeTransformer();
             T::whileModal([middle] { editing::ShowXfmrConnectionLabels(middle.rung, middle.side, middle.column); },
                           act);
         },
         [](QWidget& window) {
             auto& labels = static_cast<frmXfmrConnectionLabels&>(window);
             // Fields that the window hides for this transformer are skipped and the shown ones
             // all get "Q", so the check need not know which field feeds terminalLabels[0].
             for (int32_t i = 1; i <= 7; ++i) {
                 if (labels.Text1[i]->isVisible()) labels.Text1[i]->setText("Q");
             }
         },
         [] {
             // Read back from the engine's record, not from the window; the first character is
             // enough to tell that the label arrived.
             Xfmr transformer{};
             ACCESSXFMRSTRUCTURE(1, &transformer, 0);
             return transformer.terminalLabels[0][0] == 'Q';
         },
         8},
        {"frmXfmrColorPalette",
         [](T&, const Act& act) {
             SIZEXFMRARRAY(0);
             const editing::CellPlace middle = T::placeTransformer();
             // No colour is picked in this row, so there is no new value to look for in the
             // transformer, and the redraw is the sign.
             T::markPane();
             T::whileModal([middle] { editing::SelectTransformerColor(middle.rung, middle.side, middle.column); }, act);
         },
         nullptr, [] { return T::paneRedrawn(); }},
        {"frmColorPalette",
         [](T&, const Act& act) {
             int32_t rung = 0, column = 0;
             SIZEPOWERPOINTARRAY(0);
             // ASSERT_EQ leaves this lambda at once when the point cannot be placed, so no window
             // is opened for a missing point.
             ASSERT_EQ(SETPOWERPOINTS(1, 1, 1, 1, nullptr, 0, 0, &rung, &column), 0);
             // Colour 3 to begin with, so the 15 found at the end must come from the palette.
             SETPOWERPOINTCOLORINDEX(1, 3);
             PowerPoint point{};
             // The window is opened by the cell that holds the point, so the place is read from
             // the stored record instead of being assumed.
             GETPOWERPOINTSTRUCTURE(1, &point);
             T::whileModal([point] { editing::SelectPowerPointColor(point.rung, point.side, point.column); }, act);
         },
         [](QWidget& window) {
             // The palette's last cell, colour 15, at its bottom right.
             auto& palette = static_cast<frmColorPalette&>(window);
             // Filled by GetPaletteCellAtPoint with the rectangle of the cell it finds.
             QRect cell;
             // This has to match the layout the window draws with, or the point found by the scan
             // would lie on another colour.
             const shell::PaletteLayout layout = PowerFlowPaletteLayout(15, 15, 24);
             // Scans row by row until the hit test answers 15, then clicks the centre of that cell
             // instead of the pixel found, which is on its edge. The return keeps it to one click;
             // if no pixel matches, nothing is clicked and the colour stays 3.
             for (int y = 0; y < palette.Picture1->height(); ++y) {
                 for (int x = 0; x < palette.Picture1->width(); ++x) {
                     if (shell::GetPaletteCellAtPoint(x, y, layout, cell) != 15) continue;
                     QTest::mousePress(palette.Picture1, Qt::LeftButton, {}, cell.center());
                     QTest::mouseRelease(palette.Picture1, Qt::LeftButton, {}, cell.center());
                     return;
                 }
             }
         },
         [] {
             // Point 1 is the one the opener placed, as it had emptied the array before.
             PowerPoint point{};
             GETPOWERPOINTSTRUCTURE(1, &point);
             return point.colorIndex == 15;
         }},
        {"frmPreviewSize",
         [](T&, const Act& act) {
             // Starts at 20 rungs, so the 30 typed by the row is a real change that the engine's
             // count must show.
             ASSERT_EQ(shell::SetDiagramSize(20, 10), 0);
             T::whileModal([] { editing::ShowDiagramSizeWindow(); }, act);
         },
         [](QWidget& window) { static_cast<frmPreviewSize&>(window).txtTotalRungs->setText("30"); },
         [] { return T::rungs() == 30; },
         3},
        {"frmGetValues",
         [](T&, const Act& act) {
             T::whileModal(
                 [] {
                     // The entered value is a local that ends with this lambda, so it is reduced
                     // to answered here. A cancelled entry fails whatever its value.
                     const projects::EnteredValue entered = projects::AskForValue(0, 0, 0, 3, 0);
                     answered = !entered.canceled && entered.value == 250;
                 },
                 act);
         },
         [](QWidget& window) { static_cast<frmGetValues&>(window).Text1->setText("250"); }, [] { return answered; }},
        {"frmSetRungNumber",
         [](T&, const Act& act) {
             // The number is cleared first, so that the 12 read back was stored by the window.
             SETLADINDEXPROPERTY1(2, 1, 1, 0);
             T::whileModal([] { projects::ShowSetRungNumber(2, 1, 1); }, act);
         },
         [](QWidget& window) {
             auto& options = static_cast<frmSetRungNumber&>(window);
             options.SSOption1[1]->click();
             options.Text1->setText("12");
         },
         [] {
             // The engine hands the number over as a float; 12 has an exact float form, so plain
             // equality is enough.
             float value = 0;
             GETLADINDEXPROPERTY1(2, 1, 1, &value);
             return value == 12;
         }},
        {"frmPassword",
         [](T&, const Act& act) {
             // The stored password is "Secret" and the row types "secret", so the row also holds
             // the prompt to ignoring case.
             ACCESSPASSWORD(1, 1, "Secret");
             T::whileModal([] { answered = projects::AskDiagramPassword(0); }, act);
             // Removed again, or the diagram would keep its password for whatever runs next.
             ACCESSPASSWORD(1, 1, "");
         },
         [](QWidget& window) { static_cast<frmPassword&>(window).Text1->setText("secret"); }, [] { return answered; }},
        {"frmProjectOptions",
         [](T&, const Act& act) {
             // Emptied first, so the "Owner" found by the check must come from the window. The
             // check compares the beginning, so text stored after it does no harm.
             ACCESSOWNERINFORMATION(1, "");
             T::whileModal([] { projects::ShowProjectOptionsWindow(); }, act);
         },
         [](QWidget& window) { static_cast<frmProjectOptions&>(window).txtInformation->setPlainText("Owner"); },
         [] { return QByteArray(ACCESSOWNERINFORMATION(0, nullptr)).startsWith("Owner"); }},
        {"frmDiagramOptions",
         [](T&, const Act& act) {
             // The flag is cleared here with 0 and read in the check with 2; the click on a bold
             // button is the change that must raise it once the window is accepted.
             ACCESSDIAGRAMMODIFIEDFLAG(0);
             T::whileModal([] { projects::ShowDiagramOptionsWindow(1); }, act);
         },
         [](QWidget& window) { static_cast<frmDiagramOptions&>(window).ribTextBold[1]->click(); },
         [] { return ACCESSDIAGRAMMODIFIEDFLAG(2) == 1; }},
        {"frmSetup",
         [](T&, const Act& act) {
             // Starts as on, stored as -1, so that unchecking the box and accepting the window has
             // to turn it into 0.
             Program().Settings.autoSaveEnabled = -1;
             const SnapGridValue steps{6, 6};
             SETSNAPGRIDVALUESTRUCTURE(&steps);
             // Loading and showing are separate calls, so the window is owned here and must live
             // until the modal call has returned. The settings above are in place before it is
             // loaded.
             const std::unique_ptr<QDialog> window = projects::LoadEnvironmentOptionsWindow();
             T::whileModal([&window] { projects::ShowEnvironmentOptionsWindow(*window); }, act);
         },
         [](QWidget& window) { static_cast<frmSetup&>(window).chkAutoSaveEnabled->setChecked(false); },
         [] { return Program().Settings.autoSaveEnabled == 0; }},
        {"frmNewProjectPageOptions",
         [](T&, const Act& act) {
             T::execNew<frmNewProjectPageOptions>(
                 [](frmNewProjectPageOptions& window) {
                     // Measures go in as twips, 1440 to the inch, while the field takes inches:
                     // the 0.5 entered by the row has to come back as 0.5 * 1440 = 720, half the
                     // margin set here.
                     window.Setup(0, 12240, 15840, 0, 1440, 1440, 1440, 1440, 2);
                     // finished is emitted for acceptance and rejection alike, which is why
                     // PRV_Cancel is tested too. It is also a moment when the window still exists
                     // and its fields can be read.
                     QObject::connect(&window, &QDialog::finished, [&window] {
                         answered = !window.PRV_Cancel && window.PRV_LeftMargin == 720;
                     });
                 },
                 act);
         },
         [](QWidget& window) { static_cast<frmNewProjectPageOptions&>(window).ctnLeftMargin->setValue(0.5); },
         [] { return answered; }},
        // Return moves from the paper-type list through the fields to "Ok".
        {"frmWireLabelPageOptions",
         [](T&, const Act& act) {
             T::execNew<frmWireLabelPageOptions>(
                 [](frmWireLabelPageOptions& window) {
                     // The margin is again entered in inches, 0.5, and expected back as 720 twips.
                     // The row reaches the field by its index, kLeftMarginField.
                     window.Setup(0, "Generic Labels", 12240, 15840, 0, 881, 720, 720, 720, 1440, 720, 360, 360, 0,
                                  720, 0, 0, 0);
                     QObject::connect(&window, &QDialog::finished, [&window] {
                         answered = !window.PRV_Cancel && window.PRV_LeftMargin == 720;
                     });
                 },
                 act);
         },
         [](QWidget& window) {
             static_cast<frmWireLabelPageOptions&>(window).fields[output::kLeftMarginField]->setValue(0.5);
         },
         [] { return answered; },
         18},
        {"frmNewProject",
         [](T&, const Act& act) {
             T::execNew<frmNewProject>(
                 [](frmNewProject& window) {
                     // Nothing is typed in this row: the window accepted as it opened must already
                     // hold a path, or the check fails.
                     QObject::connect(&window, &QDialog::finished, [&window] {
                         answered = !window.PRV_Cancel && !window.PRV_RetPath.isEmpty();
                     });
                 },
                 act);
         },
         nullptr, [] { return answered; }, 1, false, false},
        {"frmLoad",
         [](T& test, const Act& act) {
             // Setup itself is the modal call here, so the browser lives on the stack and its PRV_
             // fields are read after the call has returned.
             frmLoad browser;
             QString folder = QString::fromStdString(test.m_files.path());
             T::whileModal([&] { browser.Setup(0, 1, folder, "", false, false); }, act);
             // The beginning is compared, so a file ending added to "Plan" is accepted.
             answered = !browser.PRV_Cancel && browser.PRV_RetName.startsWith("Plan");
         },
         [](QWidget& window) { QTest::keyClicks(static_cast<frmLoad&>(window).txtFileName, "Plan"); },
         [] { return answered; }},
        {"frmMsgBox",
         [](T&, const Act& act) {
             T::execNew<frmMsgBox>(
                 [](frmMsgBox& window) {
                     // MB_OKCANCEL offers both buttons, so IDOK in PRV_ButtonClicked proves that
                     // OK and not Cancel was pressed.
                     window.Setup("Go on?", platform::user::MB_OKCANCEL, "Question", "", 0);
                     QObject::connect(&window, &QDialog::finished,
                                      [&window] { answered = window.PRV_ButtonClicked == platform::user::IDOK; });
                 },
                 act);
         },
         nullptr, [] { return answered; }},
        {"frmAbout", openAccepting<frmAbout>([](frmAbout& window) { window.Setup(0); }), nullptr, wasAnswered, 1, true,
         true, true},
        {"frmHyperLink",
         [](T&, const Act& act) {
             T::execNew<frmHyperLink>(
                 [](frmHyperLink& window) {
                     // Opened with a text and an empty path, so the path found at the end must be
                     // the one typed.
                     window.Setup("Pump", "");
                     QObject::connect(&window, &QDialog::finished, [&window] {
                         answered = window.PRV_RetButtonIndex == 0 && window.PRV_RetPath == "/plans/pump.lad";
                     });
                 },
                 act);
         },
         [](QWidget& window) { static_cast<frmHyperLink&>(window).Text1[1]->setText("/plans/pump.lad"); },
         [] { return answered; }},
        // A recycling relay's first time, 5 s, stored negated once it begins with the ON cycle; Return
        // moves through the eight time boxes to "Ok".
        {"frmDelaySetting",
         [](T&, const Act& act) {
             SETLADINDEXPROPERTY1(2, 1, 1, 5);
             T::execNew<frmDelaySetting>([](frmDelaySetting& window) { window.Setup(20, 2, 1, 1); }, act);
         },
         [](QWidget& window) { static_cast<frmDelaySetting&>(window).SSOption1[1]->click(); },
         [] {
             // Reads the property that the opener set to 5: the size of the time must survive
             // while its sign changes.
             float first = 0;
             GETLADINDEXPROPERTY1(2, 1, 1, &first);
             return first == -5;
         },
         9},
        // An information window whose only button, "Ok", is its Cancel key and not its default.
        {"frmPageInfo",
         openAccepting<frmPageInfo>([](frmPageInfo& window) { window.PrinterSetup(12240, 15840, 8, 10); }), nullptr,
         wasAnswered, 1, false, false, true},
        // The symbol information viewer, whose "Ok" is both.
        {"frmSymbolInfo", openAccepting<frmSymbolInfo>(), nullptr, wasAnswered, 1, true, true, true},
        // The same for the class colour descriptions.
        {"frmColorDescriptions", openAccepting<frmColorDescriptions>(), nullptr, wasAnswered, 1, true, true, true},
        // Windows whose "Ok" is not their default button: Return is left to their controls.
        {"frmHeaderFooter",
         openAccepting<frmHeaderFooter>([](frmHeaderFooter& window) { window.Setup(0, 720, 720, 0); }), nullptr,
         wasAnswered, 1, false, false},
        {"frmDiagramPrintOptions",
         openAccepting<frmDiagramPrintOptions>([](frmDiagramPrintOptions& window) { window.Setup(0, 0, 0, 0, 0); }),
         nullptr, wasAnswered, 1, false, false},
        {"frmGenerateWireNumbers", openAccepting<frmGenerateWireNumbers>(), nullptr, wasAnswered, 1, false, false},
        {"frmCreateLibrary", openAccepting<frmCreateLibrary>([](frmCreateLibrary& window) { window.Setup(0, "", ""); }),
         nullptr, wasAnswered, 1, false, false},
        {"frmMainDocumentTableDialog", openAccepting<frmMainDocumentTableDialog>(), nullptr, wasAnswered},
        {"frmDocumentBullets", openOnText<documents::frmDocumentBullets>(), nullptr, wasAnswered},
        {"frmDocumentCharacter", openOnText<documents::frmDocumentCharacter>(), nullptr, wasAnswered},
        {"frmDocumentParagraph", openOnText<documents::frmDocumentParagraph>(documents::kRulerInches), nullptr,
         wasAnswered},
        {"frmDocumentTabs", openOnText<documents::frmDocumentTabs>(documents::kRulerInches), nullptr, wasAnswered},
        {"frmDocumentStyles", openOnText<documents::frmDocumentStyles>(), nullptr, wasAnswered},
        {"frmDocumentFrame", openOnText<documents::frmDocumentFrame>(documents::TextFrameSpec{}), nullptr,
         wasAnswered},
        {"frmDocumentTable", openOnText<documents::frmDocumentTable>(documents::TableAttributes{}), nullptr,
         wasAnswered},
        {"frmDocumentImage", openOnText<documents::frmDocumentImage>(std::optional<documents::ImageSpec>()), nullptr,
         wasAnswered},
        {"frmDocumentPageSetup",
         openMade([](T&) { return std::make_unique<documents::frmDocumentPageSetup>(documents::SectionPage{},
                                                                                     documents::kRulerInches); }),
         nullptr, wasAnswered},
        // "Find Next" selects what it finds and keeps the window open.
        {"frmDocumentFind", openSearching<documents::frmDocumentFind>(),
         [](QWidget& window) { static_cast<documents::frmDocumentFind&>(window).txtFind->setText("motor"); },
         wasAnswered, 1, false},
        {"frmDocumentReplace", openSearching<documents::frmDocumentReplace>(),
         [](QWidget& window) { static_cast<documents::frmDocumentReplace&>(window).txtFind->setText("motor"); },
         wasAnswered, 1, false},
        {"frmClassProperties",
         openAccepting<frmClassProperties>(
             [](frmClassProperties& window) { window.Setup(SymbolProperties{}, 0, 0, ""); }),
         nullptr, wasAnswered},
        {"frmSymbolObjectProperties",
         openAccepting<frmSymbolObjectProperties>([](frmSymbolObjectProperties& window) {
             window.Setup(0, 0, 0, 0, 0, 0, 0, 16, 8, 2, 10, 2, 10, 2, 0, "", false, 10);
         }),
         nullptr, wasAnswered},
        {"frmApplyWireNumberLabels", openAccepting<frmApplyWireNumberLabels>(), nullptr, wasAnswered},
        {"frmMPContactLogic", openAccepting<frmMPContactLogic>([](frmMPContactLogic& window) { window.Setup(2, 1, 1); }),
         nullptr, wasAnswered, 1, false, false},
        {"frmPanelButtonAssignment",
         openAccepting<frmPanelButtonAssignment>([](frmPanelButtonAssignment& window) { window.SetupPanelButton(1); }),
         nullptr, wasAnswered, 1, false, false},
        {"frmSoundEffectLibraryBrowser",
         openAccepting<frmSoundEffectLibraryBrowser>([](frmSoundEffectLibraryBrowser& window) { window.Setup(""); }),
         nullptr, wasAnswered, 1, false, false},
        {"frmSoundEffectSelect",
         openAccepting<frmSoundEffectSelect>([](frmSoundEffectSelect& window) { window.Setup(0, 0); }), nullptr,
         wasAnswered, 1, false, false},
        // The sound channel setup, whose one button "Close" is its Cancel key and keeps what was set.
        {"frmSoundEffectsSetup",
         openAccepting<frmSoundEffectsSetup>([](frmSoundEffectsSetup& window) { window.Setup(0); }), nullptr,
         wasAnswered, 1, false, false, true},
        // The document preview, whose "Close" is its Cancel key.
        {"frmDocumentPrintPreview",
         openMade([](T& test) {
             // EXPECT_TRUE is used because ASSERT_TRUE returns without a value and would not
             // compile in a lambda that returns the window.
             auto window = std::make_unique<frmDocumentPrintPreview>();
             EXPECT_TRUE(window->Setup(test.document(), 1));
             return window;
         }),
         nullptr, wasAnswered, 1, false, false},
        // Saving the edited symbol under a new name in a library of one symbol.
        {"frmSymbolSaveAs",
         openMade([](T& test) {
             // The library file has to exist before Setup of the window runs, and the slot filled
             // next points to it by file name and folder.
             testing_support::writeLibrary(test.m_files.file("lib.slb"), {{"Pump"}});
             Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"lib.slb", QString::fromStdString(test.m_files.path()),
                                                                          "Keys Library"};
             // Cleared so that the window does not depend on a symbol that an earlier row left as
             // the current one.
             Program().symbols.CurrentSymbolName.clear();
             auto window = std::make_unique<frmSymbolSaveAs>();
             EXPECT_EQ(window->Setup(), 0);
             return window;
         }),
         [](QWidget& window) { static_cast<frmSymbolSaveAs&>(window).txtSymbolName->setText("Valve"); }, wasAnswered},
        // The download wizard before any file is chosen: "Start" is disabled, so Return does nothing.
        {"frmDownloadWizard",
         [](T& test, const Act& act) {
             // Held in a named variable so that it lasts until the window opened below has been
             // closed and destroyed.
             const testing_support::IdleDownloadWizard idle;
             openAccepting<frmDownloadWizard>()(test, act);
         },
         nullptr, wasAnswered, 1, false, false},
        // A contact's assignment, "Ok" of which is no default button.
        {"frmAssignment",
         openAccepting<frmAssignment>([](frmAssignment& window) {
             window.Setup(1, 1, 1, kContactClassType, kContactClass, 0);
             window.SetTabRow(kContactClassType, 0);
         }),
         nullptr, wasAnswered, 1, false, false},
        // The symbol class picker, on the first class line of the shipped classes.
        {"frmClassTypes",
         [](T& test, const Act& act) {
             // The classes are loaded before the window is constructed, which happens inside the
             // opener called below.
             testing_support::LoadShippedClasses();
             // The engine started afresh holds none of the library window's pictures.
             Program().windows.LibraryBrowser->LoadLibraryInSymbolLibrary(-1, -1, 0);
             // openAccepting yields an opener, which is run at once with the same test and act, so
             // the preparation above comes before it.
             openAccepting<frmClassTypes>()(test, act);
         },
         nullptr, wasAnswered},
        {"frmGetPosition",
         [](T&, const Act& act) {
             ASSERT_EQ(shell::SetDiagramSize(20, 10), 0);
             // This window is not run in a modal loop: the command opens it and returns, so act is
             // called on it directly instead of through whileModal.
             shell::EditMenuCommand(12, false);
             // A QPointer turns null when its widget is deleted, so the delete further down does
             // nothing if the poll has already destroyed the window.
             QPointer<QWidget> window = shell::WidgetOf(Program().windows.RungColumnWindow);
             // Ends the opener when the command produced no window, before the pointer is
             // dereferenced.
             ASSERT_NE(window, nullptr);
             act(*window);
             // The input poll unloads the window once its close was asked for.
             editing::TrackDiagramMouse();
             delete window.data();
             // Back to 0 for the next opening, as the row's last function takes a negative mark as
             // the sign that the window asked to be closed.
             Program().toolWindows.GetPositionClosingMark = 0;
         },
         [](QWidget& window) {
             // Reset before the position is typed, so that a kInsertRungUndo left by an earlier
             // insertion cannot satisfy the check.
             Program().tables.UndoCaptions.currentKind = 0;
             static_cast<frmGetPosition&>(window).Text1->setText("1");
         },
         [] { return Program().tables.UndoCaptions.currentKind == kInsertRungUndo; }, 1, false, true, false,
         [](QWidget&) { return Program().toolWindows.GetPositionClosingMark < 0; }},
    };
}

// Makes a control reachable by showing and enabling it and the widgets around it, up to but not
// including its window. If box is itself a window nothing is done, and a disabled window keeps its
// contents disabled. The changes are not undone.
void reveal(QWidget& box) {
    for (QWidget* widget = &box; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        // isHidden tells of the widget's own state, so a box that is invisible merely because a
        // panel around it is hidden is left alone until the walk reaches that panel. raise then
        // brings the panel above siblings that share its place.
        if (widget->isHidden()) {
            widget->show();
            widget->raise();
        }
        // Going upwards works for enabling too: under a disabled parent, setEnabled(true) just
        // drops the widget's own disabling, and the widget becomes enabled when the walk enables
        // the parent, which passes the state down.
        if (widget->testAttribute(Qt::WA_Disabled)) widget->setEnabled(true);
    }
}

} // namespace every_dialog
