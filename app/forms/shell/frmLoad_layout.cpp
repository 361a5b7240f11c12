// The file browser's controls and layout: the places that follow from the
// window's size and the divider, the size and view kept in the main INI
// file, the skin's colours and the unload.

#include "app/base/events.h"
#include "app/base/ini_values.h"
#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/forms/shell/browser_divider_drag.h"
#include "app/forms/shell/file_list_view.h"
#include "app/forms/shell/frmLoad.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace {

// Builds the file browser's widgets and works out their places from the window's size and one
// movable divider. The divider widget's own y coordinate is the shared state: MoveDivider, the
// stored value and a window resize can change it, and layOut reads it back, limits it and fits the
// tree and the file list around it. Until m_layoutReady is set, layOut places nothing. The stored
// numbers are limited by readBrowserNumber, and finishUnload writes them back once. The divider
// must be restored after the window has its height, because its limits follow from it.
constexpr char kSection[] = "Browser";
constexpr int32_t kBrowserMargin = 10;  // the tree's left and top
constexpr int32_t kRowHeight = 33;
constexpr int32_t kDividerHeight = 3;
constexpr int32_t kBrowserButtonWidth = 81;
constexpr int32_t kBrowserButtonHeight = 25;
constexpr int32_t kButtonsFromBottom = 15;
constexpr int32_t kBrowserButtonGap = 15;
constexpr int32_t kRowsAboveButtons = 20;
constexpr int32_t kTypeRowAboveNameRow = 5;
constexpr int32_t kListAboveTypeRow = 5;
constexpr int32_t kDividerReserve = 75;  // the least height kept for each list
constexpr int32_t kTypeFrameWidth = 220;
constexpr int32_t kTypeFrameHeight = 21;
constexpr int32_t kViewButtonSide = 25;
constexpr int32_t kLabelGap = 4;
constexpr int32_t kNameBoxLength = 250;
constexpr int32_t kBrowserMinimumWidth = 500;
constexpr int32_t kBrowserMinimumHeight = 400;
constexpr int32_t kScreenLess = 750;  // twips kept free of the screen by the stored size
constexpr int32_t kSmallestStoredSide = 6000;

// The index is the view's number. The view buttons, viewIcon and the stored ViewStyle count the
// same way, so a new order here would put captions on the wrong buttons.
constexpr const char* kBrowserViewCaptions[] = {"Large Icons", "Details", "Small Icons", "List", "Thumbnails"};
constexpr int kIconSide = 16;

// Each view button shows what its view looks like: squares for icons in
// their sizes, lines for the list and the details, a framed picture for
// thumbnails.
QIcon viewIcon(int32_t view) {
    QPixmap picture(kIconSide, kIconSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(40, 40, 40));
    // A square is drawn while it ends inside the picture. Side 5 with step 8 starts at 1 and 9,
    // giving two rows of two; side 2 with step 5 starts at 1, 6 and 11, giving three rows of
    // three.
    const auto squares = [&painter](int side, int step) {
        for (int y = 1; y + side < kIconSide; y += step) {
            for (int x = 1; x + side < kIconSide; x += step) painter.drawRect(x, y, side, side);
        }
    };
    const auto lines = [&painter](int left) {
        for (int y = 2; y < kIconSide; y += 4) painter.drawLine(left, y, kIconSide - 2, y);
    };
    switch (view) {
    case 0: squares(5, 8); break;
    case 1:
        lines(1);
        painter.drawLine(7, 1, 7, kIconSide - 2);
        break;
    case 2: squares(2, 5); break;
    case 3:
        lines(5);
        // The squares start at y 1, 5, 9 and 13, one pixel above the lines at 2, 6, 10 and 14, so
        // that each line meets the middle of its square.
        for (int y = 1; y < kIconSide; y += 4) painter.drawRect(1, y, 2, 2);
        break;
    default:
        painter.drawRect(1, 1, kIconSide - 3, kIconSide - 3);
        painter.drawLine(3, 12, 7, 6);
        painter.drawLine(7, 6, 12, 12);
        break;
    }
    return QIcon(picture);
}

QString mainIniFile() { return shell::Program().ApplicationFolders.MainIniFile; }

// The upper limit is raised to the lower one when it falls below it, so the range passed on is
// never reversed. A screen side of 6000 twips less 750 gives 5250, for example, and the limits
// become 6000 and 6000.
int32_t readBrowserNumber(const char* key, int32_t fallback, int32_t minimum, int32_t maximum) {
    int32_t type = shell::kIniNumberType;
    return static_cast<int32_t>(shell::IniNumber(
        shell::ReadINIValue(mainIniFile(), kSection, key, fallback, type, minimum, std::max(minimum, maximum))));
}

