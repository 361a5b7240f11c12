// The styles dialog: a heading is a paragraph of that heading level whose
// characters are bold and larger, as the text's HTML writes and reads it.

#include "app/forms/documents/frmDocumentStyles.h"

#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace documents {
namespace styles_dialog {

constexpr int kMostLevel = 3;
constexpr int kListRows = 4;

// The level's own look; Normal takes the text's plain size and weight.
QTextCharFormat levelCharFormat(int level) {
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontSizeAdjustment, level == 0 ? 0 : kMostLevel + 1 - level);
    format.setFontWeight(level == 0 ? QFont::Normal : QFont::Bold);
    return format;
}

// Each paragraph of the selection, whole.
void applyLevel(QTextCursor cursor, int level) {
    QTextBlockFormat blockFormat;
    blockFormat.setHeadingLevel(level);
    cursor.beginEditBlock();
    cursor.mergeBlockFormat(blockFormat);
    cursor.mergeBlockCharFormat(levelCharFormat(level));
    QTextCursor whole = cursor;
    whole.setPosition(cursor.document()->findBlock(cursor.selectionStart()).position());
    const QTextBlock last = cursor.document()->findBlock(cursor.selectionEnd());
    whole.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    whole.mergeCharFormat(levelCharFormat(level));
    cursor.endEditBlock();
}

} // namespace styles_dialog

frmDocumentStyles::frmDocumentStyles(QTextEdit& control)
    : DocumentDialog("frmDocumentStyles", "Styles", 0), m_control(control) {
    lstStyles = AddTallRow("lstStyles", "Styles:", new QListWidget, styles_dialog::kListRows);
    lstStyles->addItems({"Normal", "Heading 1", "Heading 2", "Heading 3"});
    FinishRows("Apply", "Cancel");
    const int level = m_control.textCursor().blockFormat().headingLevel();
    lstStyles->setCurrentRow(level > styles_dialog::kMostLevel ? 0 : level);
    connect(lstStyles, &QListWidget::itemDoubleClicked, cmdOk, &QPushButton::click);
}

bool frmDocumentStyles::Apply() {
    styles_dialog::applyLevel(m_control.textCursor(), std::max(0, lstStyles->currentRow()));
    return true;
}

} // namespace documents
