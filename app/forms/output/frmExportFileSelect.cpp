// The "Export File Selection" window: its controls, the list of a class
// type's pictures, the delayed preview and the results of Ok and Cancel.

#include "app/forms/output/frmExportFileSelect.h"

#include "app/base/data_folders.h"
#include "app/base/events.h"
#include "app/base/export_file_names.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/wait_pointer.h"
#include "app/forms/output/cad_view.h"
#include "app/output/export_pictures.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace export_select_form {

enum EndButton : size_t { kOk = 0, kCancel = 1 };
// Each row carries its file path and number besides the visible caption, so Ok, the preview and
// the search by id work even for a row whose caption is empty.
enum RowData : int { kFileRole = Qt::UserRole, kIdRole = Qt::UserRole + 1 };

// Twips.
constexpr int32_t kWidth = 9000;
constexpr int32_t kHeight = 5400;
constexpr int32_t kMargin = 120;
constexpr int32_t kHeadingHeight = 255;
constexpr int32_t kColumnWidth = 4260;
constexpr int32_t kListTop = kMargin + kHeadingHeight;
constexpr int32_t kListHeight = 3900;
constexpr int32_t kPreviewLeft = kMargin * 2 + kColumnWidth;
// 120 + 255 + 3900 + 120 = 4395. The heading and the selection text below it take 255 each and end
// at 4905, which is also kButtonTop (5400 - 375 - 120).
constexpr int32_t kSelectionTop = kListTop + kListHeight + kMargin;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonTop = kHeight - kButtonHeight - kMargin;
constexpr int kPreviewDelayMs = 50;
// Pictures may be downloaded: a folder is listed up to this many files.
constexpr qsizetype kMaxListedFiles = 5000;
constexpr int32_t kIdsPerClassType = 1000;

QLabel* heading(const QString& text, int32_t left, int32_t top, QWidget* parent) {
    return MakeLabel(QString(), text, TwipsRect(left, top, kColumnWidth, kHeadingHeight), parent);
}

} // namespace export_select_form

// The controls must exist before connectEvents hooks their signals. The list is still empty
// afterwards: Setup fills it for a class type.
frmExportFileSelect::frmExportFileSelect()
    : FormDialog("frmExportFileSelect", "Export File Selection", export_select_form::kWidth,
                 export_select_form::kHeight) {
    buildControls();
    connectEvents();
    FinishLoad();
}

void frmExportFileSelect::buildControls() {
    namespace form = export_select_form;
    picOuterPanel = new QFrame(this);
    picOuterPanel->setObjectName("picOuterPanel");
    picOuterPanel->setFocusPolicy(Qt::StrongFocus);
    form::heading("Available Files", form::kMargin, form::kMargin, picOuterPanel);
    form::heading("Sample Display", form::kPreviewLeft, form::kMargin, picOuterPanel);
    const QRect listPlace = TwipsRect(form::kMargin, form::kListTop, form::kColumnWidth, form::kListHeight);
    lblPopulating =
        MakeLabel("lblPopulating", "Populating the list. This may take a moment...", listPlace, picOuterPanel);
    lblPopulating->setWordWrap(true);
    // The list covers lblPopulating exactly and is created after it, so it lies on top. Hiding the
    // list is what brings the message into view.
    ctList1 = new QListWidget(picOuterPanel);
    ctList1->setObjectName("ctList1");
    ctList1->setGeometry(listPlace);
    QFont listFont = QApplication::font();
    listFont.setPointSize(8);
    ctList1->setFont(listFont);
    VDPro1 = new CadView(picOuterPanel);
    VDPro1->setObjectName("VDPro1");
    VDPro1->setGeometry(TwipsRect(form::kPreviewLeft, form::kListTop, form::kColumnWidth, form::kListHeight));
    form::heading("Selected File", form::kMargin, form::kSelectionTop, picOuterPanel);
    lblSelection = MakeLabel("lblSelection", QString(),
                             TwipsRect(form::kMargin, form::kSelectionTop + form::kHeadingHeight,
                                       form::kColumnWidth, form::kHeadingHeight),
                             picOuterPanel);
    const int32_t cancelLeft = form::kWidth - form::kMargin - form::kButtonWidth;
    Command1[form::kOk] = MakeButton("Command1(0)", "Ok", cancelLeft - form::kMargin - form::kButtonWidth,
                                     form::kButtonTop, form::kButtonWidth, form::kButtonHeight, picOuterPanel);
    Command1[form::kCancel] = MakeButton("Command1(1)", "Cancel", cancelLeft, form::kButtonTop, form::kButtonWidth,
                                         form::kButtonHeight, picOuterPanel);
    // Both buttons start disabled. Setup enables Cancel once the list is filled, and
    // selectionChanged enables Ok.
    Command1[form::kOk]->setEnabled(false);
    Command1[form::kCancel]->setEnabled(false);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    // Each selection change restarts the 50 ms, so moving quickly through the rows reads only the
    // picture the user stops at.
    Timer2->setSingleShot(true);
    Timer2->setInterval(form::kPreviewDelayMs);
}