void paintBackground(QWidget* control, size_t skinEntry) {
    QPalette colours = control->palette();
    // Buttons are drawn with the Button role, while plain widgets and frames fill with Window, so
    // both get the colour and one helper serves either kind.
    colours.setColor(QPalette::Window, shell::SkinColour(skinEntry));
    colours.setColor(QPalette::Button, shell::SkinColour(skinEntry));
    control->setPalette(colours);
    // A child widget leaves its background unpainted by default; without this the rows and the
    // divider would show the dialog's colour.
    control->setAutoFillBackground(true);
}

} // namespace

void frmLoad::createControls() {
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The model reads no folders until it has a root path.
    m_folders->setRootPath(QStringLiteral("/"));
    Dir1->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column) Dir1->hideColumn(column);
    Dir1->header()->hide();
    Dir1->setSortingEnabled(true);
    Dir1->sortByColumn(0, Qt::AscendingOrder);
    // Connected after setModel, because setModel gives the tree a new selection model and a
    // connection to the earlier one would not report changes.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { folderChanged(); });
    // The folders above the start folder are read and sorted in the
    // background, each putting rows above it: the tree keeps it in view
    // until the user takes the tree in hand.
    const auto reveal = [this] {
        if (!m_revealing) return;
        const QModelIndex current = Dir1->currentIndex();
        if (current.isValid()) Dir1->scrollTo(current);
    };
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, reveal);
    connect(m_folders, &QFileSystemModel::layoutChanged, this, reveal);
    // A press on a folder ends the automatic scrolling, so that folders still loading don't pull
    // the tree away from what the user is looking at.
    connect(Dir1, &QTreeView::pressed, this, [this] { m_revealing = false; });
    picHDivider = new QFrame(this);
    picHDivider->setObjectName(QStringLiteral("picHDivider(0)"));
    picHDivider->setCursor(Qt::SizeVerCursor);
    picHDivider->setFixedHeight(kDividerHeight);
    File1 = new FileListView(this);
    File1->setObjectName(QStringLiteral("File1"));
    for (int32_t i = 0; i < 2; ++i) {
        Picture1[i] = new QWidget(this);
        Picture1[i]->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        Picture1[i]->setFixedHeight(kRowHeight);
    }
    // Both rows must exist by now, since the controls made here take Picture1(0) and Picture1(1)
    // as their parents.
    createTypeRow();
    createNameRow();
    for (int32_t i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->resize(kBrowserButtonWidth, kBrowserButtonHeight);
    }
    Command1[0]->setDefault(true);
    m_dividerDrag = std::make_unique<BrowserDividerDrag>(*this);
    setSizeGripEnabled(true);
    setMinimumSize(kBrowserMinimumWidth, kBrowserMinimumHeight);
}

void frmLoad::createTypeRow() {
    QWidget* row = Picture1[0];
    for (int32_t i = 0; i < 5; ++i) {
        auto* button = new QToolButton(row);
        button->setObjectName(QStringLiteral("ribFileDisplayType(%1)").arg(i));
        button->setCheckable(true);
        button->setToolTip(kBrowserViewCaptions[i]);
        button->setText(kBrowserViewCaptions[i]);
        button->setIcon(viewIcon(i));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Positions are relative to the row: the buttons start at 0, 27, 54, 81 and 108, and the
        // 25-pixel squares sit 4 pixels below the top of the 33-pixel row.
        button->setGeometry(i * (kViewButtonSide + 2), (kRowHeight - kViewButtonSide) / 2, kViewButtonSide,
                            kViewButtonSide);
        ribFileDisplayType[i] = button;
    }
    lblFileType = new QLabel(QStringLiteral("Type Of Files:"), row);
    lblFileType->setObjectName(QStringLiteral("lblFileType"));
    picComboFileType = new QFrame(row);
    picComboFileType->setObjectName(QStringLiteral("picComboFileType"));
    picComboFileType->resize(kTypeFrameWidth, kTypeFrameHeight);
    // The combo box is a child of the frame and not of the row, because a parent clips its
    // children; layOutRows relies on that to cut off the border.
    comboFileType = new QComboBox(picComboFileType);
    comboFileType->setObjectName(QStringLiteral("comboFileType"));
}

void frmLoad::createNameRow() {
    QWidget* row = Picture1[1];
    lblFileName = new QLabel(QStringLiteral("File Name:"), row);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    txtFileName = new QLineEdit(row);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setMaxLength(kNameBoxLength);
}

