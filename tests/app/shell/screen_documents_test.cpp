// Writing in the program's document on a real X server, with the pointer and
// the keys the server sends: a click off the characters of the page view puts
// the caret at the nearest position of its line, where typing then goes; a
// floating picture changed through the image dialog shows where the view
// shows it anew, and one deleted leaves its text as the text shows without it;
// keys typed after the image dialog and the header-and-footer button go into
// the header; a floating picture keeps its distances from the text in both
// views and on the printed page.

#include "app/base/command_ids.h"
#include "app/documents/document_controls.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/forms/documents/frmDocumentImage.h"
#include "app/forms/shell/frmLoad.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/program_file_browser.h"
#include "platform/print/current_printer.h"
#include "platform/print/printers.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server_program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QTabBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTest>
#include <QTextDocument>
#include <QTextFrameFormat>
#include <QToolButton>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::XServerProgramTest;

class ScreenDocumentsTest : public XServerProgramTest {
protected:
    documents::DocumentTextControl& document() const { return *window().Documents->txMainDocument[0]; }

    // The caret's place on the pages at a position of the main text, in the viewport.
    documents::CaretInPageView caretAt(int position) const {
        documents::DocumentTextControl& control = document();
        const std::vector<documents::CaretInPageView> carets = documents::documentCaretsInPageView(
            documents::DocumentPages(control.parts()), control.Zoom(), documents::kMainTextPartCode, position,
            control.viewport()->width());
        EXPECT_EQ(carets.size(), 1u) << position;
        if (carets.empty()) return {};
        const QPoint scroll(control.horizontalScrollBar()->value(), control.verticalScrollBar()->value());
        return {carets.front().caret.translated(-scroll), carets.front().page.translated(-scroll)};
    }

    // The document's viewport as the X server shows it.
    QImage shownDocument() const {
        QWidget* view = document().viewport();
        const QPoint origin = view->mapTo(&window(), QPoint(0, 0));
        return window()
            .screen()
            ->grabWindow(window().winId(), origin.x(), origin.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The text with a picture of one colour floating at the start of its
    // second paragraph, the lines beside it, and the caret at the start.
    void showTextWithPicture(const QString& text = kTextBesideThePicture) {
        const QString path = savedPicture("photo.png");
        ASSERT_FALSE(path.isEmpty());
        document().setPlainText(text);
        document().SetSelection(6, 0);
        ASSERT_EQ(document().InsertImageFile(path, documents::ImageSpec{}).number, 0);
        document().SetSelection(0, 0);
        settle();
    }

    // A picture of one colour saved in the test's folder; its path, or "" when it could not be saved.
    QString savedPicture(const char* name) {
        const QString path = QString::fromStdString(m_folder.file(name));
        QImage photo(80, 50, QImage::Format_RGB32);
        photo.fill(kPictureColour);
        return photo.save(path) ? path : QString();
    }

    // The folder of the test's files.
    const testing_support::TemporaryFolder& folder() const { return m_folder; }

    static constexpr QRgb kPictureColour = qRgb(200, 40, 160);
    static inline const QString kTextBesideThePicture =
        "Title\nLinks: a paragraph long enough to run on beside the picture and past it, "
        "down to the web manual at its end.";
    // Paragraphs shorter than the picture, so that the lines beside it belong to several.
    static inline const QString kShortLinesBesideThePicture = "Title\nPump 1\nPump 2\nPump 3\nPump 4\nEnd";

    // The modal window of the kind once it is the active window.
    template <class Window>
    static Window* activeModal() {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        return window != nullptr && window->isActiveWindow() ? window : nullptr;
    }
    static documents::frmDocumentImage* activeImageDialog() { return activeModal<documents::frmDocumentImage>(); }

    // The steps that press a button of the image dialog with the pointer once
    // the dialog is active, and wait until it has closed.
    void addImageDialogPress(Steps& steps, QPushButton* documents::DocumentDialog::*pressed) {
        steps.push_back(whenReached("the image dialog is active", [] { return activeImageDialog() != nullptr; }, [] {}));
        steps.push_back([this, pressed] {
            QPushButton* target = activeImageDialog()->*pressed;
            m_input.moveTo(global(target, target->rect().center()));
        });
        steps.push_back(button(true));
        steps.push_back(button(false));
        steps.push_back(whenReached("the image dialog is closed",
                                    [] { return QApplication::activeModalWidget() == nullptr; }, [] {}));
    }

private:
    testing_support::TemporaryFolder m_folder;
};

// A caret that does not blink while the test lasts, so that two pictures of the text show it alike.
class SteadyCaret {
public:
    SteadyCaret() { QGuiApplication::styleHints()->setCursorFlashTime(0); }
    ~SteadyCaret() { QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime); }
    SteadyCaret(const SteadyCaret&) = delete;
    SteadyCaret& operator=(const SteadyCaret&) = delete;

private:
    const int m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
};

// The first pixel of the picture, row by row, that has the colour.
std::optional<QPoint> firstPixelOf(const QImage& picture, QRgb colour) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == colour) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

