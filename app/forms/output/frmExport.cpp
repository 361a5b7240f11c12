// The export window's controls, its loading and unloading, the format and
// version lists, the option row, the layout on resizing and the preview's zoom.

#include "app/forms/output/frmExport.h"

#include "app/base/file_browser.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/base/wait_pointer.h"
#include "app/forms/output/cad_view.h"
#include "app/forms/output/nearest_spin_box.h"
#include "app/output/diagram_export.h"
#include "app/output/export_save.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace export_window {

// Twips.
constexpr int32_t kToolbarHeight = 420;
constexpr int32_t kToolButtonSide = 420;
constexpr int32_t kSeparatorGap = 15;
constexpr int32_t kSeparatorHeight = 30;
constexpr int32_t kPreviewMargin = 120;
constexpr int32_t kBelowPreview = 2100;
constexpr int32_t kStripGap = 120;
constexpr int32_t kStripHeight = 600;
constexpr int32_t kButtonsBelowStrip = 300;
constexpr int32_t kButtonGap = 300;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
// Pixels, inside the option strip: the format caption and list; captions and boxes stand at these heights.
constexpr int32_t kCaptionTop = 13;
constexpr int32_t kBoxTop = 9;
constexpr int32_t kFormatCaptionLeft = 8;
constexpr int32_t kFormatBoxWidth = 80;
constexpr int32_t kVersionListWidth = 110;
constexpr int32_t kNumberBoxWidth = 70;
constexpr int32_t kBoxHeight = 22;

// The zoom buttons' factors and the view's zoom values (drawing units per pixel) they stop at.
constexpr double kZoomStep = 1.15;
constexpr double kMostUnitsPerPixel = 15;
constexpr double kLeastUnitsPerPixel = 0.2;

constexpr std::array<const char*, 4> kButtonIcons = {"", "zoom-out", "zoom-in", "zoom-fit-best"};
constexpr std::array<const char*, 4> kButtonTips = {"", "Zoom Out", "Zoom In", "Zoom Extents"};

// The entry of the list equal to the text, trimmed and in any case; -1 for none.
int32_t entryOf(const QComboBox& list, const QString& text) {
    return static_cast<int32_t>(list.findText(text.trimmed(), Qt::MatchFixedString));
}

} // namespace export_window

frmExport::frmExport() : FormDialog("frmExport", "Export Preview", 14460, 9000) {
    const shell::WaitPointer hourglass;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(kLeastSide, kLeastSide);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    buildToolbar();
    picBackground = new QWidget(this);
    picBackground->setObjectName("picBackground");
    buildPreview();
    buildOptionStrip();
    connectControls();
    FinishLoad();
    load();
}

frmExport::~frmExport() = default;

