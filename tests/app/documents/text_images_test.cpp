/*
 * Writes small picture files to a temporary folder, inserts them through the control and checks
 * what the document then holds: the replacement character in the text, the size and data in its
 * image format, and the frame that makes it float. A picture is read back or changed through a
 * selection of that one character, so most tests select it before they ask for its spec. The later
 * tests go on to saving and loading, typing beside a picture and clicking on one.
 */
#include "app/documents/text_control/control_page_view.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/pages/document_pages.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/temporary_folder.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextImageFormat>
#include <optional>

// Its own namespace: the file is compiled in one unit with others.
namespace text_images_test {
namespace {

using namespace documents;

// An inch is 0.0254 metres, so this is about 7559.06. Qt takes whole dots per metre, and
// pictureFile cuts it to 7559.
constexpr double kDotsPerMetreAt192 = 192 / 0.0254;

class TextImagesTest : public testing_support::TextControlTest {
protected:
    // A picture file of the size; its resolution in dots per metre when given.
    QString pictureFile(const char* name, QSize size, const char* format = "PNG", double dotsPerMetre = 0) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // Without a given resolution the image keeps Qt's own default.
        if (dotsPerMetre > 0) {
            picture.setDotsPerMeterX(int(dotsPerMetre));
            picture.setDotsPerMeterY(int(dotsPerMetre));
        }
        const QString path = QString::fromStdString(m_folder.file(name));
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }
    // The picture at the position as the document holds it, with its float.
    QTextImageFormat pictureAt(int position) const {
        // Positions count through the whole document, so the block is found first and then the
        // fragment covering the position. Where there is no picture, the result is no valid image
        // format: its name is empty and its size 0.
        const QTextBlock block = control->document()->findBlock(position);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().contains(position)) return it.fragment().charFormat().toImageFormat();
        }
        return {};
    }
    QTextFrameFormat::Position floatAt(int position) const {
        // Qt floats a picture by tying its character to a frame object in the document. A picture
        // in the flow has none, so the cast gives null. A position without a picture gives InFlow
        // as well, so that answer alone does not prove a picture is there.
        const auto* frame = qobject_cast<QTextFrame*>(control->document()->objectForFormat(pictureAt(position)));
        return frame == nullptr ? QTextFrameFormat::InFlow : frame->frameFormat().position();
    }
    // A picture is one character in the text, so a selection of length 1 covers exactly it.
    void selectPicture(int position) { control->SetSelection(position, 1); }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(TextImagesTest, APictureGoesInAtTheCaretFloatingLeftAtItsOwnSize) {
    type("relay coil");
    control->SetSelection(5, 0);
    const DocumentFileStatus status = control->InsertImageFile(pictureFile("coil.png", {40, 30}), ImageSpec{});
    ASSERT_EQ(status.number, 0) << status.description.toStdString();
    EXPECT_EQ(text(), QString("relay") + QChar::ObjectReplacementCharacter + " coil");
    EXPECT_EQ(floatAt(5), QTextFrameFormat::FloatLeft);
    EXPECT_EQ(pictureAt(5).width(), 40);
    EXPECT_EQ(pictureAt(5).height(), 30);
    selectPicture(5);
    ImageSpec expected;
    // "relay" fills positions 0 to 4, so the picture lands at 5 and pushes " coil" one further.
    // Everything else must match a default spec.
    expected.position = 5;
    EXPECT_EQ(control->ImageAtCaret(), expected);
    EXPECT_EQ(control->SelectionKind(), 1);
    EXPECT_TRUE(control->HoldsImages());
    EXPECT_FALSE(control->HoldsTextFrames()) << "a floating picture is no text frame";
}

