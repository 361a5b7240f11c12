// The page setup dialog through its real window: a section's page shown and
// entered in inches and in centimetres, the named paper sizes, unedited
// lengths kept to the twip, and margins too wide for the paper refused.

#include "app/forms/documents/frmDocumentPageSetup.h"

#include "app/forms/documents/ruler_measure.h"
#include "tests/app/forms/documents/document_dialog_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace document_page_setup_test {

using documents::frmDocumentPageSetup;
using documents::SectionPage;
using Window = frmDocumentPageSetup;

class DocumentPageSetupTest : public document_dialog_fixture::DocumentDialogTest {
protected:
    // Shows the dialog on the page in the unit; the action must close it.
    SectionPage showPage(const SectionPage& page, int32_t unit, const std::function<void(Window&)>& action) {
        // The window outlives exec(), so its cancel flag and page can still be read once the
        // action has closed it. The page comes back after Cancel too, which lets the tests check
        // that refused or abandoned edits are dropped.
        Window window(page, unit);
        testing_support::WhileShown<Window>([&window] { window.exec(); }, action);
        m_cancelled = window.PRV_Cancel;
        return window.Page();
    }

    // Set by each showPage() call: 0 after OK, 1 after Cancel.
    int32_t m_cancelled = 0;
};

// The fields are paper width, paper height, orientation, then the left, right, top and bottom
// margins. Lengths are in twips, 1440 to the inch, so 11906 shows as 8.27 inches or 21 cm.
constexpr SectionPage kA4{11906, 16838, 0, 1440, 1440, 1440, 1440};

TEST_F(DocumentPageSetupTest, InchesShowTheLetterPageAndAPickedPaperWithNewMarginsBecomesTwips) {
    const SectionPage page = showPage(SectionPage{}, documents::kRulerInches, [](Window& window) {
        EXPECT_EQ(window.cboPaperSize->currentText(), "Letter");
        EXPECT_DOUBLE_EQ(window.txtPaperWidth->value(), 8.5);
        EXPECT_DOUBLE_EQ(window.txtPaperHeight->value(), 11);
        EXPECT_EQ(window.txtPaperWidth->suffix(), " in");
        EXPECT_TRUE(window.optOrientation[0]->isChecked());
        EXPECT_DOUBLE_EQ(window.txtMargin[0]->value(), 1);
        window.cboPaperSize->setCurrentIndex(2);
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex(), so the
        // test emits it itself to have the paper size applied.
        emit window.cboPaperSize->activated(2);
        EXPECT_DOUBLE_EQ(window.txtPaperWidth->value(), 8.27);
        window.optOrientation[1]->setChecked(true);
        window.txtMargin[0]->setValue(0.75);
        window.txtMargin[3]->setValue(1.25);
        window.cmdOk->click();
    });
    EXPECT_EQ(m_cancelled, 0);
    // The picked A4 width stays 11906, although the displayed 8.27 inches would convert to 11909.
    // Landscape is only the flag 1; width and height are not swapped. The margins come from 0.75 *
    // 1440 = 1080 and 1.25 * 1440 = 1800.
    EXPECT_EQ(page, (SectionPage{11906, 16838, 1, 1080, 1440, 1440, 1800}));
}

TEST_F(DocumentPageSetupTest, CentimetresKeepUneditedLengthsExactAndAnOwnSizeIsCustom) {
    const SectionPage page = showPage(kA4, documents::kRulerCentimetres, [](Window& window) {
        EXPECT_EQ(window.cboPaperSize->currentText(), "A4");
        EXPECT_DOUBLE_EQ(window.txtPaperWidth->value(), 21);
        EXPECT_EQ(window.txtPaperWidth->suffix(), " cm");
        EXPECT_DOUBLE_EQ(window.txtMargin[2]->value(), 2.54);
        window.txtMargin[0]->setValue(2);
        window.txtPaperHeight->setValue(25);
        // A height of 25 cm fits no named paper, and the list shows this as soon as the value
        // changes, before OK.
        EXPECT_EQ(window.cboPaperSize->currentText(), "Custom");
        window.cmdOk->click();
    });
    // Only the edited lengths are converted: 25 / 2.54 * 1440 gives 14173 and 2 / 2.54 * 1440
    // gives 1134, both rounded to whole twips.
    EXPECT_EQ(page, (SectionPage{11906, 14173, 0, 1134, 1440, 1440, 1440}));
}