void frmExport::buildToolbar() {
    using namespace export_window;
    ctToolBar1 = new QWidget(this);
    ctToolBar1->setObjectName("ctToolBar1");
    for (size_t button = 1; button < ctToolBarButton.size(); ++button) {
        auto* tool = new QToolButton(ctToolBar1);
        tool->setObjectName(QStringLiteral("ctToolBar1(%1)").arg(button));
        tool->setIcon(QIcon::fromTheme(QLatin1String(kButtonIcons[button])));
        tool->setToolTip(kButtonTips[button]);
        tool->setAutoRaise(true);
        tool->setGeometry(TwipsRect(static_cast<int32_t>(button - 1) * kToolButtonSide, 0, kToolButtonSide,
                                    kToolButtonSide));
        ctToolBarButton[button] = tool;
    }
    linSeparator = new QFrame(this);
    linSeparator->setObjectName("linSeparator");
    linSeparator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

void frmExport::buildPreview() {
    Picture1[0] = new QFrame(picBackground);
    Picture1[0]->setObjectName("Picture1(0)");
    static_cast<QFrame*>(Picture1[0])->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    VDPro1 = new CadView(Picture1[0]);
    VDPro1->setObjectName("VDPro1");
    vdScratch = new CadView(this);
    vdScratch->setObjectName("vdScratch");
    vdScratch->hide();
    Command1[0] = MakeButton("Command1(0)", "Save...", 0, 0, export_window::kButtonWidth,
                             export_window::kButtonHeight, picBackground);
    Command1[1] = MakeButton("Command1(1)", "Cancel", 0, 0, export_window::kButtonWidth,
                             export_window::kButtonHeight, picBackground);
}

void frmExport::buildOptionStrip() {
    using namespace export_window;
    Picture1[1] = new QWidget(picBackground);
    Picture1[1]->setObjectName("Picture1(1)");
    lblFormat = MakeLabel("lblFormat", "Export Format:", QRect(kFormatCaptionLeft, kCaptionTop, 0, 0), Picture1[1]);
    lblFormat->adjustSize();
    Combo1[0] = new QComboBox(Picture1[1]);
    Combo1[0]->setObjectName("Combo1(0)");
    for (const output::ExportFormat& format : output::kExportFormats) Combo1[0]->addItem(format.entry);
    Combo1[0]->setCurrentIndex(-1);
    Combo1[0]->setGeometry(lblFormat->geometry().right() + 1 + 8, kBoxTop, kFormatBoxWidth, kBoxHeight);
    buildVersionPanel();
    buildSizeBoxes();
}

void frmExport::buildVersionPanel() {
    picVersion = new QWidget(Picture1[1]);
    picVersion->setObjectName("picVersion");
    lblVersion = MakeLabel("lblVersion", "Version:", QRect(), picVersion);
    Combo1[1] = new QComboBox(picVersion);
    Combo1[1]->setObjectName("Combo1(1)");
    Combo1[1]->resize(export_window::kVersionListWidth, export_window::kBoxHeight);
    picVersion->hide();
}

void frmExport::buildSizeBoxes() {
    using namespace export_window;
    lblHeight = MakeLabel("lblHeight", "Height In Pixels:", QRect(), Picture1[1]);
    ctnHeight = new NearestSpinBox("ctnHeight", output::kExportLeastHeight, output::kExportMostHeight, Picture1[1]);
    lblHeightNote = MakeLabel("lblHeightNote", QStringLiteral("(25 to %1)").arg(output::kExportMostHeight), QRect(),
                              Picture1[1]);
    lblQuality = MakeLabel("lblQuality", "Quality:", QRect(), Picture1[1]);
    ctnQuality =
        new NearestSpinBox("ctnQuality", output::kExportLeastQuality, output::kExportMostQuality, Picture1[1]);
    lblQualityNote = MakeLabel("lblQualityNote", "(1 to 100)", QRect(), Picture1[1]);
    for (QSpinBox* box : {ctnHeight, ctnQuality}) box->resize(kNumberBoxWidth, kBoxHeight);
    for (QWidget* control : std::initializer_list<QWidget*>{lblHeight, ctnHeight, lblHeightNote, lblQuality,
                                                            ctnQuality, lblQualityNote}) {
        control->hide();
    }
}

void frmExport::connectControls() {
    for (size_t button = 1; button < ctToolBarButton.size(); ++button) {
        connect(ctToolBarButton[button], &QToolButton::clicked, this,
                [this, button] { toolbarClicked(static_cast<int32_t>(button)); });
    }
    connect(Combo1[0], &QComboBox::activated, this, [this] { formatClicked(); });
    connect(Combo1[1], &QComboBox::activated, this, [this] { versionClicked(); });
    connect(ctnHeight, &QSpinBox::valueChanged, this, [this](int value) { m_settings.height = value; });
    connect(ctnQuality, &QSpinBox::valueChanged, this, [this](int value) { m_settings.quality = value; });
    connect(VDPro1, &CadView::pressedAt, this, [this](output::CadPoint point) { previewPressed(point); });
    connect(VDPro1, &CadView::actionStarted, this, [this] { m_busy = true; });
    connect(VDPro1, &CadView::actionEnded, this, [this] { m_busy = false; });
    connect(Command1[0], &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] {
        VDPro1->cancelCommand();
        reject();
    });
}

// The stored format selects its entry, which fills the version list; the
// stored version is then selected, or none when the list lacks it, though
// it stays the version a later format choice looks for.
void frmExport::load() {
    for (QLabel* caption : {lblVersion, lblHeight, lblHeightNote, lblQuality, lblQualityNote}) caption->adjustSize();
    const output::ExportSettings stored = output::ReadExportSettings();
    m_settings = stored;
    selectFormat(export_window::entryOf(*Combo1[0], stored.format));
    selectVersion(export_window::entryOf(*Combo1[1], stored.version));
    if (Combo1[1]->currentIndex() < 0) m_settings.version = stored.version;
    ctnHeight->setValue(stored.height);
    ctnQuality->setValue(stored.quality);
    m_placement.readAndApply(*this);
    drawing.LoadExportSymbolIdList(output::ExportSymbolIdListPath());
    output::BuildExportDrawing(drawing);
    VDPro1->document() = drawing.VDPro1;
    UpdateExportSaveButton();
}

