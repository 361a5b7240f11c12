// The " Generate Wire Numbers" window: its panels and controls, loading them
// from the settings, their events, the run and the unload that keeps them.

#include "app/forms/output/frmGenerateWireNumbers.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/events.h"
#include "app/base/program_state.h"
#include "app/forms/output/wire_number_pictures.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace generator_form {

// The values index Command1 and must match the order of the captions in buildButtons.
enum EndButton : size_t { kGenerate = 0, kCancel = 1 };

// Twips.
constexpr int32_t kWidth = 8400;
constexpr int32_t kHeight = 5700;
constexpr int32_t kMargin = 120;
constexpr int32_t kPanelWidth = kWidth - 2 * kMargin;
constexpr int32_t kFormatHeight = 1560;
// 120 + 1560 + 120 = 1800. The option panel then ends at 4800, above the buttons, whose top is
// 5700 - 330 - 375 = 4995 at the design height.
constexpr int32_t kOptionTop = kMargin + kFormatHeight + kMargin;
constexpr int32_t kOptionHeight = 3000;
constexpr int32_t kCaptionHeight = 255;
constexpr int32_t kFieldHeight = 315;
constexpr int32_t kFieldCaptionTop = 720;
constexpr int32_t kFieldTop = kFieldCaptionTop + kCaptionHeight;
constexpr int32_t kFieldWidth = 1200;
// A step of 1320 leaves 120 between fields 1200 wide. The four columns start at 240, 1560, 2880
// and 4200, and the last ends at 5400, left of the sample at 5700.
constexpr int32_t kFieldStep = 1320;
constexpr int32_t kOptionRowHeight = 285;
constexpr int32_t kOptionWidth = 5280;
constexpr int32_t kExtraIndent = 600;
constexpr int32_t kPictureLeft = 5640;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonGap = 300;
constexpr int32_t kButtonsAboveBottom = 330;

// The design places of the pictures; (1) moves over (0) at load.
constexpr std::array<int32_t, 3> kPictureTops = {120, 1500, 1620};
constexpr std::array<int32_t, 2> kConnectionTypeTops = {120, 1620};
// Both tops lie between the two connection types at 120 and 1620, so with their indent these
// options read as belonging to the first one.
constexpr std::array<int32_t, 2> kExtraLabelTops = {450, 735};

constexpr std::array<const char*, 2> kConnectionTypeCaptions = {
    "Treat all of the wires at connection points as a single wire",
    "Treat all of the wires at connection points as separate wires"};
constexpr std::array<const char*, 2> kExtraLabelCaptions = {"End of the wires only",
                                                            "End of the wires and connection points"};

QFrame* makePanel(const QString& name, const QRect& place, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(place);
    return panel;
}

// The position of an entry is the number kept in the options, so reordering the names would change
// the meaning of stored settings. Adding the first entry already moves the current index from -1
// to 0, which goes unnoticed because connectEvents runs later.
QComboBox* makeList(const QString& name, const QRect& place, const std::array<const char*, 4>& entries,
                    QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    for (const char* entry : entries) list->addItem(QString::fromLatin1(entry));
    return list;
}

// The place of the field in the column of the format panel's row of fields.
QRect fieldPlace(int32_t column) {
    return TwipsRect(kMargin * 2 + column * kFieldStep, kFieldTop, kFieldWidth, kFieldHeight);
}

