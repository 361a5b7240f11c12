// The Environment Options window's controls: the page strip, the four pages
// with their frames, and the buttons. Behaviour lives in frmSetup.cpp.

#include "app/base/picture_box.h"
#include "app/forms/projects/frmSetup.h"
#include "app/forms/projects/spin_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace setupui {

// Creates the Environment Options window's controls and stores them in frmSetup's members, placing
// most of them by pixel geometry. buildPageStrip makes the option buttons and the pages behind
// them; the page builders take their page from Picture2, so the strip has to be built before any
// of them. Frames go through setupFrame, which files each one in ssFrame1 under its index.
// ArrangePageButtons places the strip's buttons afterwards and can be run again whenever their
// enabled states change.
constexpr int kPageLeft = 17;   // 255 twips
constexpr int kPageTop = 57;    // 855 twips
constexpr int kPageWidth = 560;
constexpr int kPageHeight = 440;
constexpr int kCrossoverPictureSide = 32;

// The parent owns the label, and the place is relative to that parent. Text stays on one line
// unless wrap is set, as the long explanations on the colors page do.
QLabel* setupLabel(const QString& text, QWidget* parent, const QRect& place, bool wrap = false) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setWordWrap(wrap);
    return label;
}

// Qt makes radio buttons with the same parent exclude each other, so the parent passed here also
// decides which options form one choice.
QRadioButton* setupOption(const QString& name, const QString& text, QWidget* parent, const QRect& place) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    option->setGeometry(place);
    return option;
}

// The index serves as both the object name's number and the slot in the array. The slot is not
// checked, so the index must be 0 to 15.
QGroupBox* setupFrame(std::array<QGroupBox*, 16>& frames, int index, const QString& title, QWidget* page,
                      const QRect& place) {
    auto* frame = new QGroupBox(title, page);
    frame->setObjectName(QStringLiteral("ssFrame1(%1)").arg(index));
    frame->setGeometry(place);
    frames[static_cast<size_t>(index)] = frame;
    return frame;
}

} // namespace setupui


void frmSetup::buildGeneralPage() {
    QWidget* page = Picture2[0];
    buildPowerSwitchFrame(page);
    buildCrossoverFrame(page);
    buildFilesFrames(page);
}

void frmSetup::buildPowerSwitchFrame(QWidget* page) {
    QGroupBox* frame = setupui::setupFrame(ssFrame1, 0, "Power Switch", page, {4, 0, 272, 96});
    setupui::setupLabel("Indicator On/Off Colors:", frame, {10, 20, 130, 18});
    optPowerIndLight[0] = setupui::setupOption("optPowerIndLight(0)", "Red/Green", frame, {140, 20, 110, 18});
    optPowerIndLight[1] = setupui::setupOption("optPowerIndLight(1)", "Green/Red", frame, {140, 40, 110, 18});
    // The two pairs are separate choices: each pair gets a holder of its own.
    auto* labelChoices = new QWidget(frame);
    labelChoices->setGeometry(0, 60, 272, 36);
    setupui::setupLabel("Label:", labelChoices, {10, 2, 120, 18});
    // Places count from the holder's corner: y 2 here is y 62 in the frame, and x 140 lines this
    // pair up with the color options above.
    optPowerSwtLabel[0] = setupui::setupOption("optPowerSwtLabel(0)", "ON/OFF", labelChoices, {140, 2, 72, 18});
    optPowerSwtLabel[1] = setupui::setupOption("optPowerSwtLabel(1)", "I/O", labelChoices, {214, 2, 52, 18});
}