// The window's skin goes on first and the palettes after it, so the colours set here are the last
// ones applied. The divider takes skin entry 1, which sets it apart from the rows and buttons in
// entry 0.
void frmLoad::ApplySkin() {
    shell::SkinWindow(this);
    for (QToolButton* button : ribFileDisplayType) paintBackground(button, 0);
    paintBackground(picHDivider, 1);
    for (QWidget* row : Picture1) paintBackground(row, 0);
}

// The stored size in twips, limited to 6000 and to the screen less 750 twips.
void frmLoad::readStoredSize() {
    const shell::ScreenTwips screen = shell::CurrentScreenTwips();
    const int32_t width = readBrowserNumber("FormWidth", 10785, kSmallestStoredSide, screen.width - kScreenLess);
    const int32_t height = readBrowserNumber("FormHeight", 10065, kSmallestStoredSide, screen.height - kScreenLess);
    // The width limit is set before the resize because Qt holds a resize to the maximum size in
    // force. At 15 twips to the pixel, the default 10785 by 10065 twips becomes 719 by 671 pixels.
    setMaximumWidth(shell::TwipsToPixels(screen.width) + 8);
    resize(shell::TwipsToPixels(width), shell::TwipsToPixels(height));
}

// Falls back to 1, Details, and stays within 0 to 4, the entries of the captions and the view
// buttons.
int32_t frmLoad::storedViewStyle() const { return readBrowserNumber("ViewStyle", 1, 0, 4); }

// The units must match the readers: width and height go out in twips, as readStoredSize expects,
// while the divider's place stays in pixels, as placeDividerFromStore expects.
void frmLoad::writeStoredLayout() const {
    const QString file = mainIniFile();
    shell::WriteINIValue(file, kSection, "FormWidth",
                         shell::NumberText(static_cast<float>(shell::PixelsToTwips(width()))));
    shell::WriteINIValue(file, kSection, "FormHeight",
                         shell::NumberText(static_cast<float>(shell::PixelsToTwips(height()))));
    shell::WriteINIValue(file, kSection, "ViewStyle", QString::number(m_viewStyle));
    shell::WriteINIValue(file, kSection, "DividerTop", QString::number(DividerTop()));
}

int32_t frmLoad::DividerMinimum() const { return kBrowserMargin + kDividerReserve; }

// Adds up what lies below the divider, which comes to the height less 206. A window 671 high
// allows 465; the type row then starts at 540 and the file list keeps 67 pixels, the reserve of 75
// less the divider's 3 and the gap of 5.
int32_t frmLoad::DividerMaximum() const {
    return height() - kBrowserButtonHeight - kButtonsFromBottom - kRowHeight - kRowsAboveButtons - kRowHeight -
           kTypeRowAboveNameRow - kDividerReserve;
}

int32_t frmLoad::DividerTop() const { return picHDivider->y(); }

// Needs the display mode and the window's height set beforehand: the mode decides whether the
// lower controls show, and the height gives both the limits and the fallback. At a height of 671
// the limits are 85 and 465 and the fallback is 275.
void frmLoad::placeDividerFromStore() {
    const bool lists = m_displayMode != shell::kBrowserFoldersOnly;
    for (QWidget* control : {static_cast<QWidget*>(picHDivider), static_cast<QWidget*>(File1), Picture1[0], Picture1[1]}) {
        control->setVisible(lists);
    }
    Dir1->move(kBrowserMargin, kBrowserMargin);
    if (!lists) return;
    const int32_t midway = (DividerMinimum() + DividerMaximum()) / 2;
    picHDivider->move(kBrowserMargin, readBrowserNumber("DividerTop", midway, DividerMinimum(), DividerMaximum()));
}

void frmLoad::MoveDivider(int32_t top) {
    // std::clamp requires a lower bound no greater than the upper one. Below a height of 291 the
    // maximum drops under 85, and the inner std::max keeps the call valid.
    picHDivider->move(kBrowserMargin, std::clamp(top, DividerMinimum(), std::max(DividerMinimum(), DividerMaximum())));
    layOut();
}

void frmLoad::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
}

