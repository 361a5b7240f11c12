// The transformer connection-label window: the boxes placed over the
// terminals the transformer has, Enter walking them, and its opener.

#include "app/forms/editing/frmXfmrConnectionLabels.h"

#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/base/standard_colors.h"
#include "app/editing/edit_step.h"
#include "app/editing/placed_symbol_edits.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/editing_windows.h"
#include "app/forms/editing/transformer_pictures.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {

constexpr int32_t kLabelBoxWidth = 28;
constexpr int32_t kLabelBoxHeight = 21;
// The opener reads four bytes for each terminal, but a box takes two characters; QLineEdit cuts
// longer text to this length, also when set by code.
constexpr int32_t kLabelCharacters = 2;
constexpr double kLabelPoints = 8.25;
constexpr int32_t kLabelledThreePhase = 6;
constexpr int32_t kLabelledTwoWire = 4;

// Strips spaces at the end only: "A1  " becomes "A1", " A  " becomes " A", and a label of blanks
// becomes empty.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    return text.left(end);
}

// Where label box i (1..7) lies in its picture, in pixels; none when the transformer has no such terminal.
std::optional<QPoint> labelPlace(int32_t i, int32_t type, int32_t winding) {
    // A winding value other than 0 lifts the top row from 13 to 6. Type 6 has top boxes 1, 2 and 4
    // with either winding. Other types have 1 and 4 for winding 0, and 1 to 4 otherwise. In the
    // bottom row 5 and 7 are fixed and 6 is missing for type 4.
    const int32_t y1 = winding != 0 ? 6 : 13;
    const bool threePhase = type == kLabelledThreePhase;
    switch (i) {
    case 1: return QPoint(66, y1);
    case 2: return threePhase || winding != 0 ? std::optional(QPoint(107, y1)) : std::nullopt;
    case 3: return !threePhase && winding != 0 ? std::optional(QPoint(145, y1)) : std::nullopt;
    case 4: return QPoint(186, y1);
    case 5: return QPoint(69, 44);
    case 6: return type != kLabelledTwoWire ? std::optional(QPoint(111, 44)) : std::nullopt;
    // Box 7 leaves the switch here and takes the place returned below it.
    default: break;
    }
    return QPoint(189, 44);
}

} // namespace

