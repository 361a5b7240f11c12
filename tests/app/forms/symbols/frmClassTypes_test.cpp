/*
 * Drives the symbol class picker with the shipped classes loaded. Most tests open it through
 * symbols::ShowClassPicker and pass an action that works the form while it is up and ends by
 * choosing a class, cancelling or closing. The outcome is then read from shell::Program().symbols,
 * the state the picker shares with its caller, which is why the fixture resets the program around
 * each test. The skin test builds the form without showing it, and the last two tests check the
 * icon painting and the line colours on small images of their own.
 */
#include "app/forms/symbols/frmClassTypes.h"

#include "app/forms/symbols/class_line_delegate.h"
#include "app/forms/symbols/class_picker_icons.h"
#include "app/shell/window_ports.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/user/message_box.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_class_types.h"
#include "tests/support/widget_application.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

using testing_support::WhileShown;

class ClassPicker : public ::testing::Test {
protected:
    // The application comes first because Qt cannot build a widget without one. The reset comes
    // before the classes are loaded, so the picker never opens on what an earlier test left
    // behind.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        shell::Program().reset();
        shell::RegisterWindowPorts();
        testing_support::LoadShippedClasses();
    }
    void TearDown() override { shell::Program().reset(); }

    // Shows the picker as the library window does and drives it.
    static void pick(const std::function<void(frmClassTypes&)>& action) {
        WhileShown<frmClassTypes>([] { symbols::ShowClassPicker(); }, action);
    }
    // The second list of the pair is the one the user sees; the first test checks that
    // lstOwnerDraw[0] stays hidden.
    static QListWidget& list(frmClassTypes& picker) { return *picker.lstOwnerDraw[1]; }
    static void doubleClick(frmClassTypes& picker, int32_t row) {
        QListWidget& lines = list(picker);
        // visualItemRect gives viewport coordinates, so a row that is scrolled out of view would
        // put the click outside the viewport and miss the line.
        lines.scrollToItem(lines.item(row));
        const QPoint centre = lines.visualItemRect(lines.item(row)).center();
        // A plain click goes first, as in a user's double click, where the line is pressed once
        // before the double click arrives.
        QTest::mouseClick(lines.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(lines.viewport(), Qt::LeftButton, {}, centre);
    }
    shell::SymbolHandover& handover() { return shell::Program().symbols; }
};

TEST_F(ClassPicker, HeadingsAndClassLinesAreListedWithoutTheSystemSymbols) {
    pick([](frmClassTypes& picker) {
        EXPECT_EQ(picker.windowTitle(), "Symbol Class");
        EXPECT_FALSE(picker.lstOwnerDraw[0]->isVisible());
        QListWidget& lines = list(picker);
        ASSERT_EQ(lines.count(), 67);
        for (int32_t row = 0; row < lines.count(); ++row) {
            const QString text = lines.item(row)->text();
            // Headings carry class 0, and toInt also gives 0 for a line without this data, so 0
            // separates headings from classes that can be chosen.
            const int32_t symbolClass = lines.item(row)->data(symbols::kClassRole).toInt();
            if (symbolClass == 0) {
                EXPECT_TRUE(text.startsWith(" [") && text.endsWith(" CLASS] ")) << text.toStdString();
            } else {
                EXPECT_TRUE(text.startsWith("- ")) << text.toStdString();
            }
            // The headings of the system symbols' classes must be missing too, not just their
            // class lines.
            EXPECT_NE(text, " [RUNG NUMBER CLASS] ");
            EXPECT_NE(text, " [CONTACT LOCATION CLASS] ");
            EXPECT_EQ(lines.visualItemRect(lines.item(row)).height(), 32) << text.toStdString();
        }
        // A class without a line gives -1. Class 24 is in row 43, which the test of the current
        // class relies on.
        EXPECT_EQ(picker.GetListIndexFromSymbolClassID(25), -1) << "the rung number is a system symbol";
        EXPECT_EQ(picker.GetListIndexFromSymbolClassID(24), 43);
        picker.Command1[1]->click();
    });
}

