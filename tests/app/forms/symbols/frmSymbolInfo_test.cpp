/*
 * Checks the dialog that shows the picture belonging to a symbol class: its layout, its look under
 * a skin, how it closes and what it does with a file it cannot use. Each test prepares the
 * pictures' file in a temporary folder and then calls openFor, which sets the viewer up and runs
 * it modally while a check looks at it. The check has to close the viewer, since openFor returns
 * only after that. The setup's result and the recorded messages are examined afterwards.
 */
#include "app/forms/symbols/frmSymbolInfo.h"

#include "app/symbols/symbol_information_file.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/modal_script.h"
#include "tests/support/widget_application.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

namespace symbol_info_viewer_test {

using symbols::SymbolInformationPicture;

// One flat colour lets a single pixel identify the picture, and three different channels would
// reveal red and blue swapped. PNG is lossless, so the colour can be compared exactly.
const QColor kPictureColour(40, 120, 200);
constexpr int kPictureWidth = 200;
constexpr int kPictureHeight = 120;

std::string pngBytes(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kPictureColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

class SymbolInfoViewer : public ::testing::Test {
protected:
    // Members are built before this body runs, so the folder of m_place already exists here.
    SymbolInfoViewer() {
        testing_support::ensureWidgetApplication();
        shell::Program().ApplicationFolders.ProgramFilesFolder = m_place.path("");
    }
    // The pictures' file with the six-lead motor's picture (id 22) alone.
    void writeMotorPicture() const {
        // The tests ask for class 62 and get this picture with id 22, so the viewer has to
        // translate the class into a picture id.
        const std::vector<SymbolInformationPicture> pictures = {
            {22, kPictureWidth, kPictureHeight, pngBytes(kPictureWidth, kPictureHeight)}};
        ASSERT_EQ(symbols::WriteSymbolInformationFile(m_place.path("Symbol Information.dat"), pictures), 0);
    }
    // Opens the viewer for the class as a caller would and runs the check
    // while it is shown; the check must close it.
    void openFor(int32_t symbolClass, const std::function<void(frmSymbolInfo&)>& check) {
        // The viewer lives inside the opening function, because exec() blocks there until the
        // check closes it. It is gone afterwards, so the setup's result is kept in the fixture.
        testing_support::WhileShown<frmSymbolInfo>(
            [this, symbolClass] {
                frmSymbolInfo viewer;
                m_setup = viewer.SymbolInfoSetup(symbolClass);
                viewer.exec();
            },
            check);
    }
    static void closeByEscape(frmSymbolInfo& viewer) {
        QTest::keyClick(&viewer, Qt::Key_Escape);
        EXPECT_FALSE(viewer.isVisible()) << "Escape closes the viewer";
    }

    library_tests::LibraryWorkplace m_place;
    // Starts at a value other than 0, so a setup that did not run cannot pass for a successful
    // one.
    int32_t m_setup = -1;
};

// The picture at (90, 90) twips, "Ok" centred 300 twips under it, the client
// area the picture's width + 180 + 135 less the borders' 90 twips across and
// "Ok"'s bottom + 240 down.
TEST_F(SymbolInfoViewer, ThePictureIsShownWithOkCentredUnderIt) {
    writeMotorPicture();
    openFor(62, [](frmSymbolInfo& viewer) {
        EXPECT_EQ(viewer.windowTitle(), "Symbol Information");
        // 90 twips at 15 to a pixel give the offset of 6.
        EXPECT_EQ(viewer.imgSymbolInfo->geometry(), QRect(6, 6, kPictureWidth, kPictureHeight));
        EXPECT_TRUE(viewer.imgSymbolInfo->isVisible());
        const QRect ok = viewer.cmdOk->geometry();
        // With a picture 120 pixels high this is (90 + 1800 + 300) / 15 = 146. The width below is
        // (3000 + 180 + 135 - 90) / 15 = 215.
        EXPECT_EQ(ok.top(), (90 + kPictureHeight * 15 + 300) / 15);
        EXPECT_EQ(viewer.width(), (kPictureWidth * 15 + 180 + 135 - 90) / 15);
        EXPECT_EQ(viewer.height(), (ok.top() * 15 + ok.height() * 15 + 240) / 15);
        // The halves are rounded to whole pixels, so a difference of one is allowed.
        EXPECT_NEAR(ok.center().x(), viewer.width() / 2, 1);
        const QImage shown = viewer.grab().toImage();
        EXPECT_EQ(shown.pixelColor(viewer.imgSymbolInfo->geometry().center()), kPictureColour);
        closeByEscape(viewer);
    });
    EXPECT_EQ(m_setup, 0);
    EXPECT_TRUE(m_place.messages().empty());
}

TEST_F(SymbolInfoViewer, AClassWithoutAPictureShowsAnEmptyViewerWithOk) {
    writeMotorPicture();
    openFor(24, [](frmSymbolInfo& viewer) {
        EXPECT_TRUE(viewer.imgSymbolInfo->pixmap().isNull());
        EXPECT_TRUE(viewer.cmdOk->isVisible());
        // There is no picture to give the window its width, so the button could end up outside it.
        EXPECT_GE(viewer.cmdOk->x(), 0) << "Ok fits the window";
        EXPECT_LE(viewer.cmdOk->geometry().right(), viewer.width());
        QTest::mouseClick(viewer.cmdOk, Qt::LeftButton);
        EXPECT_FALSE(viewer.isVisible()) << "Ok closes the viewer";
    });
    EXPECT_EQ(m_setup, 0);
    EXPECT_TRUE(m_place.messages().empty());
}

TEST_F(SymbolInfoViewer, UnderASkinThePicturePanelStaysWhite) {
    writeMotorPicture();
    shell::Program().skin.SkinLoaded = true;
    // A colour far from white in every channel, so skin paint on the panel could not be taken for
    // white.
    shell::Program().skin.SkinColors[0] = 0x604020;
    shell::Program().skin.SkinColors[1] = 0x604020;
    openFor(62, [](frmSymbolInfo& viewer) {
        const QImage shown = viewer.grab().toImage();
        // The picture starts at 6, so this pixel lies in the margin. The next one lies in the 240
        // twips, or 16 pixels, below the button.
        EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::white)) << "beside the picture";
        EXPECT_EQ(shown.pixelColor(2, viewer.height() - 3), QColor(Qt::white)) << "below Ok";
        viewer.accept();
    });
}

