// The action editor's controls and what they do: choosing symbols and
// actions, the action list, Ok, Cancel and Delete Link; and the editing of a
// panel button that the panel buttons window opens.

#include "app/forms/simulation/frmPanelButtonAssignment.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/single_byte_box.h"
#include "app/forms/simulation/opening_press_guard.h"
#include "app/forms/simulation/panel_button_editor.h"
#include "app/simulation/panel_button_display.h"
#include "app/simulation/panel_button_store.h"
#include "platform/text/cp1252.h"
#include "platform/user/message_box.h"
#include "tr10.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string_view>

using platform::user::MB_ICONASTERISK;
using platform::user::MB_OK;

namespace {

// The class type whose actions cannot share the list with others; refuseAction compares both the
// listed row and the new one with it.
constexpr int32_t kPushButtonHeadType = 14;
// The refusal text in refuseAction spells this number out, so the two have to be changed together.
constexpr int32_t kMostActions = 10;
constexpr int32_t kButtonLabelLength = 60;
constexpr int32_t kLinkTextLength = 300;
constexpr uint32_t kInformation = MB_OK | MB_ICONASTERISK;

// The values are also the places in Command1 and what PRV_RetButtonIndex reports to the caller, so
// the order of the captions in buildButtons must follow them.
enum EndButton : int32_t { kOk = 0, kCancel = 1, kDeleteLink = 2 };

// What one control does with Return and when it gets the focus, beside its
// own handling: Return is taken when an action is given for it.
class ControlHooks : public QObject {
public:
    using FocusAction = std::function<void(Qt::FocusReason)>;
    ControlHooks(QWidget* control, std::function<void()> onReturn, FocusAction onFocus = {})
        : QObject(control), m_onReturn(std::move(onReturn)), m_onFocus(std::move(onFocus)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The focus action runs before the control handles the event itself, and the event then
        // goes on to the control.
        if (event->type() == QEvent::FocusIn && m_onFocus) m_onFocus(static_cast<QFocusEvent*>(event)->reason());
        if (event->type() != QEvent::KeyPress || !m_onReturn) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The main Return key and the keypad's Enter count alike; any other key passes through to
        // the control.
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        m_onReturn();
        // Tells Qt that the key is dealt with, so the control does not handle it as well.
        return true;
    }

private:
    std::function<void()> m_onReturn;
    FocusAction m_onFocus;
};

QString buttonLabelOf(const PanelButtonStructure& record) {
    // The view is bounded by the field's size, so a label that fills the field without a closing
    // zero is read whole and not past its end. With a zero inside, the text stops there.
    const std::string_view bytes(record.label, sizeof record.label);
    return platform::text::fromCp1252(bytes.substr(0, bytes.find('\0'))).trimmed();
}

QListWidget* makeRowList(const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAlternatingRowColors(true);
    return list;
}

void focusWhenEnabled(QWidget* control) {
    // A disabled target leaves the focus where it is; the key press is used up all the same.
    if (control->isEnabled()) control->setFocus();
}

} // namespace

frmPanelButtonAssignment::frmPanelButtonAssignment(QWidget* owner)
    : FormDialog("frmPanelButtonAssignment", "Panel Button Editor", 0, 0) {
    // Gives the window its owner and replaces its flags, which adds the minimise and maximise
    // buttons. The size limits below let it grow from the least size without an upper bound.
    setParent(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint);
    setMinimumSize(kLeastWidth, kLeastHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    buildControls();
    m_built = true;
    FinishLoad();
    readPlacement();
    // The symbol list must exist by now, so this follows buildControls. Filling it chooses no row,
    // which leaves the action controls disabled.
    fillSymbolList();
    new OpeningPressGuard(this);
    // Set last: done writes the window's placement only if this is not 0.
    PRV_FormLoaded = 1;
}

frmPanelButtonAssignment::~frmPanelButtonAssignment() = default;

void frmPanelButtonAssignment::buildControls() {
    labelButtonText = new QLabel(QStringLiteral("Button Label:"), this);
    labelButtonText->setObjectName("labelButtonText");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    shell::MakeSingleByteBox(*Text1);
    buildSymbolFrame();
    buildActionFrame();
    buildButtons();
    // The hooks take the pointers of controls made in the three calls above, so this cannot come
    // earlier. updateListButtons likewise needs the action list and its buttons.
    hookKeys();
    updateListButtons();
}

void frmPanelButtonAssignment::buildSymbolFrame() {
    Frame1[0] = new QFrame(this);
    Frame1[0]->setObjectName("Frame1(0)");
    Frame1[0]->setFrameShape(QFrame::StyledPanel);
    ctList1[0] = makeRowList("ctList1(0)", Frame1[0]);
    labelActions = new QLabel(QStringLiteral("Actions:"), Frame1[0]);
    labelActions->setObjectName("labelActions");
    ctcomboActions = new QComboBox(Frame1[0]);
    ctcomboActions->setObjectName("ctcomboActions");
    cmdAddActions = MakeButton("cmdAddActions", "Add Action To List Below", 0, 0, 0, 0, Frame1[0]);
    for (QWidget* control : {static_cast<QWidget*>(labelActions), static_cast<QWidget*>(ctcomboActions),
                             static_cast<QWidget*>(cmdAddActions)}) {
        // Nothing can be added until a symbol is chosen; chooseSymbolRow enables the three.
        control->setEnabled(false);
    }
    connect(ctList1[0], &QListWidget::currentRowChanged, this, [this](int row) { chooseSymbolRow(row); });
    // A double click adds the row's action chosen in the combo.
    connect(ctList1[0], &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // addAction works on the current item, so the double-clicked row has to become it first. A
        // row that was not current refills the combo, and its first action is then the one added;
        // on a row already current, the action chosen in the combo stands.
        ctList1[0]->setCurrentItem(item);
        addAction();
    });
    connect(cmdAddActions, &QPushButton::clicked, this, [this] { addAction(); });
}

