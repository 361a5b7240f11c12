/*
 * Checks the key to the class colours: thirteen circles, each level with a panel naming its class
 * type. The first test opens the dialog through symbols::ShowClassColorDescriptions and reads the
 * colours from a grabbed picture; the second builds it directly and applies a skin. There is no
 * fixture, so each test resets the shared program state itself, at its start and at its end.
 */
#include "app/forms/symbols/frmColorDescriptions.h"

#include "app/shell/window_ports.h"
#include "app/symbols/symbols_window_port.h"
#include "tests/support/modal_script.h"
#include "tests/support/shipped_class_types.h"
#include "tests/support/widget_application.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ColorDescriptions, ThirteenCirclesInTheClassTypesColoursBesideTheirNames) {
    testing_support::ensureWidgetApplication();
    shell::Program().reset();
    shell::RegisterWindowPorts();
    testing_support::LoadShippedClasses();
    // Top to bottom: the text and the catalogue's colour of the class type.
    struct Row {
        const char* text;
        QColor colour;
    };
    const std::vector<Row> rows = {
        {"=  System Symbol", Qt::black},
        {"=  Inactive", QColor(128, 128, 128)},
        {"=  Switch", QColor(0, 0, 128)},
        {"=  Contact", QColor(0, 128, 0)},
        {"=  Horn/Buzzer", QColor(128, 128, 0)},
        {"=  Indicator Light", QColor(255, 255, 0)},
        {"=  Relay Coil", QColor(128, 0, 0)},
        {"=  Motor", QColor(128, 0, 128)},
        {"=  Pushbutton Control Head", QColor(0, 255, 255)},
        {"=  Multi-Position Switch Control Head", QColor(0, 128, 128)},
        {"=  Common Point", QColor(192, 192, 192)},
        {"=  Counter", QColor(0, 255, 0)},
        {"=  Phase Monitors", QColor(255, 0, 255)},
    };
    // Set inside the action and checked at the end: if the dialog never appeared, none of the
    // checks in the action would run and the test would pass without testing anything.
    bool shown = false;
    testing_support::WhileShown<frmColorDescriptions>(
        [] { symbols::ShowClassColorDescriptions(); },
        [&rows, &shown](frmColorDescriptions& key) {
            shown = true;
            EXPECT_EQ(key.windowTitle(), "Class Color Descriptions");
            // The index of a panel in the form says nothing about its place on screen, so the
            // indexes are sorted by the panels' y. byTop[0] is then the topmost panel, to be
            // compared with rows[0].
            std::vector<int32_t> byTop(frmColorDescriptions::kRows);
            for (int32_t i = 0; i < frmColorDescriptions::kRows; ++i) byTop[static_cast<size_t>(i)] = i;
            std::sort(byTop.begin(), byTop.end(), [&key](int32_t a, int32_t b) {
                return key.SSPanel1[static_cast<size_t>(a)]->y() < key.SSPanel1[static_cast<size_t>(b)]->y();
            });
            const QImage picture = key.grab().toImage();
            for (size_t row = 0; row < rows.size(); ++row) {
                const auto index = static_cast<size_t>(byTop[row]);
                EXPECT_EQ(key.SSPanel1[index]->text(), rows[row].text) << "row " << row;
                const QRect circle = key.Shape1[index]->geometry();
                // Circle and panel are found by the same index, so this shows that the colour
                // really stands beside its own text; two pixels of rounding are allowed.
                EXPECT_NEAR(circle.center().y(), key.SSPanel1[index]->geometry().center().y(), 2)
                    << rows[row].text << ": circle and panel share a row";
                // The circle's geometry is relative to Picture1 while the grab covers the whole
                // dialog, so the centre is mapped before the pixel is read.
                EXPECT_EQ(picture.pixelColor(key.Picture1->mapTo(&key, circle.center())), rows[row].colour)
                    << rows[row].text;
            }
            key.Command1->click();
        });
    EXPECT_TRUE(shown);
    shell::Program().reset();
}

TEST(ColorDescriptions, TheSkinsBackgroundColourFillsTheContainerAndEveryPanel) {
    testing_support::ensureWidgetApplication();
    shell::Program().reset();
    testing_support::LoadShippedClasses();
    shell::Program().skin.SkinColors[0] = 0x00302010;
    frmColorDescriptions key;
    key.ApplySkin();
    const QColor skin(0x10, 0x20, 0x30);
    EXPECT_EQ(key.Picture1->palette().color(QPalette::Window), skin);
    for (const QLabel* panel : key.SSPanel1) {
        // The palette colour alone would not show: a child widget paints its own background only
        // when autoFillBackground is on.
        EXPECT_TRUE(panel->autoFillBackground()) << panel->text().toStdString();
        EXPECT_EQ(panel->palette().color(QPalette::Window), skin) << panel->text().toStdString();
    }
    shell::Program().reset();
}

} // namespace
