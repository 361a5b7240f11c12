// The new-table window: two lists of numbers, Ok inserting the table and
// Cancel leaving the document alone.

#include "app/forms/documents/frmMainDocumentTableDialog.h"

#include "app/base/dialog_keys.h"
#include "app/base/program_state.h"
#include "app/documents/text_control/document_text_control.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace table_attributes_window {

constexpr int32_t kWidthTwips = 3600;
constexpr int32_t kHeightTwips = 1620;
constexpr int32_t kMostRows = 100;
constexpr int32_t kMostColumns = 12;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;

// A list of the numbers 1 to most, on its second item.
QComboBox* numberList(const QString& name, int32_t most, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (int32_t number = 1; number <= most; ++number) list->addItem(QString::number(number));
    // Index 1 is the number 2, because the list starts at 1. The list needs at least two items for
    // this index to exist.
    list->setCurrentIndex(1);
    return list;
}

QLabel* label(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

} // namespace table_attributes_window

namespace window = table_attributes_window;

frmMainDocumentTableDialog::frmMainDocumentTableDialog(QWidget* parent)
    : FormDialog("frmMainDocumentTableDialog", "Table Attributes", window::kWidthTwips, window::kHeightTwips) {
    // The flags are passed along because setParent without them would turn the dialog into a plain
    // child widget inside its parent.
    setParent(parent, windowFlags());
    lblRows = window::label("lblRows", "Rows:", this);
    lblRows->setGeometry(TwipsRect(240, 240, 900, 285));
    cboRows = window::numberList("cboRows", window::kMostRows, this);
    cboRows->setGeometry(TwipsRect(1200, 200, 900, 315));
    lblColumns = window::label("lblColumns", "Columns:", this);
    lblColumns->setGeometry(TwipsRect(240, 660, 900, 285));
    cboColumns = window::numberList("cboColumns", window::kMostColumns, this);
    cboColumns->setGeometry(TwipsRect(1200, 620, 900, 315));
    lblRows->setBuddy(cboRows);
    lblColumns->setBuddy(cboColumns);
    btnOK = MakeButton("btnOK", "Ok", 2220, 200, window::kButtonWidth, window::kButtonHeight, this);
    btnCancel = MakeButton("btnCancel", "Cancel", 2220, 660, window::kButtonWidth, window::kButtonHeight, this);
    shell::SetDialogKeyButtons(this, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    FinishLoad();
}

void frmMainDocumentTableDialog::ApplySkin() {
    shell::SkinWindow(this);
    PaintBackground(this, shell::Program().skin.SkinColors[0]);
}

void frmMainDocumentTableDialog::showEvent(QShowEvent* event) {
    // Without a screen the window keeps its position. Otherwise the middle of its client area goes
    // to the middle of the area free of taskbars: on a free area of 1920 by 1040 at the origin, a
    // client area of 240 by 108 pixels is moved to 959 - 119 = 840 and 519 - 53 = 466.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    FormDialog::showEvent(event);
}

// The lists are not editable and start with an item selected, so both texts convert to a number
// within the limits and need no check.
void frmMainDocumentTableDialog::btnOK_Click() {
    // tx is not owned here and may be null; then nothing is inserted, yet the window still closes
    // as accepted.
    if (tx != nullptr) tx->InsertTable(cboRows->currentText().toInt(), cboColumns->currentText().toInt());
    accept();
}