TEST_F(TextImagesTest, TheSizeModeSizesAPictureByItsPixelsItsResolutionOrItsScale) {
    // 400 by 200 pixels at 192 dots per inch: its own size is 200 by 100 screen pixels.
    const QString path = pictureFile("wide.png", {400, 200}, "PNG", kDotsPerMetreAt192);
    SectionPage narrow;
    narrow.width = 1440 * 4;  // 2 inches of text between the margins: 192 pixels
    control->SetSectionPage(1, narrow);
    struct Case {
        const char* name;
        int32_t sizeMode;
        int32_t scale;
        QSizeF size;
    };
    // The scale works on the picture's own size of 200 by 100, so 150 percent gives 300 by 150.
    // The fitted mode then brings that down to the 192 pixels between the margins and the height
    // along with it to 96. At 50 percent the picture is only 100 wide and stays as it is. The
    // pixel mode ignores the text width and keeps 400.
    const Case cases[] = {{"pixels, scale ignored", kImagePixels, 50, {400, 200}},
                          {"own size, scale ignored", kImageOwnSize, 50, {200, 100}},
                          {"scaled", kImageScaled, 150, {300, 150}},
                          {"scaled within the text width", kImageFitted, 150, {192, 96}},
                          {"scaled, narrower than the text", kImageFitted, 50, {100, 50}}};
    for (const Case& row : cases) {
        // Clearing must leave the narrow page as it was set, since the fitted rows count on its
        // 192 pixels.
        control->clear();
        control->SetImageSizeMode(row.sizeMode);
        ImageSpec spec;
        spec.scaleX = spec.scaleY = row.scale;
        ASSERT_EQ(control->InsertImageFile(path, spec).number, 0) << row.name;
        EXPECT_EQ(QSizeF(pictureAt(0).width(), pictureAt(0).height()), row.size) << row.name;
    }
}

TEST_F(TextImagesTest, TheSavingModeKeepsTheFilesBytesOrAPngOrAJpeg) {
    // A BMP is neither of the two formats the other modes write, so each of the three modes shows
    // a different start of the data.
    const QString path = pictureFile("coil.bmp", {16, 16}, "BMP");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray own = file.readAll();
    struct Case {
        int32_t saveMode;
        const char* start;
    };
    for (const Case& row : {Case{kImageOwnBytes, "data:image/bmp;base64,"}, Case{kImageLossless, "data:image/png;base64,"},
                            Case{kImageCompressed, "data:image/jpeg;base64,"}}) {
        control->clear();
        control->SetImageSaveMode(row.saveMode);
        ASSERT_EQ(control->InsertImageFile(path, ImageSpec{}).number, 0) << row.saveMode;
        const QString name = pictureAt(0).name();
        EXPECT_TRUE(name.startsWith(row.start)) << row.saveMode << " " << name.left(30).toStdString();
        if (row.saveMode == kImageOwnBytes) {
            // Everything after the first comma is the base64 data. Decoded, it must equal the file
            // byte for byte, not just show the same picture.
            EXPECT_EQ(QByteArray::fromBase64(name.section(',', 1).toLatin1()), own);
        }
    }
}

TEST_F(TextImagesTest, AFileThatIsNoPictureOrIsMissingInsertsNothing) {
    type("relay");
    // The name and the first bytes promise a PNG, yet the content cannot be decoded, so neither
    // may be enough to take the file.
    const QString notPicture = QString::fromStdString(m_folder.file("coil.png"));
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG but then nothing of a picture");
    file.close();
    EXPECT_EQ(control->InsertImageFile(notPicture, ImageSpec{}).number, kDocumentBadPicture);
    EXPECT_EQ(control->InsertImageFile(QString::fromStdString(m_folder.file("none.png")), ImageSpec{}).number, 53);
    ImageSpec noScale;
    // This time the file is good and the scale of 0 alone is the reason to refuse. The text is
    // checked once afterwards, for all three calls together.
    noScale.scaleX = 0;
    EXPECT_EQ(control->InsertImageFile(pictureFile("coil2.png", {4, 4}), noScale).number, kDocumentIllegalCall);
    EXPECT_EQ(text(), "relay");
    EXPECT_FALSE(control->HoldsImages());
}