// Each panel is the parent of its own two options, so one choice is kept under "Connection" and
// another under "No Connection".
void frmSetup::buildCrossoverFrame(QWidget* page) {
    QGroupBox* frame = setupui::setupFrame(ssFrame1, 1, "Crossing Over Wires", page, {284, 0, 272, 96});
    const QStringList panels = {"Connection", "No Connection"};
    for (int column = 0; column < 2; ++column) {
        auto* panel = new QWidget(frame);
        panel->setObjectName(QStringLiteral("SSPanel1(%1)").arg(column));
        panel->setGeometry(8 + column * 132, 16, 128, 76);
        setupui::setupLabel(panels[column], panel, {0, 0, 128, 16})->setAlignment(Qt::AlignCenter);
        for (int row = 0; row < 2; ++row) {
            // Numbers the pictures across both panels: column 0 gets 0 and 1, column 1 gets 2 and
            // 3. The options restart at 0 in each panel, because each panel has its own array.
            const int index = column * 2 + row;
            // The name is left empty because it depends on the column and is set just below; the
            // caption stays empty because the picture beside the option takes its place.
            auto* option = setupui::setupOption(QString(), QString(), panel, {8 + row * 60, 40, 18, 18});
            if (column == 0) {
                option->setObjectName(QStringLiteral("ssConnected(%1)").arg(row));
                ssConnected[static_cast<size_t>(row)] = option;
            } else {
                option->setObjectName(QStringLiteral("ssNotConnected(%1)").arg(row));
                ssNotConnected[static_cast<size_t>(row)] = option;
            }
            auto* picture = new PictureBox(index, panel);
            picture->setObjectName(QStringLiteral("Image1(%1)").arg(index));
            // Each picture starts 2 pixels after its option: in row 1 the option covers 68 to 86
            // and the picture starts at 88, ending at 120 within the 128 wide panel.
            picture->setGeometry(28 + row * 60, 32, setupui::kCrossoverPictureSide, setupui::kCrossoverPictureSide);
            // The window sees the picture's events first, through its own eventFilter.
            picture->installEventFilter(this);
            Image1[static_cast<size_t>(index)] = picture;
        }
    }
    // Pictures 4 and 5 get a size but no place, no event filter and no option; they are children
    // of the frame itself and start hidden.
    for (int index = 4; index < 6; ++index) {
        auto* picture = new PictureBox(index, frame);
        picture->setObjectName(QStringLiteral("Image1(%1)").arg(index));
        picture->resize(setupui::kCrossoverPictureSide, setupui::kCrossoverPictureSide);
        picture->hide();
        Image1[static_cast<size_t>(index)] = picture;
    }
}

void frmSetup::buildFilesFrames(QWidget* page) {
    QGroupBox* project = setupui::setupFrame(ssFrame1, 2, "Project", page, {4, 102, 272, 70});
    ssLoadDiagram[0] = setupui::setupOption("ssLoadDiagram(0)", "Start With A New Diagram", project, {10, 20, 250, 18});
    ssLoadDiagram[1] = setupui::setupOption("ssLoadDiagram(1)", "Load Last Diagram Worked On", project, {10, 42, 250, 18});
    QGroupBox* extension = setupui::setupFrame(ssFrame1, 3, "Default Diagram File Name Extension", page, {284, 102, 272, 70});
    txtFileNameExtension = MakeSingleByteTextBox("txtFileNameExtension", 3, {10, 30, 50, 22}, extension);
    setupui::setupLabel("(Three characters maximum)", extension, {68, 32, 190, 18});
    // Auto Save lies 60 twips (4 pixels) below the extension frame.
    QGroupBox* autoSave = setupui::setupFrame(ssFrame1, 4, "Auto Save", page, {284, 176, 272, 80});
    chkAutoSaveEnabled = new QCheckBox("Use Auto Save Feature", autoSave);
    chkAutoSaveEnabled->setObjectName("chkAutoSaveEnabled");
    chkAutoSaveEnabled->setGeometry(10, 20, 250, 18);
    // Enter is no key of the minutes and zoom-delay boxes.
    Text2 = MakeNumberBox("Text2", 2, {10, 46, 36, 22}, autoSave, {}, [] {});
    // SpinButton1 is shared between pages: slot 2 belongs to the minutes box here, while slots 0
    // and 1 are filled by buildSnapGridPage.
    SpinButton1[2] = new SpinButton("SpinButton1(2)", autoSave);
    // The minutes box ends at 10 + 36 = 46, so the arrows stand one pixel to its right and have
    // its height.
    SpinButton1[2]->setGeometry(47, 46, 16, 22);
    setupui::setupLabel("Minutes Between Saving", autoSave, {70, 48, 190, 18});
    QGroupBox* converter = setupui::setupFrame(ssFrame1, 5, "Path To Export Converter Program", page, {4, 262, 552, 60});
    Text3 = new QLineEdit(converter);
    Text3->setObjectName("Text3");
    Text3->setMaxLength(260);
    Text3->setGeometry(10, 24, 430, 22);
    Text3->installEventFilter(this);
    // MakeButton is given twips, unlike the pixel places around it: 6750 / 15 = 450 puts the
    // button 10 pixels after the path box, which ends at 440.
    Command1[4] = MakeButton("Command1(4)", "Browse...", 6750, 345, 1155, 345, converter);
}

