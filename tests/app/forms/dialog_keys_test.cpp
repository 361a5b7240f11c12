// Escape and Return in every dialog of the program, pressed on the control
// that has the focus as a user presses them: Escape leaves the dialog as its
// cancel button does, Return runs its default button's action. The dialog
// classes are read from the program's sources, so that a new one is not missed.

#include "app/base/diagram_spacing.h"
#include "app/base/dialog_keys.h"
#include "app/documents/document_parts.h"
#include "app/documents/document_text_control.h"
#include "app/documents/ruler_scale.h"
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
#include "tests/app/forms/editing/placed_symbol_fixture.h"
#include "tests/support/idle_download_wizard.h"
#include "tests/support/library_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/shipped_class_types.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <map>
#include <set>

namespace {

using shell::Program;
using Act = std::function<void(QWidget&)>;

class DialogKeysTest : public placed_symbol_fixture::PlacedSymbolDialogTest {
public:
    void SetUp() override {
        PlacedSymbolDialogTest::SetUp();
        auto& folders = Program().ApplicationFolders;
        folders.MainIniFile = QString::fromStdString(m_files.file("Trellisande.ini"));
        folders.DocumentsDataFolder = QString::fromStdString(m_files.path());
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }
    void TearDown() override {
        delete shell::WidgetOf(Program().windows.RungColumnWindow);
        Program().toolWindows.GetPositionClosingMark = 0;
        Program().toolWindows.RungColumn = {};
        Program().ApplicationFolders.MainIniFile.clear();
        PlacedSymbolDialogTest::TearDown();
    }

    // Runs the modal opener and acts on its window once it is up and active.
    static void whileModal(const std::function<void()>& opener, const Act& act) {
        testing_support::ModalScript script;
        script.then<QWidget>([&act](QWidget& window) { act(window); });
        script.runGuarded(opener);
    }
    template <class Window>
    static void execNew(const std::function<void(Window&)>& setup, const Act& act) {
        Window window;
        setup(window);
        whileModal([&window] { window.exec(); }, act);
    }
    // A three-phase transformer in rung cells; its middle cell.
    static editing::CellPlace placeTransformer() {
        int32_t rung = 0, column = 0;
        EXPECT_EQ(SETXFMR(6, 0, 1, 2, 0, 2, 0, 0, &rung, &column), 0);
        Xfmr transformer{};
        ACCESSXFMRSTRUCTURE(1, &transformer, 0);
        return {transformer.rung, transformer.side, transformer.column};
    }
    static int32_t rungs() {
        DiagramSize size{};
        GETDLLDIAGRAMSIZESTRUCTURE(&size);
        return size.rungs;
    }
    static LadIndexCell cellAt(int32_t rung, int32_t side, int32_t column) {
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        return cell;
    }
    static void choose(QComboBox& list, int32_t style) {
        const int index = list.findData(style);
        list.setCurrentIndex(index);
        emit list.activated(index);
    }

    // A text control of its own window, for the document dialogs.
    documents::DocumentTextControl& document() {
        if (m_documentWindow == nullptr) {
            m_documentWindow = std::make_unique<QWidget>();
            m_document = new documents::DocumentTextControl(m_documentWindow.get());
        }
        return *m_document;
    }