void frmExportFileSelect::connectEvents() {
    namespace form = export_select_form;
    connect(ctList1, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(Timer2, &QTimer::timeout, this, [this] { PreviewExportPicture(); });
    connect(Command1[form::kOk], &QPushButton::clicked, this, [this] {
        const QListWidgetItem* row = ctList1->currentItem();
        // The id comes from the number in the row's file name. Without a current row it is 0, the
        // same value PRV_ReturnId starts with.
        PRV_ReturnId = row ? shell::ParseExportFileNumber(row->data(form::kFileRole).toString()) : 0;
        accept();
    });
    connect(Command1[form::kCancel], &QPushButton::clicked, this, [this] {
        // The flag is what tells a cancel apart from an Ok that returned 0, since
        // SelectExportPicture does not look at the result of exec.
        PRV_Cancel = true;
        reject();
    });
}

void frmExportFileSelect::ApplySkin() {
    shell::SkinWindow(this);
    const auto& colours = shell::Program().skin.SkinColors;
    PaintBackground(picOuterPanel, colours[0]);
    // The list's own colours are set after SkinWindow, so they have the last word. Starting from
    // the current palette keeps its other roles.
    QPalette palette = ctList1->palette();
    palette.setColor(QPalette::Base, shell::QtColour(colours[7]));
    palette.setColor(QPalette::Text, shell::QtColour(colours[10]));
    palette.setColor(QPalette::Highlight, shell::QtColour(colours[8]));
    palette.setColor(QPalette::HighlightedText, shell::QtColour(colours[9]));
    ctList1->setPalette(palette);
}

// Runs before the window is shown. Selecting the preset row goes through selectionChanged, which
// enables Ok and starts the preview timer; the timer can fire only once exec runs the event loop.
// When no row has the id, nothing is selected and Ok waits for the user's choice.
void frmExportFileSelect::Setup(int32_t classType, int32_t idValue) {
    const shell::WaitPointer hourglass;
    ListExportPictures(classType);
    const int32_t row = FindExportPictureRow(idValue);
    if (row >= 0) ctList1->setCurrentRow(row);
    Command1[export_select_form::kCancel]->setEnabled(true);
}

void frmExportFileSelect::ListExportPictures(int32_t classType) {
    namespace form = export_select_form;
    ctList1->hide();
    ctList1->clear();
    // A picture of the user's folder hides the shipped one of the same name.
    const QStringList files =
        shell::DataFolderFiles(shell::Program().ApplicationFolders.VectorSymbolsFolder, {QStringLiteral("*.vdf")})
            .mid(0, form::kMaxListedFiles);
    for (const QString& file : files) {
        if (!file.endsWith(QStringLiteral(".vdf"), Qt::CaseInsensitive)) continue;
        const int32_t n = shell::ParseExportFileNumber(file);
        // The thousands of the number are the class type: 7012 / 1000 = 7, so that file is listed
        // for class type 7 only. Numbers below 1000 are refused first, because they would divide
        // to 0 and pass as class type 0.
        if (n < form::kIdsPerClassType || n / form::kIdsPerClassType != classType) continue;
        // Giving the list as parent appends the row and hands it over, so clear() deletes it
        // later. Every listed file is read here for its caption, which makes this the slow part of
        // Setup.
        auto* row = new QListWidgetItem(ReadExportPictureCaption(file), ctList1);
        row->setData(form::kFileRole, file);
        row->setData(form::kIdRole, n);
    }
    ctList1->show();
}

// A picture that cannot be read gives an empty caption, not an error, so its row still appears.
QString frmExportFileSelect::ReadExportPictureCaption(const QString& path) {
    const std::optional<output::CadDocument> picture = output::ReadExportPicture(path);
    return picture ? output::ExportPictureCaption(*picture) : QString();
}

void frmExportFileSelect::PreviewExportPicture() {
    // The timer is single-shot and already idle when it triggers this; a direct call, however,
    // would otherwise be followed by a second preview.
    Timer2->stop();
    VDPro1->hide();
    // Lets the hidden view be repainted before the file is read. The current row is fetched only
    // afterwards, so a selection change handled here is already taken into account.
    shell::ProcessPendingEvents();
    const QListWidgetItem* row = ctList1->currentItem();
    const QString path = row ? row->data(export_select_form::kFileRole).toString() : QString();
    std::optional<output::CadDocument> picture = path.isEmpty() ? std::nullopt : output::ReadExportPicture(path);
    // Without a row or a readable file the view gets an empty document, so the previous picture
    // does not stay under the new selection.
    VDPro1->document() = picture ? std::move(*picture) : output::CadDocument();
    for (const QStringView hidden : {output::kExportPropertiesLayer, output::kExportAlignmentLayer}) {
        // Hidden in the view's own document only, and needed again after each load because the
        // whole document is replaced. A picture may lack either layer.
        if (output::CadLayer* layer = VDPro1->document().findLayer(hidden.toString())) layer->hidden = true;
    }
    VDPro1->document().setBackground(QStringLiteral("(255, 255, 255)"));
    VDPro1->zoomExtentsFramed();
    VDPro1->show();
    picOuterPanel->setFocus();
    // The focus ends in the list, so the arrow keys go on moving through the pictures after a
    // preview.
    ctList1->setFocus();
}

// Compares the whole number stored in the row. If several files carry the same one, the first row
// wins.
int32_t frmExportFileSelect::FindExportPictureRow(int32_t id) const {
    for (int32_t row = 0; row < ctList1->count(); ++row) {
        if (ctList1->item(row)->data(export_select_form::kIdRole).toInt() == id) return row;
    }
    return -1;
}

// The close box is Cancel: a close that gave no answer would clear the
// symbol's picture.
void frmExportFileSelect::QueryUnloadByCloseBox() {
    PRV_Cancel = true;
    PRV_ReturnId = 0;
}

void frmExportFileSelect::resizeEvent(QResizeEvent* event) {
    FormDialog::resizeEvent(event);
    picOuterPanel->setGeometry(rect());
}

void frmExportFileSelect::selectionChanged() {
    const QListWidgetItem* row = ctList1->currentItem();
    Command1[export_select_form::kOk]->setEnabled(true);
    Timer2->start();
    // A current row need not be selected; in that case the text is emptied.
    lblSelection->setText(row && row->isSelected() ? row->text() : QString());
}

namespace output {
namespace export_select_window {

// Adapter that lets the symbols code ask for a picture through the ExportPictureSelection
// interface without knowing this window.
class ExportPictureWindow final : public ExportPictureSelection {
public:
    ExportPictureChoice SelectExportPicture(int32_t classType, int32_t idValue) const override {
        // The qualified name is needed: unqualified, it would find this member and call itself
        // without end.
        return output::SelectExportPicture(classType, idValue);
    }
};

// Stateless, so one constant serves the whole run.
constexpr ExportPictureWindow kExportPictureWindow;

} // namespace export_select_window

// The window lives only for this call, so its answer is copied out of the public members before it
// is destroyed. Setup has to come before exec, which blocks until the window closes.
ExportPictureChoice SelectExportPicture(int32_t classType, int32_t idValue) {
    frmExportFileSelect window;
    window.Setup(classType, idValue);
    window.exec();
    return {window.PRV_Cancel, window.PRV_ReturnId};
}

void RegisterExportPictureSelection() {
    // The link holds a plain pointer. The constant has static storage, so the pointer stays valid
    // for the whole run.
    shell::Program().links.ExportPictures = &export_select_window::kExportPictureWindow;
}

} // namespace output
