// The program's own file browser: a folder tree above a file list with a
// divider the user drags, a row with the five view buttons and the file-type
// list, a row with the file-name box, and OK and Cancel. Load it, give it
// custom settings when needed, call Setup (which shows it modally), read the
// PRV_ results, drop it.
#pragma once

#include "app/base/blocked_tool_windows.h"
#include "app/base/browser_typed_names.h"
#include "app/base/file_browser.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class BrowserDividerDrag;
class FileListView;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;

class frmLoad : public QDialog, public shell::FileBrowser {
    Q_OBJECT
public:
    // The window's load: the interface font, the skin while one is loaded.
    explicit frmLoad(QWidget* parent = nullptr);
    ~frmLoad() override;

    void CustomSettings(const shell::BrowserCustomSettings& settings) override;
    void Setup(int32_t hwnd, int32_t setupType, QString& tempPath, const QString& tempName, bool disableWindows,
               bool canReturnEmpty) override;
    // The skin's look: view buttons and both rows in entry 0, the divider in entry 1.
    void ApplySkin();

    // A view button pressed: 0 large icons, 1 details, 2 small icons, 3 list, 4 thumbnails.
    void ribFileDisplayType_Click(int32_t index);
    // OK (0) or Cancel (1).
    void Command1_Click(int32_t index);
    void reject() override;

    // The divider's limits and place, in pixels of the window.
    int32_t DividerMinimum() const;
    int32_t DividerMaximum() const;
    int32_t DividerTop() const;
    // Moves the divider within its limits and lays the lists out again.
    void MoveDivider(int32_t top);

    int32_t DialogFlags() const { return m_flags; }
    int32_t DisplayMode() const { return m_displayMode; }
    int32_t ViewStyle() const { return m_viewStyle; }
    // The folder selected in the tree; "" for none.
    QString SelectedFolder() const;

    QTreeView* Dir1;
    FileListView* File1;
    QFrame* picHDivider;  // picHDivider(0)
    std::array<QWidget*, 2> Picture1{};
    std::array<QToolButton*, 5> ribFileDisplayType{};
    QLabel* lblFileType;
    QFrame* picComboFileType;
    QComboBox* comboFileType;
    QLabel* lblFileName;
    QLineEdit* txtFileName;
    std::array<QPushButton*, 2> Command1{};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createTypeRow();
    void createNameRow();
    void connectControls();
    void readStoredSize();
    void writeStoredLayout() const;
    int32_t storedViewStyle() const;
    void openFolder(const QString& folder);
    void applySetup(int32_t setupType);
    void fillFileTypes(const QString& filter, const QString& defaultExt);
    void comboFileType_Click(int32_t index);
    void setButtonCaptions(const QString& okCaption, const QString& cancelCaption);
    void setUserActions(bool allowed);
    void placeDividerFromStore();
    void layOut();
    void layOutRows(int32_t buttonTop);
    void layOutLists(int32_t typeRowTop, int32_t buttonTop);
    void folderChanged();
    void fileChosen(int32_t current);
    void nameEdited(const QString& text);
    void replaceName(const QString& text);
    QString completeName(const QString& typed);
    void updateOkState();
    bool okAllowed() const;
    void acceptChoice();
    std::optional<shell::TypedBrowserName> chosenFile();
    shell::TypedBrowserName typedTarget();
    bool passesCallersCheck(shell::TypedBrowserName& chosen) const;
    QString refusalOf(const shell::TypedBrowserName& chosen) const;
    bool opensFiles() const;
    bool ofChosenType(const QString& name) const;
    void showTypedFolder(const QString& folder);
    bool overwriteConfirmed(const QString& path) const;
    void finishUnload();

    QFileSystemModel* m_folders;
    std::unique_ptr<BrowserDividerDrag> m_dividerDrag;
    shell::BlockedToolWindows m_blockedWindows;
    shell::BrowserCustomSettings m_custom;
    QStringList m_extensions;  // one per entry of the file-type list
    int32_t m_displayMode = 3;
    int32_t m_flags = 0;
    bool m_saveMode = false;
    bool m_canReturnEmpty = false;
    bool m_mustUseDefaultExt = false;
    QStringList m_typeCaptions;  // the caption of each file type, when it follows the type
    int32_t m_viewStyle = 1;
    bool m_layoutReady = false;
    bool m_lastKeyBackspace = false;
    bool m_replacingName = false;
    bool m_completing = false;
    bool m_unloaded = false;
    // Set when the tree opens at a folder: it keeps the folder in view while
    // the folders above it are read, until a press in the tree.
    bool m_revealing = false;
};