    testing_support::TemporaryFolder m_files;
    std::unique_ptr<QWidget> m_documentWindow;
    documents::DocumentTextControl* m_document = nullptr;
    // Any message box answers at once, so that none waits for a user.
    platform::user::MessageBoxRecorder m_messages;
};

using T = DialogKeysTest;

// A dialog as a user opens it: what its default button's action leaves
// behind tells whether it ran.
struct DialogCase {
    const char* name;
    // Opens the window and acts on it while it is up.
    std::function<void(T&, const Act&)> open;
    // A change made in the window, which only its default button applies.
    std::function<void(QWidget&)> edit;
    std::function<bool()> applied;
    // Returns on the focused control that reach the default button: a text
    // box of some windows passes Return on to the next box first.
    int returns = 1;
    // A tool window stays open after its default button.
    bool returnCloses = true;
    // A window without a default button leaves Return to its controls.
    bool hasDefault = true;
    // A window whose only button is both.
    bool escapeApplies = false;
    // Whether the window was closed, or asked to close; unless given, whether it is hidden.
    std::function<bool(QWidget&)> closed = nullptr;
};

constexpr int32_t kInsertRungUndo = 4;
constexpr int32_t kContactClassType = 10;
constexpr int32_t kContactClass = 24;

// What the last window answered, read before its opener released it.
bool answered = false;

// Opens the window that make gives, modally; its acceptance is the default
// button's action.
std::function<void(T&, const Act&)> openMade(const std::function<std::unique_ptr<QDialog>(T&)>& make) {
    return [make](T& test, const Act& act) {
        answered = false;
        const std::unique_ptr<QDialog> window = make(test);
        QObject::connect(window.get(), &QDialog::accepted, [] { answered = true; });
        T::whileModal([&window] { window->exec(); }, act);
    };
}
// The same for a window of the class, set up by the caller.
template <class Window>
std::function<void(T&, const Act&)> openAccepting(const std::function<void(Window&)>& setup = nullptr) {
    return openMade([setup](T&) {
        auto window = std::make_unique<Window>();
        if (setup) setup(*window);
        return window;
    });
}
// A dialog of the text control, on the text "Pump motor" with the caret at its start.
template <class Window, class... Settings>
std::function<void(T&, const Act&)> openOnText(Settings... settings) {
    return openMade([settings...](T& test) {
        documents::DocumentTextControl& control = test.document();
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
        answered = test.document().textCursor().selectedText() == "motor";
    };
}
bool wasAnswered() { return answered; }

std::vector<DialogCase> dialogCases() {
    return {
        {"frmSymbolConnectingLines",
         [](T&, const Act& act) {
             LadIndexCell cell{};
             cell.symbolPointer = -1;
             cell.leftTopLine = 1;
             cell.rightBottomLine = 1;
             for (uint8_t i = 0; i < 6; ++i) cell.wireStyles[i] = static_cast<uint8_t>(i + 1);
             SETLADINDEX(3, 1, 3, &cell);
             T::whileModal([] { editing::ShowSymbolConnectingLines(3, 1, 3); }, act);
         },
         [](QWidget& window) { T::choose(*static_cast<frmSymbolConnectingLines&>(window).comboWireStyles[5], 9); },
         [] { return T::cellAt(3, 1, 3).wireStyles[4] == 9; }},
        {"frmXfmrWireStyles",
         [](T&, const Act& act) {
             SIZEXFMRARRAY(0);
             const editing::CellPlace middle = T::placeTransformer();
             T::markPane();
             T::whileModal([middle] { editing::ShowXfmrWireStyles(middle.rung, middle.side, middle.column); }, act);
         },
         nullptr, [] { return T::paneRedrawn(); }},
        {"frmXfmrConnectionLabels",
         [](T&, const Act& act) {
             SIZEXFMRARRAY(0);
             const editing::CellPlace middle = T::placeTransformer();
             T::whileModal([middle] { editing::ShowXfmrConnectionLabels(middle.rung, middle.side, middle.column); },
                           act);
         },
         [](QWidget& window) {
             auto& labels = static_cast<frmXfmrConnectionLabels&>(window);
             for (int32_t i = 1; i <= 7; ++i) {
                 if (labels.Text1[i]->isVisible()) labels.Text1[i]->setText("Q");
             }
         },
         [] {
             Xfmr transformer{};
             ACCESSXFMRSTRUCTURE(1, &transformer, 0);
             return transformer.terminalLabels[0][0] == 'Q';
         },
         8},
        {"frmXfmrColorPalette",
         [](T&, const Act& act) {
             SIZEXFMRARRAY(0);
             const editing::CellPlace middle = T::placeTransformer();
             T::markPane();
             T::whileModal([middle] { editing::SelectTransformerColor(middle.rung, middle.side, middle.column); }, act);
         },
         nullptr, [] { return T::paneRedrawn(); }},
        {"frmColorPalette",
         [](T&, const Act& act) {
             int32_t rung = 0, column = 0;
             SIZEPOWERPOINTARRAY(0);
             ASSERT_EQ(SETPOWERPOINTS(1, 1, 1, 1, nullptr, 0, 0, &rung, &column), 0);
             SETPOWERPOINTCOLORINDEX(1, 3);
             PowerPoint point{};
             GETPOWERPOINTSTRUCTURE(1, &point);
             T::whileModal([point] { editing::SelectPowerPointColor(point.rung, point.side, point.column); }, act);
         },
         [](QWidget& window) {
             // The palette's last cell, colour 15, at its bottom right.
             auto& palette = static_cast<frmColorPalette&>(window);
             QRect cell;
             const shell::PaletteLayout layout = PowerFlowPaletteLayout(15, 15, 24);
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
             PowerPoint point{};
             GETPOWERPOINTSTRUCTURE(1, &point);
             return point.colorIndex == 15;
         }},
        {"frmPreviewSize",
         [](T&, const Act& act) {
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
                     const projects::EnteredValue entered = projects::AskForValue(0, 0, 0, 3, 0);
                     answered = !entered.canceled && entered.value == 250;
                 },
                 act);
         },
         [](QWidget& window) { static_cast<frmGetValues&>(window).Text1->setText("250"); }, [] { return answered; }},
        {"frmSetRungNumber",
         [](T&, const Act& act) {
             SETLADINDEXPROPERTY1(2, 1, 1, 0);
             T::whileModal([] { projects::ShowSetRungNumber(2, 1, 1); }, act);
         },
         [](QWidget& window) {
             auto& options = static_cast<frmSetRungNumber&>(window);
             options.SSOption1[1]->click();
             options.Text1->setText("12");
         },
         [] {
             float value = 0;
             GETLADINDEXPROPERTY1(2, 1, 1, &value);
             return value == 12;
         }},
        {"frmPassword",
         [](T&, const Act& act) {
             ACCESSPASSWORD(1, 1, "Secret");
             T::whileModal([] { answered = projects::AskDiagramPassword(0); }, act);
             ACCESSPASSWORD(1, 1, "");
         },
         [](QWidget& window) { static_cast<frmPassword&>(window).Text1->setText("secret"); }, [] { return answered; }},
        {"frmProjectOptions",
         [](T&, const Act& act) {
             ACCESSOWNERINFORMATION(1, "");
             T::whileModal([] { projects::ShowProjectOptionsWindow(); }, act);
         },
         [](QWidget& window) { static_cast<frmProjectOptions&>(window).txtInformation->setPlainText("Owner"); },
         [] { return QByteArray(ACCESSOWNERINFORMATION(0, nullptr)).startsWith("Owner"); }},
        {"frmDiagramOptions",
         [](T&, const Act& act) {
             ACCESSDIAGRAMMODIFIEDFLAG(0);
             T::whileModal([] { projects::ShowDiagramOptionsWindow(1); }, act);
         },
         [](QWidget& window) { static_cast<frmDiagramOptions&>(window).ribTextBold[1]->click(); },
         [] { return ACCESSDIAGRAMMODIFIEDFLAG(2) == 1; }},
        {"frmSetup",
         [](T&, const Act& act) {
             Program().Settings.autoSaveEnabled = -1;
             const std::unique_ptr<QDialog> window = projects::LoadEnvironmentOptionsWindow();
             T::whileModal([&window] { projects::ShowEnvironmentOptionsWindow(*window); }, act);
         },
         [](QWidget& window) { static_cast<frmSetup&>(window).chkAutoSaveEnabled->setChecked(false); },
         [] { return Program().Settings.autoSaveEnabled == 0; }},
        {"frmNewProjectPageOptions",
         [](T&, const Act& act) {
             T::execNew<frmNewProjectPageOptions>(
                 [](frmNewProjectPageOptions& window) {
                     window.Setup(0, 12240, 15840, 0, 1440, 1440, 1440, 1440, 2);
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
                     QObject::connect(&window, &QDialog::finished, [&window] {
                         answered = !window.PRV_Cancel && !window.PRV_RetPath.isEmpty();
                     });
                 },
                 act);
         },
         nullptr, [] { return answered; }, 1, false, false},
        {"frmLoad",
         [](T& test, const Act& act) {
             frmLoad browser;
             QString folder = QString::fromStdString(test.m_files.path());
             T::whileModal([&] { browser.Setup(0, 1, folder, "", false, false); }, act);
             answered = !browser.PRV_Cancel && browser.PRV_RetName.startsWith("Plan");
         },
         [](QWidget& window) { QTest::keyClicks(static_cast<frmLoad&>(window).txtFileName, "Plan"); },
         [] { return answered; }},
        {"frmMsgBox",
         [](T&, const Act& act) {
             T::execNew<frmMsgBox>(
                 [](frmMsgBox& window) {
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
             auto window = std::make_unique<frmDocumentPrintPreview>();
             EXPECT_TRUE(window->Setup(test.document(), 1));
             return window;
         }),
         nullptr, wasAnswered, 1, false, false},
        // Saving the edited symbol under a new name in a library of one symbol.
        {"frmSymbolSaveAs",
         openMade([](T& test) {
             testing_support::writeLibrary(test.m_files.file("lib.slb"), {{"Pump"}});
             Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"lib.slb", QString::fromStdString(test.m_files.path()),
                                                                          "Keys Library"};
             Program().symbols.CurrentSymbolName.clear();
             auto window = std::make_unique<frmSymbolSaveAs>();
             EXPECT_EQ(window->Setup(), 0);
             return window;
         }),
         [](QWidget& window) { static_cast<frmSymbolSaveAs&>(window).txtSymbolName->setText("Valve"); }, wasAnswered},
        // The download wizard before any file is chosen: "Start" is disabled, so Return does nothing.
        {"frmDownloadWizard",
         [](T& test, const Act& act) {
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
             testing_support::LoadShippedClasses();
             openAccepting<frmClassTypes>()(test, act);
         },
         nullptr, wasAnswered},
        {"frmGetPosition",
         [](T&, const Act& act) {
             ASSERT_EQ(shell::SetDiagramSize(20, 10), 0);
             shell::EditMenuCommand(12, false);
             QPointer<QWidget> window = shell::WidgetOf(Program().windows.RungColumnWindow);
             ASSERT_NE(window, nullptr);
             act(*window);
             // The input poll unloads the window once its close was asked for.
             editing::TrackDiagramMouse();
             delete window.data();
             Program().toolWindows.GetPositionClosingMark = 0;
         },
         [](QWidget& window) {
             Program().tables.UndoCaptions.currentKind = 0;
             static_cast<frmGetPosition&>(window).Text1->setText("1");
         },
         [] { return Program().tables.UndoCaptions.currentKind == kInsertRungUndo; }, 1, false, true, false,
         [](QWidget&) { return Program().toolWindows.GetPositionClosingMark < 0; }},
    };
}

