/*
 * Drives the symbol properties dialog for several symbol classes and compares the program-wide
 * property record before and after. A test fills the record, open() sets the class and shows the
 * dialog, the action works its controls and closes it, and the record is read once open() has
 * returned. Ok writes the controls into the record, while Cancel and the close box leave it as it
 * was. The record is emptied before each fixture test but carries over from one open() to the next
 * inside a test, and several tests build on that. A plain test covers the conversion of part
 * costs, and the last ones check the layout by geometry and by a grabbed image.
 */
#include "app/forms/symbols/frmClassProperties.h"

#include "app/base/program_state.h"
#include "app/forms/symbols/symbols_windows.h"
#include "app/symbols/symbol_properties.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/user/input_state.h"
#include "platform/user/message_box.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_class_types.h"
#include "tests/support/widget_application.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace class_properties_test {

using PropertiesDialog = frmClassProperties;
using symbols::kOption1;
using symbols::kOption2;
using symbols::kOption3;
using symbols::kOption5;

// An export-picture window that answers with a chosen id.
class ChoosingExportWindow final : public symbols::ExportPictureSelection {
public:
    // The id 77 comes back whatever the arguments, and the browse test finds it again as
    // "Export_77.vdf".
    symbols::ExportPictureChoice SelectExportPicture(int32_t, int32_t) const override { return {false, 77}; }
};
// The browse test puts a pointer to this object into the program's links, so it has to outlive the
// dialog; at namespace scope it does.
constexpr ChoosingExportWindow kChoosingExportWindow;

class ClassPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        platform::user::resetInputState();
        testing_support::LoadShippedClasses();
        // This comes before any open(), which shows the dialog through the symbols subsystem and
        // its registered windows.
        symbols::RegisterSymbolsWindows();
        // The record belongs to the program state and not to the fixture, so options stored by an
        // earlier test would otherwise show up in the next.
        handover().CurrentSymbolProperties = {};
    }
    void TearDown() override {
        shell::Program().windows.SymbolsWindows.reset();
        // Without this a test would inherit the export window chosen by another, and Browse with
        // no window would no longer count as cancelled.
        shell::Program().links.ExportPictures = nullptr;
    }
    static shell::SymbolHandover& handover() { return shell::Program().symbols; }
    // This is a reference to the live record: what a test writes here is what the dialog shows,
    // and what Ok stores can be read here afterwards.
    static SymbolProperties& record() { return handover().CurrentSymbolProperties; }

    // Opens the dialog for the class through the symbols subsystem and lets the
    // action drive it to its close.
    void open(int32_t classType, int32_t symbolClass, const std::function<void(PropertiesDialog&)>& action) {
        // The class has to be in the handover before the dialog is shown, as ShowSymbolProperties
        // takes no arguments.
        handover().CurrentSymbolClassType = classType;
        handover().CurrentSymbolClass = symbolClass;
        // The action must end by closing the dialog, by Ok, Cancel or the close box, for control
        // to come back here.
        testing_support::WhileShown<PropertiesDialog>([] { symbols::ShowSymbolProperties(); }, action);
    }
    static void ok(PropertiesDialog& dialog) { dialog.Command1[0]->click(); }
};

