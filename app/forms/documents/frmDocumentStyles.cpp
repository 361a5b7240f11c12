// The styles dialog: a heading is a paragraph of that heading level whose
// characters are bold and larger, as the text's HTML writes and reads it.

#include "app/forms/documents/frmDocumentStyles.h"

#include "app/documents/exchange/heading_styles.h"

#include <QListWidget>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace documents {
namespace styles_dialog {

constexpr int kListRows = 4;

} // namespace styles_dialog

frmDocumentStyles::frmDocumentStyles(QTextEdit& control)
    : DocumentDialog("frmDocumentStyles", "Styles", 0), m_control(control) {
    lstStyles = AddTallRow("lstStyles", "Styles:", new QListWidget, styles_dialog::kListRows);
    lstStyles->addItems({"Normal", "Heading 1", "Heading 2", "Heading 3"});
    FinishRows("Apply", "Cancel");
    const int level = m_control.textCursor().blockFormat().headingLevel();
    lstStyles->setCurrentRow(level > kStyledHeadingLevels ? 0 : level);
    connect(lstStyles, &QListWidget::itemDoubleClicked, cmdOk, &QPushButton::click);
}

bool frmDocumentStyles::Apply() {
    ApplyHeadingLevel(m_control.textCursor(), std::max(0, lstStyles->currentRow()));
    return true;
}

} // namespace documents