void frmPanelButtonAssignment::buildActionFrame() {
    Frame1[1] = new QFrame(this);
    Frame1[1]->setObjectName("Frame1(1)");
    Frame1[1]->setFrameShape(QFrame::StyledPanel);
    ctList1[1] = makeRowList("ctList1(1)", Frame1[1]);
    const char* captions[] = {"Delete Item", "Move Item Up", "Move Item Down"};
    for (size_t i = 0; i < Command3.size(); ++i) {
        Command3[i] = MakeButton(QStringLiteral("Command3(%1)").arg(i), captions[i], 0, 0, 0, 0, Frame1[1]);
    }
    connect(Command3[0], &QPushButton::clicked, this, [this] { deleteItem(); });
    connect(Command3[1], &QPushButton::clicked, this, [this] { moveItem(-1); });
    connect(Command3[2], &QPushButton::clicked, this, [this] { moveItem(1); });
    // Covers selection changes by mouse and keyboard. The methods that change the rows themselves
    // also call updateListButtons, because the row count can change what Up and Down allow while
    // the selection stays.
    connect(ctList1[1], &QListWidget::itemSelectionChanged, this, [this] { updateListButtons(); });
}

void frmPanelButtonAssignment::buildButtons() {
    const char* captions[] = {"Ok", "Cancel", "Delete Link"};
    for (size_t i = 0; i < Command1.size(); ++i) {
        Command1[i] = MakeButton(QStringLiteral("Command1(%1)").arg(i), captions[i], 0, 0, 0, 0, this);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(static_cast<int32_t>(i)); });
    }
    // Shown only by SetupWorkbookAction, and only for a link that already has data.
    Command1[kDeleteLink]->hide();
    // Only Cancel is given here; Return is handled control by control in hookKeys.
    shell::SetDialogKeyButtons(this, nullptr, Command1[kCancel]);
}

// Return moves on from the label to the symbols, from the symbols to the
// actions and from there adds the action; on Ok it is Ok. The symbol list
// reached without a row chosen chooses its first, unless a click brought the
// focus: the click chooses the row under it.
void frmPanelButtonAssignment::hookKeys() {
    new ControlHooks(Text1, [this] { focusWhenEnabled(ctList1[0]); },
                     [this](Qt::FocusReason) {
                         // Queued so that it runs after the line edit has handled the focus
                         // itself, which could otherwise undo the selection.
                         QMetaObject::invokeMethod(Text1, &QLineEdit::selectAll, Qt::QueuedConnection);
                     });
    new ControlHooks(ctList1[0], [this] { focusWhenEnabled(ctcomboActions); },
                     [this](Qt::FocusReason reason) {
                         const bool unchosen = ctList1[0]->currentRow() < 0 && ctList1[0]->count() > 0;
                         if (unchosen && reason != Qt::MouseFocusReason) ctList1[0]->setCurrentRow(0);
                     });
    // The focus moves to Ok even if the action was refused, so a further Return closes the window
    // when okAccepted agrees.
    new ControlHooks(ctcomboActions, [this] {
        addAction();
        focusWhenEnabled(Command1[kOk]);
    });
    new ControlHooks(Command1[kOk], [this] { Command1_Click(kOk); });
}

void frmPanelButtonAssignment::fillSymbolList() {
    for (const simulation::OperableSymbolRow& row : simulation::OperableSymbolRows()) {
        // Given the list as parent, the item adds itself to the end and belongs to the list.
        auto* item = new QListWidgetItem(row.text, ctList1[0]);
        // The class type travels with the row, so chooseSymbolRow can look up the actions without
        // reading it from the text.
        item->setData(Qt::UserRole, row.classType);
    }
}

