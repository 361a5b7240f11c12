// The create-library dialog: its controls, the file-name key filter, the
// file name proposed from the description, and "Ok", which checks the names
// and has the library created or renamed.

#include "app/forms/symbols/frmCreateLibrary.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/shorten_path.h"
#include "app/base/skins.h"
#include "app/base/symbol_library_format.h"
#include "app/forms/symbols/symbols_windows.h"
#include "app/symbols/library_create.h"
#include "app/symbols/library_list.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace create_library {

// The longest file name the box takes; a description is as long as a library's name.
constexpr int32_t kFileNameLength = 196;
// The list shows each library's file name and description.
constexpr int32_t kListBothTexts = 3;

QString& libraryFolder() { return shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].folder; }

// A text box's back colour, enabled or not.
void paintBox(QLineEdit* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::All, QPalette::Base, colour);
    box->setPalette(palette);
}

// A box that cannot be changed takes the skin's colour 0, without a skin the window's.
QColor fixedBoxColour(const QWidget& box) {
    return shell::Program().skin.SkinLoaded ? shell::SkinColour(0) : box.style()->standardPalette().color(QPalette::Window);
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace create_library

frmCreateLibrary::frmCreateLibrary() : FormDialog("frmCreateLibrary", "Create A New Library", 5550, 5400) {
    QLabel* caption = MakeLabel("lblPathCaption", "Library Path:", TwipsRect(120, 150, 1095, 255), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    lblLibraryPath = MakeLabel("lblLibraryPath", QString(), TwipsRect(1215, 150, 4215, 255), this);
    buildNameFrame();
    buildListFrame();
    cmdOk = MakeButton("cmdOk", "Ok", 1170, 4800, 1455, 435, this);
    cmdCancel = MakeButton("cmdCancel", "Cancel", 2925, 4800, 1455, 435, this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    txtFileName->installEventFilter(this);
    txtDescription->installEventFilter(this);
    shell::SetDialogKeyButtons(this, nullptr, cmdCancel);
    FinishLoad();
    showFolder();
    shell::CenterFormOnScreen(this);
}

void frmCreateLibrary::buildNameFrame() {
    Frame1 = new QGroupBox("New Library", this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(TwipsRect(120, 525, 5310, 1215));
    MakeLabel("lblFileName", "File Name:", TwipsRect(150, 330, 1005, 255), Frame1);
    txtFileName = MakeTextBox("txtFileName", create_library::kFileNameLength, TwipsRect(1185, 285, 3975, 315), Frame1);
    MakeLabel("lblDescription", "Description:", TwipsRect(150, 765, 1005, 255), Frame1);
    txtDescription =
        MakeSingleByteTextBox("txtDescription", shell::kLibraryNameLength, TwipsRect(1185, 720, 3975, 315), Frame1);
}

void frmCreateLibrary::buildListFrame() {
    Frame2 = new QGroupBox("Existing Libraries", this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(TwipsRect(120, 1845, 5310, 2790));
    List1 = new QListWidget(Frame2);
    List1->setObjectName("List1");
    List1->setGeometry(TwipsRect(150, 285, 5010, 2355));
    List1->setSortingEnabled(true);
}

void frmCreateLibrary::ApplySkin() {
    shell::SkinWindow(this);
    const int32_t colour = shell::Program().skin.SkinColors[0];
    PaintBackground(this, colour);
    PaintBackground(Frame1, colour);
    PaintBackground(Frame2, colour);
}

// The folder is shortened to the label's width; the list holds its libraries.
void frmCreateLibrary::showFolder() {
    QString& folder = create_library::libraryFolder();
    symbols::LoadSymbolLibraryList(List1, folder, create_library::kListBothTexts, false);
    lblLibraryPath->setText(shell::ShortenPath(*lblLibraryPath, folder, lblLibraryPath->width(), false));
}

void frmCreateLibrary::Setup(int32_t setupType, const QString& fileName, const QString& description) {
    m_setupType = setupType;
    const bool renaming = setupType == symbols::kRenameCurrentLibrary;
    setWindowTitle(renaming ? "Rename Current Library" : "Create A New Library");
    Frame1->setTitle(renaming ? "Current Library" : "New Library");
    txtFileName->setEnabled(!renaming);
    create_library::paintBox(txtFileName, renaming ? create_library::fixedBoxColour(*txtFileName) : QColor(Qt::white));
    txtFileName->setText(renaming ? fileName : QString());
    txtDescription->setText(renaming ? description : QString());
}

// Enter goes on to the description; a character a file name cannot hold is
// dropped and any other is put in capitals.
bool frmCreateLibrary::txtFileName_KeyPress(const QString& text, int key) {
    if (create_library::isEnter(key)) {
        txtDescription->setFocus();
        return true;
    }
    if (key == Qt::Key_Backspace || text.size() != 1 || !text[0].isPrint()) return false;
    if (shell::IsAllowedFileNameChar(text[0]) == 1) txtFileName->insert(text.toUpper());
    return true;
}

// Enter stands for "Ok" once a file name is there; without one the user is
// asked for it and offered the name made from the description.
bool frmCreateLibrary::txtDescription_KeyPress(int key) {
    if (!create_library::isEnter(key)) return false;
    if (!txtFileName->text().isEmpty()) {
        cmdOk_Click();
        return true;
    }
    shell::AppMsgBox("Please select a file name.", platform::user::MB_OK | platform::user::MB_ICONASTERISK);
    proposeFileName();
    focusBox(txtFileName, true);
    return true;
}

void frmCreateLibrary::txtDescription_LostFocus() {
    if (txtFileName->text().isEmpty()) proposeFileName();
}

void frmCreateLibrary::proposeFileName() {
    QString description = txtDescription->text();
    txtFileName->setText(shell::MakeShortName(description));
}

void frmCreateLibrary::focusBox(QLineEdit* box, bool selectText) {
    box->setFocus();
    if (selectText) box->selectAll();
}

void frmCreateLibrary::cmdOk_Click() {
    const QString fileName = txtFileName->text().trimmed();
    const QString description = txtDescription->text().trimmed();
    QString& folder = create_library::libraryFolder();
    const auto refusal =
        symbols::CheckLibraryNames(m_setupType, fileName, description, symbols::FolderSymbolLibraries(folder));
    if (refusal) {
        shell::AppMsgBox(refusal->message, refusal->style);
        const bool onFileName = refusal->box == symbols::LibraryNameBox::FileName;
        focusBox(onFileName ? txtFileName : txtDescription, refusal->selectText);
        return;
    }
    symbols::CreateOrRenameLibrary(m_setupType, folder, fileName, description);
    accept();
}

void frmCreateLibrary::done(int result) {
    PRV_FormLoaded = 0;
    FormDialog::done(result);
    QCoreApplication::processEvents();
}

// Each box selects its text when it gains the focus; the description box
// proposes a file name when the focus moves on within the dialog.
bool frmCreateLibrary::eventFilter(QObject* watched, QEvent* event) {
    const bool isBox = watched == txtFileName || watched == txtDescription;
    if (isBox && event->type() == QEvent::FocusIn) static_cast<QLineEdit*>(watched)->selectAll();
    if (watched == txtDescription && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        txtDescription_LostFocus();
    }
    if (isBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtFileName ? txtFileName_KeyPress(key->text(), key->key()) : txtDescription_KeyPress(key->key())) {
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

namespace symbols {

void SymbolsWindows::ShowCreateLibrary(int32_t setupType, const QString& fileName, const QString& description) {
    frmCreateLibrary window;
    window.Setup(setupType, fileName, description);
    window.exec();
}

} // namespace symbols
