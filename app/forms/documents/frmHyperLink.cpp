// The hyperlink window's controls and buttons; the browse keeps its folder and
// file type in General.ini, the test opens the target as a click on the link does.

#include "app/forms/documents/frmHyperLink.h"

#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/documents/document_browsing.h"
#include "app/documents/links/link_targets.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <vector>

namespace hyperlink_form {

constexpr int32_t kWidthTwips = 8265;
constexpr int32_t kHeightTwips = 4935;
constexpr int32_t kMostDisplayCharacters = 500;
constexpr int32_t kMostPathCharacters = 255;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kWideButtonWidth = 2400;
constexpr int32_t kRowGap = 300;  // between the buttons of the bottom row, and under it

// The values are the indexes into Command1 and also what PRV_RetButtonIndex reports to the caller,
// so renumbering one changes the window's result. They do not follow the places on the window,
// where Delete (3) stands beside Cancel (1).
enum Button : int32_t { kOk = 0, kCancel = 1, kBrowse = 2, kDelete = 3, kTest = 4 };

constexpr char kSection[] = "Hyperlink Form";
constexpr char kLinkPathKey[] = "Link Path";
constexpr char kDefaultExtKey[] = "Standard Default File Extension";
constexpr char kDefaultExt[] = "exe";
constexpr char kBrowseCaption[] = "Select A Ladder Diagram";
// Captions and patterns alternate, split by "|", with ";" between the patterns of one type. A new
// type needs both parts, or every pair after it shifts.
constexpr char kBrowseFilter[] =
    "Documents [*.doc]|*.doc|Text Files [*.txt]|*.txt|Trellisande Ladder Diagram Files [*.lad]|*.lad"
    "|Image Files [*.jpg,*.jpeg,*.bmp,*.wmf,*.tif,*.gif,*.png]|*.jpg;*.jpeg;*.bmp;*.wmf;*.tif;*.gif;*.png"
    "|Audio Files [*.wav,*.mp3]|*.wav;*.mp3|Applications [*.exe]|*.exe|All Files [*.*]|*.*";
constexpr char kHelpText[] =
    "The target may be a web address (http:// or https://, or one starting with www.), an e-mail address "
    "(mailto:), or the full path of a document or a ladder diagram. A ladder diagram opens in Trellisande, a "
    "document in the program registered for its type. Every link asks before it opens; programs and scripts "
    "are never started from a link.";

// Shares its file and section with writeSetting, so that the folder and file type kept by one
// browse are looked up by the next.
QString readSetting(const char* key, const QString& fallback) {
    int32_t type = shell::kIniTextType;
    return shell::IniText(
        shell::ReadINIValue(shell::Program().ApplicationFolders.GeneralIniFile, kSection, key, fallback, type));
}

void writeSetting(const char* key, const QString& value) {
    shell::WriteINIValue(shell::Program().ApplicationFolders.GeneralIniFile, kSection, key, value);
}

} // namespace hyperlink_form

