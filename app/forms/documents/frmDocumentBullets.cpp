// The bullets and numbering dialog: its rows, the preset from the caret's
// list, and the list it makes, changes or ends for the selected paragraphs.

#include "app/forms/documents/frmDocumentBullets.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <algorithm>
#include <vector>

namespace documents {
namespace bullets_dialog {

enum ListType : size_t { kBullets = 0, kNumbers = 1, kNone = 2 };

constexpr QTextListFormat::Style kBulletStyles[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                    QTextListFormat::ListSquare};
constexpr QTextListFormat::Style kNumberStyles[] = {QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
                                                    QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman,
                                                    QTextListFormat::ListUpperRoman};
constexpr int kMostIndent = 8;

// The selection's paragraphs, whole.
std::vector<QTextBlock> selectedBlocks(const QTextCursor& cursor) {
    const QTextDocument* document = cursor.document();
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    std::vector<QTextBlock> blocks;
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        blocks.push_back(block);
        if (block == last) break;
    }
    return blocks;
}

// Takes the selected paragraphs out of their lists, back to the text's margin.
void endList(QTextCursor cursor) {
    cursor.beginEditBlock();
    for (const QTextBlock& block : selectedBlocks(cursor)) {
        if (QTextList* list = block.textList()) list->remove(block);
        QTextCursor at(block);
        QTextBlockFormat format = at.blockFormat();
        format.setIndent(0);
        at.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

bool holdsWholeList(const std::vector<QTextBlock>& blocks, const QTextList& list) {
    const auto inList = [&list](const QTextBlock& block) { return block.textList() == &list; };
    return std::count_if(blocks.begin(), blocks.end(), inList) == list.count();
}

// The list of the paragraph just before the first one, when it numbers as the format does.
QTextList* listToJoin(const QTextBlock& first, const QTextListFormat& format) {
    QTextList* before = first.previous().textList();
    if (before == nullptr) return nullptr;
    const QTextListFormat own = before->format();
    return own.style() == format.style() && own.indent() == format.indent() ? before : nullptr;
}

// The whole list takes the format when all its items are selected; else
// the selected paragraphs alone become items of that format and level,
// going on with the list just before them where it is one of that kind, so
// that one item is demoted or promoted and the others keep their numbers.
void applyList(QTextCursor cursor, const QTextListFormat& format) {
    const std::vector<QTextBlock> blocks = selectedBlocks(cursor);
    QTextList* current = cursor.currentList();
    cursor.beginEditBlock();
    if (current != nullptr && holdsWholeList(blocks, *current)) {
        current->setFormat(format);
    } else if (QTextList* joined = listToJoin(blocks.front(), format)) {
        for (const QTextBlock& block : blocks) joined->add(block);
    } else {
        cursor.createList(format);
    }
    cursor.endEditBlock();
}

} // namespace bullets_dialog

frmDocumentBullets::frmDocumentBullets(QTextEdit& control)
    : DocumentDialog("frmDocumentBullets", "Bullets and Numbering", 0), m_control(control) {
    buildRows();
    FinishRows();
    preset();
}

void frmDocumentBullets::buildRows() {
    const char* types[] = {"Bullets", "Numbers", "None"};
    for (size_t i = 0; i < optListType.size(); ++i) {
        optListType[i] = AddRow(QStringLiteral("optListType(%1)").arg(i), i == 0 ? "List:" : "",
                                new QRadioButton(types[i]));
        connect(optListType[i], &QRadioButton::toggled, this, [this] { enableFormats(); });
    }
    cboBullet = AddRow("cboBullet", "Bullet:", new QComboBox);
    cboBullet->addItems({"Disc", "Circle", "Square"});
    cboNumber = AddRow("cboNumber", "Number format:", new QComboBox);
    cboNumber->addItems({"1, 2, 3", "a, b, c", "A, B, C", "i, ii, iii", "I, II, III"});
    txtIndent = AddRow("txtIndent", "Indent level:", new QSpinBox);
    txtIndent->setRange(1, bullets_dialog::kMostIndent);
}

void frmDocumentBullets::preset() {
    const QTextList* list = m_control.textCursor().currentList();
    const QTextListFormat format = list != nullptr ? list->format() : QTextListFormat();
    const int bullet = ChoiceIndex(bullets_dialog::kBulletStyles, format.style(), -1);
    const int number = ChoiceIndex(bullets_dialog::kNumberStyles, format.style(), -1);
    const size_t type = list == nullptr ? bullets_dialog::kNone
                        : bullet >= 0   ? bullets_dialog::kBullets
                                        : bullets_dialog::kNumbers;
    optListType[type]->setChecked(true);
    cboBullet->setCurrentIndex(std::max(0, bullet));
    cboNumber->setCurrentIndex(std::max(0, number));
    txtIndent->setValue(std::max(1, format.indent()));
    enableFormats();
}

void frmDocumentBullets::enableFormats() {
    cboBullet->setEnabled(optListType[bullets_dialog::kBullets]->isChecked());
    cboNumber->setEnabled(optListType[bullets_dialog::kNumbers]->isChecked());
    txtIndent->setEnabled(!optListType[bullets_dialog::kNone]->isChecked());
}

bool frmDocumentBullets::Apply() {
    QTextCursor cursor = m_control.textCursor();
    if (optListType[bullets_dialog::kNone]->isChecked()) {
        bullets_dialog::endList(cursor);
        return true;
    }
    QTextListFormat format;
    format.setStyle(optListType[bullets_dialog::kBullets]->isChecked()
                        ? bullets_dialog::kBulletStyles[std::max(0, cboBullet->currentIndex())]
                        : bullets_dialog::kNumberStyles[std::max(0, cboNumber->currentIndex())]);
    format.setIndent(txtIndent->value());
    bullets_dialog::applyList(cursor, format);
    return true;
}

} // namespace documents
