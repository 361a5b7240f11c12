// The bullets and numbering dialog: its rows, the preset from the caret's
// list, and the list it makes, changes or ends for the selected paragraphs.

#include "app/forms/documents/frmDocumentBullets.h"

#include "app/documents/lists/list_labels.h"
#include "app/documents/lists/list_levels.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <algorithm>

namespace documents {
namespace bullets_dialog {

// Shows the list at the caret as a type, a symbol or number format and an indent level, and gives
// the chosen list back to the selected paragraphs. The constructor builds the rows first and
// presets them afterwards, because the preset writes into controls that must already exist. The
// style tables tie combo box positions to Qt list styles in both directions: preset looks a style
// up to find its position, and Apply indexes the table with the position. Toggling a type button
// refreshes which of the other controls can be used.
enum ListType : size_t { kBullets = 0, kNumbers = 1, kNone = 2 };

// Both tables follow the order of the items added in buildRows, so a change to one needs the same
// change in the other: item 1, Circle, is ListCircle here.
constexpr QTextListFormat::Style kBulletStyles[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                    QTextListFormat::ListSquare};
constexpr QTextListFormat::Style kNumberStyles[] = {QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
                                                    QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman,
                                                    QTextListFormat::ListUpperRoman};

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
        // The slot touches combo boxes that are made further down, so no type button may be
        // checked before this method has ended.
        connect(optListType[i], &QRadioButton::toggled, this, [this] { enableFormats(); });
    }
    cboBullet = AddRow("cboBullet", "Bullet:", new QComboBox);
    cboBullet->addItems({"Disc", "Circle", "Square"});
    cboNumber = AddRow("cboNumber", "Number format:", new QComboBox);
    cboNumber->addItems({"1, 2, 3", "a, b, c", "A, B, C", "i, ii, iii", "I, II, III"});
    txtIndent = AddRow("txtIndent", "Indent level:", new QSpinBox);
    txtIndent->setRange(1, kMostListIndent);
}

void frmDocumentBullets::preset() {
    const QTextList* list = m_control.textCursor().currentList();
    const QTextListFormat format = list != nullptr ? list->format() : QTextListFormat();
    const int bullet = ChoiceIndex(bullets_dialog::kBulletStyles, ShownListStyle(format), -1);
    const int number = ChoiceIndex(bullets_dialog::kNumberStyles, ShownListStyle(format), -1);
    // The bullet table decides the type: a list whose style is not among the bullets counts as
    // numbered, even when the number table lacks its style too.
    const size_t type = list == nullptr ? bullets_dialog::kNone
                        : bullet >= 0   ? bullets_dialog::kBullets
                                        : bullets_dialog::kNumbers;
    optListType[type]->setChecked(true);
    // A style missing from a table gives -1, which becomes the first item, so the disabled combo
    // box still shows a choice. A decimal list, for example, shows Disc greyed out.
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
        EndListOfSelection(cursor);
        return true;
    }
    // The format starts fresh, not from the list at the caret, so just the style and the indent
    // come from the dialog.
    QTextListFormat format;
    // A combo box with no current item reports -1; the lower bound keeps the index inside the
    // table.
    format.setStyle(optListType[bullets_dialog::kBullets]->isChecked()
                        ? bullets_dialog::kBulletStyles[std::max(0, cboBullet->currentIndex())]
                        : bullets_dialog::kNumberStyles[std::max(0, cboNumber->currentIndex())]);
    format.setIndent(txtIndent->value());
    ApplyListToSelection(cursor, format);
    return true;
}

} // namespace documents
