// The Environment Options window: it reads the settings and the engine when
// it opens and applies them in one step at Ok. The hue and the zoom-window
// switch act at once; a chosen colour scheme is previewed and undone by Cancel.

#include "app/forms/projects/frmSetup.h"

#include "app/base/app_message_box.h"
#include "app/base/browser_setups.h"
#include "app/base/color_schemes.h"
#include "app/base/dialog_keys.h"
#include "app/base/export_converter_setting.h"
#include "app/base/file_browser.h"
#include "app/base/form_helpers.h"
#include "app/base/ini_values.h"
#include "app/base/pane_buffers.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/tool_windows.h"
#include "app/forms/projects/projects_windows.h"
#include "app/forms/projects/spin_button.h"
#include "app/projects/option_effects.h"
#include "app/projects/options_windows.h"

#include <QCheckBox>
#include <algorithm>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

using shell::Program;

// Builds the four option pages, fills them from the program settings and the engine, and then
// connects the handlers, so that filling sets off none of them. From there the handlers keep the
// grid, crossover, autosave and scheme choices in the m_ members, and the previews are drawn from
// these. Ok writes members and controls to the settings and the engine through
// ApplyEnvironmentOptions. Cancel and the close box go through RestoreColorScheme instead, which
// puts back the scheme that loadSchemeList copied. The crossover pictures must be drawn before the
// values are loaded, since loading copies one of them.
constexpr int32_t kSetupWidthTwips = 8940;
constexpr int32_t kSetupHeightTwips = 8595;
constexpr int32_t kFewestGridSteps = 2;
constexpr int32_t kMostGridSteps = 50;
constexpr int32_t kFewestMinutes = 1;
constexpr int32_t kMostMinutes = 99;
constexpr int32_t kSmallZoomWindow = 0;
constexpr int32_t kMediumZoomWindow = 1;
constexpr int32_t kLargeZoomWindow = 2;

// Crossover pictures: the engine's mark styles drawn large.
constexpr int32_t kPlainCrossing = 0;
constexpr int32_t kDottedCrossing = 1;
constexpr int32_t kHoppingCrossing = 2;
constexpr int32_t kCrossoverMarkSize = 24;

// setChecked sends no clicked signal, so selecting an option this way runs none of the click
// handlers that the constructor connects.
void selectSetupOption(QRadioButton* option) { option->setChecked(true); }

// A text is a number box's value: its leading digits, 0 when none.
int32_t numberBoxValue(const QLineEdit* box) { return static_cast<int32_t>(shell::IniNumber(box->text())); }

// Both offsets come from the picture's width, which centres the mark in a square box: a width of
// 40 gives an offset of 8 and a mark from 8 to 32.
void drawCrossoverPicture(PictureBox* picture, int32_t style, int32_t lineColour) {
    // The surface takes the box's size before it is drawn on.
    picture->Surface();
    picture->Cls();
    const int32_t offset = (picture->width() - kCrossoverMarkSize) / 2;
    const PaneRect box{offset, offset, offset + kCrossoverMarkSize, offset + kCrossoverMarkSize};
    DRAWLARGEXOVER(static_cast<int32_t>(picture->hDC()), kCrossoverMarkSize, style, &box, lineColour, lineColour,
                   shell::kWhiteRgb, 1.0f);
    picture->update();
}

} // namespace