void frmExport::ApplySkin() {
    shell::SkinWindow(this);
    const auto& colours = shell::Program().skin.SkinColors;
    PaintBackground(ctToolBar1, colours[1]);
    for (QWidget* panel : {picBackground, Picture1[1], picVersion}) PaintBackground(panel, colours[0]);
}

// Selecting from code runs the list's Click as a user's choice does.
void frmExport::selectFormat(int32_t index) {
    Combo1[0]->setCurrentIndex(index);
    if (index >= 0) formatClicked();
}

void frmExport::selectVersion(int32_t index) {
    Combo1[1]->setCurrentIndex(index);
    if (index >= 0) versionClicked();
}

void frmExport::formatClicked() {
    const QString entry = Combo1[0]->currentText();
    LayoutExportOptionRow(entry);
    m_settings.format = entry.left(3).toUpper();
    const output::ExportFormat* format = output::FindExportFormat(entry);
    if (format != nullptr && format->options == output::ExportOptions::Version) {
        FillExportVersionList(entry);
        selectVersion(std::max(0, export_window::entryOf(*Combo1[1], m_settings.version)));
    }
    UpdateExportSaveButton();
}

void frmExport::versionClicked() {
    m_settings.version = Combo1[1]->currentText();
    UpdateExportSaveButton();
}

// Filling raises no Click: the list's Click runs on the user's choice and on selectVersion.
void frmExport::FillExportVersionList(const QString& format) {
    Combo1[1]->clear();
    Combo1[1]->addItems(output::FillExportVersionList(format));
    Combo1[1]->setCurrentIndex(-1);
}

void frmExport::UpdateExportSaveButton() {
    Command1[0]->setEnabled(output::UpdateExportSaveButton(Combo1[0]->currentIndex() >= 0, !picVersion->isHidden(),
                                                           Combo1[1]->currentIndex() >= 0));
}

void frmExport::LayoutExportOptionRow(const QString& format) {
    const std::array<QWidget*, output::kExportOptionControls> controls = {
        lblVersion, Combo1[1], lblHeight, ctnHeight, lblHeightNote, lblQuality, ctnQuality, lblQualityNote};
    output::ExportOptionWidths widths{};
    for (size_t control = 0; control < controls.size(); ++control) widths[control] = controls[control]->width();
    const auto row = output::LayoutExportOptionRow(format, Combo1[0]->geometry().right() + 1, widths);
    if (!row) return;
    const output::ExportOptionPlace& caption = (*row)[output::kVersionCaption];
    const output::ExportOptionPlace& list = (*row)[output::kVersionList];
    picVersion->setGeometry(caption.left, 0, list.left + widths[output::kVersionList] - caption.left,
                            Picture1[1]->height());
    picVersion->setHidden(!list.shown);
    for (size_t control = 0; control < controls.size(); ++control) {
        placeOptionControl(controls[control], (*row)[control], qobject_cast<QLabel*>(controls[control]) != nullptr);
    }
}

// The version controls stand in their panel, which alone is shown or hidden.
void frmExport::placeOptionControl(QWidget* control, const output::ExportOptionPlace& place, bool isCaption) {
    const bool inPanel = control->parentWidget() == picVersion;
    const int32_t left = place.left - (inPanel ? picVersion->x() : 0);
    control->move(left, isCaption ? export_window::kCaptionTop : export_window::kBoxTop);
    if (!inPanel) control->setHidden(!place.shown);
}

output::ExportShownOptions frmExport::shownOptions() const {
    return {!picVersion->isHidden(), !ctnHeight->isHidden(), !ctnQuality->isHidden()};
}

// Unloading writes the settings once, whether by Cancel, the close box or the end of a save.
void frmExport::done(int result) {
    if (!m_unloaded) {
        m_unloaded = true;
        VDPro1->cancelCommand();
        output::WriteExportSettings(m_settings, shownOptions());
        m_placement.write();
    }
    FormDialog::done(result);
}

