// The file browser's behaviour: its setups, the file types, completion of a
// typed name, the OK rules, reading a typed name or path, and the results.

#include "app/forms/shell/frmLoad.h"

#include "app/base/app_message_box.h"
#include "app/base/browser_setups.h"
#include "app/base/browser_typed_names.h"
#include "app/base/fonts.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/forms/shell/browser_divider_drag.h"
#include "app/forms/shell/file_list_view.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

using namespace platform::user;

QString withoutLeadingBlanks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == QLatin1Char(' ')) ++first;
    return text.mid(first);
}

// The pattern of the file list for an extension; "*" and none list every file.
QString patternOf(const QString& extension) {
    return extension.isEmpty() || extension == QLatin1String("*") ? QStringLiteral("*") : "*." + extension;
}

} // namespace

frmLoad::frmLoad(QWidget* parent) : QDialog(parent), m_folders(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("frmLoad"));
    createControls();
    connectControls();
    shell::ReplaceFormFont(this, QStringLiteral("MS Sans Serif"), shell::Program().fonts.InterfaceFont);
    if (shell::Program().skin.SkinLoaded) ApplySkin();
    m_extensions.clear();
}

frmLoad::~frmLoad() = default;

void frmLoad::connectControls() {
    for (int32_t i = 0; i < 5; ++i) {
        connect(ribFileDisplayType[i], &QToolButton::clicked, this, [this, i] { ribFileDisplayType_Click(i); });
    }
    for (int32_t i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    connect(comboFileType, &QComboBox::activated, this, &frmLoad::comboFileType_Click);
    connect(txtFileName, &QLineEdit::textEdited, this, &frmLoad::nameEdited);
    connect(Dir1, &QTreeView::doubleClicked, this, [this] {
        if (m_displayMode == shell::kBrowserFoldersOnly) acceptChoice();
    });
    connect(File1, &FileListView::SelectionChanged, this, &frmLoad::fileChosen);
    connect(File1, &FileListView::DoubleClicked, this, [this] { acceptChoice(); });
    txtFileName->installEventFilter(this);
}

void frmLoad::CustomSettings(const shell::BrowserCustomSettings& settings) { m_custom = settings; }

void frmLoad::Setup(int32_t, int32_t setupType, QString& tempPath, const QString& tempName, bool disableWindows,
                    bool canReturnEmpty) {
    readStoredSize();
    if (disableWindows) m_blockedWindows.block();
    tempPath = shell::BrowserStartFolder(tempPath);
    openFolder(tempPath);
    m_displayMode = shell::kBrowserFoldersAndFiles;
    m_canReturnEmpty = canReturnEmpty;
    applySetup(setupType);
    // The proposed name is completed from the files the chosen type lists.
    const QString proposed = tempName.trimmed();
    replaceName(completeName(proposed));
    if (m_saveMode && txtFileName->text().isEmpty()) replaceName(proposed);
    placeDividerFromStore();
    ribFileDisplayType_Click(storedViewStyle());
    updateOkState();
    m_layoutReady = true;
    layOut();
    txtFileName->setFocus();
    exec();
    m_blockedWindows.restore();
}

// Setup step 5 and 6: the type list, the caption, the flags and the button captions.
void frmLoad::applySetup(int32_t setupType) {
    shell::BrowserSetup setup;
    if (setupType == shell::kCustomBrowserSetup) {
        setup = {m_custom.caption,      m_custom.filterString, m_custom.defaultFilter, m_custom.dialogType == 1,
                 m_custom.displayItems, m_custom.flags,        m_custom.allowUserActions, m_custom.mustUseDefaultExt};
        if (setup.defaultExt == QLatin1String("*")) setup.defaultExt.clear();
    } else if (const auto numbered = shell::NumberedBrowserSetup(setupType)) {
        setup = *numbered;
    }
    m_displayMode = setup.displayItems;
    m_saveMode = setup.save;
    m_mustUseDefaultExt = setup.mustUseDefaultExt;
    const bool custom = setupType == shell::kCustomBrowserSetup;
    m_typeCaptions = custom ? m_custom.typeCaptions : QStringList();
    setWindowTitle(setup.caption);
    fillFileTypes(setup.filter, setup.defaultExt);
    PRV_DefaultExt = setup.defaultExt;
    m_flags = setup.flags;
    const QString okCaption = custom && !m_custom.button1Caption.trimmed().isEmpty() ? m_custom.button1Caption
                              : m_saveMode                                          ? QStringLiteral("Save")
                                                                                    : QStringLiteral("Open");
    const QString cancelCaption = custom && !m_custom.button2Caption.trimmed().isEmpty() ? m_custom.button2Caption
                                                                                         : QStringLiteral("Cancel");
    setButtonCaptions(okCaption, cancelCaption);
    setUserActions(setup.allowUserActions);
}

void frmLoad::fillFileTypes(const QString& filter, const QString& defaultExt) {
    comboFileType->clear();
    m_extensions.clear();
    const std::vector<shell::BrowserFileType> types = shell::ParseBrowserFilter(filter);
    for (const shell::BrowserFileType& type : types) {
        comboFileType->addItem(type.description);
        m_extensions.append(type.extension);
    }
    const int32_t preselected = shell::PreselectedFileType(types, defaultExt);
    if (preselected < 0) {
        File1->SetPattern(patternOf(QString()));
        return;
    }
    comboFileType->setCurrentIndex(preselected);
    comboFileType_Click(preselected);
}

void frmLoad::comboFileType_Click(int32_t index) {
    if (index < 0 || index >= m_extensions.size()) return;
    PRV_DefaultExt = m_extensions[index];
    if (index < m_typeCaptions.size()) setWindowTitle(m_typeCaptions[index]);
    File1->SetPattern(patternOf(PRV_DefaultExt));
    updateOkState();
}

void frmLoad::setButtonCaptions(const QString& okCaption, const QString& cancelCaption) {
    Command1[0]->setText(okCaption);
    Command1[1]->setText(cancelCaption);
}

// The folder tree renames folders, and the file list files, in place when the
// user's own operations are allowed; only F2 starts it, so that a click on the
// selected folder never does.
void frmLoad::setUserActions(bool allowed) {
    m_folders->setReadOnly(!allowed);
    Dir1->setEditTriggers(allowed ? QAbstractItemView::EditKeyPressed : QAbstractItemView::NoEditTriggers);
    File1->SetUserActions(allowed);
}

// A start folder that does not exist (a setting's default not made yet)
// opens the tree at the nearest folder above it that does.
void frmLoad::openFolder(const QString& folder) {
    QString shown = QDir::cleanPath(folder);
    while (!QFileInfo(shown).isDir() && !QDir(shown).isRoot()) shown = QFileInfo(shown).absolutePath();
    const QModelIndex index = m_folders->index(shown);
    m_revealing = true;
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
    folderChanged();
}

QString frmLoad::SelectedFolder() const {
    const QModelIndex current = Dir1->currentIndex();
    return current.isValid() ? m_folders->filePath(current) : QString();
}

void frmLoad::folderChanged() {
    File1->SetFolder(SelectedFolder());
    updateOkState();
}

void frmLoad::ribFileDisplayType_Click(int32_t index) {
    m_viewStyle = std::clamp(index, 0, 4);
    for (int32_t i = 0; i < 5; ++i) ribFileDisplayType[i]->setChecked(i == m_viewStyle);
    File1->SetView(m_viewStyle);
}

// Every file whose upper-cased name begins with the typed name (upper-cased,
// leading blanks removed) is selected and scrolled to; the completion is the
// last such file's name.
QString frmLoad::completeName(const QString& typed) {
    const QString wanted = withoutLeadingBlanks(typed).toUpper();
    if (wanted.isEmpty()) return {};
    QString completion;
    m_completing = true;
    for (int32_t i = 0; i < File1->Count(); ++i) {
        if (!File1->Name(i).toUpper().startsWith(wanted)) continue;
        File1->SetSelected(i, true);
        File1->ScrollIntoView(i);
        completion = File1->Name(i);
    }
    m_completing = false;
    return completion;
}

void frmLoad::replaceName(const QString& text) {
    m_replacingName = true;
    txtFileName->setText(text);
    m_replacingName = false;
}

// A change typed into the name box: the selections are cleared and the name
// completed, the completed remainder selected so that typing overwrites it;
// after Backspace nothing is completed.
void frmLoad::nameEdited(const QString& text) {
    if (m_replacingName) return;
    m_completing = true;
    File1->ClearSelection();
    m_completing = false;
    if (m_lastKeyBackspace) {
        m_lastKeyBackspace = false;
    } else if (const QString completion = completeName(text); !completion.isEmpty()) {
        const auto typedLength = static_cast<int>(withoutLeadingBlanks(text).size());
        replaceName(completion);
        const auto length = static_cast<int>(completion.size());
        txtFileName->setSelection(length, typedLength - length);
    }
    updateOkState();
}

// A file chosen in the list while the name box does not have the focus gives the box its name.
void frmLoad::fileChosen(int32_t current) {
    if (m_completing) return;
    if (current >= 0 && File1->Selected(current) && !txtFileName->hasFocus()) replaceName(File1->Name(current));
    updateOkState();
}

bool frmLoad::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFileName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QLatin1String(" ") && txtFileName->text().isEmpty()) return true;
        m_lastKeyBackspace = key->key() == Qt::Key_Backspace;
    } else if (watched == txtFileName && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, txtFileName, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

// A typed name is checked when OK is pressed, so any name will do here: a
// file needs no selection in the list, since the name may lie elsewhere.
bool frmLoad::okAllowed() const {
    if (m_displayMode == shell::kBrowserFoldersOnly) return Dir1->currentIndex().isValid();
    return !txtFileName->text().trimmed().isEmpty() || m_canReturnEmpty;
}

void frmLoad::updateOkState() { Command1[0]->setEnabled(okAllowed()); }

void frmLoad::Command1_Click(int32_t index) {
    if (index == 0) {
        acceptChoice();
    } else {
        reject();
    }
}

void frmLoad::acceptChoice() {
    if (!okAllowed()) return;
    if (m_displayMode == shell::kBrowserFoldersOnly) {
        PRV_RetPath = SelectedFolder();
        accept();
        return;
    }
    std::optional<shell::TypedBrowserName> chosen = chosenFile();
    if (!chosen || !passesCallersCheck(*chosen)) return;
    const QString path = shell::CombinePath(chosen->folder, chosen->name);
    if ((m_flags & shell::kBrowserAskOverwrite) != 0 && !chosen->name.isEmpty() && QFileInfo(path).isFile() &&
        !overwriteConfirmed(path)) {
        return;
    }
    PRV_RetName = chosen->name;
    PRV_RetPath = chosen->folder;
    PRV_RetFileFormatIndex = comboFileType->currentIndex();
    accept();
}

// The file the name box names; none when the browser stays open, showing a
// typed folder or having said why the name cannot be used.
std::optional<shell::TypedBrowserName> frmLoad::chosenFile() {
    if (txtFileName->text().trimmed().isEmpty()) {
        return shell::TypedBrowserName{shell::TypedBrowserName::kFile, SelectedFolder(), {}};
    }
    const shell::TypedBrowserName chosen = typedTarget();
    if (const QString refusal = refusalOf(chosen); !refusal.isEmpty()) {
        shell::AppMsgBox(refusal, MB_ICONEXCLAMATION);
    } else if (chosen.kind == shell::TypedBrowserName::kFolder) {
        showTypedFolder(chosen.folder);
    } else {
        return chosen;
    }
    return std::nullopt;
}

// The caller's own rule for the chosen file may give it another name, or
// refuse it and keep the browser open.
bool frmLoad::passesCallersCheck(shell::TypedBrowserName& chosen) const {
    if (!CheckChosenName || chosen.name.isEmpty()) return true;
    const std::optional<QString> name = CheckChosenName(chosen.folder, chosen.name);
    if (!name) return false;
    chosen.name = shell::ExistingFileName(chosen.folder, *name);
    return true;
}

// The folder or file of the typed name, which may hold folders relative to
// the shown one: a bare name in an open dialog completed from the listed
// files, a file's name with the extension the setup adds.
shell::TypedBrowserName frmLoad::typedTarget() {
    QString typed = txtFileName->text().trimmed();
    if (opensFiles() && !typed.contains(QLatin1Char('/'))) {
        // A bare name that completes to none of the listed files stays as typed.
        if (const QString completion = completeName(typed); !completion.isEmpty()) typed = completion;
    }
    shell::TypedBrowserName target = shell::ResolveTypedBrowserName(typed, SelectedFolder());
    if (target.kind == shell::TypedBrowserName::kFile) {
        target.name = shell::ExistingFileName(
            target.folder, shell::BrowserNameWithExtension(target.name, PRV_DefaultExt, m_mustUseDefaultExt));
    }
    return target;
}

// Why the typed folder or file cannot be used; "" when it can.
QString frmLoad::refusalOf(const shell::TypedBrowserName& chosen) const {
    if (!QFileInfo(chosen.folder).isDir()) return "The folder '" + chosen.folder + "' does not exist.";
    if (chosen.kind == shell::TypedBrowserName::kFolder || !opensFiles()) return {};
    const QString path = shell::CombinePath(chosen.folder, chosen.name);
    if (!QFileInfo(path).isFile()) return "The file '" + path + "' could not be found.";
    if (!ofChosenType(chosen.name)) {
        return "The file '" + path + "' is not of the type \"" + comboFileType->currentText() + "\".";
    }
    return {};
}

bool frmLoad::opensFiles() const { return (m_flags & shell::kBrowserFileMustExist) != 0; }

// Every name is of a type without an extension and of "All Files".
bool frmLoad::ofChosenType(const QString& name) const {
    const int32_t index = comboFileType->currentIndex();
    if (index < 0 || index >= m_extensions.size()) return true;
    const QString& extension = m_extensions[index];
    return extension.isEmpty() || extension == QLatin1String("*") ||
           name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive);
}

// A typed folder is opened in the tree and listed, ready for a name.
void frmLoad::showTypedFolder(const QString& folder) {
    openFolder(folder);
    replaceName(QString());
    updateOkState();
}

bool frmLoad::overwriteConfirmed(const QString& path) const {
    const QString question = "The file '" + path + "' already exists." + shell::CrLf2 +
                             "Do you wish to overwrite this file?";
    return shell::AppMsgBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Cancel and the close box.
void frmLoad::reject() {
    PRV_Cancel = true;
    PRV_RetPath.clear();
    PRV_RetName.clear();
    QDialog::reject();
}

void frmLoad::done(int result) {
    finishUnload();
    QDialog::done(result);
}