void frmPanelButtonAssignment::SetupPanelButton(int32_t button) {
    // The mode decides which message okAccepted shows for an empty label and whether it also
    // builds the link string.
    m_mode = Mode::PanelButton;
    setWindowTitle(QStringLiteral("Panel Button Editor"));
    Command1[kDeleteLink]->hide();
    PanelButtonStructure record{};
    GETPANELBUTTONSTRUCTURE(button, &record);
    placeLabelAndText(QStringLiteral("Button Label:"), kButtonLabelLength, buttonLabelOf(record));
    listActionRows(simulation::StoredActionRows(record));
}

void frmPanelButtonAssignment::SetupWorkbookAction(const QString& linkText, const QString& linkData) {
    m_mode = Mode::WorkbookAction;
    // The link data decides this, not the link text: data that is empty or only spaces makes a new
    // link, even if a text was passed in.
    const bool existing = !linkData.trimmed().isEmpty();
    setWindowTitle(existing ? QStringLiteral("Edit Workbook Simulation Action Link")
                            : QStringLiteral("New Workbook Simulation Action Link"));
    Command1[kDeleteLink]->setVisible(existing);
    placeLabelAndText(QStringLiteral("Link Text:"), kLinkTextLength, linkText.trimmed());
    listActionRows(simulation::ActionLinkRows(linkData));
}

void frmPanelButtonAssignment::placeLabelAndText(const QString& caption, int32_t maxLength, const QString& text) {
    labelButtonText->setText(caption);
    labelButtonText->adjustSize();
    // The limit must be set before the text. In the other order a link text of 200 characters
    // would be cut to 60 if the box still had the button label's limit.
    Text1->setMaxLength(maxLength);
    Text1->setText(text);
    layOut();
}

void frmPanelButtonAssignment::listActionRows(const QStringList& rows) {
    ctList1[1]->clear();
    ctList1[1]->addItems(rows);
    updateListButtons();
}

void frmPanelButtonAssignment::chooseSymbolRow(int32_t row) {
    // Emptied before the check, so that no action of the former symbol's class stays on offer when
    // no row is chosen.
    ctcomboActions->clear();
    if (row < 0 || row >= ctList1[0]->count()) return;
    ctcomboActions->addItems(simulation::ActionNamesOfClassType(ctList1[0]->item(row)->data(Qt::UserRole).toInt()));
    ctcomboActions->setCurrentIndex(0);
    ctcomboActions->setEnabled(true);
    const bool rows = ctList1[0]->count() > 0;
    cmdAddActions->setEnabled(rows);
    labelActions->setEnabled(rows);
}

void frmPanelButtonAssignment::addAction() {
    const QListWidgetItem* chosen = ctList1[0]->currentItem();
    // Without a current row nothing happens and nothing is said; refuseAction shows its own
    // message, so there is nothing more to tell the user here.
    if (chosen == nullptr || refuseAction(chosen->text())) return;
    // The row's text is the only record of the action: readActionRows reads symbol and action back
    // out of it on Ok. A change to the text's form must keep that reading possible.
    ctList1[1]->addItem(simulation::ActionRowText(chosen->text(), ctcomboActions->currentText()));
    updateListButtons();
}

// A push-button head's action stands alone in the list.
bool frmPanelButtonAssignment::refuseAction(const QString& symbolRow) const {
    // The rules are tried in this order and the first that applies gives the message. A listed
    // push-button head action can only be the single row, so the second rule looks at row 0 alone;
    // the third stops a new one from joining any row already there. With an empty list nothing is
    // refused.
    const int32_t count = ctList1[1]->count();
    QString refusal;
    if (count >= kMostActions) {
        refusal = "The maximum of ten actions has been reached. This action cannot be added.";
    } else if (count == 1 && simulation::ClassTypeOfRow(ctList1[1]->item(0)->text()) == kPushButtonHeadType) {
        refusal = "There can only be one action assigned when an existing action is for a pushbutton control head. "
                  "Pushbutton control head actions cannot be mixed with a contact, switch, multi-position switch or "
                  "another pushbutton control head action.";
    } else if (count > 0 && simulation::ClassTypeOfRow(symbolRow) == kPushButtonHeadType) {
        refusal = "Pushbutton control head actions cannot be mixed with a contact, switch or multi-position switch "
                  "action.";
    }
    if (refusal.isEmpty()) return false;
    shell::AppMsgBox(refusal, kInformation);
    return true;
}