TEST(PartCost, TextAndTenThousandthsAgree) {
    struct Case {
        const char* text;
        int64_t value;
        const char* shown;
    };
    // A cost is a whole number of ten-thousandths: 1234.5678 is 12345678. Half a unit rounds up,
    // so 0.00005 becomes 1 and shows as 0.0001. Text after the leading number is ignored ("7abc"
    // is 7), an empty text is 0, and trailing zeros are not shown.
    const Case cases[] = {
        {"", 0, "0"},
        {"1234.5678", 12'345'678, "1234.5678"},
        {"12.5", 125'000, "12.5"},
        {"0.00005", 1, "0.0001"},
        {"999999999", symbols::kMaxPartCost, "999999999"},
        {"7abc", 70'000, "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(symbols::PartCostFromText(c.text), c.value) << c.text;
        EXPECT_EQ(symbols::PartCostText(c.value), c.shown) << c.text;
    }
    EXPECT_GT(symbols::PartCostFromText("999999999.01"), symbols::kMaxPartCost);
    // Times 10,000 this is about 10^19, more than an int64_t holds (about 9.2 * 10^18). The result
    // must still compare above the limit and not wrap round to a small or negative cost.
    EXPECT_GT(symbols::PartCostFromText("999999999999999"), symbols::kMaxPartCost);
    SymbolProperties properties{};
    // The value needs more than 32 bits, so a lost upper half would show. It is also above
    // kMaxPartCost: SetPartCost stores what it is given, and the limit is applied elsewhere.
    symbols::SetPartCost(properties, 12'345'678'901'234LL);
    EXPECT_EQ(symbols::PartCost(properties), 12'345'678'901'234LL);
}

TEST_F(ClassPropertiesTest, OkStoresTheTextsCostAndExportPicture) {
    symbols::SetPartNumber(record().propertyText1, "OEM-1");
    record().propertyWords[kOption5] = 12001;
    open(0, 1, [](PropertiesDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Symbol Properties (Power Point)") << "the editor's class name";
        EXPECT_EQ(dialog.txtAll[0]->text(), "OEM-1");
        EXPECT_EQ(dialog.txtExportFile->text(), "Export_12001.vdf");
        // Five characters more than the 40 bytes of the field, of which only the first 40 may be
        // stored.
        dialog.txtAll[1]->setText(QString(45, 'c'));
        dialog.txtCurrency[0]->setText("1234.5678");
        ok(dialog);
    });
    // The field is padded with blanks and not ended by a zero, 5 + 35 = 40 here, so the string is
    // built with an explicit length.
    EXPECT_EQ(std::string(record().propertyText1, 40), "OEM-1" + std::string(35, ' '));
    EXPECT_EQ(std::string(record().propertyText2, 40), std::string(40, 'c'));
    EXPECT_EQ(symbols::PartCost(record()), 12'345'678);
    // The unary plus hands EXPECT_EQ the value of the word and not a reference into the record.
    EXPECT_EQ(+record().propertyWords[kOption5], 12001);
}

// Part numbers are Windows-1252: the euro sign is its byte 0x80 and reads back.
TEST_F(ClassPropertiesTest, APartNumberIsStoredAsWindows1252) {
    open(0, 1, [](PropertiesDialog& dialog) {
        dialog.txtAll[0]->setText(QString::fromUtf8("Teil-\u20ac-\u00fc"));
        ok(dialog);
    });
    // Eight characters make eight bytes and 32 blanks. In UTF-8 the euro sign would take three
    // bytes and the u umlaut two.
    EXPECT_EQ(std::string(record().propertyText1, 40), "Teil-\x80-\xFC" + std::string(32, ' '));
    EXPECT_EQ(symbols::PartNumberText(record().propertyText1), QString::fromUtf8("Teil-\u20ac-\u00fc"));
}

TEST_F(ClassPropertiesTest, ACostAboveTheLimitIsRefusedWithItsTextSelected) {
    platform::user::MessageBoxRecorder messages;
    open(0, 1, [&messages](PropertiesDialog& dialog) {
        dialog.txtCurrency[0]->setText("999999999.01");
        ok(dialog);
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, "Part costs cannot exceed $999,999,999.");
        // A refused Ok leaves the dialog open, so the same action can correct the cost and press
        // Ok again.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.txtCurrency[0]->selectedText(), "999999999.01");
        dialog.txtCurrency[0]->setText("999999999");
        ok(dialog);
    });
    // Still one message: the limit itself, 999999999, is accepted.
    EXPECT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(symbols::PartCost(record()), symbols::kMaxPartCost);
}

TEST_F(ClassPropertiesTest, KeyFiltersTakeDigitsAndOneDecimalPoint) {
    handover().CurrentSymbolProperties.propertyWords[kOption1] = 3;
    open(14, 31, [](PropertiesDialog& dialog) {
        dialog.txtCurrency[0]->clear();
        // The second point, the letter and the minus sign are dropped one by one, which leaves
        // "1.23".
        QTest::keyClicks(dialog.txtCurrency[0], "1.2.3a-");
        EXPECT_EQ(dialog.txtCurrency[0]->text(), "1.23");
        QTest::keyClick(dialog.txtCurrency[0], Qt::Key_Backspace);
        EXPECT_EQ(dialog.txtCurrency[0]->text(), "1.2");
        dialog.txtWhole[0]->clear();
        // A whole-number box takes no point at all, so "1a.2" becomes "12", and this is what
        // option 1 holds after Ok.
        QTest::keyClicks(dialog.txtWhole[0], "1a.2");
        EXPECT_EQ(dialog.txtWhole[0]->text(), "12");
        ok(dialog);
    });
    EXPECT_EQ(+record().propertyWords[kOption1], 12);
}

TEST_F(ClassPropertiesTest, SwitchStylesStoreTheChosenOption) {
    open(2, 28, [](PropertiesDialog& dialog) {
        ASSERT_EQ(dialog.optStyle.size(), 3u);
        EXPECT_EQ(dialog.optStyle[2]->text(), "4-Way Style");
        EXPECT_EQ(dialog.picStyle.size(), 3u);
        EXPECT_TRUE(dialog.optStyle[0]->isChecked());
        dialog.optStyle[2]->click();
        ok(dialog);
    });
    // Option 2 holds the index of the chosen style, counted from 0, and the next dialog opens on
    // this value.
    EXPECT_EQ(+record().propertyWords[kOption2], 2);
    open(2, 27, [](PropertiesDialog& dialog) {
        ASSERT_EQ(dialog.optStyle.size(), 2u);
        EXPECT_EQ(dialog.optStyle[0]->text(), "NC Contact On Top");
        EXPECT_FALSE(dialog.optStyle[0]->isChecked() || dialog.optStyle[1]->isChecked())
            << "option 2 is 2: beyond the two styles, none is set";
        dialog.optStyle[1]->click();
        ok(dialog);
    });
    EXPECT_EQ(+record().propertyWords[kOption2], 1);
    // The 1 stored by class 27 is still in the record, so the second style starts out chosen.
    open(10, 60, [](PropertiesDialog& dialog) {
        ASSERT_EQ(dialog.optStyle.size(), 2u);
        EXPECT_TRUE(dialog.optStyle[1]->isChecked()) << "option 2 not 0 sets the second";
        EXPECT_EQ(dialog.optStyle[1]->text(), "NC Contact On Bottom");
        dialog.optStyle[0]->click();
        ok(dialog);
    });
    EXPECT_EQ(+record().propertyWords[kOption2], 0);
}

TEST_F(ClassPropertiesTest, PushButtonHeadsStoreTheMaximumAndMaintained) {
    record().propertyWords[kOption1] = 4;
    open(14, 31, [](PropertiesDialog& dialog) {
        EXPECT_EQ(dialog.txtWhole[0]->text(), "4");
        EXPECT_FALSE(dialog.chkMaintained->isChecked());
        // A maximum of 0 has to be stored as 0, without falling back to the 4 the record held.
        dialog.txtWhole[0]->setText("0");
        dialog.chkMaintained->click();
        ok(dialog);
    });
    EXPECT_EQ(+record().propertyWords[kOption1], 0);
    EXPECT_EQ(+record().propertyWords[kOption2], 1);
}

// The reset type and direction live in options 2 and 3, where the engine's
// counter test reads them; option 1 stays a parent's contact limit.
TEST_F(ClassPropertiesTest, CountersStoreResetTypeAndDirectionInOptionsTwoAndThree) {
    // The 9 stands for a value the counter dialog must leave alone when it stores its own two
    // options.
    record().propertyWords[kOption1] = 9;
    open(20, 55, [](PropertiesDialog& dialog) {
        ASSERT_NE(dialog.fraDirection, nullptr);
        EXPECT_TRUE(dialog.optResetType[0]->isChecked());
        EXPECT_TRUE(dialog.optDirection[0]->isChecked());
        dialog.optResetType[1]->click();
        dialog.optDirection[1]->click();
        ok(dialog);
    });
    EXPECT_EQ(+record().propertyWords[kOption1], 9);
    EXPECT_EQ(+record().propertyWords[kOption2], 1);
    EXPECT_EQ(+record().propertyWords[kOption3], 1);
    open(20, 54, [](PropertiesDialog& dialog) {
        EXPECT_EQ(dialog.fraDirection, nullptr) << "only class 55 counts down";
        EXPECT_TRUE(dialog.optResetType[1]->isChecked());
        // This dialog has no direction controls, so Ok must keep the 1 stored by class 55 in
        // option 3.
        ok(dialog);
    });
    EXPECT_EQ(+record().propertyWords[kOption3], 1);
}

TEST_F(ClassPropertiesTest, IndicatorLightsStoreNoFirstOption) {
    record().propertyWords[kOption1] = 5;
    // Ok alone, with no control touched, turns the 5 in option 1 into 0.
    open(4, 9, [](PropertiesDialog& dialog) { ok(dialog); });
    EXPECT_EQ(+record().propertyWords[kOption1], 0);
}

TEST_F(ClassPropertiesTest, BrowseKeepsTheTextWhenCancelledAndShowsAChoice) {
    record().propertyWords[kOption5] = 12;
    open(2, 28, [](PropertiesDialog& dialog) {
        // TearDown and the program's start leave no export window set, so this first click has
        // nothing to ask and the text stays.
        dialog.cmdBrowse->click();
        EXPECT_EQ(dialog.txtExportFile->text(), "Export_12.vdf") << "no window: cancelled";
        shell::Program().links.ExportPictures = &kChoosingExportWindow;
        dialog.cmdBrowse->click();
        EXPECT_EQ(dialog.txtExportFile->text(), "Export_77.vdf");
        EXPECT_TRUE(dialog.cmdBrowse->isEnabled());
        ok(dialog);
    });
    EXPECT_EQ(+record().propertyWords[kOption5], 77);
    // Id 0 means no picture: the box is empty, and Ok stores 0 again.
    record().propertyWords[kOption5] = 0;
    open(0, 1, [](PropertiesDialog& dialog) {
        EXPECT_EQ(dialog.txtExportFile->text(), "");
        ok(dialog);
    });
    EXPECT_EQ(+record().propertyWords[kOption5], 0);
}

TEST_F(ClassPropertiesTest, CancelAndTheCloseBoxLeaveTheRecord) {
    record().propertyWords[kOption2] = 1;
    // A copy of the whole record, compared byte by byte below, also reveals a change in a field
    // that the test does not touch.
    const SymbolProperties before = record();
    const std::function<void(PropertiesDialog&)> closers[] = {
        [](PropertiesDialog& dialog) { dialog.Command1[1]->click(); },
        [](PropertiesDialog& dialog) { dialog.close(); },
    };
    // The second way of closing starts from the same record, as the first must have left it
    // unchanged.
    for (const auto& closer : closers) {
        open(14, 31, [&closer](PropertiesDialog& dialog) {
            dialog.txtAll[0]->setText("changed");
            dialog.chkMaintained->click();
            closer(dialog);
        });
        EXPECT_EQ(std::memcmp(&record(), &before, sizeof before), 0);
    }
}

// The export row sits under the lowest class control, the buttons at the foot.
TEST_F(ClassPropertiesTest, TheExportRowAndButtonsFollowTheClassControls) {
    int32_t plainHeight = 0;
    open(0, 1, [&plainHeight](PropertiesDialog& dialog) {
        plainHeight = dialog.height();
        EXPECT_GT(dialog.SSPanel1[4]->y(), dialog.txtCurrency[0]->geometry().bottom());
        dialog.Command1[1]->click();
    });
    // open() has returned from the first dialog by now, so plainHeight is set when it is captured
    // by value.
    open(14, 31, [plainHeight](PropertiesDialog& dialog) {
        EXPECT_GT(dialog.height(), plainHeight);
        EXPECT_GT(dialog.SSPanel1[4]->y(), dialog.txtWhole[0]->geometry().bottom());
        EXPECT_GT(dialog.txtExportFile->y(), dialog.SSPanel1[4]->geometry().bottom());
        EXPECT_GT(dialog.Command1[0]->y(), dialog.txtExportFile->geometry().bottom());
        EXPECT_LE(dialog.Command1[0]->geometry().bottom(), dialog.Picture1->height());
        dialog.Command1[1]->click();
    });
}

// How many dark pixels a part of the window's grab holds.
int32_t darkPixels(const QImage& grab, const QRect& part) {
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops. A pixel is dark when its grey value is below 64 of 255.
    int32_t dark = 0;
    for (int32_t y = part.top(); y <= part.bottom(); ++y) {
        for (int32_t x = part.left(); x <= part.right(); ++x) dark += qGray(grab.pixel(x, y)) < 64 ? 1 : 0;
    }
    return dark;
}

// The grabs of the three class layouts: every class control inside the
// window above the export row, and the style pictures drawn.
TEST_F(ClassPropertiesTest, GrabsShowTheClassControlsAboveTheExportRow) {
    const int32_t savedColour = shell::Program().skin.SkinColors[0];
    // The three channels of this colour are 200 or more, so a surface painted in it is far from
    // the limit of 64 and is not counted as dark.
    shell::Program().skin.SkinColors[0] = 0xC8D0D4;
    struct Case {
        int32_t classType;
        int32_t symbolClass;
        size_t pictures;
    };
    for (const Case& c : {Case{2, 28, 3}, Case{14, 31, 0}, Case{20, 55, 0}}) {
        open(c.classType, c.symbolClass, [&c](PropertiesDialog& dialog) {
            const QImage grab = dialog.grab().toImage();
            ASSERT_EQ(dialog.picStyle.size(), c.pictures);
            for (const QLabel* picture : dialog.picStyle) {
                EXPECT_GT(darkPixels(grab, picture->geometry()), 20) << "class " << c.symbolClass;
            }
            // Direct children only: the geometry of a control inside a frame counts from that
            // frame and could not be compared with the row's y.
            for (const QWidget* control : dialog.Picture1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // The export row and the two buttons belong at or below the line the others are
                // measured against, so they are passed over.
                if (control == dialog.SSPanel1[4] || control == dialog.txtExportFile || control == dialog.cmdBrowse ||
                    control == dialog.Command1[0] || control == dialog.Command1[1]) {
                    continue;
                }
                EXPECT_LT(control->geometry().bottom(), dialog.SSPanel1[4]->y()) << control->objectName().toStdString();
                EXPECT_LE(control->geometry().right(), dialog.width()) << control->objectName().toStdString();
            }
            dialog.Command1[1]->click();
        });
    }
    // The skin is program-wide and TearDown does not restore it.
    shell::Program().skin.SkinColors[0] = savedColour;
}

} // namespace class_properties_test
