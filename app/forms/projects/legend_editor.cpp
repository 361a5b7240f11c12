// The legend page of the Ladder Diagram Options window: the legend as it will
// be printed, with its texts edited in place and its pictures changed or
// cleared, read from the engine or a legend file and handed back at Ok.
// Pictures stay in the window (its picture boxes) until Ok: the diagram's
// slot files change only when the legend is applied.

#include "app/forms/projects/frmDiagramOptions.h"

#include "app/base/app_message_box.h"
#include "app/base/file_browser.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/picture_box.h"
#include "app/base/picture_files.h"
#include "app/base/program_state.h"
#include "app/base/scratch_picture.h"
#include "app/base/single_byte_box.h"
#include "app/base/standard_colors.h"
#include "app/base/ucAnimatedBorder.h"
#include "app/projects/file_utilities.h"
#include "app/projects/legend_files.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace legendui {

using shell::Program;

// Turns a legend, read from the engine or a file, into widgets on a canvas, and turns the widgets
// back into a legend. Text boxes become panels and pictures become hidden boxes painted onto the
// canvas, both numbered from 1 in object order, while other objects are drawn directly. One shared
// editor lies over the panel being edited, and losing the focus ends the edit. A picture box's
// enabled state records whether it holds a picture. Old panels and boxes must be unloaded before a
// new view is built, because the builders append to the lists and rely on the numbering.
constexpr int32_t kNoBox = projects::kNoPictureBox;
constexpr int32_t kSelectionBlue = 0xFF0000;  // RGB(0, 0, 255)
constexpr int32_t kEditorGrey = 0xE1E1E1;     // RGB(225, 225, 225)
constexpr int kViewLeft = 8;
constexpr int kViewTop = 44;
constexpr int kViewWidth = 520;
constexpr int kViewHeight = 360;
constexpr int kScrollSide = 17;
constexpr double kTwipsPerPixel = 15.0;
constexpr char kPageCountText[] = "< Page Count >";

// Fonts are numbered from 1, and a number outside the table gives Qt's default family. Bits 4, 5
// and 6 of the flags are bold, italic and underline, so 0x50 gives bold and underlined.
QFont legendFont(const QStringList& fonts, const DrawingObject& object) {
    const int32_t index = object.values[4];
    QFont font(index >= 1 && index <= fonts.size() ? fonts[index - 1] : QString());
    // A point size of 0 or below is not valid for a QFont, hence the floor of 1.
    font.setPointSizeF(std::max(object.values[5], 1));
    font.setBold((object.values[6] >> 4 & 1) != 0);
    font.setItalic((object.values[6] >> 5 & 1) != 0);
    font.setUnderline((object.values[6] >> 6 & 1) != 0);
    return font;
}

// Across: centred (bit 0) or right (bit 1, which wins); down: middle (bit 2)
// or bottom (bit 3, which wins).
Qt::Alignment TextPanelAlignment(int32_t bits) {
    // Each direction is decided on its own: 6 has bits 1 and 2 set and gives right and middle,
    // while 0 gives left and top.
    const Qt::Alignment across = (bits & 2) != 0 ? Qt::AlignRight : (bits & 1) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
    const Qt::Alignment down = (bits & 8) != 0 ? Qt::AlignBottom : (bits & 4) != 0 ? Qt::AlignVCenter : Qt::AlignTop;
    return across | down;
}

QString legendsFolder() { return shell::CombinePath(Program().ApplicationFolders.DocumentsDataFolder, "Legends"); }

// 15 twips to a pixel and 1440 to an inch make 96 pixels one inch, so 96 gives "1.00", or "25.40"
// in metric.
QString sizeInUnits(int32_t pixels) {
    const double inches = pixels * kTwipsPerPixel / 1440.0;
    const bool metric = Program().Settings.measurementScale == 1;
    return QString::number(metric ? inches * 25.4 : inches, 'f', 2);
}

QString tooLargeText(int32_t width, int32_t height) {
    const bool metric = Program().Settings.measurementScale == 1;
    return QStringLiteral("The image you are trying to load is too large for this picture box. The maximum size for "
                          "this picture box is:\r\n\r\n%1 X %2 pixels, or %3 X %4%5")
        .arg(width)
        .arg(height)
        .arg(sizeInUnits(width), sizeInUnits(height), metric ? " mm's at 96 DPI." : " inches at 96 DPI.");
}

QStringList fontList(const std::vector<QString>& names) { return QStringList(names.begin(), names.end()); }