frmXfmrConnectionLabels::frmXfmrConnectionLabels()
    : PlacedSymbolDialog("frmXfmrConnectionLabels", "Transformer Connection Labels", 5475, 4050) {
    PaintBackground(this, kDialogPink);
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    SSFrame1 = new QFrame(Picture1);
    SSFrame1->setObjectName("SSFrame1");
    SSFrame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    SSFrame1->setGeometry(TwipsRect(255, 255, 4995, 2895));
    for (int32_t k = 0; k < 2; ++k) {
        picLoadPicture[k] = new DrawingBox(QString("picLoadPicture(%1)").arg(k), SSFrame1);
        picLoadPicture[k]->hide();
    }
    QFont labelFont("Arial");
    labelFont.setPointSizeF(kLabelPoints);
    for (int32_t i = 1; i <= 7; ++i) {
        // Boxes 1 to 4 belong to the primary's picture and 5 to 7 to the secondary's, so
        // labelPlace's points are relative to that picture and the boxes move with it. The digits
        // are replaced by Setup.
        Text1[i] = new QLineEdit(QString::number(i), picLoadPicture[i <= 4 ? 0 : 1]);
        Text1[i]->setObjectName(QString("Text1(%1)").arg(i));
        Text1[i]->setMaxLength(kLabelCharacters);
        shell::MakeSingleByteBox(*Text1[i]);
        Text1[i]->setFont(labelFont);
        Text1[i]->resize(kLabelBoxWidth, kLabelBoxHeight);
        // The window watches its boxes so that eventFilter sees Enter before the box does.
        Text1[i]->installEventFilter(this);
    }
    Shape2 = new QWidget(picLoadPicture[1]);
    Shape2->setObjectName("Shape2");
    PaintBackground(Shape2, shell::kWhiteRgb);
    Command1[0] = MakeButton("Command1(0)", "Ok", 1080, 3405, 1350, 405, this);
    Command1[1] = MakeButton("Command1(1)", "Cancel", 3060, 3405, 1350, 405, this);
    for (int32_t i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    PRV_FormLoaded = 1;
    shell::CenterFormOnScreen(this);
}

void frmXfmrConnectionLabels::Setup(int32_t xfmrStyle, int32_t primaryWindingType,
                                    const std::array<QString, 8>& labels) {
    // Entry 0 of labels is not used, so that entries and boxes have the same numbers.
    for (int32_t i = 1; i <= 7; ++i) Text1[i]->setText(withoutTrailingBlanks(labels[static_cast<size_t>(i)]));
    placeBoxes(xfmrStyle, primaryWindingType);
    loadPictures(xfmrStyle, primaryWindingType);
}

void frmXfmrConnectionLabels::placeBoxes(int32_t xfmrStyle, int32_t primaryWindingType) {
    for (int32_t i = 1; i <= 7; ++i) {
        const std::optional<QPoint> place = labelPlace(i, xfmrStyle, primaryWindingType);
        if (place) Text1[i]->move(*place);
        // A box without a terminal is hidden but keeps its text, so done still returns that label.
        Text1[i]->setVisible(place.has_value());
    }
}

// The pictures unturned, in black and white: the primary centred at the top,
// the secondary 4 pixels further left just below it, its bottom edge under a white bar.
void frmXfmrConnectionLabels::loadPictures(int32_t xfmrStyle, int32_t primaryWindingType) {
    picLoadPicture[0]->SetPicture(TransformerPicture(PrimaryPictureOf(xfmrStyle, primaryWindingType)));
    picLoadPicture[1]->SetPicture(TransformerPicture(SecondaryPictureOf(xfmrStyle)));
    DrawingBox& primary = *picLoadPicture[0];
    DrawingBox& secondary = *picLoadPicture[1];
    // The secondary is placed from the primary's final position and height, so this move has to
    // come first. Both need the pictures set, because their sizes enter the sums.
    primary.move((SSFrame1->width() - primary.width()) / 2, 25);
    secondary.move(primary.x() - 4, primary.y() + primary.height() + 1);
    primary.show();
    secondary.show();
    // The bar starts 6 pixels above the picture's bottom edge and reaches one pixel past it. For a
    // height of 70 it covers rows 64 to 69, and its seventh row is clipped by the picture.
    Shape2->setGeometry(0, secondary.height() - 6, secondary.width() + 1, 7);
}

void frmXfmrConnectionLabels::ApplySkin() {
    shell::SkinWindow(this);
    PaintBackground(Picture1, shell::Program().skin.SkinColors[0]);
    PaintBackground(SSFrame1, shell::kWhiteRgb);
}

void frmXfmrConnectionLabels::resizeEvent(QResizeEvent*) { Picture1->setGeometry(rect()); }

void frmXfmrConnectionLabels::done(int result) {
    // Copies the seven texts, hidden boxes included, before the base class ends the dialog. This
    // happens after Cancel too, so the caller has to check Form_Canceled first.
    for (int32_t i = 1; i <= 7; ++i) PRV_Label[static_cast<size_t>(i)] = Text1[i]->text();
    PRV_FormLoaded = 0;
    PlacedSymbolDialog::done(result);
}

// Enter walks the boxes; a box taking the focus selects its whole text.
bool frmXfmrConnectionLabels::eventFilter(QObject* watched, QEvent* event) {
    for (int32_t i = 1; i <= 7; ++i) {
        if (watched != Text1[i]) continue;
        if (event->type() == QEvent::FocusIn) Text1[i]->selectAll();
        // Focus events leave here with false, so the box still does its own focus handling after
        // the selection.
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        Text1_Enter(i);
        // Enter is swallowed; passed on, it would reach the dialog and could press its default
        // button while the user is still filling in labels.
        return true;
    }
    return PlacedSymbolDialog::eventFilter(watched, event);
}

void frmXfmrConnectionLabels::Text1_Enter(int32_t i) {
    // Hidden boxes are skipped. For type 4 with winding 0 the walk goes 1, 4, 5, 7 and then to Ok,
    // so one more Enter there can close the window.
    for (int32_t next = i + 1; next <= 7; ++next) {
        if (Text1[next]->isVisible()) {
            Text1[next]->setFocus();
            return;
        }
    }
    Command1[0]->setFocus();
}

namespace editing {

void EditingWindows::ShowXfmrConnectionLabels(int32_t rung, int32_t side, int32_t column) {
    const std::optional<PlacedTransformer> placed = TransformerOfCell({rung, side, column});
    if (!placed) return;
    const Xfmr& transformer = placed->record;
    std::array<QString, 8> labels;
    for (size_t i = 1; i <= 7; ++i) {
        // The explicit length of 4 matters: the view takes exactly the four bytes of the field and
        // doesn't depend on a terminating zero.
        labels[i] = platform::text::fromCp1252(std::string_view(transformer.terminalLabels[i - 1], 4));
    }
    frmXfmrConnectionLabels window;
    window.Setup(transformer.type, transformer.labelled, labels);
    window.exec();
    // Cancel leaves before the step is made, so nothing is stored and the diagram isn't redrawn.
    if (window.Form_Canceled != 0) return;
    std::array<QString, 7> chosen;
    // Back from box numbers 1 to 7 to entries 0 to 6, the order in which the record holds its
    // labels.
    for (size_t i = 1; i <= 7; ++i) chosen[i - 1] = window.PRV_Label[i];
    EditStep step;
    // The step counts as a change only when storing the labels reports one; the redraw follows in
    // either case.
    if (StoreTransformerLabels(placed->index, chosen)) step.Changed();
    shell::RedrawDiagram();
}

} // namespace editing