TEST_F(DocumentPageSetupTest, MarginsOrPaperLeavingNoRoomAreRefusedAndCancelKeepsThePage) {
    // The paper row keeps its 1 inch margins, which could not fit on 0.5 inch either, yet the
    // message about the paper size is the one expected.
    const struct {
        const char* name;
        std::function<void(Window&)> edit;
        const char* message;
    } cases[] = {
        {"left and right",
         [](Window& window) {
             // 4.25 + 4 leaves 0.25 inch of the 8.5 inch width, so margins are refused even before
             // they meet.
             window.txtMargin[0]->setValue(4.25);
             window.txtMargin[1]->setValue(4);
         },
         "The margins are too wide for the paper: they leave no room for the text."},
        {"top and bottom once turned",
         [](Window& window) {
             // Turning the page makes 8.5 inches its height. The same margins would leave 2.75
             // inches upright but only 0.25 here, so the check has to follow the orientation.
             window.optOrientation[1]->setChecked(true);
             window.txtMargin[2]->setValue(4.25);
             window.txtMargin[3]->setValue(4);
         },
         "The margins are too wide for the paper: they leave no room for the text."},
        {"paper", [](Window& window) { window.txtPaperWidth->setValue(0.5); },
         "The paper must be at least 1 inch (2.54 cm) wide and high."},
    };
    for (const auto& row : cases) {
        const size_t before = m_messages.requests().size();
        const SectionPage page = showPage(SectionPage{}, documents::kRulerInches, [&](Window& window) {
            row.edit(window);
            window.cmdOk->click();
            // A refused OK leaves the dialog open, so Cancel is needed to end exec().
            EXPECT_TRUE(window.isVisible()) << row.name;
            window.cmdCancel->click();
        });
        EXPECT_EQ(m_cancelled, 1) << row.name;
        EXPECT_EQ(page, SectionPage{}) << row.name;
        ASSERT_EQ(m_messages.requests().size(), before + 1) << row.name;
        EXPECT_EQ(lastMessage(), row.message) << row.name;
    }
}

TEST_F(DocumentPageSetupTest, ThePortSetsThePageOfTheCaretsSectionInTheControlsRulerUnit) {
    const struct {
        const char* name;
        int32_t unit;
        int caretSection;
        double shownWidth;
        double leftMargin;
        SectionPage page;
    } cases[] = {
        {"inches, first section", documents::kRulerInches, 1, 8.5, 0.5, {11906, 16838, 1, 720, 1440, 1440, 1440}},
        {"centimetres, second section", documents::kRulerCentimetres, 2, 21.59, 2,
         {11906, 16838, 1, 1134, 1440, 1440, 1440}},
    };
    for (const auto& row : cases) {
        control().ResetDocument();
        setText("first");
        control().InsertSectionBreak();
        ASSERT_EQ(control().SectionCount(), 2) << row.name;
        // The caret is in the second section after the break, as the other row relies on, so only
        // the first-section row moves it.
        if (row.caretSection == 1) caretAt(0);
        ASSERT_EQ(control().CurrentSection(), row.caretSection) << row.name;
        control().SetRulerUnit(row.unit);
        show<Window>(&documents::DocumentTextControl::ShowPageSetupDialog, [&row](Window& window) {
            // Both rows start from the default Letter page, 8.5 inches or 8.5 * 2.54 = 21.59 cm
            // wide, so this shows that the control's ruler unit reached the dialog.
            EXPECT_DOUBLE_EQ(window.txtPaperWidth->value(), row.shownWidth) << row.name;
            window.cboPaperSize->setCurrentIndex(2);
            emit window.cboPaperSize->activated(2);
            window.optOrientation[1]->setChecked(true);
            window.txtMargin[0]->setValue(row.leftMargin);
            window.cmdOk->click();
        });
        EXPECT_EQ(control().SectionPageOf(row.caretSection), row.page) << row.name;
        // With two sections, 3 minus the caret's section is the other one (1 gives 2, 2 gives 1),
        // and it must keep the default page.
        EXPECT_EQ(control().SectionPageOf(3 - row.caretSection), SectionPage{}) << row.name << ": the other section";

        // A second showing is edited and cancelled, and the page set by the first must survive it.
        show<Window>(&documents::DocumentTextControl::ShowPageSetupDialog, [](Window& window) {
            window.txtMargin[0]->setValue(3);
            window.cmdCancel->click();
        });
        EXPECT_EQ(control().SectionPageOf(row.caretSection), row.page) << row.name << ": cancelled";
    }
    EXPECT_TRUE(m_messages.requests().empty());
}

} // namespace document_page_setup_test