// The buffer has the length the engine reported, and read must write no more than that. A negative
// length counts as 0 and gives an empty text.
QString engineText(int32_t length, const std::function<void(char*)>& read) {
    std::string buffer(static_cast<size_t>(std::max(length, 0)), ' ');
    read(buffer.data());
    return platform::text::fromCp1252(buffer);
}

// The page-count field's text over the canvas, above the text panels and the
// editor, so a field inside a text box's area stays in view while that text
// is edited; presses reach what lies below.
class PageCountField : public QWidget {
public:
    PageCountField(const QFont& font, QWidget* canvas) : QWidget(canvas) {
        setFont(font);
        // Without this the field would catch the presses meant for the text panel or the canvas
        // under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::TextSingleLine, kPageCountText);
    }
};

// The picture is made before the buffer is freed, since it is built from that buffer. Afterwards
// the caller has just the image to keep.
std::optional<QImage> takePicture(BitmapObject& bitmap) {
    std::optional<QImage> picture = shell::BitmapObjectPicture(bitmap);
    shell::FreeObjectBuffer(bitmap);
    return picture;
}

} // namespace legendui


// Takes off a single line end, so a text ending in two keeps one: "A\r\n\r\n" becomes "A\r\n". The
// pairs are tested first, or half of a pair would be left behind.
QString frmDiagramOptions::RemoveTextEndLineFeedCharacters(const QString& text) {
    if (text.endsWith("\r\n") || text.endsWith("\n\r")) return text.left(text.size() - 2);
    if (text.endsWith('\r') || text.endsWith('\n')) return text.left(text.size() - 1);
    return text;
}

void frmDiagramOptions::buildLegendPage() {
    QWidget* page = Picture3[2];
    const QStringList captions = {"Add Legend...", "Remove Legend", "Clear Picture", "Change Picture...", "Save As..."};
    for (int32_t index = 2; index <= 6; ++index) {
        // Button 6 is placed third and pushes 4 and 5 one place to the right: indexes 2, 3, 6, 4,
        // 5 stand in places 0 to 4. Button 6 thus starts at 120 + 2 * 1620 = 3360 twips.
        const int32_t order = index == 6 ? 2 : index < 4 ? index - 2 : index - 1;
        Command2[static_cast<size_t>(index)] =
            MakeButton(QStringLiteral("Command2(%1)").arg(index), captions[index - 2], 120 + order * 1620, 60, 1545, 375, page);
        connect(Command2[static_cast<size_t>(index)], &QPushButton::clicked, this, [this, index] {
            switch (index) {
            case 2: addLegend(); break;
            case 3: removeLegend(); break;
            case 4: clearPicture(); break;
            case 5: changePicture(); break;
            default: saveLegendAs(); break;
            }
        });
    }
    // Picture1[0] is the fixed view, and Picture1[1], its child, is the canvas that the scroll
    // bars move behind it. All panels, boxes and fields are children of the canvas and scroll with
    // it.
    Picture1[0] = new PictureBox(0, page);
    Picture1[0]->setObjectName("Picture1(0)");
    Picture1[0]->setGeometry(legendui::kViewLeft, legendui::kViewTop, legendui::kViewWidth, legendui::kViewHeight);
    Picture1[1] = new PictureBox(1, Picture1[0]);
    Picture1[1]->setObjectName("Picture1(1)");
    for (PictureBox* picture : Picture1) {
        picture->setBackColor(shell::kWhiteRgb);
        picture->installEventFilter(this);
    }
    HScroll2 = new QScrollBar(Qt::Horizontal, page);
    HScroll2->setObjectName("HScroll2");
    HScroll2->setGeometry(legendui::kViewLeft, legendui::kViewTop + legendui::kViewHeight, legendui::kViewWidth, legendui::kScrollSide);
    VScroll2 = new QScrollBar(Qt::Vertical, page);
    VScroll2->setObjectName("VScroll2");
    VScroll2->setGeometry(legendui::kViewLeft + legendui::kViewWidth, legendui::kViewTop, legendui::kScrollSide, legendui::kViewHeight);
    // The canvas moves against the bar: a value of 100 puts its left edge at -100 and brings what
    // lies further right into view.
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int value) {
        Picture1[1]->move(-value, Picture1[1]->y());
        Picture1[1]->update();
    });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int value) { Picture1[1]->move(Picture1[1]->x(), -value); });
    // Entry 0 of the boxes and of the panels is a hidden placeholder, so that picture and panel
    // numbers, which start at 1, can index the lists directly.
    picPictureBox.push_back(new PictureBox(0, Picture1[1]));
    picPictureBox[0]->setObjectName("picPictureBox(0)");
    picPictureBox[0]->hide();
    pnlTextBox.push_back(new QLabel(Picture1[1]));
    pnlTextBox[0]->setObjectName("pnlTextBox(0)");
    pnlTextBox[0]->hide();
    txtTextInput = new shell::SingleByteTextEdit(Picture1[1]);
    txtTextInput->setObjectName("txtTextInput");
    txtTextInput->setFrameShape(QFrame::NoFrame);
    txtTextInput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTextInput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTextInput->hide();
    // The filter lets legendEvent see the editor lose its focus, which is how an edit ends.
    txtTextInput->installEventFilter(this);
    ucAnimatedBorder1 = new ucAnimatedBorder(Picture1[1]);
    ucAnimatedBorder1->setObjectName("ucAnimatedBorder1");
    ucAnimatedBorder1->hide();
}