TEST_F(ScreenDocumentsTest, TypingAfterAClickOffTheCharactersGoesToTheNearestPositionOfTheLine) {
    QTabBar& tabs = *window().TabToolbar;
    click(&tabs, tabs.tabRect(1).center());
    ASSERT_TRUE(document().showsRenderedPages()) << "the document shows its pages";
    document().setPlainText("A longer title line\nshort");
    QWidget* pages = document().viewport();

    click(pages, caretAt(4).caret.center());
    const QPoint pastShort = caretAt(25).caret.center() + QPoint(80, 0);
    ASSERT_TRUE(pages->rect().contains(pastShort));
    click(pages, pastShort);
    typeChord({"x"});
    EXPECT_EQ(document().toPlainText(), "A longer title line\nshortx") << "typed at the end of the clicked line";

    const documents::CaretInPageView title = caretAt(0);
    const QPoint belowTheText(title.caret.x() + 20, title.caret.bottom() + 120);
    ASSERT_TRUE(pages->rect().contains(belowTheText));
    click(pages, belowTheText);
    typeChord({"y"});
    EXPECT_EQ(document().toPlainText(), "A longer title line\nshortxy") << "typed at the end of the document";
}

// A floating picture chosen with a click and changed through the image
// dialog shows, in the text width's view, just where a switch to page
// layout and back shows it anew: at the margin, the text beside it.
TEST_F(ScreenDocumentsTest, OkInTheImageDialogLeavesTheNormalViewsPictureWhereTheViewShowsItAnew) {
    const SteadyCaret steady;
    QTabBar& tabs = *window().TabToolbar;
    click(&tabs, tabs.tabRect(1).center());
    shell::Execute(CommandItem{commands::kNormalView, "", {}});
    showTextWithPicture();
    const std::optional<QPoint> corner = firstPixelOf(shownDocument(), kPictureColour);
    ASSERT_TRUE(corner) << "the picture is shown";

    Steps steps;
    steps.push_back(moveTo(document().viewport(), *corner + QPoint(40, 25)));
    steps.push_back(button(true));
    steps.push_back(button(false));
    addMenuChoice(steps, "Format", "Images...");
    addImageDialogPress(steps, &documents::DocumentDialog::cmdOk);
    play(std::move(steps));
    ASSERT_EQ(document().SelectionLength(), 1) << "the picture chosen";
    const QImage afterOk = shownDocument();

    shell::Execute(CommandItem{commands::kPageLayoutView, "", {}});
    settle();
    shell::Execute(CommandItem{commands::kNormalView, "", {}});
    settle();
    const QImage afterSwitch = shownDocument();
    EXPECT_EQ(firstPixelOf(afterOk, kPictureColour), corner) << "the picture stays at the margin";
    EXPECT_TRUE(afterOk == afterSwitch) << "the text width's view shows the picture as a switch of views does";
}

// A floating picture chosen with a click and deleted with the Delete key
// leaves its text shown as that text shows without it, in the text width's
// view and in page layout, the lines of its own paragraph and of those after
// it beside it alike; Ctrl+Z brings it back, floating where it was.
TEST_F(ScreenDocumentsTest, ADeletedFloatingPicturesTextShowsAsWithoutItAndUndoBringsItBack) {
    const SteadyCaret steady;
    QTabBar& tabs = *window().TabToolbar;
    click(&tabs, tabs.tabRect(1).center());
    const auto shownWithCaretAtStart = [this] {
        document().SetSelection(0, 0);
        settle();
        return shownDocument();
    };
    for (const auto& [view, plain] : {std::pair{commands::kNormalView, kTextBesideThePicture},
                                     std::pair{commands::kPageLayoutView, kTextBesideThePicture},
                                     std::pair{commands::kNormalView, kShortLinesBesideThePicture},
                                     std::pair{commands::kPageLayoutView, kShortLinesBesideThePicture}}) {
        SCOPED_TRACE(view);
        SCOPED_TRACE(plain.toStdString());
        shell::Execute(CommandItem{view, "", {}});
        showTextWithPicture(plain);
        const QImage withPicture = shownDocument();
        const std::optional<QPoint> corner = firstPixelOf(withPicture, kPictureColour);
        ASSERT_TRUE(corner) << "the picture is shown";

        Steps steps{moveTo(document().viewport(), *corner + QPoint(40, 25)), button(true), button(false)};
        addChord(steps, {"Delete"});
        play(std::move(steps));
        ASSERT_EQ(document().toPlainText(), plain) << "the picture deleted";
        const QImage deleted = shownWithCaretAtStart();

        typeChord({"Control_L", "z"});
        const QTextDocument& text = *document().document();
        ASSERT_EQ(documents::PlacementOfPicture(text, documents::PictureFormatAt(text, 6)), QTextFrameFormat::FloatLeft)
            << "the picture back, floating";
        EXPECT_TRUE(shownWithCaretAtStart() == withPicture) << "the picture where it was, the text beside it";

        document().setPlainText(plain);
        EXPECT_TRUE(shownWithCaretAtStart() == deleted) << "the text after the delete shows as without the picture";
    }
}

