// The text control's "Styles" dialog: Normal and Heading 1 to 3, the
// caret's paragraph style preselected; Apply gives the style to the
// selected paragraphs.
#pragma once

#include "app/forms/documents/document_dialog.h"

class QListWidget;
class QTextEdit;

namespace documents {

class frmDocumentStyles : public DocumentDialog {
    Q_OBJECT
public:
    explicit frmDocumentStyles(QTextEdit& control);

    // Normal, Heading 1, Heading 2, Heading 3: the row is the heading level.
    QListWidget* lstStyles = nullptr;

private:
    bool Apply() override;

    QTextEdit& m_control;
};

} // namespace documents