void frmLoad::layOut() {
    // Resize events can come while the window is still being set up; they must not move controls
    // before the layout is ready.
    if (!m_layoutReady) return;
    // Places are worked out from the bottom edge upwards. At a height of 671 the buttons start at
    // 631, the name row at 578 and the type row at 540, and the lists share what is left above.
    const int32_t buttonTop = height() - kBrowserButtonHeight - kButtonsFromBottom;
    // Centres the two buttons and their gap as one block: a width of 500 puts the first at 161 and
    // the second at 257.
    const int32_t okLeft = (width() - 2 * kBrowserButtonWidth - kBrowserButtonGap) / 2;
    Command1[0]->setGeometry(okLeft, buttonTop, kBrowserButtonWidth, kBrowserButtonHeight);
    Command1[1]->setGeometry(okLeft + kBrowserButtonWidth + kBrowserButtonGap, buttonTop, kBrowserButtonWidth, kBrowserButtonHeight);
    const int32_t innerWidth = width() - 2 * kBrowserMargin;
    if (m_displayMode == shell::kBrowserFoldersOnly) {
        // With no rows or file list to place, the tree takes the room down to 20 pixels above the
        // buttons.
        Dir1->setGeometry(kBrowserMargin, kBrowserMargin, innerWidth, buttonTop - kRowsAboveButtons - kBrowserMargin);
        return;
    }
    const int32_t nameRowTop = buttonTop - kRowsAboveButtons - kRowHeight;
    const int32_t typeRowTop = nameRowTop - kTypeRowAboveNameRow - kRowHeight;
    Picture1[1]->setGeometry(kBrowserMargin, nameRowTop, innerWidth, kRowHeight);
    Picture1[0]->setGeometry(kBrowserMargin, typeRowTop, innerWidth, kRowHeight);
    layOutRows(innerWidth);
    layOutLists(typeRowTop, innerWidth);
}

// The type frame right-aligned with its label before it, the list's border
// hidden outside the frame; the name box as wide as its row allows.
void frmLoad::layOutRows(int32_t rowWidth) {
    const int32_t frameTop = (kRowHeight - kTypeFrameHeight) / 2;
    // The 6 pixels left above the frame serve as its right margin too. A row 699 wide puts the
    // frame at 473.
    const int32_t frameLeft = rowWidth - kTypeFrameWidth - frameTop;
    picComboFileType->setGeometry(frameLeft, frameTop, kTypeFrameWidth, kTypeFrameHeight);
    // The combo box overhangs the frame by 2 pixels at the left, top and bottom and by 3 at the
    // right, so the frame clips its border away.
    comboFileType->setGeometry(-2, -2, kTypeFrameWidth + 5, kTypeFrameHeight + 4);
    // The label must take its text's size first, because its place is counted back from its width.
    lblFileType->adjustSize();
    lblFileType->move(frameLeft - kLabelGap - lblFileType->width(), (kRowHeight - lblFileType->height()) / 2);
    lblFileName->adjustSize();
    lblFileName->move(0, (kRowHeight - lblFileName->height()) / 2);
    const int32_t boxLeft = lblFileName->width() + kLabelGap;
    const int32_t boxTop = (kRowHeight - kTypeFrameHeight) / 2;
    txtFileName->setGeometry(boxLeft, boxTop, rowWidth - boxLeft - boxTop, kTypeFrameHeight);
}

// The tree reaches down to the divider; the file list runs from under it to
// just above the type row.
void frmLoad::layOutLists(int32_t typeRowTop, int32_t innerWidth) {
    // Limited again on every layout, since a smaller window lowers the maximum. A divider at 400
    // moves up to 294 when the height shrinks from 671 to 500, and it stays there when the window
    // grows, because the new place is written to the widget.
    const int32_t dividerTop =
        std::clamp(DividerTop(), DividerMinimum(), std::max(DividerMinimum(), DividerMaximum()));
    Dir1->setGeometry(kBrowserMargin, kBrowserMargin, innerWidth, dividerTop - kBrowserMargin);
    picHDivider->setGeometry(kBrowserMargin, dividerTop, innerWidth, kDividerHeight);
    const int32_t listTop = dividerTop + kDividerHeight;
    File1->setGeometry(kBrowserMargin, listTop, innerWidth, typeRowTop - kListAboveTypeRow - listTop);
}

// The unload: hidden, the layout stored, the skin taken off, the mouse
// released, and the program folder the current folder again.
void frmLoad::finishUnload() {
    if (m_unloaded) return;
    // Set before the pending events run, so that an event leading back here finds the work taken
    // and returns.
    m_unloaded = true;
    hide();
    shell::ProcessPendingEvents();
    writeStoredLayout();
    shell::UnskinWindow(this);
    shell::WaitMouseRelease();
    // The current folder belongs to the whole process, so relative paths used elsewhere depend on
    // it being put back.
    QDir::setCurrent(shell::Program().ApplicationFolders.ProgramFolder);
}
