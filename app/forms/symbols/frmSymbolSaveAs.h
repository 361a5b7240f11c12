// The save-as dialog: the current library's names in a scrolling list and a
// name box, in which the user picks the name a symbol is saved under. It
// holds the library file, unshared, from its setup until it unloads.
#pragma once

#include "app/base/form_dialog.h"
#include "app/base/symbol_library_format.h"
#include "platform/kernel/files.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class SaveAsList;

class frmSymbolSaveAs : public FormDialog {
    Q_OBJECT
public:
    frmSymbolSaveAs();
    ~frmSymbolSaveAs() override;

    void ApplySkin() override;
    // Opens the library and shows its names: 0, or -1 after the message when
    // the library cannot be read (the dialog is then not to be shown).
    int32_t Setup();
    // Reads the page of entries at the scroll value and shows it: 0, or 1
    // when an entry could not be read (the page then stops there).
    int32_t DrawSaveAsList();
    // The top pixel of list row n, and the row under the pixel y.
    int32_t GetLineUR(int32_t n) const { return n * m_lineHeight; }
    int32_t GetPointer(int32_t y) const;

    // The results: the chosen name ("" when none) and whether the user cancelled.
    QString PRV_SymbolName;
    bool PRV_SaveCanceled = false;
    int32_t PRV_FormLoaded = 1;

    QLabel* lblLibrary = nullptr;
    QLineEdit* txtSymbolName = nullptr;
    SaveAsList* Picture1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void QueryUnloadByCloseBox() override;
    void Activated() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int32_t readSymbolCount();
    void setUpScrollBar();
    // The page's lines as they now are, the highlighted one highlighted.
    void showLines();
    void CopySelectedNameToBox();
    // Highlights the entry, redraws its line and the old one and copies its name.
    void highlight(int32_t entry);
    // Scrolls so that the entry is on the page, by the step at least.
    void scrollToShow(int32_t entry, int32_t step);
    void Picture1_GotFocus();
    void Picture1_LostFocus();
    bool Picture1_KeyDown(int32_t key);
    void Picture1_MouseDown(int32_t y);
    // One turn of a held press: the entry under the cursor, or a line's scroll beyond the list.
    void pressTurn(uint32_t& lastStep);
    void cmdOk_Click();
    void cmdCancel_Click();
    // The overwrite and in-use questions for the entry found; true to go on.
    bool confirmOverwrite(int32_t number);
    void selectName();
    void showReadError();

    std::unique_ptr<platform::kernel::ScopedFile> m_library;
    QString m_description;
    int32_t m_symbolCount = 0;
    int32_t m_visibleLines = 0;
    int32_t m_lineHeight = 1;
    int64_t m_indexStart = 0;
    std::vector<shell::LibraryIndexEntry> m_page;
    int32_t m_highlighted = -1;
    int32_t m_previous = -1;
};
