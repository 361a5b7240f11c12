// The "Page Information" window: the sheet's size and place in the picture,
// its drawing, the two lines of text and the window's layout.

#include "app/forms/output/frmPageInfo.h"

#include "app/base/dialog_keys.h"
#include "app/base/fonts.h"
#include "app/base/picture_box.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/output/page_tiling.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <memory>

namespace page_info_window {

namespace gdi = platform::gdi;

// Twips.
constexpr int32_t kPictureLeft = 210;
constexpr int32_t kPictureTop = 240;
constexpr int32_t kPictureWidth = 5160;
constexpr int32_t kPictureHeight = 4665;
// The window's size is built from these values in placeButtonAndWindow, so a changed gap, button
// size or allowance moves the window's edges as well.
constexpr int32_t kButtonGap = 300;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kRightAllowance = 75;
constexpr int32_t kBottomAllowance = 600;

// The share of the picture the sheet may take.
constexpr double kWidthShare = 0.75;
constexpr double kHeightShare = 0.8;
constexpr int32_t kShadowOffset = 5;

constexpr int32_t kTextPoints = 10;
constexpr int32_t kSmallTextPoints = 8;
// The second line keeps the larger size only when it is this much narrower than the sheet.
constexpr int32_t kTextRoom = 15;


// A sheet's size in picture pixels, or the page's own size before fitSheet has scaled it.
struct SheetSize {
    int32_t width = 0;
    int32_t height = 0;
};

// Each side is rounded on its own, so the proportions hold only to the nearest pixel.
SheetSize scaled(const SheetSize& sheet, double factor) {
    return {output::RoundHalfEven(sheet.width * factor), output::RoundHalfEven(sheet.height * factor)};
}

// The page scaled down, proportions kept, until it fits its share of the picture.
SheetSize fitSheet(int32_t pageWidth, int32_t pageHeight, int32_t pictureWidth, int32_t pictureHeight) {
    const int32_t allowedWidth = output::RoundHalfEven(pictureWidth * kWidthShare);
    const int32_t allowedHeight = output::RoundHalfEven(pictureHeight * kHeightShare);
    SheetSize sheet{pageWidth, pageHeight};
    // Width is fitted first, and height then works on that result. Both steps only shrink, so the
    // second cannot break the first limit, and a small page keeps its size. With limits of 258 by
    // 249, a page of 2580 by 3390 becomes 258 by 339, then 190 by 249.
    if (sheet.width > allowedWidth) sheet = scaled(sheet, static_cast<double>(allowedWidth) / sheet.width);
    if (sheet.height > allowedHeight) sheet = scaled(sheet, static_cast<double>(allowedHeight) / sheet.height);
    return sheet;
}

// A font of the picture's face in points, selected into a device context for one scope.
class SheetFont {
public:
    // The members are initialised in the order they are declared, and selecting the font needs
    // m_font, so m_font must stay declared before m_previous.
    SheetFont(platform::Handle dc, const QString& face, int32_t points)
        : m_dc(dc), m_font(gdi::createFont(shell::TextStyleFont(face, static_cast<float>(points), 0))),
          m_previous(gdi::selectObject(dc, m_font)) {}
    ~SheetFont() {
        // The former font goes back first, because GDI must not be asked to delete a font that is
        // still selected into a device context.
        gdi::selectObject(m_dc, m_previous);
        gdi::deleteObject(m_font);
    }
    // A copy would restore the context and delete the same font a second time.
    SheetFont(const SheetFont&) = delete;
    SheetFont& operator=(const SheetFont&) = delete;

    // Measures with whatever font the context holds, so the result is right only while this
    // object's font is the one selected. The text is converted as it is for drawing, so both work
    // on the same bytes.
    gdi::Size extent(const QString& text) const {
        gdi::Size size;
        gdi::getTextExtentPoint32(m_dc, platform::text::toCp1252(text), &size);
        return size;
    }

private:
    platform::Handle m_dc;
    platform::Handle m_font;
    // Borrowed from the device context and only put back; m_font is the one this object owns.
    platform::Handle m_previous;
};

} // namespace page_info_window

namespace info_form = page_info_window;

QString InchesText(int32_t inches) { return (inches == 0 ? QString() : QString::number(inches)) + QStringLiteral(".0"); }

