// The document status bar TXStatusBar1: the page, line and column of the
// caret of the text control it is tied to, and a panel for the program's word
// on a finished job, which a document hides the main window's status bar from.
#pragma once

#include "app/documents/bars/document_bar_link.h"

#include <QWidget>

class QLabel;

namespace documents {

class DocumentStatusBar : public QWidget {
public:
    explicit DocumentStatusBar(QWidget* parent = nullptr);

    // Follows the control from now on; null shows nothing.
    void tie(DocumentTextControl* control);
    // "Page 2 of 4", "Line 3", "Column 5" as shown.
    QString pageText() const;
    QString lineText() const;
    QString columnText() const;
    // Right of the column, as wide as the bar leaves; the bar never writes it.
    QLabel& messagePanel() const { return *m_message; }

private:
    void refresh();

    DocumentBarLink m_link;
    QLabel* m_page;
    QLabel* m_line;
    QLabel* m_column;
    QLabel* m_message;
};

} // namespace documents