TEST_F(TextImagesTest, AChangedPictureFloatsAnewAtItsNewScale) {
    type("relay coil");
    control->SetSelection(0, 0);
    ASSERT_EQ(control->InsertImageFile(pictureFile("coil.png", {40, 30}), ImageSpec{}).number, 0);
    selectPicture(0);
    // Starts from the spec read back, so every field not set below must come through the change
    // unaltered.
    ImageSpec changed = *control->ImageAtCaret();
    changed.alignment = 2;
    changed.scaleX = 50;
    changed.scaleY = 200;
    changed.leftDistance = 0;
    control->SetImageAtCaret(changed);
    EXPECT_EQ(control->ImageAtCaret(), changed);
    EXPECT_EQ(floatAt(0), QTextFrameFormat::FloatRight);
    // The scales apply to the picture's own 40 by 30: half the width is 20 and twice the height is
    // 60.
    EXPECT_EQ(QSizeF(pictureAt(0).width(), pictureAt(0).height()), QSizeF(20, 60));
    changed.wrapMode = kAboveAndBelowWrap;
    // There is no new selection before this call, so the first change must have left the picture
    // selected.
    control->SetImageAtCaret(changed);
    EXPECT_EQ(floatAt(0), QTextFrameFormat::InFlow);
    // One replacement character in front of the text shows that the changes replaced the picture
    // and did not add another.
    EXPECT_EQ(text(), QString(QChar::ObjectReplacementCharacter) + "relay coil");
    EXPECT_TRUE(errors.empty());
}