// The size passed to the base class is provisional: PrinterSetup sets the final client size and
// puts the button in its place.
frmPageInfo::frmPageInfo() : FormDialog("frmPageInfo", "Page Information", info_form::kPictureWidth, info_form::kPictureHeight) {
    // No control box: "Ok" and the Cancel key close the window.
    setWindowFlags((windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::CustomizeWindowHint);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Picture1 = new PictureBox(0, Panel1);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(TwipsRect(info_form::kPictureLeft, info_form::kPictureTop, info_form::kPictureWidth, info_form::kPictureHeight));
    // The surface takes the box's size now, not when the hidden box is first shown.
    Picture1->Surface();
    Picture1->UsePictureDrawing();
    shell::LeaveUnskinned(Picture1);
    Command1 = MakeButton("Command1", "Ok", 0, 0, info_form::kButtonWidth, info_form::kButtonHeight, Panel1);
    connect(Command1, &QPushButton::clicked, this, [this] { accept(); });
    shell::SetDialogKeyButtons(this, nullptr, Command1);
    FinishLoad();
    // Stays 1 from the end of construction until done() runs.
    PRV_FormLoaded = 1;
}

// The order matters: drawSheetText places its lines by the sheet members that drawSheet stores,
// and Cls must come before both or it would wipe them.
void frmPageInfo::PrinterSetup(int32_t page_width, int32_t page_height, int32_t page_widthinches,
                               int32_t page_heightinches) {
    setWindowTitle("Page Information");
    Picture1->Cls();
    drawSheet(page_width, page_height);
    drawSheetText(page_widthinches, page_heightinches);
    placeButtonAndWindow();
}

void frmPageInfo::drawSheet(int32_t pageWidth, int32_t pageHeight) {
    const info_form::SheetSize sheet =
        info_form::fitSheet(pageWidth, pageHeight, Picture1->ScaleWidth(), Picture1->ScaleHeight());
    m_sheetWidth = sheet.width;
    m_sheetHeight = sheet.height;
    // Dividing by 2.0 keeps the half pixel for the rounding. A sheet of 190 by 249 in a picture of
    // 344 by 311 starts at 77, 31.
    m_sheetLeft = output::RoundHalfEven((Picture1->ScaleWidth() - sheet.width) / 2.0);
    m_sheetTop = output::RoundHalfEven((Picture1->ScaleHeight() - sheet.height) / 2.0);
    // The members are already set here, so the text still has a position when the sheet is too
    // small to draw.
    if (sheet.width < 1 || sheet.height < 1) return;
    const auto dc = static_cast<int32_t>(Picture1->hDC());
    // The shadow is painted before the sheet, which then covers all but a strip at the right and
    // bottom. For a sheet 190 wide at 77, the shadow is given 82 to 268 and the sheet 77 to 266.
    RECTANGLEFILLABS(dc, m_sheetLeft + info_form::kShadowOffset, m_sheetTop + info_form::kShadowOffset,
                     m_sheetLeft + sheet.width + 1, m_sheetTop + sheet.height + 1, shell::kBlackRgb, shell::kBlackRgb, 0, 1);
    RECTANGLEFILLABS(dc, m_sheetLeft, m_sheetTop, m_sheetLeft + sheet.width - 1, m_sheetTop + sheet.height - 1,
                     shell::kBlackRgb, shell::kWhiteRgb, 0, 1);
}

// "Printable Area" ends at the sheet's middle line, the size stands below it.
void frmPageInfo::drawSheetText(int32_t widthInches, int32_t heightInches) {
    SheetText = {QStringLiteral("Printable Area"),
                 InchesText(widthInches) + " X " + InchesText(heightInches) + " Inches"};
    const platform::Handle dc = Picture1->hDC();
    const QString face = Picture1->font().family();
    {
        // The inner scope ends this font before the chosen one is selected, so each restores the
        // font it really found.
        const info_form::SheetFont large(dc, face, info_form::kTextPoints);
        // Only the size line is measured, but the result applies to both lines. On a sheet 190
        // pixels wide, a line of up to 175 stays at 10 points and one of 176 drops to 8.
        SheetTextPoints = large.extent(SheetText[1]).width <= m_sheetWidth - info_form::kTextRoom ? info_form::kTextPoints
                                                                                             : info_form::kSmallTextPoints;
    }
    const info_form::SheetFont font(dc, face, SheetTextPoints);
    // Without this, each line would paint a background box over the sheet.
    info_form::gdi::setBkMode(dc, info_form::gdi::TRANSPARENT);
    info_form::gdi::setTextColor(dc, info_form::gdi::rgb(0, 0, 0));
    const int32_t middle = m_sheetTop + m_sheetHeight / 2;
    for (size_t line = 0; line < SheetText.size(); ++line) {
        const info_form::gdi::Size size = font.extent(SheetText[line]);
        const int32_t top = line == 0 ? middle - size.height : middle;
        // A line wider than the sheet gets a negative offset and hangs over both sides about
        // equally.
        info_form::gdi::textOut(dc, m_sheetLeft + (m_sheetWidth - size.width) / 2, top, platform::text::toCp1252(SheetText[line]));
    }
}

void frmPageInfo::placeButtonAndWindow() {
    const int32_t buttonTop = info_form::kPictureTop + info_form::kPictureHeight + info_form::kButtonGap;
    Command1->setGeometry(TwipsRect(0, buttonTop, info_form::kButtonWidth, info_form::kButtonHeight));
    // In twips this gives 5160 + 420 + 75 = 5655 wide and 5205 + 375 + 600 = 6180 high.
    SetClientTwips(info_form::kPictureWidth + 2 * info_form::kPictureLeft + info_form::kRightAllowance,
                   buttonTop + info_form::kButtonHeight + info_form::kBottomAllowance);
    // Qt holds back the resize event of a hidden window until it is shown, so the layout is done
    // here directly.
    fillWindow();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed = rect();
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

void frmPageInfo::resizeEvent(QResizeEvent* event) {
    FormDialog::resizeEvent(event);
    // A resize can arrive before the constructor has made the controls. Panel1 is made before
    // Command1, so this one test covers both.
    if (Command1) fillWindow();
}

void frmPageInfo::fillWindow() {
    Panel1->setGeometry(rect());
    Command1->move((width() - Command1->width()) / 2, Command1->y());
}

void frmPageInfo::ApplySkin() { shell::SkinWindow(this); }

void frmPageInfo::done(int result) {
    PRV_FormLoaded = 0;
    FormDialog::done(result);
}

void ShowPageInformation(QWidget* owner, int32_t W, int32_t H, int32_t widthInches, int32_t heightInches) {
    auto window = std::make_unique<frmPageInfo>();
    // The flags are passed again because setParent with a parent alone resets them, and the dialog
    // would become a plain child widget.
    if (owner) window->setParent(owner, window->windowFlags());
    window->PrinterSetup(W, H, widthInches, heightInches);
    window->exec();
}
