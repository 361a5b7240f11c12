// The text control's "Find" and "Replace" dialogs: the text, match case,
// whole words and the direction; Find Next selects the next match and stays
// open, Replace and Replace All change the text and say how many they did.
#pragma once

#include "app/forms/documents/document_dialog.h"
#include "app/documents/text_control/document_text_control.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace documents {

class frmDocumentFind : public DocumentDialog {
    Q_OBJECT
public:
    explicit frmDocumentFind(DocumentTextControl& control);

    QLineEdit* txtFind = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QCheckBox* chkWholeWord = nullptr;
    // Up, Down.
    std::array<QRadioButton*, 2> optDirection{};
    // The Ok place of the dialogs: finding keeps the dialog open.
    QPushButton* cmdFindNext = nullptr;

protected:
    // The replace dialog adds its rows between the text and the options.
    frmDocumentFind(DocumentTextControl& control, const QString& name, const QString& caption);
    void buildFindRows();
    void buildOptionRows();
    void finishButtons();
    FindOptions options() const;
    // Says that the text was not found.
    void reportNotFound() const;
    bool Apply() override;

    DocumentTextControl& m_control;
};

class frmDocumentReplace : public frmDocumentFind {
    Q_OBJECT
public:
    explicit frmDocumentReplace(DocumentTextControl& control);

    QLineEdit* txtReplace = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdReplaceAll = nullptr;

private:
    void replaceOne();
    void replaceAll();
};

} // namespace documents
