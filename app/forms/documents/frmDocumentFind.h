// The text control's "Find" and "Replace" dialogs: the text, match case,
// whole words and the direction; Find Next selects the next match and stays
// open, Replace and Replace All change the text and say how many they did.
#pragma once

#include "app/forms/documents/document_dialog.h"
#include "app/forms/documents/document_search.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTextEdit;

namespace documents {

class frmDocumentFind : public DocumentDialog {
    Q_OBJECT
public:
    explicit frmDocumentFind(QTextEdit& control);

    QLineEdit* txtFind = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QCheckBox* chkWholeWord = nullptr;
    // Up, Down.
    std::array<QRadioButton*, 2> optDirection{};
    // The Ok place of the dialogs: finding keeps the dialog open.
    QPushButton* cmdFindNext = nullptr;

protected:
    // The replace dialog adds its rows between the text and the options.
    frmDocumentFind(QTextEdit& control, const QString& name, const QString& caption);
    void buildFindRows();
    void buildOptionRows();
    void finishButtons();
    SearchOptions options() const;
    // Says that the text was not found.
    void reportNotFound() const;
    bool Apply() override;

    QTextEdit& m_control;
};

class frmDocumentReplace : public frmDocumentFind {
    Q_OBJECT
public:
    explicit frmDocumentReplace(QTextEdit& control);

    QLineEdit* txtReplace = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdReplaceAll = nullptr;

private:
    void replaceOne();
    void replaceAll();
};

} // namespace documents