void frmSetup::buildSnapGridPage() {
    QWidget* page = Picture2[1];
    QGroupBox* frame = setupui::setupFrame(ssFrame1, 6, "Drawing Layer Snap To Grid", page, {4, 0, 552, 300});
    setupui::setupLabel("Grid Spacing", frame, {14, 24, 120, 18});
    const QStringList captions = {"Height", "Width"};
    // Counting down creates the width row first, at top 48, and the height row second, at top 80.
    // Qt's default tab order follows creation, so the keyboard also reaches the width first.
    for (int index = 1; index >= 0; --index) {
        const int top = 48 + (1 - index) * 32;
        setupui::setupLabel(captions[index], frame, {14, top + 2, 50, 18});
        // The callback captures index by value, since it runs long after the loop variable is
        // gone.
        Text1[static_cast<size_t>(index)] = MakeNumberBox(QStringLiteral("Text1(%1)").arg(index), 2, {66, top, 36, 22},
                                                          frame, {}, [this, index] { takeSnapGridValue(index); });
        Text1[static_cast<size_t>(index)]->installEventFilter(this);
        // SpinButton1(0) steps the width, SpinButton1(1) the height.
        const int spin = 1 - index;
        SpinButton1[static_cast<size_t>(spin)] = new SpinButton(QStringLiteral("SpinButton1(%1)").arg(spin), frame);
        SpinButton1[static_cast<size_t>(spin)]->setGeometry(103, top, 16, 22);
    }
    // Twips again: left 14, top 120, width 140 and height 25 in pixels, which ends at 154 and
    // leaves the sample picture at 180 clear.
    Command4 = MakeButton("Command4", "Change Grid Color...", 210, 1800, 2100, 375, frame);
    Picture1 = new PictureBox(1, frame);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(180, 24, 360, 260);
}

void frmSetup::buildZoomWindowPage() {
    QWidget* page = Picture2[2];
    // The check box is a child of the page and not of the Options frame. Disabling a frame in Qt
    // disables everything inside it, and this box would not be affected.
    chkZoomEnable = new QCheckBox("Use Drawing Zoom Window", page);
    chkZoomEnable->setObjectName("chkZoomEnable");
    chkZoomEnable->setGeometry(10, 6, 300, 20);
    QGroupBox* options = setupui::setupFrame(ssFrame1, 15, "Options", page, {4, 32, 552, 170});
    const QStringList sizes = {"Small Window", "Medium Window", "Large Window"};
    for (int index = 0; index < 3; ++index) {
        // The three sizes share the frame as parent and so form one choice; the rows are 22 pixels
        // apart, at 22, 44 and 66.
        optZoomSize[static_cast<size_t>(index)] =
            setupui::setupOption(QStringLiteral("optZoomSize(%1)").arg(index), sizes[index], options, {14, 22 + index * 22, 200, 18});
    }
    setupui::setupLabel("Delay In Milliseconds Before Appearing:", options, {14, 100, 260, 18});
    txtZoomDelay = MakeNumberBox("txtZoomDelay", 4, {274, 98, 50, 22}, options, {}, [] {});
    setupui::setupLabel("( 500 = 1/2 second, 1000 = 1 second, 2000 = 2 seconds )", options, {14, 128, 520, 18});
}