// The own format writes pictures as data and Qt's float and size with them.
TEST_F(TextImagesTest, TheOwnFormatKeepsAPicturesDataSizeAndWrap) {
    type("relay coil");
    control->SetSelection(5, 0);
    ImageSpec spec;
    spec.alignment = 2;
    spec.scaleX = 50;
    spec.scaleY = 50;
    ASSERT_EQ(control->InsertImageFile(pictureFile("coil.png", {40, 30}), spec).number, 0);
    const QString path = QString::fromStdString(m_folder.file("document.tx"));
    ASSERT_EQ(control->Save(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    // Emptied first, so that what is checked below can only come from the file.
    control->clear();
    ASSERT_EQ(control->Load(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    EXPECT_EQ(text(), QString("relay") + QChar::ObjectReplacementCharacter + " coil");
    EXPECT_EQ(floatAt(5), QTextFrameFormat::FloatRight);
    selectPicture(5);
    const std::optional<ImageSpec> read = control->ImageAtCaret();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->alignment, 2);
    EXPECT_EQ(read->wrapMode, 3);
    EXPECT_EQ(read->scaleX, 50);
    EXPECT_EQ(read->scaleY, 50);
    const QImage picture =
        control->document()->resource(QTextDocument::ImageResource, QUrl(pictureAt(5).name())).value<QImage>();
    // The picture is shown at half size, but its data must still have all 40 by 30 pixels; scaling
    // changes the format and not the image.
    EXPECT_EQ(picture.size(), QSize(40, 30));
    EXPECT_EQ(picture.pixel(3, 3), QColor(Qt::blue).rgb());
}

// Qt types in the format of the character before the caret (at a paragraph's
// start, of the one after it): beside a picture that is the picture's, with
// none of the text's size. Typing there goes on in the format of the text
// around the picture: before it, else after it. The paragraph is "ab" in red
// and "cd" in green, both 11 pt.
TEST_F(TextImagesTest, TextTypedBesideAPictureTakesTheFormatOfTheTextAroundIt) {
    const QString picture = pictureFile("photo.png", {20, 10});
    // In the first row the "x" follows the picture after "ab", so the text before it makes it red.
    // In the second the text before the picture ends in green. In the third nothing stands before
    // the caret, so the red "a" after the picture decides.
    const struct {
        const char* name;
        int picture;  // where it goes in
        int caret;    // where typing starts; -1: where putting the picture in left the caret
        QColor typed;
    } cases[] = {
        {"straight after putting it in between the two", 2, -1, Qt::red},
        {"the caret brought back after it at the paragraph's end", 4, 5, Qt::green},
        {"the caret brought before it at the paragraph's start", 0, 0, Qt::red},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        control->clear();
        QTextCharFormat red;
        red.setFontPointSize(11);
        red.setForeground(QColor(Qt::red));
        // Copied from the red format, so both have the size of 11 points and only the colour tells
        // which text was followed.
        QTextCharFormat green = red;
        green.setForeground(QColor(Qt::green));
        QTextCursor cursor(control->document());
        cursor.insertText("ab", red);
        cursor.insertText("cd", green);
        control->SetSelection(row.picture, 0);
        ASSERT_EQ(control->InsertImageFile(picture, ImageSpec{}).number, 0);
        if (row.caret >= 0) {
            // Moves the caret to the other end first, 5 being the end of four letters and a
            // picture. The insert may have left it at the wanted place already, and then setting
            // it there would be no move at all.
            control->SetSelection(row.caret == 0 ? 5 : 0, 0);
            control->SetSelection(row.caret, 0);
        }
        const int typed = control->SelectionStart();
        type("x");

        ASSERT_EQ(text().mid(typed, 1), "x");
        // A cursor's character format is that of the character before it, so it has to stand
        // behind the "x".
        cursor.setPosition(typed + 1);
        const QTextCharFormat format = cursor.charFormat();
        EXPECT_FALSE(format.isImageFormat());
        EXPECT_EQ(format.fontPointSize(), 11);
        EXPECT_EQ(format.foreground().color().name().toStdString(), row.typed.name().toStdString());
    }
}

// The first pixel of the viewport, row by row, that shows the colour; none where none does.
std::optional<QPoint> firstPixelOf(QWidget* viewport, QColor colour) {
    // In this format pixels read back fully opaque, as colour.rgb() is, so the two can be compared
    // directly.
    const QImage shown = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Going row by row from the top, the first match on an upright rectangle of one colour
            // is its top left corner, which the click test counts on.
            if (shown.pixel(x, y) == colour.rgb()) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// A click on a floating picture selects it, in the text width's view and
// in page layout; a click on the right half of the character before it,
// which Qt's hit gives the picture's position too, puts the caret there.
TEST_F(TextImagesTest, AClickOnAFloatingPictureSelectsIt) {
    documents::UsePageRenderer(*control);
    type("relay coil starts the motor when the button is pressed");
    control->SetSelection(5, 0);
    ASSERT_EQ(control->InsertImageFile(pictureFile("coil.png", {40, 30}), ImageSpec{}).number, 0);
    for (const int32_t view : {0, kPageLayoutView}) {
        SCOPED_TRACE(view);
        control->SetViewMode(view);
        // Takes the caret away from the picture, so that the selection found afterwards comes from
        // the click.
        control->SetSelection(0, 0);
        const std::optional<QPoint> corner = firstPixelOf(control->viewport(), Qt::blue);
        ASSERT_TRUE(corner);
        // The picture is 40 by 30, so this offset from its corner is the middle.
        QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, *corner + QPoint(20, 15));
        EXPECT_EQ(control->SelectionStart(), 5);
        EXPECT_EQ(control->SelectionLength(), 1) << "the picture is selected";
        EXPECT_TRUE(control->ImageAtCaret());

        control->SetSelection(5, 0);
        // The caret on pages is given in the coordinates of the whole page layout. Taking off the
        // scroll bars' values turns it into the viewport's, which the click needs; cursorRect
        // already is in those.
        const QRect caret = view == 0 ? control->cursorRect()
                                      : control->caretOnPages()->caret.translated(-control->horizontalScrollBar()->value(),
                                                                                   -control->verticalScrollBar()->value());
        // Two pixels left of the caret is the right half of the "y" in "relay". The nearest text
        // position is 5, the same as the picture's, so only the length of 0 shows that the picture
        // was not selected.
        QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, caret.center() - QPoint(2, 0));
        EXPECT_EQ(control->SelectionStart(), 5);
        EXPECT_EQ(control->SelectionLength(), 0) << "the text before the picture was clicked";
    }
}

} // namespace
} // namespace text_images_test