QLineEdit* makeField(const QString& name, int32_t maxLength, int32_t column, QWidget* parent) {
    QLineEdit* field = MakeSingleByteTextBox(name, maxLength, fieldPlace(column), parent);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

// The caption is 120 wider than its field, which fills the column step exactly without reaching
// the next caption.
QLabel* makeFieldCaption(const QString& name, const QString& text, int32_t column, QWidget* parent) {
    return MakeLabel(name, text,
                     TwipsRect(kMargin * 2 + column * kFieldStep, kFieldCaptionTop, kFieldWidth + 120, kCaptionHeight),
                     parent);
}

// Two options of one choice, made exclusive of the panel's other options.
template <size_t N>
void addOptions(const char* name, const std::array<const char*, N>& captions, const std::array<int32_t, N>& tops,
                int32_t left, QWidget* panel, std::array<QRadioButton*, N>& options) {
    // Radio buttons with the same parent exclude each other by default. Both pairs sit on one
    // panel, so without a group for each, choosing an extra label would clear the connection type.
    auto* group = new QButtonGroup(panel);
    for (size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(QString::fromLatin1(captions[i]), panel);
        options[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        // Subtracting the indent ends every option at 5280, whatever its left edge, which keeps it
        // clear of the pictures at 5640.
        options[i]->setGeometry(TwipsRect(left, tops[i], kOptionWidth - left, kOptionRowHeight));
        group->addButton(options[i]);
    }
}

// An option button fills its background in its button colour: it takes the
// window colour's role so that its face shows the panel's colour.
void paintOption(QRadioButton* option, int32_t colour) {
    option->setBackgroundRole(QPalette::Window);
    PaintBackground(option, colour);
}

} // namespace generator_form

// The order matters. The controls are built before their signals are connected, and the signals
// are connected before showOptions, because the radio handlers are what enable the extra labels
// and pick the visible picture while the stored options load.
frmGenerateWireNumbers::frmGenerateWireNumbers()
    : FormDialog("frmGenerateWireNumbers", " Generate Wire Numbers", generator_form::kWidth, generator_form::kHeight) {
    picOuterPanel = generator_form::makePanel("picOuterPanel",
                                              TwipsRect(0, 0, generator_form::kWidth, generator_form::kHeight), this);
    buildFormatPanel();
    buildOptionPanel();
    buildButtons();
    connectEvents();
    FinishLoad();
    // Only one of these two pictures is visible at a time, so they can share one place.
    picConnectionType[1]->move(picConnectionType[0]->pos());
    showOptions(output::ReadWireNumberOptions());
    output::ShowWireNumberGeneratorHelp();
}

void frmGenerateWireNumbers::buildFormatPanel() {
    picFormatPanel = generator_form::makePanel("picFormatPanel",
                                               TwipsRect(generator_form::kMargin, generator_form::kMargin,
                                                         generator_form::kPanelWidth, generator_form::kFormatHeight),
                                               picOuterPanel);
    MakeLabel("lblFormat", "Number Format:", TwipsRect(240, 180, 1440, generator_form::kCaptionHeight), picFormatPanel);
    comboFormatTypes =
        generator_form::makeList("comboFormatTypes", TwipsRect(1740, 135, 3300, generator_form::kFieldHeight),
                                 output::kWireNumberFormatNames, picFormatPanel);
    buildTextFields();
    lblSample = MakeLabel("lblSample", "(Sample)", TwipsRect(5700, 600, 2160, 720), picFormatPanel);
    lblSample->setAlignment(Qt::AlignCenter);
}

void frmGenerateWireNumbers::buildTextFields() {
    generator_form::makeFieldCaption("lblPrefix", "Prefix:", 0, picFormatPanel);
    lblBase =
        generator_form::makeFieldCaption("lblBase", output::BaseCaption(output::kSequentialNumber), 1, picFormatPanel);
    generator_form::makeFieldCaption("lblSuffix", "Suffix:", 2, picFormatPanel);
    generator_form::makeFieldCaption("lblSeparator", "Separator:", 3, picFormatPanel);
    txtPrefix = generator_form::makeField("txtPrefix", 10, 0, picFormatPanel);
    txtBase = generator_form::makeField("txtBase", 5, 1, picFormatPanel);
    txtSuffix = generator_form::makeField("txtSuffix", 10, 2, picFormatPanel);
    comboSeparator = generator_form::makeList("comboSeparator", generator_form::fieldPlace(3),
                                              output::kWireNumberSeparatorNames, picFormatPanel);
    // One filter on the window serves all three fields: it selects the text when a field gains the
    // focus and tidies it when the field loses it.
    for (QLineEdit* field : {txtPrefix, txtBase, txtSuffix}) field->installEventFilter(this);
}

void frmGenerateWireNumbers::buildOptionPanel() {
    picOptionPanel = generator_form::makePanel("picOptionPanel",
                                               TwipsRect(generator_form::kMargin, generator_form::kOptionTop,
                                                         generator_form::kPanelWidth, generator_form::kOptionHeight),
                                               picOuterPanel);
    generator_form::addOptions("optConnectionType", generator_form::kConnectionTypeCaptions,
                               generator_form::kConnectionTypeTops, 240, picOptionPanel, optConnectionType);
    generator_form::addOptions("optOneWireExtraLabels", generator_form::kExtraLabelCaptions,
                               generator_form::kExtraLabelTops, generator_form::kExtraIndent, picOptionPanel,
                               optOneWireExtraLabels);
    buildPictures();
}

void frmGenerateWireNumbers::buildPictures() {
    // The number of pictures must not exceed the three entries of kPictureTops.
    for (size_t i = 0; i < picConnectionType.size(); ++i) {
        auto* picture = new QLabel(picOptionPanel);
        picture->setObjectName(QStringLiteral("picConnectionType(%1)").arg(i));
        const QPixmap drawing = output::DrawWireNumberPicture(static_cast<int32_t>(i));
        picture->setPixmap(drawing);
        // Only the corner is converted from twips. The size comes from the drawing and is in
        // pixels already, so passing it through TwipsRect would scale it wrongly.
        const QRect corner = TwipsRect(generator_form::kPictureLeft, generator_form::kPictureTops[i], 0, 0);
        picture->setGeometry(corner.x(), corner.y(), drawing.width(), drawing.height());
        picture->setFrameShape(QFrame::Box);
        shell::LeaveUnskinned(picture);
        picConnectionType[i] = picture;
    }
}

void frmGenerateWireNumbers::buildButtons() {
    const std::array<const char*, 2> captions = {"Generate", "Cancel"};
    for (size_t i = 0; i < Command1.size(); ++i) {
        // The buttons are created at 0, 0 because resizeEvent places them from the window's size.
        Command1[i] = MakeButton(QStringLiteral("Command1(%1)").arg(i), captions[i], 0, 0, generator_form::kButtonWidth,
                                 generator_form::kButtonHeight, picOuterPanel);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    shell::SetDialogKeyButtons(this, nullptr, Command1[generator_form::kCancel]);
}

// The lists and texts act only while enabled: loading fills them disabled.
void frmGenerateWireNumbers::connectEvents() {
    connect(comboFormatTypes, &QComboBox::currentIndexChanged, this, [this] {
        if (comboFormatTypes->isEnabled()) comboFormatTypes_Click();
    });
    connect(comboSeparator, &QComboBox::currentIndexChanged, this, [this] {
        if (comboSeparator->isEnabled()) UpdateSampleText();
    });
    for (QLineEdit* field : {txtPrefix, txtBase, txtSuffix}) {
        connect(field, &QLineEdit::textChanged, this, [this, field] {
            if (field->isEnabled()) UpdateSampleText();
        });
    }
    // Unlike the lists and texts, the radio buttons act during loading too. A switch toggles both
    // buttons of the pair and so calls the handler twice, which does no harm because it reads the
    // state afresh each time.
    for (QRadioButton* option : optConnectionType) {
        connect(option, &QRadioButton::toggled, this, [this] { optConnectionType_Click(); });
    }
    for (size_t i = 0; i < optOneWireExtraLabels.size(); ++i) {
        connect(optOneWireExtraLabels[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            // The button being switched off must be ignored: its index would bring back the
            // picture of the option just left.
            if (checked) optOneWireExtraLabels_Click(i);
        });
    }
}

// A stored base that fails its format starts over as "1" in format 0.
void frmGenerateWireNumbers::showOptions(const output::WireNumberOptions& options) {
    const std::array<QWidget*, 5> filled = {comboFormatTypes, comboSeparator, txtPrefix, txtBase, txtSuffix};
    // Were the controls enabled, each assignment below would refresh the sample from half-loaded
    // options, and the format change would rewrite the base text.
    for (QWidget* control : filled) control->setEnabled(false);
    optConnectionType[options.separateWires ? 1 : 0]->setChecked(true);
    optOneWireExtraLabels[options.extraLabels ? 1 : 0]->setChecked(true);
    // The base is tested against the format stored with it, and the two are replaced together, so
    // the window does not open with a base that fails the format shown.
    const bool valid = output::IsValidBaseText(options.format, options.base);
    comboFormatTypes->setCurrentIndex(valid ? options.format : output::kSequentialNumber);
    comboSeparator->setCurrentIndex(options.separator);
    txtPrefix->setText(options.prefix);
    txtBase->setText(valid ? options.base : QStringLiteral("1"));
    txtSuffix->setText(options.suffix);
    for (QWidget* control : filled) control->setEnabled(true);
    // The caption has to be set by hand, as the disabled list kept comboFormatTypes_Click from
    // running.
    lblBase->setText(output::BaseCaption(comboFormatTypes->currentIndex()));
}

// The reverse of showOptions, shared by the sample, the run and the saving. It reads disabled
// controls as well, so extraLabels can be true together with separateWires. The base is taken as
// typed; a caller that needs a valid one must check it first.
output::WireNumberOptions frmGenerateWireNumbers::ChosenOptions() const {
    output::WireNumberOptions options;
    options.format = comboFormatTypes->currentIndex();
    options.separator = comboSeparator->currentIndex();
    options.prefix = txtPrefix->text();
    options.base = txtBase->text();
    options.suffix = txtSuffix->text();
    options.separateWires = optConnectionType[1]->isChecked();
    options.extraLabels = optOneWireExtraLabels[1]->isChecked();
    return options;
}

void frmGenerateWireNumbers::comboFormatTypes_Click() {
    const int32_t format = comboFormatTypes->currentIndex();
    lblBase->setText(output::BaseCaption(format));
    txtBase->setText(output::BaseForChosenFormat(format, txtBase->text()));
    // Changing the base text refreshes the sample through textChanged, but no signal comes when
    // the converted base equals the old one. This call covers that case, where the new format
    // alone changes the sample.
    UpdateSampleText();
}

// The extra labels are a choice of single wires only; disabled, they keep their selection.
void frmGenerateWireNumbers::optConnectionType_Click() {
    const bool singleWire = optConnectionType[0]->isChecked();
    for (QRadioButton* option : optOneWireExtraLabels) option->setEnabled(singleWire);
}

// The pictures lie on top of each other, so showing one has to go with hiding the other.
void frmGenerateWireNumbers::optOneWireExtraLabels_Click(size_t index) {
    picConnectionType[0]->setVisible(index == 0);
    picConnectionType[1]->setVisible(index == 1);
}

// Runs on each keystroke, so SampleText also receives bases that are empty or do not fit the
// format yet.
void frmGenerateWireNumbers::UpdateSampleText() { lblSample->setText(output::SampleText(ChosenOptions())); }

// Cancel closes without any check. Generate goes on only with a valid base; otherwise it shows the
// message and leaves the window open with the focus in the base field.
void frmGenerateWireNumbers::Command1_Click(size_t index) {
    if (index == generator_form::kCancel) {
        reject();
        return;
    }
    const int32_t format = comboFormatTypes->currentIndex();
    if (!output::IsValidBaseText(format, txtBase->text())) {
        shell::AppMsgBox(output::InvalidBaseMessage(format), platform::user::MB_ICONASTERISK,
                         output::kInvalidBaseTitle);
        txtBase->setFocus();
        return;
    }
    // The run gets the options straight from the controls, because the settings are written only
    // later, when accept leads to done.
    output::GenerateWireNumbers(ChosenOptions());
    accept();
}

// The base is tidied by the rules of the current format. Prefix and suffix lose only their outer
// spaces: " W 1 " becomes "W 1". If the text changes, textChanged refreshes the sample.
void frmGenerateWireNumbers::textField_LostFocus(QLineEdit* field) {
    if (field == txtBase) {
        field->setText(output::BaseOnLeaving(comboFormatTypes->currentIndex(), field->text()));
    } else {
        field->setText(field->text().trimmed());
    }
}

bool frmGenerateWireNumbers::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    // Selecting at once would be undone by the mouse press that brought the focus, as it goes on
    // to place the cursor. The zero timer waits until that event is handled, and with the field as
    // its context the call is dropped if the field is destroyed first.
    if (field != nullptr && event->type() == QEvent::FocusIn) QTimer::singleShot(0, field, &QLineEdit::selectAll);
    if (field != nullptr && event->type() == QEvent::FocusOut) textField_LostFocus(field);
    // The focus events are only observed: passing them on lets the field handle them as usual.
    return FormDialog::eventFilter(watched, event);
}

// The outer panel fills the window; the buttons sit centred together near its bottom.
void frmGenerateWireNumbers::resizeEvent(QResizeEvent* event) {
    FormDialog::resizeEvent(event);
    picOuterPanel->setGeometry(rect());
    const QRect buttons =
        TwipsRect(0, 0, 2 * generator_form::kButtonWidth + generator_form::kButtonGap, generator_form::kButtonHeight);
    // Everything here is in pixels, with TwipsRect used just to convert lengths. In twips at the
    // design width, the pair is 2 * 1215 + 300 = 2730 wide and starts at (8400 - 2730) / 2 = 2835,
    // with Cancel 1515 further right.
    const int32_t left = (width() - buttons.width()) / 2;
    const int32_t top = height() - TwipsRect(0, 0, 0, generator_form::kButtonsAboveBottom).height() - buttons.height();
    const int32_t step = TwipsRect(0, 0, generator_form::kButtonWidth + generator_form::kButtonGap, 0).width();
    Command1[generator_form::kGenerate]->move(left, top);
    Command1[generator_form::kCancel]->move(left + step, top);
}

void frmGenerateWireNumbers::ApplySkin() {
    // The options are marked before SkinWindow runs and painted by hand after it, in the colour of
    // the panel behind them. The format panel takes a different colour from the other two.
    for (QRadioButton* option : optConnectionType) shell::LeaveUnskinned(option);
    for (QRadioButton* option : optOneWireExtraLabels) shell::LeaveUnskinned(option);
    shell::SkinWindow(this, "Form2");
    const auto& colours = shell::Program().skin.SkinColors;
    PaintBackground(picOuterPanel, colours[0]);
    PaintBackground(picOptionPanel, colours[0]);
    for (QRadioButton* option : optConnectionType) generator_form::paintOption(option, colours[0]);
    for (QRadioButton* option : optOneWireExtraLabels) generator_form::paintOption(option, colours[0]);
    PaintBackground(picFormatPanel, colours[1]);
}

// Accept and reject both end here, so the choices are kept after Cancel as well. Hiding the window
// and processing events first takes it off the screen before the closing work.
void frmGenerateWireNumbers::done(int result) {
    hide();
    shell::ProcessPendingEvents();
    FormDialog::done(result);
    // The controls still exist after the base call, so they can be read. After Cancel the base may
    // be invalid and is stored as it stands; showOptions checks it at the next load.
    output::WriteWireNumberOptions(ChosenOptions());
}
