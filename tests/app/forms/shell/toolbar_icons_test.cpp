/*
 * Renders toolbars and icons to images and judges them by their pixels. The fixture supplies a
 * shown main window; the first test walks the buttons of four bars, counting ink in each icon,
 * then renders the whole bar at two pixel ratios. The second compares the images of named symbols
 * with each other and with one button's icon.
 */
#include "app/forms/shell/toolbar_icons.h"

#include "app/forms/shell/frmMain.h"
#include "tests/app/forms/shell/toolbar_window_fixture.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <gtest/gtest.h>

namespace toolbar_icons_test {

// The widget as a screen of that device pixel ratio shows it.
QImage rendered(QWidget* widget, qreal ratio) {
    // The picture is sized in device pixels: a 300 by 30 widget at ratio 2 needs 600 by 60.
    // Setting the ratio afterwards makes the painting fill it.
    QPixmap picture(widget->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined until it is filled.
    picture.fill(Qt::white);
    widget->render(&picture);
    return picture.toImage();
}

// Pixels of the icon at 20 pixels that are neither clear nor white.
int32_t inkOf(const QIcon& icon) {
    const QImage image = icon.pixmap(QSize(20, 20), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    int32_t ink = 0;
    for (int32_t y = 0; y < image.height(); ++y) {
        for (int32_t x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The mask drops the alpha byte, so white of any opacity is not ink.
            if (qAlpha(pixel) > 0 && (pixel & 0xFFFFFF) != 0xFFFFFF) ++ink;
        }
    }
    return ink;
}

class ToolbarIconsTest : public testing_support::ToolbarWindowTest {};

TEST_F(ToolbarIconsTest, EveryButtonOfTheToolbarsShowsAnIconAndNoLetter) {
    m_window->PlaceDocumentControls();
    const std::pair<const char*, QWidget*> bars[] = {
        {"band", m_window->pnlToolBar[11]},
        {"second_pane_bar", m_window->pnlToolBarSecondWindow},
        {"document_toolbar", m_window->ssDocumentToolbar},
        {"label_toolbar", m_window->ssLabelToolbar},
    };
    // Saving a picture does not create its folder.
    QDir().mkpath("/tmp/shots");
    for (const auto& [name, bar] : bars) {
        SCOPED_TRACE(name);
        bar->show();
        const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
        // Without this check a bar that lost its buttons would pass, the loop having nothing to
        // test.
        EXPECT_FALSE(buttons.isEmpty());
        for (const QToolButton* button : buttons) {
            EXPECT_TRUE(button->text().isEmpty()) << button->objectName().toStdString();
            EXPECT_GT(inkOf(button->icon()), 0) << button->objectName().toStdString();
        }
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage picture = rendered(bar, ratio);
            EXPECT_EQ(picture.width(), qRound(bar->width() * ratio));
            picture.save(QStringLiteral("/tmp/shots/%1_at_%2x.png").arg(name).arg(ratio));
        }
    }
}

TEST_F(ToolbarIconsTest, TheSymbolButtonsShowTheShippedSymbolsDrawnByTheEngine) {
    const QImage contact = SymbolIcon("Normally Open Contact").pixmap(QSize(20, 20), 1.0).toImage();
    const QImage coil = SymbolIcon("Control Relay Coil").pixmap(QSize(20, 20), 1.0).toImage();
    const QImage missing = SymbolIcon("No Such Symbol").pixmap(QSize(20, 20), 1.0).toImage();
    EXPECT_GT(inkOf(SymbolIcon("Normally Open Contact")), 0);
    EXPECT_NE(contact, coil);
    EXPECT_NE(contact, missing) << "a symbol the library lacks shows the theme's drawing icon";
    EXPECT_EQ(m_window->ribToolBar[3]->icon().pixmap(QSize(20, 20), 1.0).toImage(), contact);
    const QImage twice = SymbolIcon("Normally Open Contact").pixmap(QSize(20, 20), 2.0).toImage();
    // The image's size counts device pixels: 20 times 2 is 40.
    EXPECT_EQ(twice.size(), QSize(40, 40)) << "a screen of ratio 2 gets the symbol drawn at twice the size";
}

} // namespace toolbar_icons_test