// A picture inserted through the file browser, chosen with Shift+Left and
// the image dialog cancelled: the keys typed after the header-and-footer
// button go into the header at its caret, where Undo can take them back, and
// the main text keeps the picture. No window manager gives the main window
// back its activation after the browser, yet the keys still reach it.
TEST_F(ScreenDocumentsTest, KeysTypedAfterTheImageDialogIsCancelledGoIntoTheHeaderTheButtonOpens) {
    shell::InstallProgramFileBrowser();
    const QString path = savedPicture("photo.bmp");
    ASSERT_FALSE(path.isEmpty());
    QTabBar& tabs = *window().TabToolbar;
    click(&tabs, tabs.tabRect(1).center());
    ASSERT_TRUE(document().showsRenderedPages()) << "the document shows its pages";
    document().setPlainText("Title\n");
    document().SetSelection(6, 0);

    Steps steps;
    addMenuChoice(steps, "Insert", "Image...");
    steps.push_back(whenReached("the file browser is active", [] { return activeModal<frmLoad>() != nullptr; },
                                [path] { QTest::keyClicks(activeModal<frmLoad>()->txtFileName, path); }));
    addChord(steps, {"Return"});
    steps.push_back(whenReached("the file browser is closed",
                                [] { return QApplication::activeModalWidget() == nullptr; }, [] {}));
    addChord(steps, {"Shift_L", "Left"});
    addMenuChoice(steps, "Format", "Images...");
    addImageDialogPress(steps, &documents::DocumentDialog::cmdCancel);
    QToolButton* headers = window().ribDocumentToolbar[19];
    steps.push_back(moveTo(headers, headers->rect().center()));
    steps.push_back(button(true));
    steps.push_back(button(false));
    addChord(steps, {"a"});
    addChord(steps, {"b"});
    play(std::move(steps));

    ASSERT_TRUE(headers->isChecked()) << "the button is down";
    EXPECT_EQ(document().parts().part(documents::kHeaderPart)->toPlainText(), "ab") << "typed into the header";
    EXPECT_EQ(document().parts().mainText().toPlainText(), QString("Title\n") + QChar::ObjectReplacementCharacter)
        << "the main text keeps its picture";
    EXPECT_TRUE(window().ribDocumentToolbar[6]->isEnabled()) << "Undo can take the typing back";
}

// The white a floating picture keeps from the text on each side, in pixels;
// none where no text comes within reach (a page's edge lies farther off).
struct WhiteRound {
    std::optional<int> left, top, right, bottom;
};

// The picture's colour, allowed the small shifts of a PDF's compression.
bool isPicturePixel(QRgb pixel) {
    constexpr QRgb colour = qRgb(200, 40, 160);
    return std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) +
               std::abs(qBlue(pixel) - qBlue(colour)) < 60;
}
bool isTextPixel(QRgb pixel) { return qGray(pixel) < 160 && !isPicturePixel(pixel); }

// The white from the picture's edge to the nearest text pixel, looking out
// from each pixel of the edge along `step`.
std::optional<int> whiteOutwards(const QImage& shown, const QRect& picture, QPoint edgeStart, QPoint along,
                                 QPoint step) {
    constexpr int kReach = 80;
    const int edgeLength = along.x() != 0 ? picture.width() : picture.height();
    std::optional<int> nearest;
    for (int n = 0; n < edgeLength; ++n) {
        const QPoint from = edgeStart + along * n;
        for (int white = 0; white < kReach; ++white) {
            const QPoint at = from + step * (white + 1);
            if (!shown.rect().contains(at)) break;
            if (isTextPixel(shown.pixel(at))) {
                nearest = std::min(nearest.value_or(white), white);
                break;
            }
        }
    }
    return nearest;
}