// Twips: the toolbar and separator at the top, the panel below them with the
// preview, the option strip under it and the two buttons centred below.
void frmExport::resizeEvent(QResizeEvent* event) {
    using namespace export_window;
    using shell::PixelsToTwips;
    FormDialog::resizeEvent(event);
    const int32_t width = PixelsToTwips(this->width());
    ctToolBar1->setGeometry(TwipsRect(0, 0, width, kToolbarHeight));
    const int32_t separatorTop = kToolbarHeight + kSeparatorGap;
    linSeparator->setGeometry(TwipsRect(0, separatorTop, width, kSeparatorHeight));
    const int32_t panelTop = separatorTop + kSeparatorHeight + kSeparatorGap;
    const int32_t panelHeight = std::max(0, PixelsToTwips(height()) - panelTop);
    picBackground->setGeometry(TwipsRect(0, panelTop, width, panelHeight));
    const QRect preview = TwipsRect(kPreviewMargin, kPreviewMargin, std::max(0, width - 2 * kPreviewMargin),
                                    std::max(0, panelHeight - kBelowPreview));
    Picture1[0]->setGeometry(preview);
    VDPro1->setGeometry(static_cast<QFrame*>(Picture1[0])->contentsRect());
    const int32_t stripTop = preview.bottom() + 1 + shell::TwipsToPixels(kStripGap);
    Picture1[1]->setGeometry(preview.left(), stripTop, VDPro1->width(), shell::TwipsToPixels(kStripHeight));
    picVersion->resize(picVersion->width(), Picture1[1]->height());
    const int32_t buttonTop = Picture1[1]->geometry().bottom() + 1 + shell::TwipsToPixels(kButtonsBelowStrip);
    const int32_t saveLeft = (width - 2 * kButtonWidth - kButtonGap) / 2;
    Command1[0]->move(shell::TwipsToPixels(saveLeft), buttonTop);
    Command1[1]->move(shell::TwipsToPixels(saveLeft + kButtonWidth + kButtonGap), buttonTop);
    if (!m_userZoomed) VDPro1->zoomExtentsFramed();
}

void frmExport::toolbarClicked(int32_t button) {
    using namespace export_window;
    m_userZoomed = true;
    if (button == 1 && VDPro1->zoomValue() < kMostUnitsPerPixel) VDPro1->zoomScale(1 / kZoomStep);
    if (button == 2 && VDPro1->zoomValue() > kLeastUnitsPerPixel) VDPro1->zoomScale(kZoomStep);
    if (button == 3) VDPro1->zoomExtentsFramed();
    VDPro1->redraw();
}

// A press while the view is idle starts a window zoom there.
void frmExport::previewPressed(output::CadPoint point) {
    if (m_busy) return;
    m_userZoomed = true;
    VDPro1->cancelCommand();
    VDPro1->zoomWindow(point);
}

// The browser proposes the diagram's name in the export folder; the name
// chosen there says the format (another format's extension chooses that
// format, any other extension gets the chosen one's), so that the file holds
// what its name says. Unless the browser is cancelled the drawing is saved,
// which hides the window. A written file ends the window's showing and makes
// the chosen folder the export folder; after a failure the window comes back
// as it was, for another try.
void frmExport::saveClicked() {
    VDPro1->cancelCommand();
    const output::ExportFormat* format = output::FindExportFormat(m_settings.format);
    if (format == nullptr) return;
    auto& recent = shell::Program().tables.RecentFileSlot;
    const QString name = output::DefaultExportFileName(recent[shell::kDiagramFiles].name, format->extension);
    QString folder = recent[shell::kExportDiagramFiles].folder;
    const std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    browser->CheckChosenName = [format](const QString&, const QString& chosen) -> std::optional<QString> {
        return output::ExportFileName(chosen, *format);
    };
    browser->Setup(shell::kNoOwnerHandle, format->browserSetup, folder, name, true, false);
    if (browser->PRV_Cancel) return;
    const output::ExportFormat* named = output::ExportFormatOfFile(browser->PRV_RetName);
    if (named != nullptr && named != format) {
        selectFormat(export_window::entryOf(*Combo1[0], QLatin1String(named->entry)));
        format = named;
    }
    const int32_t version = picVersion->isHidden() ? 0 : output::ExportVersionCode(m_settings.version);
    const output::ExportSaveTarget target{.folder = browser->PRV_RetPath,
                                          .fileName = browser->PRV_RetName,
                                          .extension = format->extension,
                                          .versionCode = version,
                                          .imageHeight = m_settings.height,
                                          .imageQuality = m_settings.quality};
    // Hidden as a plain window: a dialog's own hide would end its showing.
    if (!output::SaveExportFile(drawing, target, [this] { QWidget::setVisible(false); })) {
        QWidget::setVisible(true);
        return;
    }
    recent[shell::kExportDiagramFiles].folder = browser->PRV_RetPath;
    // A dialog hidden as a plain window ignores its own hide, which is what
    // ends its showing: it is shown again, off the screen, to be closed.
    setAttribute(Qt::WA_DontShowOnScreen);
    QWidget::setVisible(true);
    done(QDialog::Accepted);
}