void frmDiagramOptions::readEngineLegend() {
    m_legend = {};
    // Starts with one empty entry because the engine numbers its texts from 1.
    std::vector<QString> texts(1);
    for (int32_t n = 1; n <= GETUBLEGENDTEXT(); ++n) {
        texts.push_back(RemoveTextEndLineFeedCharacters(
            legendui::engineText(GETLEGENDTEXTLENGTH(n), [n](char* buffer) { GETLEGENDTEXT(n, buffer); })));
    }
    for (int32_t n = 1; n <= GETUBLEGENDOBJECTS(); ++n) {
        DrawingObject object{};
        GETLEGENDOBJECTSTRUCTURE(n, &object);
        m_legend.objects.push_back(object);
        if (object.kind != projects::kLegendTextBox) continue;
        // The texts are laid out again, one for each text box in object order, so panel n finds
        // its text at n - 1 whatever number the object holds. A number outside the table gives an
        // empty text, which keeps the later ones in place.
        const int32_t text = object.values[7];
        m_legend.texts.push_back(text >= 1 && text < static_cast<int32_t>(texts.size()) ? texts[static_cast<size_t>(text)] : QString());
    }
    for (int32_t n = 1; n <= GETUBLEGENDFONTTABLE(); ++n) {
        m_legend.fontNames.push_back(
            legendui::engineText(GETLEGENDFONTNAMELENGTH(n), [n](char* buffer) { GETLEGENDFONTNAME(n, buffer); }).trimmed());
    }
    for (int32_t slot = 1; slot <= projects::kLegendPictureSlots; ++slot) {
        BitmapObject bitmap{};
        // Pictures are kept as images by slot. The engine's bitmaps are not freed here, unlike
        // those of a legend file, which takePicture releases.
        GETDLLBITMAPOBJECTARRAY(slot, &bitmap);
        m_slotPictures[static_cast<size_t>(slot - 1)] = shell::BitmapObjectPicture(bitmap);
    }
    // Engine fields 3, 4, 1 and 2 are left, top, width and height; applyLegend writes them back
    // under the same numbers.
    m_legend.sizes = {ACCESSLEGENDSIZE(0, 3, 0), ACCESSLEGENDSIZE(0, 4, 0), ACCESSLEGENDSIZE(0, 1, 0),
                      ACCESSLEGENDSIZE(0, 2, 0)};
}

void frmDiagramOptions::showEditedLegend() {
    // The canvas is sized first, because its surface follows its size and the objects are drawn
    // onto that surface.
    SizeLegendCanvas(m_legend.sizes.width, m_legend.sizes.height);
    BuildLegendView();
    setLegendButtons();
}

void frmDiagramOptions::SizeLegendCanvas(int32_t width, int32_t height) {
    Picture1[1]->setGeometry(0, 0, std::max(width, 0), std::max(height, 0));
    // A legend without width or height has nothing to show, so the canvas is hidden and not left
    // as an empty box.
    Picture1[1]->setVisible(width > 0 && height > 0);
    const struct {
        QScrollBar* bar;
        int32_t canvas, view;
    } bars[] = {{HScroll2, width, Picture1[0]->width()}, {VScroll2, height, Picture1[0]->height()}};
    for (const auto& axis : bars) {
        const bool larger = axis.canvas > axis.view;
        // Going back to 0 also moves the canvas to its origin through valueChanged. A canvas 800
        // wide in a view of 520 then gets a range of 0 to 280 and a page step of 130; one that
        // fits gets an empty range and a disabled bar.
        axis.bar->setValue(0);
        axis.bar->setRange(0, larger ? axis.canvas - axis.view : 0);
        axis.bar->setPageStep(axis.view / 4);
        axis.bar->setEnabled(larger);
    }
}

