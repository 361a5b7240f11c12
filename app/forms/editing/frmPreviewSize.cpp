// The Diagram Size window, its preview and its opener.

#include "app/forms/editing/frmPreviewSize.h"

#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/base/wait_pointer.h"
#include "app/editing/diagram_size.h"
#include "app/forms/editing/editing_windows.h"
#include "tr10.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <functional>

using editing::SizeDimension;
using shell::PixelsToTwips;
using shell::TwipsToPixels;

namespace preview_size {

constexpr int32_t kWindowWidth = 5160;
constexpr int32_t kWindowHeight = 4350;
// Three digits, passed to both number boxes when they are made.
constexpr int32_t kNumberLength = 3;
constexpr int32_t kPreviewGrey = 0xC0C0C0;
// The room the preview keeps around the page, the page's smallest side and
// the shadow's offsets (twips).
constexpr int32_t kPreviewMargin = 690;
constexpr int32_t kSmallestSide = 30;
constexpr int32_t kShadow = 60;
constexpr int32_t kSmallShadow = 30;
constexpr int32_t kSmallPage = 75;
constexpr std::array<int32_t, 5> kRungLetterOffsets = {226, 390, 540, 690, 870};
constexpr const char* kRungLetters = "RUNGS";
constexpr int32_t kProgressStyle = 1;
constexpr int32_t kProgressWidth = 6000;

// Whole twips as the window's arithmetic rounds them: halves to the even neighbour.
int32_t roundTwips(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Text that does not parse as a whole number, including an empty box, counts as 0. Callers rely on
// that: BoxChanged takes anything below 1 as a sign to put "1" in the box.
int32_t boxValue(const QLineEdit* box) {
    bool number = false;
    const int32_t value = box->text().trimmed().toInt(&number);
    return number ? value : 0;
}

SizeDimension dimensionOf(bool columns) { return columns ? SizeDimension::Columns : SizeDimension::Rungs; }

// A box of the size in the dimension, up to its maximum.
QLineEdit* makeSizeBox(const QString& name, SizeDimension dimension, QWidget* frame, std::function<void()> enter) {
    // toInt gives 0 for empty text, so clearing the box passes this test while the user retypes.
    // Only the upper limit is tested here; the lower one is kept by BoxChanged.
    const auto fits = [dimension](const QString& text) {
        return text.toInt() <= editing::MaximumDiagramSize(dimension);
    };
    QLineEdit* box = MakeNumberBox(name, kNumberLength, TwipsRect(600, 360, 1140, 315), frame, {{}, fits},
                                   std::move(enter));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel* makeMaximumLabel(const QString& name, SizeDimension dimension, QWidget* frame) {
    auto* label = new QLabel(QStringLiteral("(%1 Maximum)").arg(editing::MaximumDiagramSize(dimension)), frame);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(TwipsRect(120, 720, 2100, 255));
    return label;
}

QGroupBox* makeFrame(const QString& name, const QString& caption, int32_t left, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(TwipsRect(left, 120, 2340, 1035));
    return frame;
}

// A filled rectangle between two corners given in twips, both corners inside.
void fillTwips(QPainter& painter, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Qt::GlobalColor colour) {
    painter.fillRect(QRect(QPoint(TwipsToPixels(x1), TwipsToPixels(y1)), QPoint(TwipsToPixels(x2), TwipsToPixels(y2))),
                     colour);
}

void printTwips(QPainter& painter, int32_t x, int32_t y, const QString& text) {
    // The position is in twips but the text rectangle is in pixels, so its 1000 by 100 does not
    // scale with the twips around it.
    const QPoint at(TwipsToPixels(x), TwipsToPixels(y));
    painter.drawText(QRect(at, QSize(1000, 100)), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace preview_size

// Scales the diagram's natural size into a page that fits the picture, in twips. Both sides take
// the same factor at each step, so the proportions hold apart from rounding. With a picture of
// 4920 by 2400 the room is 4230 by 1710; a diagram of 1000 by 1000 grows to 1500 and 2250, then
// shrinks to 1800 and 1440. The page is then 1440 square at x0 1640, y0 480.
SizePreviewLayout LayOutSizePreview(int32_t columns, int32_t rungs, int32_t pictureWidth, int32_t pictureHeight) {
    using namespace preview_size;
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    int32_t w = columns * sizes.symbolSize + 2 * sizes.horizontalLineLength;
    int32_t h = rungs * sizes.symbolSize + 2 * sizes.verticalLineLength;
    const int32_t roomX = pictureWidth - kPreviewMargin;
    const int32_t roomY = pictureHeight - kPreviewMargin;
    // Growth stops as soon as one side reaches its room, which may overshoot; the next loop brings
    // it back. The tests against 0 matter because a side of 0 stays 0 when multiplied, so the loop
    // might never end.
    while (w > 0 && h > 0 && w < roomX && h < roomY) {
        w = roundTwips(1.5 * w);
        h = roundTwips(1.5 * h);
    }
    // Shrinks by a fifth until both sides fit. The second condition ends the loop once both sides
    // are down to 30 twips, even when the picture is too small to leave any room.
    while ((h > roomY || w > roomX) && (w > kSmallestSide || h > kSmallestSide)) {
        w = roundTwips(w - 0.2 * w);
        h = roundTwips(h - 0.2 * h);
    }
    SizePreviewLayout layout;
    // A very long or very wide diagram can leave its short side almost at nothing, so each side is
    // raised to at least 30 twips and stays visible.
    layout.width = std::max(w, kSmallestSide);
    layout.height = std::max(h, kSmallestSide);
    // The 300 and the 50 put the page about 100 twips left of the centre, while the 600 and the
    // 300 below cancel out and centre it vertically.
    layout.x0 = roundTwips((pictureWidth - (layout.width + 300)) / 2.0) + 50;
    layout.y0 = roundTwips((pictureHeight - (layout.height + 600)) / 2.0) + 300;
    // DrawPreview starts the shadow 15 twips short of this offset. On a page 30 twips wide, an
    // offset of 60 would start it at 45 and leave a gap; 30 starts it at 15, under the page.
    layout.shadow = layout.width < kSmallPage || layout.height < kSmallPage ? kSmallShadow : kShadow;
    return layout;
}

frmPreviewSize::frmPreviewSize()
    : FormDialog("frmPreviewSize", "Diagram Size", preview_size::kWindowWidth, preview_size::kWindowHeight) {
    using namespace preview_size;
    Frame1 = makeFrame("Frame1", "Total Columns", 120, this);
    Frame2 = makeFrame("Frame2", "Total Rungs", 2700, this);
    // Enter moves on from the columns to the rungs, and from there to Ok.
    txtTotalCols = makeSizeBox("txtTotalCols", SizeDimension::Columns, Frame1, [this] { txtTotalRungs->setFocus(); });
    // Command1[0] does not exist yet at this point. The lambda captures the window and reads the
    // member only when Enter is pressed, so the order of creation does no harm.
    txtTotalRungs = makeSizeBox("txtTotalRungs", SizeDimension::Rungs, Frame2, [this] { Command1[0]->setFocus(); });
    SkinLabel1[0] = makeMaximumLabel("SkinLabel1_0", SizeDimension::Columns, Frame1);
    SkinLabel1[1] = makeMaximumLabel("SkinLabel1_1", SizeDimension::Rungs, Frame2);
    picSize = new PictureBox(0, this);
    picSize->setObjectName("picSize");
    picSize->setBackColor(kPreviewGrey);
    picSize->setGeometry(TwipsRect(120, 1275, 4920, 2400));
    Command1[0] = MakeButton("Command1_0", "Ok", 1005, 3795, 1395, 435, this);
    Command1[1] = MakeButton("Command1_1", "Cancel", 2760, 3795, 1395, 435, this);
    // The index tells the buttons apart in Command1_Click: 0 applies the size, 1 cancels.
    for (int32_t i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    shell::CenterFormOnScreen(this);
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    // The loaded size is kept because AcceptBox puts it back when an entry is refused.
    m_loadedColumns = size.columns;
    m_loadedRungs = size.rungs;
    txtTotalCols->setText(QString::number(m_loadedColumns));
    txtTotalRungs->setText(QString::number(m_loadedRungs));
    // Connected only after both boxes are filled; otherwise filling the first would run BoxChanged
    // while the second is still empty. The first preview is therefore drawn explicitly below.
    for (QLineEdit* box : {txtTotalCols, txtTotalRungs}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { BoxChanged(box); });
    }
    DrawPreview(m_loadedColumns, m_loadedRungs);
}

void frmPreviewSize::ApplySkin() {
    shell::SkinWindow(this);
    // The list's type is spelled out because group boxes and labels share no single pointer type
    // that could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{Frame1, Frame2, SkinLabel1[0], SkinLabel1[1]}) {
        PaintBackground(control, shell::Program().skin.SkinColors[0]);
    }
}

// Repaints the whole picture for the given size: shadow, page, then the two captions. The size is
// passed in rather than read from the boxes, so the constructor can use it with the loaded values.
void frmPreviewSize::DrawPreview(int32_t columns, int32_t rungs) {
    using namespace preview_size;
    picSize->Cls();
    // The size is read back from the widget, since its geometry is held in whole pixels and may
    // differ slightly from the twips asked for.
    const int32_t pictureWidth = PixelsToTwips(picSize->width());
    const int32_t pictureHeight = PixelsToTwips(picSize->height());
    const SizePreviewLayout page = LayOutSizePreview(columns, rungs, pictureWidth, pictureHeight);
    const int32_t x0 = page.x0, y0 = page.y0, s = page.shadow;
    QPainter painter(&picSize->Surface());
    painter.setFont(picSize->font());
    // The shadow goes first so that the white page covers all but a strip along its right and
    // bottom edges.
    fillTwips(painter, x0 + s - 15, y0 + s - 15, x0 + page.width + s, y0 + page.height + s, Qt::black);
    fillTwips(painter, x0, y0, x0 + page.width, y0 + page.height, Qt::white);
    painter.setPen(Qt::black);
    const int32_t halfWidth = roundTwips(page.width / 2.0);
    const int32_t halfHeight = roundTwips(page.height / 2.0);
    const int32_t centreX = roundTwips(pictureWidth / 2.0);
    const int32_t centreY = roundTwips(pictureHeight / 2.0);
    // The heading sits 250 twips above the page's top edge, and moves left as the page widens.
    printTwips(painter, centreX - roundTwips((halfWidth + x0) / 3.0) + 300, centreY - (halfHeight + 250),
               QStringLiteral("%1   COLUMNS").arg(columns));
    printTwips(painter, x0 - 270, centreY - 600, QString::number(rungs));
    // Prints the word downwards, one letter under another, beneath the rung count. The offsets
    // pair with the letters by index, so both must keep the same length.
    for (size_t letter = 0; letter < kRungLetterOffsets.size(); ++letter) {
        printTwips(painter, x0 - 220, centreY - 600 + kRungLetterOffsets[letter], QString(kRungLetters[letter]));
    }
    // Painting on the surface is finished before the widget is asked to show it.
    painter.end();
    picSize->update();
}

// A value below 1 shows as "1" at once; the preview follows the boxes.
void frmPreviewSize::BoxChanged(QLineEdit* box) {
    using namespace preview_size;
    if (boxValue(box) < 1) {
        // Setting the text emits textChanged again, so this method runs a second time with 1 and
        // draws the preview there; hence the return without drawing.
        box->setText("1");
        return;
    }
    DrawPreview(boxValue(txtTotalCols), boxValue(txtTotalRungs));
}

// Returns true when the box's value is accepted. Otherwise it restores the loaded value, selected
// and focused so that typing replaces it, and redraws the preview to match.
bool frmPreviewSize::AcceptBox(QLineEdit* box, int32_t loaded) {
    using namespace preview_size;
    if (editing::CheckDiagramSize(dimensionOf(box == txtTotalCols), boxValue(box))) return true;
    box->setText(QString::number(loaded));
    box->selectAll();
    box->setFocus();
    DrawPreview(boxValue(txtTotalCols), boxValue(txtTotalRungs));
    return false;
}

void frmPreviewSize::Command1_Click(int32_t index) {
    if (index == 1) {
        reject();
        return;
    }
    // The columns are checked first, and a refusal skips the rungs, so focus stays on the first
    // refused box. The window remains open and the diagram is not resized.
    if (!AcceptBox(txtTotalCols, m_loadedColumns) || !AcceptBox(txtTotalRungs, m_loadedRungs)) return;
    // Resizing runs before accept, so the work is done by the time exec returns to the opener.
    Resize();
    accept();
}

void frmPreviewSize::Resize() {
    using namespace preview_size;
    // Declared before the progress window and so destroyed after it, keeping the wait pointer's
    // scope around the whole operation.
    const shell::WaitPointer hourglass;
    const std::unique_ptr<shell::ProgressWindow> progress = shell::LoadProgressWindow();
    progress->SetStyle(kProgressStyle);
    progress->SetWidth(kProgressWidth);
    progress->SetCaption("Resizing Diagram");
    progress->UseSkinColors();
    progress->SetCurrentValue(0, 0);
    progress->CenterForm(this);
    progress->ShowWithoutActivation();
    // The rungs come before the columns here, the reverse of DrawPreview's order; both are plain
    // integers, so the compiler would not catch a swap.
    editing::ResizeDiagram(boxValue(txtTotalRungs), boxValue(txtTotalCols), progress->Progress());
}

namespace editing {

void EditingWindows::ShowDiagramSizeWindow() {
    // A new window for each opening, so the constructor reads the diagram's current size every
    // time. The result of exec is not needed, because Ok has already done the resizing.
    frmPreviewSize window;
    window.exec();
}

} // namespace editing