// The focused control of the active window, or the window itself.
QWidget* focusedControl(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) ADD_FAILURE() << "the window did not become active";
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr && focused->window() == &window ? focused : &window;
}

// The window's class without its namespace, as the sources declare it.
std::string className(const QWidget& window) {
    const std::string qualified = window.metaObject()->className();
    const size_t colons = qualified.rfind("::");
    return colons == std::string::npos ? qualified : qualified.substr(colons + 2);
}

void press(QWidget& window, Qt::Key key, int times) {
    for (int i = 0; i < times && window.isVisible(); ++i) {
        QTest::keyClick(focusedControl(window), key);
        QApplication::processEvents();
    }
}

TEST_F(DialogKeysTest, EscapeCancelsAndReturnTakesTheDefaultButton) {
    for (const DialogCase& row : dialogCases()) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            const bool escape = key == Qt::Key_Escape;
            SCOPED_TRACE(std::string(row.name) + (escape ? ", Escape" : ", Return"));
            bool shown = false;
            row.open(*this, [&](QWidget& window) {
                shown = true;
                EXPECT_EQ(className(window), row.name) << "another window came up";
                if (row.edit) row.edit(window);
                press(window, key, escape ? 1 : row.returns);
                const bool closes = escape || row.returnCloses;
                EXPECT_EQ(row.closed ? row.closed(window) : !window.isVisible(), closes)
                    << row.name << (closes ? " stayed open" : " closed");
                // A window left open is closed with its close box, which counts as Cancel.
                if (qobject_cast<QDialog*>(&window) && window.isVisible() && window.isModal()) window.close();
            });
            EXPECT_TRUE(shown) << row.name << " was not shown";
            const bool expected = escape ? row.escapeApplies : row.hasDefault;
            EXPECT_EQ(row.applied(), expected)
                << row.name << (expected ? ": the default button's action did not run" : ": the change was applied");
        }
    }
}