void frmDiagramOptions::clearCanvas() {
    // Called for its effect: the surface takes the canvas's present size before it is cleared.
    Picture1[1]->Surface();
    Picture1[1]->Cls();
    // The page-count fields are widgets and not part of the surface, so clearing the surface would
    // leave them standing.
    for (QWidget* field : m_pageCountFields) delete field;
    m_pageCountFields.clear();
}

void frmDiagramOptions::BuildLegendView() {
    clearCanvas();
    // Boxes without a picture object keep kNoBox, the mark by which selectPictureAt passes over
    // them.
    m_legend.pictureRects.fill(PaneRect{legendui::kNoBox, legendui::kNoBox, legendui::kNoBox, legendui::kNoBox});
    int32_t panels = 0, boxes = 0;
    bool tooManyPictures = false;
    for (DrawingObject& object : m_legend.objects) {
        if (object.kind == projects::kLegendTextBox) {
            // The counters give the panels and boxes their numbers, which match the list indexes
            // as long as the lists hold just their placeholders when this starts.
            loadTextPanel(object, ++panels);
        } else if (object.kind == projects::kLegendPicture) {
            if (boxes == projects::kLegendPictureSlots) {
                // The message waits until the loop has ended, so it appears once and over a
                // finished view. The surplus objects stay in m_legend until applyLegend leaves
                // them out.
                tooManyPictures = true;
                continue;
            }
            loadPictureBox(object, ++boxes);
        } else if (object.kind == projects::kLegendPageCount) {
            drawPageCountField(object);
        } else {
            DRAWOBJECT(static_cast<int32_t>(Picture1[1]->hDC()), &object, m_legend.sizes.left, m_legend.sizes.top, 1.0f, 1,
                       1, 0, 1);
        }
    }
    Picture1[1]->update();
    if (tooManyPictures) {
        shell::AppMsgBox("This legend has more than nine pictures. Only the first nine are shown and kept.",
                         platform::user::MB_ICONASTERISK, shell::kDefaultMessageTitle);
    }
}

void frmDiagramOptions::loadTextPanel(const DrawingObject& object, int32_t panel) {
    auto* label = new QLabel(Picture1[1]);
    label->setObjectName(QStringLiteral("pnlTextBox(%1)").arg(panel));
    label->setFont(legendui::legendFont(legendui::fontList(m_legend.fontNames), object));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, shell::QtColour(object.color1));
    label->setPalette(colours);
    label->setAlignment(legendui::TextPanelAlignment(object.values[6]));
    label->setWordWrap(true);
    const int32_t x1 = object.values[0], y1 = object.values[1], x2 = object.values[2], y2 = object.values[3];
    // The panel lies inside the object's edges: from 10 to 110, with the legend's left at 0, it
    // starts at 11 and is 99 wide.
    label->setGeometry(x1 - m_legend.sizes.left + 1, y1 - m_legend.sizes.top + 1, x2 - x1 - 1, y2 - y1 - 1);
    const size_t text = static_cast<size_t>(panel - 1);
    // The panel becomes the holder of the text from here on; edits go to the label, and
    // editorStateForWriting reads them from there.
    label->setText(text < m_legend.texts.size() ? m_legend.texts[text] : QString());
    label->installEventFilter(this);
    label->show();
    pnlTextBox.push_back(label);
}

void frmDiagramOptions::loadPictureBox(const DrawingObject& object, int32_t box) {
    // Object coordinates are counted from the legend's own left and top, so these are subtracted
    // to get canvas positions.
    const int32_t x1 = object.values[0] - m_legend.sizes.left, y1 = object.values[1] - m_legend.sizes.top;
    const int32_t x2 = object.values[2] - m_legend.sizes.left, y2 = object.values[3] - m_legend.sizes.top;
    auto* picture = new PictureBox(box, Picture1[1]);
    picture->setObjectName(QStringLiteral("picPictureBox(%1)").arg(box));
    // The box stays hidden and serves as storage; what the user sees is the copy that placePicture
    // paints onto the canvas.
    picture->hide();
    // Both edges belong to the box, so 10 to 109 makes it 100 pixels wide.
    picture->resize(x2 - x1 + 1, y2 - y1 + 1);
    picture->setBackColor(shell::kWhiteRgb);
    picPictureBox.push_back(picture);
    // Recorded before placePicture, which takes the position on the canvas from this entry.
    m_legend.pictureRects[static_cast<size_t>(box - 1)] = {x1, y1, x2, y2};
    const int32_t slot = object.values[7];
    const bool held = slot >= 1 && slot <= projects::kLegendPictureSlots && m_slotPictures[static_cast<size_t>(slot - 1)];
    // Enabled means that the box holds a picture. The button states, saving and applying all go by
    // this flag.
    picture->setEnabled(held);
    if (held) placePicture(*m_slotPictures[static_cast<size_t>(slot - 1)], box);
}