// A file the viewer cannot use is reported with a warning; the viewer still
// opens, without its image box.
TEST_F(SymbolInfoViewer, AFileItCannotUseIsReportedAndTheImageBoxHidden) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* message;
    };
    // The rows fail at three successive stages: finding the file, recognising its format, and
    // decoding a picture from a well-formed file under the right id.
    const Case cases[] = {
        {"missing file", [] {}, "File not found."},
        {"foreign file",
         [this] { std::ofstream(m_place.file("Symbol Information.dat")) << std::string(200, 'x'); },
         "Not a valid symbol information database file."},
        {"picture that is no picture",
         [this] {
             symbols::WriteSymbolInformationFile(m_place.path("Symbol Information.dat"), {{22, 10, 10, "not a png"}});
         },
         "Invalid picture."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the row before. Failure is ignored, as there may be none.
        std::remove(m_place.file("Symbol Information.dat").c_str());
        c.prepare();
        const size_t before = m_place.requests().size();
        openFor(62, [](frmSymbolInfo& viewer) {
            EXPECT_FALSE(viewer.imgSymbolInfo->isVisible());
            EXPECT_TRUE(viewer.cmdOk->isVisible());
            closeByEscape(viewer);
        });
        // The setup returns 0 here too, so its result does not tell the caller about the bad file;
        // only the message box does.
        EXPECT_EQ(m_setup, 0);
        // An ASSERT, because the line after it reads the last request and needs this row to have
        // added one.
        ASSERT_EQ(m_place.requests().size(), before + 1);
        const platform::user::MessageBoxRequest& message = m_place.requests().back();
        EXPECT_EQ(message.text, c.message);
        EXPECT_EQ(message.style, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
        EXPECT_EQ(message.caption, "The Trellisande");
    }
}

} // namespace symbol_info_viewer_test