std::optional<WhiteRound> whiteRoundPicture(const QImage& shown) {
    QRect picture;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (isPicturePixel(shown.pixel(x, y))) picture |= QRect(x, y, 1, 1);
        }
    }
    if (picture.isNull()) return std::nullopt;
    return WhiteRound{whiteOutwards(shown, picture, picture.topLeft(), {0, 1}, {-1, 0}),
                      whiteOutwards(shown, picture, picture.topLeft(), {1, 0}, {0, -1}),
                      whiteOutwards(shown, picture, picture.topRight(), {0, 1}, {1, 0}),
                      whiteOutwards(shown, picture, picture.bottomLeft(), {1, 0}, {0, 1})};
}

// A floating picture keeps its distances from the text on the sides the text
// reaches, in the text width's view, in page layout and on the page printed
// by the PDF printer, floating at the left and at the right (the text then
// set right, so that its lines end where the picture's room begins). Beside
// it the white is the distance and the letter's own edge; above and below,
// the text's lines keep their own white, below up to a line more.
TEST_F(ScreenDocumentsTest, AFloatingPictureKeepsItsDistancesFromTheTextInBothViewsAndInPrint) {
    const SteadyCaret steady;
    QTabBar& tabs = *window().TabToolbar;
    click(&tabs, tabs.tabRect(1).center());
    const QString path = savedPicture("photo.png");
    ASSERT_FALSE(path.isEmpty());
    QString text = "Title\nLinks:";
    for (int n = 0; n < 30; ++n) text += " the pump runs while its float switch is closed";
    const documents::ImageSpec distances{.leftDistance = 360, .topDistance = 288, .rightDistance = 576,
                                         .bottomDistance = 432};
    const auto pixels = [](int32_t twips) { return int(std::lround(twips / 15.0)); };
    const auto printedPage = [this] {
        if (!platform::print::choosePrinter(platform::print::kPdfPrinterName)) return QImage();
        qputenv("TRELLISANDE_PDF_FOLDER", QByteArray::fromStdString(folder().path()));
        const bool printed = document().PrintPageRange(1, 1, 1, "Distances");
        qunsetenv("TRELLISANDE_PDF_FOLDER");
        return printed ? testing_support::rasterisePdf(platform::print::lastPdfFile().toStdString()) : QImage();
    };
    struct Shown {
        const char* where;
        int32_t view;
        bool printed;
    };
    for (const int32_t alignment : {1, documents::kRightAlignment}) {
        for (const Shown& shown : {Shown{"text width", commands::kNormalView, false},
                                   Shown{"page layout", commands::kPageLayoutView, false},
                                   Shown{"printed", commands::kPageLayoutView, true}}) {
            SCOPED_TRACE(shown.where);
            SCOPED_TRACE(alignment);
            shell::Execute(CommandItem{shown.view, "", {}});
            document().setPlainText(text);
            QTextCursor all(document().document());
            all.select(QTextCursor::Document);
            QTextBlockFormat setting;
            setting.setAlignment(alignment == 1 ? Qt::AlignLeft : Qt::AlignRight);
            all.mergeBlockFormat(setting);
            documents::ImageSpec spec = distances;
            spec.position = 6;
            spec.alignment = alignment;
            ASSERT_EQ(document().InsertImageFile(path, spec).number, 0);
            // The caret at the end, far from the picture.
            document().SetSelection(document().document()->characterCount() - 1, 0);
            settle();
            const std::optional<WhiteRound> white = whiteRoundPicture(shown.printed ? printedPage() : shownDocument());
            ASSERT_TRUE(white) << "the picture is shown";
            const std::optional<int> beside = alignment == 1 ? white->right : white->left;
            const int besideDistance = pixels(alignment == 1 ? spec.rightDistance : spec.leftDistance);
            ASSERT_TRUE(beside && white->top && white->bottom) << "text beside, above and below the picture";
            EXPECT_GE(*beside, besideDistance - 1) << "beside";
            EXPECT_LE(*beside, besideDistance + 4) << "beside";
            EXPECT_GE(*white->top, pixels(spec.topDistance)) << "above";
            EXPECT_LE(*white->top, pixels(spec.topDistance) + 8) << "above";
            EXPECT_GE(*white->bottom, pixels(spec.bottomDistance)) << "below";
            EXPECT_LE(*white->bottom, pixels(spec.bottomDistance) + 24) << "below";
        }
    }
}

} // namespace