// The picture at the box's top left, the rest white, and the box onto the canvas.
bool frmDiagramOptions::placePicture(const QImage& picture, int32_t box) {
    PictureBox* target = picPictureBox[static_cast<size_t>(box)];
    QImage& surface = target->Surface();
    surface.fill(Qt::white);
    // The picture is drawn unscaled, and whatever exceeds the box is cut off by the surface. The
    // painter is a temporary that ends with the statement, so the surface is finished when it is
    // copied to the canvas.
    QPainter(&surface).drawImage(0, 0, picture);
    const PaneRect& place = m_legend.pictureRects[static_cast<size_t>(box - 1)];
    QPainter(&Picture1[1]->Surface()).drawImage(place.left, place.top, surface);
    Picture1[1]->update();
    return true;
}

void frmDiagramOptions::drawPageCountField(const DrawingObject& object) {
    auto* field = new legendui::PageCountField(legendui::legendFont(legendui::fontList(m_legend.fontNames), object), Picture1[1]);
    field->setObjectName(QStringLiteral("pageCountField(%1)").arg(m_pageCountFields.size() + 1));
    const int32_t left = object.values[0] - m_legend.sizes.left + 1, top = object.values[1] - m_legend.sizes.top + 1;
    const int32_t right = object.values[2] - m_legend.sizes.left + 1, bottom = object.values[3] - m_legend.sizes.top + 1;
    // A QRect made from two points includes both corners, hence the 1 taken off right and bottom:
    // object edges 10 and 110 give a field from 11 to 110.
    field->setGeometry(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    field->show();
    m_pageCountFields.push_back(field);
}

void frmDiagramOptions::setLegendButtons() {
    const bool hasObjects = !m_legend.objects.empty();
    Command2[2]->setText(hasObjects ? "Change Legend..." : "Add Legend...");
    Command2[3]->setEnabled(hasObjects);
    Command2[6]->setEnabled(hasObjects);
    // Box numbers start at 1, so a SelectedPicture of 0 means that none is selected, and the list
    // is not indexed in that case.
    const bool selected = SelectedPicture > 0;
    Command2[5]->setEnabled(selected);
    Command2[4]->setEnabled(selected && picPictureBox[static_cast<size_t>(SelectedPicture)]->isEnabled());
}

void frmDiagramOptions::selectPictureAt(int32_t x, int32_t y) {
    // Searched from the last box down, because boxes are painted in rising order and the later one
    // lies on top where two overlap.
    for (int32_t box = projects::kLegendPictureSlots; box >= 1; --box) {
        const PaneRect& place = m_legend.pictureRects[static_cast<size_t>(box - 1)];
        // Tested before the point, as the kNoBox values are a mark and no position.
        if (place.left == legendui::kNoBox) continue;
        if (x < place.left || x >= place.right || y < place.top || y >= place.bottom) continue;
        ucAnimatedBorder1->setGeometry(place.left, place.top, place.right - place.left + 1, place.bottom - place.top + 1);
        ucAnimatedBorder1->SetAnimationSpeed(60);
        ucAnimatedBorder1->SetBorderSize(2);
        ucAnimatedBorder1->SetBorderForeColor(legendui::kSelectionBlue);
        ucAnimatedBorder1->SetBorderBackColor(shell::kWhiteRgb);
        ucAnimatedBorder1->SetBackgroundColor(shell::kWhiteRgb);
        // The border is given the canvas it lies over before it refreshes its background, and the
        // animation starts after that.
        ucAnimatedBorder1->SetParentHdc(Picture1[1]->hDC());
        ucAnimatedBorder1->RefreshBackground();
        ucAnimatedBorder1->SetAnimationEnabled(true);
        ucAnimatedBorder1->raise();
        ucAnimatedBorder1->show();
        // A press outside all boxes never gets here, so the earlier selection stays as it was.
        SelectedPicture = box;
        return;
    }
}

void frmDiagramOptions::HidePictureSelection() {
    ucAnimatedBorder1->SetAnimationEnabled(false);
    SelectedPicture = 0;
    ucAnimatedBorder1->hide();
}

void frmDiagramOptions::startTextEdit(int32_t panel) {
    // Moving the focus away from the editor ends an edit still under way while the tag names its
    // panel; the tag is overwritten further down.
    Picture1[0]->setFocus();
    // The selection is dropped and the buttons are set anew, so the picture commands are not on
    // offer while a text is edited.
    HidePictureSelection();
    setLegendButtons();
    QApplication::processEvents();
    QLabel* label = pnlTextBox[static_cast<size_t>(panel)];
    m_editingText = true;
    // The tag carries the panel number to endTextEdit, which puts the text back into that label.
    txtTextInput->setProperty("tag", panel);
    txtTextInput->setPlainText(label->text());
    txtTextInput->selectAll();
    txtTextInput->setGeometry(label->geometry());
    txtTextInput->setFont(label->font());
    // The text from the editor's top left, where the panel shows it.
    txtTextInput->document()->setDocumentMargin(0);
    QPalette colours = txtTextInput->palette();
    colours.setColor(QPalette::Base, shell::QtColour(legendui::kEditorGrey));
    colours.setColor(QPalette::Text, Qt::black);
    txtTextInput->setPalette(colours);
    // A skinned window's sheet would otherwise paint the viewport its own way.
    txtTextInput->viewport()->setPalette(colours);
    txtTextInput->viewport()->setAutoFillBackground(true);
    txtTextInput->show();
    txtTextInput->raise();
    // Raising the editor would cover the page-count fields, so they are raised again above it.
    for (QWidget* field : m_pageCountFields) field->raise();
    label->hide();
    txtTextInput->setFocus();
}

void frmDiagramOptions::endTextEdit() {
    if (!m_editingText) return;
    // Cleared before the editor is hidden, because hiding it takes its focus away and leads back
    // here through legendEvent; the second call then returns at once.
    m_editingText = false;
    QLabel* label = pnlTextBox[static_cast<size_t>(txtTextInput->property("tag").toInt())];
    label->setText(RemoveTextEndLineFeedCharacters(txtTextInput->toPlainText()));
    txtTextInput->hide();
    txtTextInput->clear();
    label->show();
    // Set for each edit that ends, whether or not the text differs from before.
    m_changed = true;
}

// True means the press has been used up here. The loss of focus is acted on but still reported as
// false, so the editor handles it too.
bool frmDiagramOptions::legendEvent(QObject* watched, QEvent* event) {
    if (watched == txtTextInput && event->type() == QEvent::FocusOut) endTextEdit();
    if (event->type() != QEvent::MouseButtonPress) return false;
    const QPoint point = static_cast<QMouseEvent*>(event)->pos();
    if (watched == Picture1[0] || watched == Picture1[1]) {
        // The pressed picture takes the focus, which ends a text being edited.
        static_cast<QWidget*>(watched)->setFocus();
        selectPictureAt(point.x(), point.y());
        setLegendButtons();
        return true;
    }
    // The search starts after the placeholder, and the distance from the list's start is therefore
    // the panel number itself.
    const auto panel = std::find(pnlTextBox.begin() + 1, pnlTextBox.end(), watched);
    if (panel == pnlTextBox.end()) return false;
    startTextEdit(static_cast<int32_t>(panel - pnlTextBox.begin()));
    return true;
}

void frmDiagramOptions::UnloadTextPanels() {
    // Must come before the deletion, since ending an edit writes the text to the panel named by
    // the tag.
    endTextEdit();
    for (size_t panel = 1; panel < pnlTextBox.size(); ++panel) delete pnlTextBox[panel];
    // Cutting the list back to its placeholder lets the next legend number its panels from 1
    // again.
    pnlTextBox.resize(1);
}

// The selection should be dropped beforehand, as addLegend and removeLegend do, because
// setLegendButtons uses SelectedPicture as an index into this list.
void frmDiagramOptions::UnloadPictureBoxes() {
    for (size_t box = 1; box < picPictureBox.size(); ++box) delete picPictureBox[box];
    picPictureBox.resize(1);
}

void frmDiagramOptions::ClearEditorBitmaps() {
    for (std::optional<QImage>& picture : m_slotPictures) picture.reset();
}

// A legend that cannot be read keeps the one being edited, view and all, so
// Ok never applies objects whose panels are gone.
void frmDiagramOptions::LoadLegendInDiagramProcedure(const QString& folder, const QString& name) {
    // The file is read into a state of its own, and nothing of the present legend is touched until
    // the reading has succeeded.
    projects::LegendEditorState read;
    const QString error = projects::ReadLegendFile(shell::CombinePath(folder, name), read);
    if (!error.isEmpty()) {
        shell::AppMsgBox(error, platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
        return;
    }
    UnloadTextPanels();
    UnloadPictureBoxes();
    // The pictures are taken out first, which also frees the file's bitmaps; from then on
    // m_slotPictures holds them and loadPictureBox looks them up by slot.
    for (size_t slot = 0; slot < read.pictures.size(); ++slot) m_slotPictures[slot] = legendui::takePicture(read.pictures[slot]);
    m_legend = std::move(read);
    showEditedLegend();
}

void frmDiagramOptions::addLegend() {
    // Dropped before a new legend is loaded, so that no selection points to a box about to be
    // deleted.
    HidePictureSelection();
    std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    QString start = legendui::legendsFolder();
    browser->Setup(shell::kNoOwnerHandle, 5, start, QString(), false, false);
    if (!browser->PRV_Cancel) LoadLegendInDiagramProcedure(browser->PRV_RetPath, browser->PRV_RetName);
    HidePictureSelection();
    setLegendButtons();
    m_changed = true;
}

void frmDiagramOptions::removeLegend() {
    HidePictureSelection();
    m_legend.objects.clear();
    m_legend.texts.clear();
    m_legend.fontNames.clear();
    m_legend.pictureRects.fill(PaneRect{legendui::kNoBox, legendui::kNoBox, legendui::kNoBox, legendui::kNoBox});
    ClearEditorBitmaps();
    // Still needs the panels, because an edit under way is ended first; its text goes into a label
    // that is deleted right after.
    UnloadTextPanels();
    UnloadPictureBoxes();
    clearCanvas();
    // A size of 0 by 0 hides the canvas and disables both scroll bars.
    SizeLegendCanvas(0, 0);
    setLegendButtons();
    m_changed = true;
}

// The texts from the panels and the pictures the boxes hold, as the writer
// takes them; the bitmaps are the caller's to free.
projects::LegendEditorState frmDiagramOptions::editorStateForWriting() {
    // An open edit is ended first, or its text would still be in the editor and the panel would
    // give the old one.
    endTextEdit();
    projects::LegendEditorState state;
    state.objects = m_legend.objects;
    state.fontNames = m_legend.fontNames;
    state.sizes = m_legend.sizes;
    for (size_t panel = 1; panel < pnlTextBox.size(); ++panel) state.texts.push_back(pnlTextBox[panel]->text());
    for (size_t box = 1; box < picPictureBox.size(); ++box) {
        // Boxes without a picture are passed over but keep their place: with box 2 empty, box 3
        // still goes to entry 2 and entry 1 stays blank.
        if (!picPictureBox[box]->isEnabled()) continue;
        state.pictures[box - 1] = shell::BitmapFromPicture(picPictureBox[box]->Surface(), -1).value_or(BitmapObject{});
    }
    return state;
}

void frmDiagramOptions::saveLegendAs() {
    std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    QString start = legendui::legendsFolder();
    browser->Setup(shell::kNoOwnerHandle, 3, start, QString(), false, false);
    // Left before the state is made, so a cancelled save has no bitmaps to free.
    if (browser->PRV_Cancel) return;
    projects::LegendEditorState state = editorStateForWriting();
    const QString error = projects::WriteLegendFile(shell::CombinePath(browser->PRV_RetPath, browser->PRV_RetName), state);
    // The objects are taken back from the state that was handed to the writer.
    m_legend.objects = state.objects;
    // Freed whether or not the writing succeeded, ahead of the message.
    for (BitmapObject& bitmap : state.pictures) shell::FreeObjectBuffer(bitmap);
    if (!error.isEmpty()) shell::AppMsgBox(error, platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
}

void frmDiagramOptions::clearPicture() {
    if (SelectedPicture < 1) return;
    PictureBox* box = picPictureBox[static_cast<size_t>(SelectedPicture)];
    box->Surface().fill(Qt::white);
    // This is what removes the picture: a disabled box is skipped by editorStateForWriting, and
    // applyLegend then gives the object picture number 0.
    box->setEnabled(false);
    const PaneRect& place = m_legend.pictureRects[static_cast<size_t>(SelectedPicture - 1)];
    QPainter(&Picture1[1]->Surface()).drawImage(place.left, place.top, box->Surface());
    Picture1[1]->update();
    // The border has to take up the canvas behind it again, as that has just been painted white.
    ucAnimatedBorder1->RefreshBackground();
    setLegendButtons();
    m_changed = true;
}

void frmDiagramOptions::changePicture() {
    if (SelectedPicture < 1) return;
    std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    QString start = legendui::Program().tables.RecentFileSlot[shell::kImageFiles].folder;
    browser->Setup(shell::kNoOwnerHandle, 11, start, QString(), false, false);
    if (browser->PRV_Cancel) return;
    const PaneRect& place = m_legend.pictureRects[static_cast<size_t>(SelectedPicture - 1)];
    const int32_t width = place.right - place.left + 1, height = place.bottom - place.top + 1;
    // Remembered as soon as a file is chosen, so the next search starts there even if this picture
    // turns out unreadable or too large.
    legendui::Program().tables.RecentFileSlot[shell::kImageFiles].folder = browser->PRV_RetPath;
    // A scratch copy of the window's own: the diagram's slot files change only at Ok.
    const QString scratch = QDir(legendui::Program().ApplicationFolders.TempFolder).filePath(
        QStringLiteral("legend_editor_%1.tmp").arg(SelectedPicture));
    int32_t error = 0;
    projects::CopyBitmapFile(error, shell::CombinePath(browser->PRV_RetPath, browser->PRV_RetName), scratch, false);
    const std::optional<QImage> picture = error == 0 ? shell::LoadPictureFile(scratch) : std::nullopt;
    // Removed before the result is looked at, so the scratch file goes on failure as well as on
    // success.
    QFile::remove(scratch);
    if (!picture) {
        shell::AppMsgBox("An error occurred while trying to load the picture. The picture could not be loaded.",
                         platform::user::MB_ICONEXCLAMATION, "Load Picture Error");
        return;
    }
    // A picture of exactly the box's size is accepted: a box 100 wide takes 100 pixels and refuses
    // 101. The old picture stays when the new one is refused.
    if (picture->width() > width || picture->height() > height) {
        shell::AppMsgBox(legendui::tooLargeText(width, height), platform::user::MB_ICONASTERISK, "Image Too Large");
        return;
    }
    placePicture(*picture, SelectedPicture);
    picPictureBox[static_cast<size_t>(SelectedPicture)]->setEnabled(true);
    ucAnimatedBorder1->RefreshBackground();
    setLegendButtons();
    m_changed = true;
}

void frmDiagramOptions::applyLegend() {
    projects::LegendEditorState state = editorStateForWriting();
    // The text table is emptied first and filled again in the loop below, so texts of the former
    // legend do not remain in it.
    SIZELEGENDTEXTARRAY(0);
    SIZELEGENDFONTTABLEARRAY(static_cast<int32_t>(state.fontNames.size()));
    // The order of the names must be kept, because the objects refer to their fonts by number,
    // counted from 1.
    for (size_t n = 0; n < state.fontNames.size(); ++n) {
        SETLEGENDFONTNAME(static_cast<int32_t>(n + 1), platform::text::toCp1252(state.fontNames[n]).c_str());
    }
    // Must come before the loop, which sets the new bitmaps; afterwards it would delete those too.
    DELETEALLBITMAPOBJECTBITMAPS();
    // Objects past the ninth picture have no box: they are not handed over.
    std::vector<DrawingObject> kept;
    int32_t panel = 0, box = 0;
    for (DrawingObject object : state.objects) {
        if (object.kind == projects::kLegendTextBox) {
            const QString text = static_cast<size_t>(panel) < state.texts.size() ? state.texts[static_cast<size_t>(panel)] : QString();
            // Counted for blank texts as well, so the next text box still gets its own text.
            ++panel;
            // A text of nothing but blanks is not stored and gets number 0, which readEngineLegend
            // turns back into an empty text.
            object.values[7] = text.trimmed().isEmpty()
                                   ? 0
                                   : EDITELEMENTINLEGENDTEXTARRAY(0, platform::text::toCp1252(text).c_str());
        } else if (object.kind == projects::kLegendPicture) {
            // Skips the push_back below as well, so a surplus picture object is dropped
            // completely.
            if (box == projects::kLegendPictureSlots) continue;
            ++box;
            BitmapObject& bitmap = state.pictures[static_cast<size_t>(box - 1)];
            // Pictures are renumbered by their box: a second picture that came from slot 7 is now
            // stored in slot 2, and its object points there.
            object.values[7] = bitmap.bitmap != 0 ? box : 0;
            if (bitmap.bitmap != 0) SETDLLBITMAPOBJECTARRAY(box, &bitmap);
        }
        kept.push_back(object);
    }
    // Sized by the objects kept, and filled from 1, once the loop has settled each object's text
    // and picture number.
    SIZELEGENDOBJECTARRAY(static_cast<int32_t>(kept.size()));
    for (size_t n = 0; n < kept.size(); ++n) SETLEGENDOBJECTSTRUCTURE(static_cast<int32_t>(n + 1), &kept[n]);
    ACCESSLEGENDSIZE(1, 1, m_legend.sizes.width);
    ACCESSLEGENDSIZE(1, 2, m_legend.sizes.height);
    ACCESSLEGENDSIZE(1, 3, m_legend.sizes.left);
    ACCESSLEGENDSIZE(1, 4, m_legend.sizes.top);
    // Comes last, when the engine holds the new bitmaps.
    projects::WriteLegendBitmapFiles();
}