// The controls come first, then the key buttons and signals that refer to them. The Command1 loop
// below connects all five entries, so each has to be made before it.
frmHyperLink::frmHyperLink(QWidget* parent)
    : FormDialog("frmHyperLink", "Link", hyperlink_form::kWidthTwips, hyperlink_form::kHeightTwips) {
    using namespace hyperlink_form;
    // setParent with the parent alone would clear the window flags and embed the form in its
    // parent; handing the present flags back keeps it a window.
    setParent(parent, windowFlags());
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Label1[0] = MakeLabel("Label1_0", "Display Text:", TwipsRect(240, 200, 3000, 255), Picture1);
    Text1[0] = MakeTextBox("Text1_0", kMostDisplayCharacters, TwipsRect(240, 460, 7785, 315), Picture1);
    Label1[1] = MakeLabel("Label1_1", "Target Path:", TwipsRect(240, 920, 3000, 255), Picture1);
    Text1[1] = MakeTextBox("Text1_1", kMostPathCharacters, TwipsRect(240, 1180, 7785, 315), Picture1);
    Command1[kBrowse] =
        MakeButton("Command1_2", "Browse For A File...", 240, 1620, kWideButtonWidth, kButtonHeight, Picture1);
    Command1[kTest] =
        MakeButton("Command1_4", "Test The Target Path...", 2760, 1620, kWideButtonWidth, kButtonHeight, Picture1);
    Label1[2] = MakeLabel("Label1_2", kHelpText, TwipsRect(240, 2160, 7785, 1500), Picture1);
    Label1[2]->setWordWrap(true);
    Label1[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The bottom row is placed by placeButtonRow.
    Command1[kOk] = MakeButton("Command1_0", "Ok", 0, 0, kButtonWidth, kButtonHeight, Picture1);
    Command1[kCancel] = MakeButton("Command1_1", "Cancel", 0, 0, kButtonWidth, kButtonHeight, Picture1);
    Command1[kDelete] = MakeButton("Command1_3", "Delete", 0, 0, kButtonWidth, kButtonHeight, Picture1);
    // Hidden explicitly, since placeButtonRow goes by that state. Setup shows it again for an
    // existing link.
    Command1[kDelete]->setVisible(false);
    shell::SetDialogKeyButtons(this, Command1[kOk], Command1[kCancel]);
    for (QLineEdit* box : Text1) {
        // textChanged also comes from setText, so a path filled in by the browse updates the
        // buttons just like typing.
        connect(box, &QLineEdit::textChanged, this, [this] { UpdateHyperlinkButtons(); });
        box->installEventFilter(this);
    }
    for (int32_t index = 0; index < static_cast<int32_t>(Command1.size()); ++index) {
        connect(Command1[static_cast<size_t>(index)], &QPushButton::clicked, this,
                [this, index] { Command1_Click(index); });
    }
    UpdateHyperlinkButtons();
    FinishLoad();
}

// Fills the window for one link. Both texts are trimmed before the test for a new link, so blanks
// alone count as empty, while a single filled text is enough to make it an edit with Delete on
// offer.
void frmHyperLink::Setup(const QString& displayText, const QString& targetPath) {
    const QString text = displayText.trimmed();
    const QString path = targetPath.trimmed();
    const bool newLink = text.isEmpty() && path.isEmpty();
    setWindowTitle(newLink ? "New Hyperlink" : "Edit Hyperlink");
    Command1[hyperlink_form::kDelete]->setVisible(!newLink);
    SetClientTwips(hyperlink_form::kWidthTwips, hyperlink_form::kHeightTwips);
    // Called directly because Delete may just have appeared or gone, and a size that stays the
    // same brings no resize event to place the row anew.
    placeButtonRow();
    Text1[0]->setText(text);
    Text1[1]->setText(path);
    // Setting a text equal to the present one emits no textChanged, so the button states are not
    // left to the signal alone.
    UpdateHyperlinkButtons();
}

void frmHyperLink::ApplySkin() {
    shell::SkinWindow(this);
    shell::SkinWindow(Command1[hyperlink_form::kBrowse]);
    PaintBackground(Picture1, shell::Program().skin.SkinColors[0]);
}

// Blanks do not count as text. With a path but no display text, the test is enabled and Ok is not;
// with a display text alone, both are disabled.
void frmHyperLink::UpdateHyperlinkButtons() {
    const bool hasPath = !Text1[1]->text().trimmed().isEmpty();
    Command1[hyperlink_form::kOk]->setEnabled(hasPath && !Text1[0]->text().trimmed().isEmpty());
    Command1[hyperlink_form::kTest]->setEnabled(hasPath);
}

// Picture1 covers the whole client area from its corner, so the row, worked out from the form's
// rectangle, also fits Picture1's own coordinates, in which the buttons are placed.
void frmHyperLink::resizeEvent(QResizeEvent*) {
    Picture1->setGeometry(rect());
    placeButtonRow();
}

// Ok, Cancel and the shown Delete in one row, centred, above the bottom edge.
void frmHyperLink::placeButtonRow() {
    std::vector<QPushButton*> row = {Command1[hyperlink_form::kOk], Command1[hyperlink_form::kCancel]};
    // isHidden tells only whether the button itself was hidden. isVisible would be false for every
    // button until the window is on the screen, and Delete would be left out of a row placed
    // before that.
    if (!Command1[hyperlink_form::kDelete]->isHidden()) row.push_back(Command1[hyperlink_form::kDelete]);
    const int width = shell::TwipsToPixels(hyperlink_form::kButtonWidth);
    const int height = shell::TwipsToPixels(hyperlink_form::kButtonHeight);
    const int gap = shell::TwipsToPixels(hyperlink_form::kRowGap);
    // The last button has no gap after it, hence the subtraction. In twips, three buttons take 3 *
    // (1215 + 300) - 300 = 4245, which in a width of 8265 leaves 2010 on each side; two take 2730.
    const int rowWidth = static_cast<int>(row.size()) * (width + gap) - gap;
    int left = (rect().width() - rowWidth) / 2;
    const int top = rect().height() - height - gap;
    for (QPushButton* button : row) {
        button->setGeometry(left, top, width, height);
        left += width + gap;
    }
}

void frmHyperLink::showEvent(QShowEvent* event) {
    shell::CenterFormOnScreen(this);
    FormDialog::showEvent(event);
}

bool frmHyperLink::eventFilter(QObject* watched, QEvent* event) {
    // A text box that gets the focus has its whole text selected, also after the mouse placed the caret.
    auto* box = qobject_cast<QLineEdit*>(watched);
    // The zero timer fires once the events at hand are done, so a click that gives the focus
    // cannot undo the selection by setting the caret. With the box as context, the call is dropped
    // if the box is destroyed first.
    if (box != nullptr && event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return FormDialog::eventFilter(watched, event);
}

// The index is stored before anything else, also for Browse and Test, which leave the window open.
// It is final only once the window closes, which is why the close box sets it back to Cancel.
void frmHyperLink::Command1_Click(int32_t index) {
    PRV_RetButtonIndex = index;
    if (index == hyperlink_form::kOk) {
        // PRV_RetDesc and PRV_RetPath are written here alone; after Cancel or Delete they still
        // hold what they held before.
        PRV_RetDesc = Text1[0]->text().trimmed();
        PRV_RetPath = Text1[1]->text().trimmed();
        accept();
    } else if (index == hyperlink_form::kCancel || index == hyperlink_form::kDelete) {
        // Delete ends with the same dialog result as Cancel, so a caller has to read
        // PRV_RetButtonIndex to tell them apart. The deletion itself is left to the caller.
        reject();
    } else if (index == hyperlink_form::kBrowse) {
        browseForFile();
    } else {
        // A refused target says why; a failed open says nothing here.
        documents::OpenLinkTarget(Text1[1]->text().trimmed());
    }
}

// The chosen folder and file type are kept even when the window is then cancelled.
void frmHyperLink::browseForFile() {
    const std::optional<documents::DocumentFileChoice> choice = documents::ChooseDocumentFile(
        hyperlink_form::kBrowseCaption, hyperlink_form::kBrowseFilter,
        hyperlink_form::readSetting(hyperlink_form::kLinkPathKey, QString()),
        hyperlink_form::readSetting(hyperlink_form::kDefaultExtKey, hyperlink_form::kDefaultExt));
    // Without a choice, the path and both stored settings stay as they were.
    if (!choice) return;
    // This enables the test through textChanged. The display text is not filled in, so for a new
    // link Ok waits until one is typed.
    Text1[1]->setText(choice->path);
    hyperlink_form::writeSetting(hyperlink_form::kLinkPathKey, choice->folder);
    hyperlink_form::writeSetting(hyperlink_form::kDefaultExtKey, choice->defaultExt);
}