frmSetup::frmSetup() : FormDialog("frmSetup", "Environment Options", kSetupWidthTwips, kSetupHeightTwips) {
    // The result has red in the lowest byte, as the engine's colours do: red 255, green 128, blue
    // 0 gives 33023 (0x0080FF). No valid colour is negative, which leaves -1 free to mean
    // cancelled.
    ColorDialog = [this](int32_t start) {
        const QColor colour = QColorDialog::getColor(shell::QtColour(start), this);
        return colour.isValid() ? (colour.red() | colour.green() << 8 | colour.blue() << 16) : -1;
    };
    buildPageStrip();
    buildGeneralPage();
    buildSnapGridPage();
    buildZoomWindowPage();
    buildColorsPage();
    Command2[0] = MakeButton("Command2(0)", "Ok", 3150, 7950, 1215, 375, this);
    Command2[1] = MakeButton("Command2(1)", "Cancel", 4500, 7950, 1215, 375, this);
    shell::SetDialogKeyButtons(this, Command2[0], Command2[1]);
    drawCrossoverPictures();
    FinishLoad();
    PRV_FormLoaded = true;
    loadValues();
    ArrangePageButtons();

    for (int32_t index = 0; index < 4; ++index) {
        connect(Option1[static_cast<size_t>(index)], &QRadioButton::clicked, this, [this, index] { Option1_Click(index); });
    }
    for (int32_t index = 0; index < 2; ++index) {
        // A click stores the choice first and then lets ShowCrossoverChoices bring the other pair
        // of options in line with it.
        connect(ssConnected[static_cast<size_t>(index)], &QRadioButton::clicked, this, [this, index] {
            m_connection = index;
            ShowCrossoverChoices();
        });
        connect(ssNotConnected[static_cast<size_t>(index)], &QRadioButton::clicked, this, [this, index] {
            m_noConnection = index;
            ShowCrossoverChoices();
        });
        connect(Command2[static_cast<size_t>(index)], &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    // The pairs are crossed: spin button 0 steps the width in Text1[1], spin button 1 the height
    // in Text1[0].
    SpinButton1[0]->Steps(Text1[1], [this](int32_t step) { stepSnapGridValue(1, step); });
    SpinButton1[1]->Steps(Text1[0], [this](int32_t step) { stepSnapGridValue(0, step); });
    SpinButton1[2]->Steps(Text2, [this](int32_t step) { stepAutoSaveMinutes(step); });
    Text2->installEventFilter(this);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command1[4], &QPushButton::clicked, this, [this] { browseForConverter(); });
    // The switch goes into the settings at the click, without waiting for Ok, and the zoom frame
    // is enabled or greyed along with it.
    connect(chkZoomEnable, &QCheckBox::clicked, this, [this](bool on) {
        Program().Settings.zoomWindowEnabled = on;
        ssFrame1[15]->setEnabled(on);
    });
    // Connected after loadValues has set the bar, so opening the window does not apply the hue a
    // second time; each later move both stores and applies it.
    connect(HScroll1, &QScrollBar::valueChanged, this, [](int value) {
        Program().Settings.hueLevel = value;
        shell::ApplyHue(value);
    });
    // The enabled state serves as the flag that loadSchemeList lowers while it fills the list, so
    // a refill after this connection would start no preview either.
    connect(ctComboSchemes, &QComboBox::currentIndexChanged, this, [this] {
        if (ctComboSchemes->isEnabled()) previewScheme();
    });
    // Checking the first page button sends no click, so the page is shown by calling the handler
    // directly.
    Option1[0]->setChecked(true);
    Option1_Click(0);
}

// The power settings count as on for any value but 0, so a stored -1 and a stored 1 both select
// the second option. The grid, crossover and autosave values are also copied to members, because
// the handlers and Ok work from those.
void frmSetup::loadValues() {
    const shell::ProgramSettings& settings = Program().Settings;
    selectSetupOption(optPowerSwtLabel[settings.powerLabelType != 0 ? 1 : 0]);
    selectSetupOption(optPowerIndLight[settings.powerIndicatorType != 0 ? 1 : 0]);
    Text3->setText(shell::ExportConverterFolder());
    txtFileNameExtension->setText(settings.diagramFileExtension);
    selectSetupOption(ssLoadDiagram[settings.loadLastDiagram ? 1 : 0]);
    SnapGridValue steps{};
    GETSNAPGRIDVALUESTRUCTURE(&steps, 1.0f);
    m_gridWidth = steps.x;
    m_gridHeight = steps.y;
    m_gridColor = GETSNAPGRIDCOLOR();
    Text1[0]->setText(QString::number(m_gridHeight));
    Text1[1]->setText(QString::number(m_gridWidth));
    DrawSnapGridPreview(m_gridWidth, m_gridHeight, m_gridColor);
    m_connection = GETXOVERCONNECTION();
    m_noConnection = GETXOVERNOCONNECTION();
    ShowCrossoverChoices();
    loadSchemeList();
    HScroll1->setValue(settings.hueLevel);
    m_autoSaveMinutes = settings.autoSaveDelay;
    Text2->setText(QString::number(m_autoSaveMinutes));
    chkAutoSaveEnabled->setChecked(settings.autoSaveEnabled != 0);
    txtZoomDelay->setText(QString::number(settings.zoomWindowDelay));
    // The clamp keeps a stored size outside 0 to 2 from indexing past the three options; a 7
    // selects the large one.
    selectSetupOption(optZoomSize[static_cast<size_t>(std::clamp(settings.zoomWindowDisplaySize, 0, 2))]);
    chkZoomEnable->setChecked(settings.zoomWindowEnabled);
    ssFrame1[15]->setEnabled(settings.zoomWindowEnabled);
}

// The list is disabled while it is filled, so that filling previews nothing.
void frmSetup::loadSchemeList() {
    // Two copies are kept: m_workingScheme follows the choices in the list, while m_openingScheme
    // stays as it is for RestoreColorScheme.
    m_workingScheme = Program().ColorSchemes[shell::kScreenScheme];
    m_openingScheme = m_workingScheme;
    ctComboSchemes->setEnabled(false);
    ctComboSchemes->setGeometry(Picture3->rect());
    shell::FillSchemeCombo(ctComboSchemes, shell::SchemeName(m_workingScheme).trimmed());
    ctComboSchemes->setEnabled(true);
}

// Image1[3] is left out because ShowCrossoverChoices fills it by copying picture 4, the greyed
// one, or picture 5, the black one.
void frmSetup::drawCrossoverPictures() {
    const int32_t black = shell::QBColor(0);
    drawCrossoverPicture(Image1[0], kPlainCrossing, black);
    drawCrossoverPicture(Image1[1], kDottedCrossing, black);
    drawCrossoverPicture(Image1[2], kHoppingCrossing, black);
    drawCrossoverPicture(Image1[4], kPlainCrossing, shell::QBColor(8));
    drawCrossoverPicture(Image1[5], kPlainCrossing, black);
}

// Takes the option areas out of the skin and paints them in the skin's first colour, so that
// pages, frames and options share one background.
void frmSetup::ApplySkin() {
    shell::SkinWindow(this, "Form2");
    const int32_t colour = Program().skin.SkinColors[0];
    std::vector<QWidget*> areas = {Picture4, chkZoomEnable, chkAutoSaveEnabled};
    for (QWidget* page : Picture2) areas.push_back(page);
    for (QGroupBox* frame : ssFrame1) {
        // Entries of the frame array may be null, so they are tested before they join the list.
        if (frame != nullptr) areas.push_back(frame);
    }
    for (const auto* options : {&Option1}) areas.insert(areas.end(), options->begin(), options->end());
    for (const auto* options : {&optPowerSwtLabel, &optPowerIndLight, &ssLoadDiagram, &ssConnected, &ssNotConnected}) {
        areas.insert(areas.end(), options->begin(), options->end());
    }
    areas.insert(areas.end(), optZoomSize.begin(), optZoomSize.end());
    for (QWidget* area : areas) {
        shell::LeaveUnskinned(area);
        PaintBackground(area, colour);
    }
    const auto& skinColours = Program().skin.SkinColors;
    // The scheme list gets its own palette from skin colours 8 to 10 after it is taken out of the
    // skin: 8 for the list, 9 for the button, 10 for the text of both.
    QPalette list = ctComboSchemes->palette();
    list.setColor(QPalette::Base, shell::QtColour(skinColours[8]));
    list.setColor(QPalette::Button, shell::QtColour(skinColours[9]));
    list.setColor(QPalette::Text, shell::QtColour(skinColours[10]));
    list.setColor(QPalette::ButtonText, shell::QtColour(skinColours[10]));
    shell::LeaveUnskinned(ctComboSchemes);
    ctComboSchemes->setPalette(list);
}

// Shows the page with the given index, hides the other three and brings up the help that belongs
// to it.
void frmSetup::Option1_Click(int32_t page) {
    for (int32_t index = 0; index < 4; ++index) Picture2[static_cast<size_t>(index)]->setVisible(index == page);
    projects::ShowOptionsPageHelp(projects::kEnvironmentOptionsHelp, page);
}

// Crossings that do not connect may be drawn without a jumper only while
// crossings that connect carry a dot.
void frmSetup::ShowCrossoverChoices() {
    if (m_showingCrossovers) return;
    m_showingCrossovers = true;
    if (m_connection == 1) {
        selectSetupOption(ssConnected[1]);
        ssNotConnected[1]->setEnabled(true);
        // With connecting dots chosen, the second no-connection option becomes available and its
        // picture turns black to show it; the surface is copied so that the hidden original stays
        // unchanged.
        Image1[3]->Surface() = Image1[5]->Surface().copy();
        selectSetupOption(ssNotConnected[m_noConnection != 0 ? 1 : 0]);
    } else {
        // The stored choice is reset as well as the option, since Ok hands m_noConnection to the
        // engine and not the state of the button. Choosing connection 1 again therefore starts
        // from no-connection 0.
        m_noConnection = 0;
        selectSetupOption(ssConnected[0]);
        selectSetupOption(ssNotConnected[0]);
        ssNotConnected[1]->setEnabled(false);
        Image1[3]->Surface() = Image1[4]->Surface().copy();
    }
    Image1[3]->update();
    m_showingCrossovers = false;
}

// Pictures 0 and 1 belong to the connected options, 2 and 3 to the not-connected ones, so picture
// 3 leads to ssNotConnected[1].
void frmSetup::Image1_Click(int32_t index) {
    QRadioButton* option = index < 2 ? ssConnected[static_cast<size_t>(index)] : ssNotConnected[static_cast<size_t>(index - 2)];
    // click() is used and not setChecked because it sends the clicked signal, so a press on the
    // picture runs the same handler as a press on the option.
    if (option->isEnabled()) option->click();
}

// The dots start one pixel in from the left and top edges and repeat at each step: a width of 5
// puts them at x = 1, 6, 11 and so on, up to the edge of the surface.
void frmSetup::DrawSnapGridPreview(int32_t width, int32_t height, int32_t colour) {
    Picture1->Cls();
    QImage& surface = Picture1->Surface();
    const QRgb dot = shell::QtColour(colour).rgb();
    // Zero steps would never leave their row or column.
    const int32_t across = std::max(width, 1);
    const int32_t down = std::max(height, 1);
    for (int32_t y = 1; y < surface.height(); y += down) {
        for (int32_t x = 1; x < surface.width(); x += across) surface.setPixel(x, y, dot);
    }
    Picture1->update();
}

// An unset ColorDialog and one that throws both count as cancelled, so the caller has one negative
// result to test.
int32_t frmSetup::PickGridColor() {
    try {
        return ColorDialog ? ColorDialog(m_gridColor) : -1;
    } catch (...) {
        return -1;
    }
}

void frmSetup::Command4_Click() {
    const int32_t colour = PickGridColor();
    // The test is for a negative value and not for 0, because 0 is black and a valid choice.
    if (colour < 0) return;
    m_gridColor = colour;
    DrawSnapGridPreview(m_gridWidth, m_gridHeight, m_gridColor);
}

// An empty box reads as 0 and takes the same path as a typed 0: the message appears, the box gets
// 1 and the focus returns to it with the text selected.
void frmSetup::Text2_LostFocus() {
    if (numberBoxValue(Text2) < kFewestMinutes) {
        shell::AppMsgBox("Valid numbers are 1 to 99", platform::user::MB_ICONASTERISK, shell::kDefaultMessageTitle);
        Text2->setText(QString::number(kFewestMinutes));
        Text2->setFocus();
        Text2->selectAll();
    }
    // Read from the box again, so the member takes the corrected number and not the one that was
    // refused.
    m_autoSaveMinutes = numberBoxValue(Text2);
}

// A step goes from the number the box shows, typed and not yet taken or not.
void frmSetup::stepAutoSaveMinutes(int32_t step) {
    // The clamp stops at the ends without a message: 99 stepped up stays 99, and an empty box
    // stepped up becomes 1.
    m_autoSaveMinutes = std::clamp(numberBoxValue(Text2) + step, kFewestMinutes, kMostMinutes);
    Text2->setText(QString::number(m_autoSaveMinutes));
}

// Text1(0) holds the height, Text1(1) the width.
void frmSetup::takeSnapGridValue(int32_t index) {
    QLineEdit* box = Text1[static_cast<size_t>(index)];
    const int32_t value = numberBoxValue(box);
    if (value < kFewestGridSteps || value > kMostGridSteps) {
        shell::AppMsgBox("Valid numbers are 2 to 50", platform::user::MB_ICONASTERISK, shell::kDefaultMessageTitle);
        box->setText(QString::number(value < kFewestGridSteps ? kFewestGridSteps : kMostGridSteps));
        box->setFocus();
        box->selectAll();
    }
    (index == 0 ? m_gridHeight : m_gridWidth) = numberBoxValue(box);
    DrawSnapGridPreview(m_gridWidth, m_gridHeight, m_gridColor);
}

// Starts from the text in the box, so a number typed but not yet taken is the one stepped. The
// reference writes straight to the height or width member, which the preview then uses.
void frmSetup::stepSnapGridValue(int32_t index, int32_t step) {
    int32_t& value = index == 0 ? m_gridHeight : m_gridWidth;
    value = std::clamp(numberBoxValue(Text1[static_cast<size_t>(index)]) + step, kFewestGridSteps, kMostGridSteps);
    Text1[static_cast<size_t>(index)]->setText(QString::number(value));
    DrawSnapGridPreview(m_gridWidth, m_gridHeight, m_gridColor);
}

// The browser picks the folder that holds the converter.
void frmSetup::browseForConverter() {
    // The custom settings must be given before Setup, and PRV_Cancel and PRV_RetPath are read
    // after it. The folder goes no further than Text3 here; ApplyEnvironmentOptions writes it at
    // Ok.
    std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    if (auto settings = shell::CustomBrowserUse("Export Converter Program Path", QString())) {
        browser->CustomSettings(*settings);
    }
    QString start = shell::ExportConverterFolder();
    browser->Setup(shell::kNoOwnerHandle, shell::kCustomBrowserSetup, start, QString(), false, false);
    if (!browser->PRV_Cancel) Text3->setText(browser->PRV_RetPath.trimmed());
}

// Fills the given scheme from the record with that name. A record number of 0 or below, or a read
// result other than 0, leads to the message and the default colours.
void frmSetup::readSchemeOrDefault(const QString& name, SchemeInfo& scheme) {
    const int32_t record = shell::FindColorScheme(name);
    if (record > 0 && shell::ReadColorScheme(record, scheme) == 0) return;
    shell::AppMsgBox("An error occurred while loading the color scheme '" + name +
                         "'. Default colors will be loaded instead.",
                     platform::user::MB_ICONASTERISK, "Color Scheme Error");
    // The default goes through the program's screen scheme, from which the caller's copy is then
    // taken. ApplyEnvironmentOptions passes that very entry as scheme, in which case the copy
    // changes nothing.
    shell::DefaultColorScheme();
    scheme = Program().ColorSchemes[shell::kScreenScheme];
}

// The colours are normalized before the scheme goes to the engine and the program, so both hold
// the same values when showScreenScheme redraws.
void frmSetup::previewScheme() {
    readSchemeOrDefault(ctComboSchemes->currentText().trimmed(), m_workingScheme);
    shell::NormalizeSchemeColors(m_workingScheme);
    SETDLLSCHEMEINFO(shell::kScreenScheme, &m_workingScheme);
    Program().ColorSchemes[shell::kScreenScheme] = m_workingScheme;
    showScreenScheme();
}

// Puts the opening scheme back in the engine and in the program's table before the redraw. The hue
// and the zoom switch are not touched by it.
void frmSetup::RestoreColorScheme() {
    SETDLLSCHEMEINFO(shell::kScreenScheme, &m_openingScheme);
    Program().ColorSchemes[shell::kScreenScheme] = m_openingScheme;
    showScreenScheme();
}

// The main window's symbol picture and picture windows take the screen
// scheme's background; the diagram and the library are drawn again.
void frmSetup::showScreenScheme() {
    // The library and the main window are looked up at each call and skipped when their pointers
    // are null, as are pictures that findChild does not find.
    if (shell::SymbolLibraryTool* library = Program().windows.SymbolLibrary) library->RequestRedraw();
    const int32_t background = Program().ColorSchemes[shell::kScreenScheme].colors[shell::kSchemeBackground];
    if (shell::MainWindowSkinning* main = Program().windows.MainSkinning) {
        for (const char* name : {"picSymbol(0)", "picwindow(3)", "picwindow(4)", "picwindow(0)", "picwindow(1)"}) {
            if (auto* picture = main->Window()->findChild<PictureBox*>(name)) picture->setBackColor(background);
        }
    }
    shell::RedrawDiagram();
}

// Each of the two panes has a bitmap and a mask. The bitmap is drawn with the grid colour and 0,
// the mask with 0 and QBColor(15).
void frmSetup::redrawSnapGridBitmaps() {
    for (int32_t pane = 0; pane < 2; ++pane) {
        DRAWSNAPGRIDONBITMAP(GETSNAPGRIDBITMAPHDC(pane), pane, m_gridColor, 0);
        DRAWSNAPGRIDONBITMAP(GETSNAPGRIDBITMAPMASKHDC(pane), pane, 0, shell::QBColor(15));
    }
}

// Marks above the new number of choices are lowered to it; that changes the
// diagram outside any undo step.
void frmSetup::lowerCrossoverMarks() {
    // Read after SETXOVERSELECTIONS has run, so the limit belongs to the new choices. With a limit
    // of 1, a mark of 2 becomes 1 and a mark of 1 is passed over.
    const int32_t highest = GETXOVERMAXSELECTIONS();
    bool lowered = false;
    for (int32_t rung = 1; rung <= GETUBLADXOVER(1); ++rung) {
        for (int32_t column = 1; column <= GETUBLADXOVER(2); ++column) {
            if (GETLADXOVER(rung, column) <= highest) continue;
            SETLADXOVER(rung, column, highest);
            lowered = true;
        }
    }
    // The edit step is ended once, after the whole grid, and not at all when no mark had to be
    // lowered.
    if (lowered) projects::EndEditStepWithChange();
}

// Both power settings are stored as -1 or 0 and compared with the old value first, so the symbols'
// look is refreshed just for a setting that differs.
void frmSetup::ApplyEnvironmentOptions() {
    shell::ProgramSettings& settings = Program().Settings;
    const int32_t indicator = optPowerIndLight[1]->isChecked() ? -1 : 0;
    if (indicator != settings.powerIndicatorType) {
        settings.powerIndicatorType = indicator;
        projects::ShowPowerIndicatorLook();
    }
    const int32_t label = optPowerSwtLabel[1]->isChecked() ? -1 : 0;
    if (label != settings.powerLabelType) {
        settings.powerLabelType = label;
        projects::ShowPowerSwitchLook();
    }
    SchemeInfo& screen = Program().ColorSchemes[shell::kScreenScheme];
    const QString workingName = shell::SchemeName(m_workingScheme).trimmed();
    // previewScheme has already put a chosen scheme into the screen entry, so the names normally
    // match here and nothing is read. The scheme is loaded again when they differ in more than
    // letter case.
    if (workingName.compare(shell::SchemeName(screen).trimmed(), Qt::CaseInsensitive) != 0) {
        readSchemeOrDefault(workingName, screen);
        shell::NormalizeSchemeColors(screen);
        SETDLLSCHEMEINFO(shell::kScreenScheme, &screen);
    }
    shell::WriteExportConverterFolder(Text3->text());
    settings.diagramFileExtension = txtFileNameExtension->text().trimmed();
    // The steps and the colour go to the engine before the bitmaps are redrawn, because the
    // drawing call is given the colour but not the steps.
    const SnapGridValue steps{m_gridWidth, m_gridHeight};
    SETSNAPGRIDVALUESTRUCTURE(&steps);
    SETSNAPGRIDCOLOR(m_gridColor);
    redrawSnapGridBitmaps();
    settings.autoSaveDelay = m_autoSaveMinutes;
    settings.autoSaveEnabled = chkAutoSaveEnabled->isChecked() ? -1 : 0;
    settings.loadLastDiagram = ssLoadDiagram[1]->isChecked();
    // Both choices are set before SETXOVERSELECTIONS, and lowerCrossoverMarks comes later still,
    // since it reads the highest mark that the engine then allows.
    SETXOVERCONNECTION(m_connection);
    SETXOVERNOCONNECTION(m_noConnection);
    SETXOVERSELECTIONS();
    settings.zoomWindowEnabled = chkZoomEnable->isChecked();
    settings.zoomWindowDelay = numberBoxValue(txtZoomDelay);
    // The medium size is what remains when neither the small nor the large option is checked.
    settings.zoomWindowDisplaySize = optZoomSize[0]->isChecked()   ? kSmallZoomWindow
                                     : optZoomSize[2]->isChecked() ? kLargeZoomWindow
                                                                   : kMediumZoomWindow;
    shell::SetupVistrelControl();
    lowerCrossoverMarks();
    // Redrawn last, so the diagram shows the new grid, scheme and lowered marks together.
    shell::RedrawDiagram();
}

bool frmSetup::eventFilter(QObject* watched, QEvent* event) {
    // The search covers the first four pictures and leaves out the two hidden ones; for any other
    // object it ends at 4, which the next test rejects.
    const int32_t imageIndex = std::find(Image1.begin(), Image1.begin() + 4, watched) - Image1.begin();
    if (imageIndex < 4 && event->type() == QEvent::MouseButtonPress) {
        Image1_Click(imageIndex);
        return true;
    }
    // The selection waits for the next turn of the event loop. Made at once, it would be undone by
    // the mouse press that gave the box its focus.
    if (watched == Text3 && event->type() == QEvent::FocusIn) QTimer::singleShot(0, Text3, &QLineEdit::selectAll);
    const int32_t gridBox = watched == Text1[0] ? 0 : watched == Text1[1] ? 1 : -1;
    // Leaving a number box takes its value here, but the event still goes on to the base class, so
    // the box finishes its own focus handling.
    if (gridBox >= 0 && event->type() == QEvent::FocusOut) takeSnapGridValue(gridBox);
    if (watched == Text2 && event->type() == QEvent::FocusOut) Text2_LostFocus();
    return FormDialog::eventFilter(watched, event);
}

// Ok applies before accept() closes the window, as the values are read from the controls. Any
// other index cancels and gives back the opening scheme first.
void frmSetup::Command2_Click(int32_t index) {
    if (index == 0) {
        ApplyEnvironmentOptions();
        accept();
        return;
    }
    RestoreColorScheme();
    reject();
}

// The close box does not pass through Command2_Click, so the previewed scheme is undone here.
void frmSetup::QueryUnloadByCloseBox() { RestoreColorScheme(); }

// The loaded flag falls and the window disappears before the base class does its own closing work.
void frmSetup::done(int result) {
    PRV_FormLoaded = false;
    hide();
    FormDialog::done(result);
}

namespace projects {

// The caller owns the window and can still read it after it has closed.
std::unique_ptr<QDialog> ProjectsWindows::LoadEnvironmentOptionsWindow() { return std::make_unique<frmSetup>(); }

// exec() returns when the window has closed, by which time Ok has applied the values or Cancel has
// restored the scheme.
void ProjectsWindows::ShowEnvironmentOptionsWindow(QDialog& window) {
    shell::CenterFormOnScreen(&window);
    window.exec();
}

} // namespace projects
