// The find and replace dialogs: their rows and what their buttons do.

#include "app/forms/documents/frmDocumentFind.h"

#include "app/base/app_message_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace documents {

// Searches a text control, and replaces in it, from two dialogs that share their search rows. The
// protected constructor adds no rows, so each dialog can put its own together in order: the search
// text, the replacement row where there is one, the options, and the buttons last. finishButtons
// reads txtFind, so buildFindRows must have run before it. The search text and options are read
// afresh at each press, and every failed search ends in reportNotFound.
frmDocumentFind::frmDocumentFind(DocumentTextControl& control) : frmDocumentFind(control, "frmDocumentFind", "Find") {
    buildFindRows();
    buildOptionRows();
    finishButtons();
}

frmDocumentFind::frmDocumentFind(DocumentTextControl& control, const QString& name, const QString& caption)
    : DocumentDialog(name, caption, 0), m_control(control) {}

void frmDocumentFind::buildFindRows() {
    txtFind = AddRow("txtFind", "Find what:", new QLineEdit);
    // With nothing selected the box starts empty, and finishButtons then leaves Find Next
    // disabled.
    txtFind->setText(m_control.textCursor().selectedText());
}

void frmDocumentFind::buildOptionRows() {
    chkMatchCase = AddRow("chkMatchCase", QString(), new QCheckBox("Match case"));
    chkWholeWord = AddRow("chkWholeWord", QString(), new QCheckBox("Find whole words only"));
    optDirection[0] = AddRow("optDirection(0)", "Direction:", new QRadioButton("Up"));
    optDirection[1] = AddRow("optDirection(1)", QString(), new QRadioButton("Down"));
    // Down is the preset, so that options, which reports whether Up is checked, starts with false
    // as its third value.
    optDirection[1]->setChecked(true);
}

void frmDocumentFind::finishButtons() {
    FinishRows("Find Next", "Close");
    // The dialog's Ok button becomes Find Next, under a name of its own.
    cmdFindNext = cmdOk;
    cmdFindNext->setObjectName("cmdFindNext");
    const auto enable = [this] { cmdFindNext->setEnabled(!txtFind->text().isEmpty()); };
    connect(txtFind, &QLineEdit::textChanged, this, enable);
    // The text was set before the signal was connected, so the first state has to be worked out by
    // hand.
    enable();
}

FindOptions frmDocumentFind::options() const {
    return {chkMatchCase->isChecked(), chkWholeWord->isChecked(), optDirection[0]->isChecked()};
}

void frmDocumentFind::reportNotFound() const {
    shell::AppMsgBox(QStringLiteral("The search item \"%1\" was not found.").arg(txtFind->text()),
                     platform::user::MB_OK | platform::user::MB_ICONASTERISK);
}

// Find Next: the dialog stays open whether or not a match was found.
bool frmDocumentFind::Apply() {
    if (!m_control.FindText(txtFind->text(), options())) reportNotFound();
    // False keeps the dialog open for the next search, after a match as well as after a failure.
    return false;
}

frmDocumentReplace::frmDocumentReplace(DocumentTextControl& control)
    : frmDocumentFind(control, "frmDocumentReplace", "Replace") {
    buildFindRows();
    txtReplace = AddRow("txtReplace", "Replace with:", new QLineEdit);
    buildOptionRows();
    cmdReplace = AddButtonRow("cmdReplace", "Replace");
    cmdReplaceAll = AddButtonRow("cmdReplaceAll", "Replace All");
    // Comes after the two replace buttons are added, as it finishes the rows. Find Next then works
    // as in the find dialog, since Apply is not overridden here.
    finishButtons();
    connect(cmdReplace, &QPushButton::clicked, this, [this] { replaceOne(); });
    connect(cmdReplaceAll, &QPushButton::clicked, this, [this] { replaceAll(); });
    // A locked document can be searched, not changed.
    const auto enable = [this] {
        // The lock is read when the dialog opens and again at each change of the search text, not
        // in between.
        const bool canReplace = !txtFind->text().isEmpty() && !m_control.isReadOnly();
        cmdReplace->setEnabled(canReplace);
        cmdReplaceAll->setEnabled(canReplace);
    };
    connect(txtFind, &QLineEdit::textChanged, this, enable);
    enable();
}

void frmDocumentReplace::replaceOne() {
    if (!m_control.ReplaceNext(txtFind->text(), txtReplace->text(), options())) reportNotFound();
}

void frmDocumentReplace::replaceAll() {
    const int32_t count = m_control.ReplaceAll(txtFind->text(), txtReplace->text(), options());
    // No replacement means the text did not occur, so the not found message takes the place of a
    // count of 0.
    if (count == 0) {
        reportNotFound();
        return;
    }
    const QString message = count == 1 ? QStringLiteral("1 replacement was made.")
                                       : QStringLiteral("%1 replacements were made.").arg(count);
    shell::AppMsgBox(message, platform::user::MB_OK | platform::user::MB_ICONASTERISK);
}

} // namespace documents