void frmPanelButtonAssignment::updateListButtons() {
    const QListWidget* actions = ctList1[1];
    const int32_t row = actions->currentRow();
    // A current row can exist without being selected, so both are asked for. The test of row comes
    // first because without a current row currentItem is null.
    const bool selected = row >= 0 && actions->currentItem()->isSelected();
    Command3[0]->setEnabled(selected);
    Command3[1]->setEnabled(selected && row > 0);
    // With three rows, Down is enabled on rows 0 and 1 and Up on rows 1 and 2; a single row allows
    // only Delete.
    Command3[2]->setEnabled(selected && row < actions->count() - 1);
}

void frmPanelButtonAssignment::deleteItem() {
    QListWidget* actions = ctList1[1];
    const int32_t row = actions->currentRow();
    if (row < 0) return;
    // takeItem removes the row from the list and hands over its ownership, so the item has to be
    // deleted here.
    delete actions->takeItem(row);
    // The row that moves up into the gap becomes current, or the new last one: deleting row 2 of 0
    // to 2 leaves two rows and chooses row 1. Delete can so be pressed repeatedly.
    if (actions->count() > 0) actions->setCurrentRow(std::min(row, actions->count() - 1));
    actions->setFocus();
    updateListButtons();
}

void frmPanelButtonAssignment::moveItem(int32_t step) {
    QListWidget* actions = ctList1[1];
    const int32_t row = actions->currentRow();
    const int32_t other = row + step;
    // Stops at both ends: row 0 with step -1 gives -1, and the last row with step 1 gives the
    // count.
    if (row < 0 || other < 0 || other >= actions->count()) return;
    const QString text = actions->item(row)->text();
    // Only the texts change places, which is a full swap because action rows carry no other data.
    actions->item(row)->setText(actions->item(other)->text());
    actions->item(other)->setText(text);
    // The selection follows the moved action, so pressing the button again moves the same one
    // further.
    actions->setCurrentRow(other);
    updateListButtons();
}

void frmPanelButtonAssignment::Command1_Click(int32_t index) {
    // A refusal returns before anything is recorded. When okAccepted agrees, it has already filled
    // the label and the actions, so the results are ready before the window closes.
    if (index == kOk && !okAccepted()) return;
    // Delete Link closes through reject just as Cancel does, so a caller can tell the two apart
    // only by this index, not by the dialog's result.
    PRV_RetButtonIndex = index;
    if (index == kOk) {
        accept();
    } else {
        reject();
    }
}

bool frmPanelButtonAssignment::okAccepted() {
    // The actions are checked before the label, so with both missing the user first hears about
    // the action.
    if (ctList1[1]->count() == 0) {
        shell::AppMsgBox("You must select at least one action for a symbol.", kInformation, "Add an Action");
        if (ctList1[0]->count() > 0) {
            // Choosing the first symbol also fills the combo and enables the add button, which
            // makes the next step ready to use.
            ctList1[0]->setCurrentRow(0);
            ctList1[0]->setFocus();
        }
        return false;
    }
    const QString label = Text1->text().trimmed();
    if (label.isEmpty()) {
        if (m_mode == Mode::PanelButton) {
            shell::AppMsgBox("Enter a label for the button.", kInformation, "Button Label");
        } else {
            shell::AppMsgBox("Enter a label for the simulation link.", kInformation, "Simulation Link Label");
        }
        Text1->setFocus();
        return false;
    }
    PRV_RetButtonLabel = label;
    PRV_RetActions = readActionRows();
    // Built from the actions just read above; for a panel button the string is left as it was.
    if (m_mode == Mode::WorkbookAction) PRV_RetString = simulation::ActionLinkGroups(PRV_RetActions);
    return true;
}

std::vector<simulation::PanelAction> frmPanelButtonAssignment::readActionRows() const {
    std::vector<simulation::PanelAction> actions;
    // Top to bottom, so the order set with Move Item Up and Down is the order the caller receives.
    for (int32_t row = 0; row < ctList1[1]->count(); ++row) {
        actions.push_back(simulation::ReadActionRow(ctList1[1]->item(row)->text()));
    }
    return actions;
}

void frmPanelButtonAssignment::done(int result) {
    // Must run before the flag is cleared. The flag also keeps a second call from writing the
    // placement again.
    if (PRV_FormLoaded != 0) writePlacement();
    PRV_FormLoaded = 0;
    FormDialog::done(result);
}

// The panel button is stored once the window has closed, so that the store
// is an edit of the diagram of its own.
void EditPanelButton(int32_t button, QWidget* owner) {
    frmPanelButtonAssignment window(owner);
    window.SetupPanelButton(button);
    window.exec();
    // Without Ok the button keeps its stored label and actions, and its labels are not refreshed.
    if (window.PRV_RetButtonIndex != kOk) return;
    // Stored before the refresh, so that the labels are renewed with the new text already in
    // place.
    simulation::StorePanelButton(button, window.PRV_RetButtonLabel, window.PRV_RetActions);
    simulation::RefreshPanelButtonLabels();
}