// Ok is pressed twice in one showing: on the heading in row 0, which gives one message and leaves
// the picker open, then on class 24, which closes it and hands the choice over.
TEST_F(ClassPicker, OkOnAHeadingIsNotASelection) {
    platform::user::MessageBoxRecorder messages;
    pick([&messages](frmClassTypes& picker) {
        list(picker).setCurrentRow(0);
        picker.Command1[0]->click();
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, "Not a selection");
        // The mask keeps the icon bits of the message box style, so the buttons, which are in the
        // low four bits, do not affect the comparison.
        EXPECT_EQ(messages.requests()[0].style & 0xF0u, platform::user::MB_ICONASTERISK);
        EXPECT_TRUE(picker.isVisible()) << "the picker stays";
        list(picker).setCurrentRow(picker.GetListIndexFromSymbolClassID(24));
        picker.Command1[0]->click();
    });
    EXPECT_EQ(handover().CurrentSymbolClass, 24);
    // The class type is handed over together with the class: class 24 brings type 10 here, and
    // class 38 brings type 19 in the double click test.
    EXPECT_EQ(handover().CurrentSymbolClassType, 10);
    EXPECT_FALSE(handover().ClassPickerCancelled);
}

TEST_F(ClassPicker, ADoubleClickChoosesAClassLineAndPassesOverAHeading) {
    platform::user::MessageBoxRecorder messages;
    pick([](frmClassTypes& picker) {
        // Row 41 is a heading. Unlike Ok on a heading, a double click there gives no message, so
        // the recorder must still be empty at the end.
        doubleClick(picker, 41);
        EXPECT_TRUE(picker.isVisible()) << "a heading does nothing";
        // Row 54 holds class 38. This double click must also close the picker, as the action ends
        // without pressing a button.
        doubleClick(picker, 54);
    });
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(handover().CurrentSymbolClass, 38);
    EXPECT_EQ(handover().CurrentSymbolClassType, 19);
    EXPECT_FALSE(handover().ClassPickerCancelled);
}

TEST_F(ClassPicker, TheCurrentClassIsSelectedAndLeavingWithoutAChoiceCancels) {
    struct Case {
        const char* name;
        int32_t currentClass;
        int32_t selectedRow;
        bool closeBox;
    };
    // Class 24 has its own line in row 43. Class 25 is not listed and 0 is no class, so both fall
    // back to row 1, just below the heading in row 0.
    const std::vector<Case> cases = {
        {"a listed class, Cancel", 24, 43, false},
        {"a system symbol's class, close box", 25, 1, true},
        {"no class yet, close box", 0, 1, true},
    };
    for (const Case& c : cases) {
        handover().CurrentSymbolClass = c.currentClass;
        // Cleared in each round, so that a true flag afterwards comes from this showing and not
        // from the case before.
        handover().ClassPickerCancelled = false;
        pick([&c](frmClassTypes& picker) {
            EXPECT_EQ(list(picker).currentRow(), c.selectedRow) << c.name;
            if (c.closeBox) {
                picker.close();
            } else {
                picker.Command1[1]->click();
            }
        });
        EXPECT_TRUE(handover().ClassPickerCancelled) << c.name;
        // Cancelling must leave the caller's class alone, even when the picker had to select
        // another line for lack of a matching one.
        EXPECT_EQ(handover().CurrentSymbolClass, c.currentClass) << c.name;
    }
}

// The text starts 60 pixels into the line, over the icon's last 15 columns:
// the icon is compared left of it.
constexpr int kIconLeftOfText = 35;

