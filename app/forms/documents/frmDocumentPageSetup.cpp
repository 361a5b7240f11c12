// The page setup dialog: the named paper sizes, the rows, and the checked
// page it leaves.

#include "app/forms/documents/frmDocumentPageSetup.h"

#include "app/base/app_message_box.h"
#include "app/forms/documents/ruler_measure.h"

#include <QComboBox>
#include <QRadioButton>
#include <algorithm>

namespace documents {
namespace page_setup_dialog {

// Edits one section's paper size, orientation and margins, all in twips (1440 to the inch), and
// keeps the accepted result in m_page. The constructor builds the rows and then fills them from
// the page it was given. After that the paper name and the two size boxes follow each other
// through showPaper and showPaperName. Apply reads the boxes into a separate page and replaces
// m_page only when both of its checks pass, so a refused entry leaves m_page as it was.
struct PaperSize {
    const char* name;
    int32_t width;  // twips, upright
    int32_t height;
};

// The order is also the order of the rows in cboPaperSize: showPaper uses the row as an index
// here.
constexpr PaperSize kPapers[] = {
    {"Letter", 12240, 15840}, {"Legal", 12240, 20160}, {"A4", 11906, 16838}, {"A5", 8391, 11906}};
// The "Custom" row follows the named papers, so with four names it is row 4.
constexpr int kCustomPaper = static_cast<int>(std::size(kPapers));
constexpr int32_t kMostPaper = 22 * 1440;  // twips
constexpr int32_t kSmallestPaper = 1440;
// The least room the margins leave for the text, each way.
constexpr int32_t kLeastText = 720;

// Both lengths must match to the twip. With no match find_if returns the end, whose distance from
// the start is kCustomPaper, so Letter turned on its side (15840 by 12240) counts as Custom.
int paperIndex(int32_t width, int32_t height) {
    const auto* found = std::find_if(std::begin(kPapers), std::end(kPapers), [width, height](const PaperSize& paper) {
        return paper.width == width && paper.height == height;
    });
    return static_cast<int>(found - std::begin(kPapers));
}

} // namespace page_setup_dialog

frmDocumentPageSetup::frmDocumentPageSetup(const SectionPage& page, int32_t rulerUnit)
    : DocumentDialog("frmDocumentPageSetup", "Page Setup", rulerUnit), m_page(page) {
    buildRows();
    FinishRows();
    preset();
}

void frmDocumentPageSetup::buildRows() {
    cboPaperSize = AddRow("cboPaperSize", "Paper size:", new QComboBox);
    for (const page_setup_dialog::PaperSize& paper : page_setup_dialog::kPapers) cboPaperSize->addItem(paper.name);
    cboPaperSize->addItem("Custom");
    txtPaperWidth = AddMeasure("txtPaperWidth", "Width:", page_setup_dialog::kMostPaper);
    txtPaperHeight = AddMeasure("txtPaperHeight", "Height:", page_setup_dialog::kMostPaper);
    optOrientation[0] = AddRow("optOrientation(0)", "Orientation:", new QRadioButton("Portrait"));
    optOrientation[1] = AddRow("optOrientation(1)", QString(), new QRadioButton("Landscape"));
    const char* margins[] = {"Left margin:", "Right margin:", "Top margin:", "Bottom margin:"};
    for (size_t i = 0; i < txtMargin.size(); ++i) {
        txtMargin[i] = AddMeasure(QStringLiteral("txtMargin(%1)").arg(i), margins[i], page_setup_dialog::kMostPaper);
    }
    // activated is sent only for the user's own choice, not for setCurrentIndex. showPaperName can
    // therefore change the row without the sizes being written again.
    connect(cboPaperSize, &QComboBox::activated, this, [this](int index) { showPaper(index); });
    connect(txtPaperWidth, &QDoubleSpinBox::valueChanged, this, [this] { showPaperName(); });
    connect(txtPaperHeight, &QDoubleSpinBox::valueChanged, this, [this] { showPaperName(); });
}

void frmDocumentPageSetup::preset() {
    txtPaperWidth->setTwips(m_page.width);
    txtPaperHeight->setTwips(m_page.height);
    // An orientation other than 1 shows as Portrait, and Apply then stores it as 0.
    optOrientation[m_page.orientation == 1 ? 1 : 0]->setChecked(true);
    txtMargin[0]->setTwips(m_page.leftMargin);
    txtMargin[1]->setTwips(m_page.rightMargin);
    txtMargin[2]->setTwips(m_page.topMargin);
    txtMargin[3]->setTwips(m_page.bottomMargin);
    // A box whose value does not change sends no valueChanged, so the name is also set here and
    // does not depend on the signals above.
    showPaperName();
}

// A named paper fills in its size; Custom leaves the size as it stands.
void frmDocumentPageSetup::showPaper(int index) {
    if (index < 0 || index >= page_setup_dialog::kCustomPaper) return;
    // Setting the width already calls showPaperName: going from Letter to A4, the new width with
    // the old height is briefly Custom until the height follows. The index is a copy, so that
    // change of row does not disturb the second line.
    txtPaperWidth->setTwips(page_setup_dialog::kPapers[index].width);
    txtPaperHeight->setTwips(page_setup_dialog::kPapers[index].height);
}

void frmDocumentPageSetup::showPaperName() {
    cboPaperSize->setCurrentIndex(page_setup_dialog::paperIndex(txtPaperWidth->twips(), txtPaperHeight->twips()));
}

// The margins are measured on the page as it is turned.
bool frmDocumentPageSetup::Apply() {
    SectionPage page;
    page.width = txtPaperWidth->twips();
    page.height = txtPaperHeight->twips();
    page.orientation = optOrientation[1]->isChecked() ? 1 : 0;
    page.leftMargin = txtMargin[0]->twips();
    page.rightMargin = txtMargin[1]->twips();
    page.topMargin = txtMargin[2]->twips();
    page.bottomMargin = txtMargin[3]->twips();
    const bool landscape = page.orientation == 1;
    // The size boxes hold the upright sheet, so landscape swaps the two: Letter then has 15840
    // twips across and 12240 down.
    const int32_t across = landscape ? page.height : page.width;
    const int32_t down = landscape ? page.width : page.height;
    if (page.width < page_setup_dialog::kSmallestPaper || page.height < page_setup_dialog::kSmallestPaper) {
        shell::AppMsgBox("The paper must be at least 1 inch (2.54 cm) wide and high.",
                         platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
        return false;
    }
    // On upright Letter the left and right margins may add up to 12240 - 720 = 11520 twips; one
    // twip more is refused.
    if (page.leftMargin + page.rightMargin > across - page_setup_dialog::kLeastText ||
        page.topMargin + page.bottomMargin > down - page_setup_dialog::kLeastText) {
        shell::AppMsgBox("The margins are too wide for the paper: they leave no room for the text.",
                         platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
        return false;
    }
    m_page = page;
    return true;
}

} // namespace documents
