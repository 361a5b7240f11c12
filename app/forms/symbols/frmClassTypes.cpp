// The class picker window.

#include "app/forms/symbols/frmClassTypes.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/events.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/forms/symbols/class_line_delegate.h"
#include "app/forms/symbols/class_picker_icons.h"
#include "app/forms/symbols/symbols_windows.h"
#include "app/symbols/class_picker.h"
#include "tr10.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace class_types {

// Shows a modal list of class headings and classes and passes the choice on through the program's
// symbol handover, not through a return value. The constructor marks the picker as cancelled,
// builds the controls, fills the list and selects the line of the handover's current class, in
// that order. Ok and a double-click both end in ChooseSelectedClass, which writes the class and
// its type and clears the cancelled mark. Headings share the list with the classes, so both routes
// test for one before they choose.
constexpr int32_t kWindowWidth = 5610;
constexpr int32_t kWindowHeight = 6660;
constexpr int32_t kListPoints = 8;
// The icon pictures lie side by side beyond the window's width.
constexpr int32_t kIconsLeft = 6000;

shell::SymbolHandover& handover() { return shell::Program().symbols; }

QListWidget* makeList(const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(TwipsRect(120, 120, 5370, 5700));
    return list;
}

} // namespace class_types

frmClassTypes::frmClassTypes()
    : FormDialog("frmClassTypes", "Symbol Class", class_types::kWindowWidth, class_types::kWindowHeight) {
    // Set before anything is built, so leaving by the close box, which writes no answer, still
    // counts as cancelled.
    class_types::handover().ClassPickerCancelled = true;
    picContainer = new QWidget(this);
    picContainer->setObjectName("picContainer");
    for (int32_t n = 1; n <= symbols::kClassPickerIconCount; ++n) {
        // The labels are numbered from 1, so slot 0 stays null. The left edge is 6000 twips turned
        // into pixels plus n icon widths, which are in pixels already.
        Picture1[static_cast<size_t>(n)] =
            MakeLabel(QStringLiteral("Picture1_%1").arg(n), QString(),
                      QRect(TwipsRect(class_types::kIconsLeft, 0, 0, 0).left() + n * symbols::kClassPickerIconWidth,
                            0, symbols::kClassPickerIconWidth, symbols::kClassPickerIconHeight),
                      picContainer);
        Picture1[static_cast<size_t>(n)]->setPixmap(symbols::ClassPickerIcon(n));
        Picture1[static_cast<size_t>(n)]->hide();
    }
    lstOwnerDraw[0] = class_types::makeList("lstOwnerDraw_0", picContainer);
    lstOwnerDraw[0]->hide();
    lstOwnerDraw[1] = class_types::makeList("lstOwnerDraw_1", picContainer);
    // The delegate asks for an icon by its number through this callback; the number must belong to
    // a label built above, as slot 0 has none.
    lstOwnerDraw[1]->setItemDelegate(new symbols::ClassLineDelegate(
        [this](int32_t n) { return Picture1[static_cast<size_t>(n)]->pixmap(); }, lstOwnerDraw[1]));
    // Qt measures one line and uses its size for the rest, so the lines must all need the same
    // height.
    lstOwnerDraw[1]->setUniformItemSizes(true);
    Command1[0] = MakeButton("Command1_0", "Ok", 1200, 6000, 1455, 435, picContainer);
    Command1[1] = MakeButton("Command1_1", "Cancel", 2955, 6000, 1455, 435, picContainer);
    for (int32_t i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(lstOwnerDraw[1], &QListWidget::itemDoubleClicked, this, &frmClassTypes::lstOwnerDraw_DblClick);
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    QFont face = lstOwnerDraw[1]->font();
    face.setPointSize(class_types::kListPoints);
    face.setBold(false);
    lstOwnerDraw[1]->setFont(face);
    // The selection searches the lines' class data, so the list must be filled first.
    FillList();
    SelectCurrentClass();
    shell::CenterFormOnScreen(this);
}

void frmClassTypes::ApplySkin() {
    shell::SkinWindow(this);
    PaintBackground(picContainer, shell::Program().skin.SkinColors[0]);
}

int32_t frmClassTypes::GetListIndexFromSymbolClassID(int32_t symbolClass) const {
    for (int32_t n = 0; n < lstOwnerDraw[1]->count(); ++n) {
        if (lstOwnerDraw[1]->item(n)->data(symbols::kClassRole).toInt() == symbolClass) return n;
    }
    return -1;
}

void frmClassTypes::resizeEvent(QResizeEvent*) { picContainer->setGeometry(rect()); }

void frmClassTypes::FillList() {
    for (const symbols::ClassPickerLine& line : symbols::ClassPickerLines()) {
        auto* item = new QListWidgetItem(line.text, lstOwnerDraw[1]);
        // Class and picture number travel with the line as item data, so a choice is read back
        // without parsing the text.
        item->setData(symbols::kClassRole, line.symbolClass);
        item->setData(symbols::kPictureRole, line.picture);
    }
}

// Class 0 would find a heading: a symbol without a class selects line 1 too.
void frmClassTypes::SelectCurrentClass() {
    const int32_t current = class_types::handover().CurrentSymbolClass;
    const int32_t line = current > 0 ? GetListIndexFromSymbolClassID(current) : -1;
    lstOwnerDraw[1]->setCurrentRow(line >= 0 ? line : 1);
}

bool frmClassTypes::SelectedLineIsHeading() const {
    const QListWidgetItem* item = lstOwnerDraw[1]->currentItem();
    // No selection counts as a heading, so after this test Command1_Click can rely on a current
    // item.
    return item == nullptr || symbols::IsClassTypeHeading(item->text());
}

void frmClassTypes::Command1_Click(int32_t index) {
    if (index == 1) {
        class_types::handover().ClassPickerCancelled = true;
        reject();
        return;
    }
    if (SelectedLineIsHeading()) {
        shell::AppMsgBox("Not a selection", platform::user::MB_OK | platform::user::MB_ICONASTERISK);
        lstOwnerDraw[1]->setFocus();
        return;
    }
    ChooseSelectedClass();
}

void frmClassTypes::lstOwnerDraw_DblClick(QListWidgetItem* item) {
    // A heading is passed over without the message that Ok shows.
    if (item == nullptr || symbols::IsClassTypeHeading(item->text())) return;
    ChooseSelectedClass();
}

void frmClassTypes::ChooseSelectedClass() {
    shell::SymbolHandover& answer = class_types::handover();
    answer.CurrentSymbolClass = lstOwnerDraw[1]->currentItem()->data(symbols::kClassRole).toInt();
    // The type is derived from the class just stored, so the two answers agree.
    answer.CurrentSymbolClassType = GETCLASSTYPE(answer.CurrentSymbolClass);
    answer.ClassPickerCancelled = false;
    // The window leaves the screen and waiting events run before accept, so the windows beneath
    // can repaint before the caller goes on.
    hide();
    shell::ProcessPendingEvents();
    accept();
}

namespace symbols {

void SymbolsWindows::ShowClassPicker() {
    frmClassTypes window;
    // The dialog's result is dropped; callers read ClassPickerCancelled and the class from the
    // handover.
    window.exec();
}

} // namespace symbols