void frmSetup::buildColorsPage() {
    QWidget* page = Picture2[3];
    QGroupBox* schemes = setupui::setupFrame(ssFrame1, 7, "Color Scheme", page, {4, 0, 552, 200});
    setupui::setupLabel("The color scheme will control the color of the items in the work area such as the background, power "
               "flow, text outlines, etc.",
               schemes, {10, 20, 530, 36}, true);
    Picture3 = new QWidget(schemes);
    Picture3->setObjectName("Picture3");
    Picture3->setGeometry(10, 62, 300, 24);
    // The combo lies inside Picture3, so its position is relative to that holder; it gets no
    // entries and no geometry at this point.
    ctComboSchemes = new QComboBox(Picture3);
    ctComboSchemes->setObjectName("ctComboSchemes");
    setupui::setupLabel("The color scheme you select will be displayed in the background on the main screen so that it can be "
               "previewed easier. The preview is only temporary and will not be applied to the program until the Ok "
               "button on this setup window is pressed.",
               schemes, {10, 96, 530, 64}, true);
    QGroupBox* hue = setupui::setupFrame(ssFrame1, 8, "Program Hue", page, {4, 208, 552, 110});
    setupui::setupLabel("Adjust the slider to get the desired hue for the program forms and controls. This setting will not "
               "effect the colors of the work area.",
               hue, {10, 20, 530, 36}, true);
    HScroll1 = new QScrollBar(Qt::Horizontal, hue);
    HScroll1->setObjectName("HScroll1");
    HScroll1->setRange(0, 355);
    HScroll1->setGeometry(10, 66, 530, 18);
}

void frmSetup::buildPageStrip() {
    // A reference to the member, so that assigning strip also sets Picture4.
    QWidget*& strip = Picture4;
    strip = new QWidget(this);
    strip->setObjectName("Picture4");
    strip->setGeometry(setupui::kPageLeft, 9, setupui::kPageWidth, 32);
    const QStringList captions = {"General", "Snap To Grid", "Drawing Zoom Window", "Colors"};
    for (int index = 0; index < 4; ++index) {
        // With the strip as common parent, checking one page button unchecks the others.
        auto* option = new QRadioButton(captions[index], strip);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(index));
        // Gives the button the width its caption needs. ArrangePageButtons adds up these widths,
        // so the size has to be settled before it runs; until then all the buttons lie at the
        // strip's corner.
        option->adjustSize();
        Option1[static_cast<size_t>(index)] = option;
        // The pages are children of the window and share one rectangle, so they cover each other
        // completely. Qt stacks later siblings on top, which means page 3 hides the rest unless
        // visibility is set.
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("Picture2(%1)").arg(index));
        page->setGeometry(setupui::kPageLeft, setupui::kPageTop, setupui::kPageWidth, setupui::kPageHeight);
        Picture2[static_cast<size_t>(index)] = page;
    }
}

// The enabled page buttons in a row from 135 twips, each 120 twips after the
// previous one's right edge, 135 twips from the top.
void frmSetup::ArrangePageButtons() {
    int left = 9;
    for (QRadioButton* option : Option1) {
        // A disabled button takes no room in the row and is not moved, so the next enabled one
        // closes up.
        if (!option->isEnabled()) continue;
        option->move(left, 9 - 2);
        // With a first button 60 pixels wide the second starts at 9 + 60 + 8 = 77; the 8 pixels
        // are the 120 twips of the gap.
        left += option->width() + 8;
    }
}