// The dialog classes declared in the program's sources: every class that
// derives from QDialog, directly or through the program's dialog bases.
std::set<std::string> dialogClassesInSources() {
    static const QRegularExpression declaration(R"(\bclass\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)");
    static const QRegularExpression baseName(R"((\w+)\s*(?:<[^>]*>)?\s*$)");
    std::map<std::string, std::vector<std::string>> bases;
    QDirIterator files(APP_SOURCE_FOLDER, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : declaration.globalMatch(text)) {
            auto& own = bases[match.captured(1).toStdString()];
            for (const QString& base : match.captured(2).split(',')) {
                const QRegularExpressionMatch name = baseName.match(base.trimmed());
                if (name.hasMatch()) own.push_back(name.captured(1).toStdString());
            }
        }
    }
    std::set<std::string> dialogs{"QDialog"};
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [name, own] : bases) {
            if (dialogs.count(name) != 0) continue;
            for (const std::string& base : own) {
                if (dialogs.count(base) != 0) grown = dialogs.insert(name).second;
            }
        }
    }
    dialogs.erase("QDialog");
    return dialogs;
}

// Dialog classes that Escape and Return are not asked of, each with its reason.
const std::map<std::string, const char*>& dialogsWithoutKeys() {
    static const std::map<std::string, const char*> exempt{
        {"FormDialog", "the base of the program's dialogs, never shown by itself"},
        {"GridDialog", "the base of the number-entry dialogs, never shown by itself"},
        {"PlacedSymbolDialog", "the base of the placed-symbol dialogs, never shown by itself"},
        {"DocumentDialog", "the base of the document dialogs, never shown by itself"},
        {"frmSymbolEditor", "an editing window with menus and tools; it has neither a default nor a cancel button"},
        {"frmExport", "a preview with its own zoom toolbar; neither \"Save...\" nor \"Cancel\" is a default or cancel button"},
        {"frmExportFileSelect", "a picture list whose \"Ok\" and \"Cancel\" are neither default nor cancel buttons"},
        {"frmDiagramPrintPreview", "the print window with menus; \"Print\" and \"Close\" are neither default nor cancel buttons"},
        {"frmSoundEffectsVolume", "a tool window over the main window; opened modally, its one \"Close\" is neither default "
                                  "nor cancel button"},
    };
    return exempt;
}