TEST_F(ClassPicker, EachClassLineShowsItsIconAndASelectedLineMergePaintsIt) {
    pick([](frmClassTypes& picker) {
        QListWidget& lines = list(picker);
        // Read before the loop; scrolling does not change the current row, so exactly this line is
        // expected in its selected look.
        const int32_t selected = lines.currentRow();
        for (int32_t row = 0; row < lines.count(); ++row) {
            const int32_t picture = lines.item(row)->data(symbols::kPictureRole).toInt();
            if (picture == 0) continue;
            // The grab holds only what the viewport shows, so each line has to be scrolled into
            // view before its picture is cut out.
            lines.scrollToItem(lines.item(row));
            const QRect line = lines.visualItemRect(lines.item(row));
            // The icon starts 25 pixels into the line, and 25 + 35 = 60 is where the text begins,
            // so the cut stops just short of the text. Both the cut and the plain icon are
            // converted to RGB32 because QImage's comparison also looks at the format.
            const QImage shown = lines.viewport()
                                     ->grab()
                                     .toImage()
                                     .copy(line.left() + 25, line.top() + 1, kIconLeftOfText, 27)
                                     .convertToFormat(QImage::Format_RGB32);
            const QPixmap icon = symbols::ClassPickerIcon(picture);
            const QImage expected = (row == selected ? symbols::MergePaintedIcon(icon, QColor(0, 0, 128))
                                                     : icon.toImage().convertToFormat(QImage::Format_RGB32))
                                        .copy(0, 0, kIconLeftOfText, 27);
            EXPECT_EQ(shown, expected) << lines.item(row)->text().toStdString();
        }
        picker.Command1[1]->click();
    });
}

TEST_F(ClassPicker, TheSkinsBackgroundColourFillsTheContainer) {
    // Skin colours keep red in the lowest byte: 0x00302010 is red 0x10, green 0x20 and blue 0x30.
    shell::Program().skin.SkinColors[0] = 0x00302010;
    frmClassTypes picker;
    picker.ApplySkin();
    EXPECT_TRUE(picker.picContainer->autoFillBackground());
    EXPECT_EQ(picker.picContainer->palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
}

TEST(ClassPickerIcons, MergePaintTurnsTheDrawingIntoTheBackgroundsComplement) {
    QImage icon(2, 1, QImage::Format_RGB32);
    icon.setPixel(0, 0, qRgb(255, 255, 255));
    icon.setPixel(1, 0, qRgb(0, 0, 128));
    // Merge paint is NOT icon OR background, bit by bit. White gives 000000 OR 000080 = 000080,
    // the background itself; dark blue gives FFFF7F OR 000080 = FFFFFF, white.
    const QImage painted = symbols::MergePaintedIcon(QPixmap::fromImage(icon), QColor(0, 0, 128));
    EXPECT_EQ(painted.pixelColor(0, 0), QColor(0, 0, 128)) << "white lets the background through";
    EXPECT_EQ(painted.pixelColor(1, 0), QColor(255, 255, 255)) << "NOT dark blue OR dark blue is white";
}

// A selected class line is dark blue with the system's highlight-text
// colour, whatever the list's palette holds (a skin gives it a dark green
// selection text, meant for its light green selection) and whether its
// window is active or not (the picker as it opens).
TEST(ClassLineColours, ASelectedClassLineShowsTheSystemsHighlightTextOnDarkBlue) {
    testing_support::ensureWidgetApplication();
    const QColor system = QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    // The icon source returns an empty pixmap, so the line's colours come from its background and
    // text alone.
    symbols::ClassLineDelegate delegate([](int32_t) { return QPixmap(); }, nullptr);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("- Power Point")));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, symbols::kClassLineHeight);
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        // Two recognisable wrong colours, one per colour group: if the delegate took its text
        // colour from the option's palette, one of them would turn up in the image.
        option.palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(0x1F, 0x51, 0x33));
        option.palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::gray);
        option.palette.setCurrentColorGroup(group);
        QImage line(option.rect.size(), QImage::Format_RGB32);
        QPainter painter(&line);
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        // Gathers every colour in the line. The tests ask only whether a colour occurs, because
        // smoothed letter edges add mixed shades whose place and value depend on the font. The
        // alpha byte is set to match QColor::rgb(), which gives opaque colours.
        std::set<QRgb> colours;
        for (int y = 0; y < line.height(); ++y) {
            for (int x = 0; x < line.width(); ++x) colours.insert(line.pixel(x, y) | 0xFF000000u);
        }
        EXPECT_TRUE(colours.count(QColor(0, 0, 128).rgb())) << "dark blue, colour group " << group;
        EXPECT_TRUE(colours.count(system.rgb())) << "the system's highlight text, colour group " << group;
        EXPECT_FALSE(colours.count(QColor(0x1F, 0x51, 0x33).rgb())) << "colour group " << group;
        EXPECT_FALSE(colours.count(QColor(Qt::gray).rgb())) << "colour group " << group;
    }
}

} // namespace