// A dialog added to the program and not to the keys table fails here by its name.
TEST(DialogKeysCoverage, EveryDialogOfTheProgramIsInTheKeysTable) {
    const std::set<std::string> dialogs = dialogClassesInSources();
    ASSERT_GT(dialogs.size(), dialogsWithoutKeys().size()) << "no dialog class found under " << APP_SOURCE_FOLDER;
    std::set<std::string> covered;
    for (const DialogCase& row : dialogCases()) covered.insert(row.name);
    for (const std::string& dialog : dialogs) {
        const bool exempt = dialogsWithoutKeys().count(dialog) != 0;
        EXPECT_TRUE(covered.count(dialog) != 0 || exempt) << dialog << " is not in the keys table";
        EXPECT_FALSE(covered.count(dialog) != 0 && exempt) << dialog << " is both in the table and exempt";
    }
    for (const auto& [name, reason] : dialogsWithoutKeys()) {
        EXPECT_TRUE(dialogs.count(name) != 0) << name << " is exempt but is no dialog class of the program";
    }
}

} // namespace

namespace {

// An Escape that reaches a dialog the shortcut does not serve (it is not the
// active window yet) still clicks its cancel button, never a bare reject
// that would skip what Cancel clears.
TEST(DialogKeysOutsideTheActiveWindow, EscapeStillClicksTheCancelButton) {
    testing_support::ensureWidgetApplication();
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton("Ok", &dialog);
    auto* cancel = new QPushButton("Cancel", &dialog);
    shell::SetDialogKeyButtons(&dialog, ok, cancel);
    int cancelled = 0;
    QObject::connect(cancel, &QPushButton::clicked, [&cancelled] { ++cancelled; });
    for (QWidget* pressedOn : {static_cast<QWidget*>(box), static_cast<QWidget*>(&dialog)}) {
        cancelled = 0;
        dialog.show();
        ASSERT_NE(QApplication::activeWindow(), &dialog) << "the system has not activated it yet";
        QTest::keyClick(pressedOn, Qt::Key_Escape);
        EXPECT_EQ(cancelled, 1) << pressedOn->metaObject()->className();
        dialog.hide();
    }
}

} // namespace
