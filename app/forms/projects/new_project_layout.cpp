// The New Project Wizard's look: the six tab buttons with their drawn
// pictures, the pages and buttons placed for the window's size, and the skin.

#include "app/forms/projects/frmNewProject.h"

#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/forms/projects/twips_rect.h"
#include "app/forms/projects/wizard_spin_box.h"

#include <QEvent>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

using project_forms::twips;
using shell::TwipsToPixels;

namespace {

// Builds the wizard's tab row and pages, places the controls by arithmetic instead of Qt layouts,
// and colours them from the skin. buildTabs makes one tab and one hidden page per index, and that
// index is also the button group's id, so a click hands it straight to ShowWizardPage. Sizes are
// worked out in twips (1440 to the inch): pixel sizes are converted on the way in and rectangles
// converted back on the way out. A resize runs layOut alone, while a font or style change first
// recomputes the minimum width from the captions. The controls must exist before layOut or
// ApplySkin runs.
constexpr int32_t kPageLeft = 300;
constexpr int32_t kTabGap = 240;
constexpr int32_t kMinTabGap = 45;
constexpr int32_t kTabTop = 60;
constexpr int32_t kTabHeight = 600;
constexpr int32_t kWizardPageGap = 120;
constexpr int32_t kWizardButtonWidth = 1590;
constexpr int32_t kWizardButtonHeight = 540;
constexpr int32_t kWizardButtonGap = 105;
constexpr int32_t kBottomGap = 180;
constexpr int32_t kWideButton = 1800;
// With kPageLeft this makes 645 (300 + 345), the literal that layOut subtracts from the window
// width for the page and the tab row. Changing either margin means changing that literal too.
constexpr int32_t kRightGap = 345;
constexpr int32_t kPanelHeight = 600;
constexpr int32_t kBarHeight = 375;
constexpr int32_t kBarButton = 1155;

// Indexed by page number, in the same order as kDescriptions and the cases in tabPicture.
// buildTabs reads both arrays up to kPages, so each needs at least that many entries.
const char* const kTabCaptions[] = {"Existing Project Templates", "Diagram Settings", "Main Document",
                                    "Wire Labels", "Workbook Document", "Notes Document"};
const char* const kDescriptions[] = {
    "Choose an existing project template from the list below to help in the selection of the settings for your new "
    "project.",
    "Modify the settings below to change the size and spacing of the diagram and what will be included in it.",
    "Select a document that you would like to include in this project. Click on the <Options> button below to choose "
    "the paper size.",
    "Select a label template document that you would like to include in this project. Click on the <Options> button "
    "below to choose the paper size.",
    "Select a workbook document that you would like to include in this project. Click on the <Options> button below "
    "to choose the paper size.",
    "Select a notes document that you would like to include in this project. Click on the <Options> button below to "
    "choose the paper size."};

// A small picture for each tab: a list, a ladder, a page of text, a label
// sheet, a bound workbook and a note.
QPixmap tabPicture(int32_t page) {
    QPixmap picture(24, 24);
    // A new pixmap's contents are undefined, so it is cleared first, and this must come before the
    // painter opens because a pixmap can't be filled while it is being painted on.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    switch (page) {
    case 0:
        for (int y = 4; y <= 20; y += 4) painter.drawLine(4, y, 20, y);
        // The band covers y 7 to 9, over the second line at y 8, so that one row of the list looks
        // selected.
        painter.fillRect(3, 7, 18, 3, QColor(0, 90, 200));
        break;
    case 1:
        painter.drawLine(4, 2, 4, 22);
        painter.drawLine(20, 2, 20, 22);
        for (int y = 6; y <= 18; y += 6) painter.drawLine(4, y, 20, y);
        painter.drawLine(10, 4, 10, 8);
        painter.drawLine(14, 4, 14, 8);
        break;
    case 3:
        painter.fillRect(3, 1, 18, 22, Qt::white);
        // A one-pixel pen makes drawRect cover one pixel more than the size given, so 17 by 21
        // outlines the 18 by 22 fill exactly. The other outlined pictures follow the same rule.
        painter.drawRect(3, 1, 17, 21);
        for (int y = 4; y <= 16; y += 6) {
            painter.drawRect(5, y, 5, 3);
            painter.drawRect(13, y, 5, 3);
        }
        break;
    case 4:
        painter.fillRect(5, 2, 15, 20, QColor(120, 60, 20));
        painter.fillRect(8, 4, 10, 16, Qt::white);
        painter.drawLine(10, 8, 16, 8);
        painter.drawLine(10, 12, 16, 12);
        break;
    case 5:
        painter.fillRect(3, 3, 18, 18, QColor(255, 240, 120));
        painter.drawRect(3, 3, 17, 17);
        for (int y = 8; y <= 16; y += 4) painter.drawLine(6, y, 17, y);
        break;
    // Page 2, the main document, has no case of its own and gets its page of text here.
    default:
        painter.fillRect(5, 1, 15, 22, Qt::white);
        painter.drawRect(5, 1, 14, 21);
        for (int y = 5; y <= 18; y += 3) painter.drawLine(7, y, 17, y);
        break;
    }
    return picture;
}

// Two lines, broken at the space nearest the middle, so the caption fits its tab.
QString tabText(const QString& caption) {
    const qsizetype middle = caption.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The strict comparison keeps the earlier space on a tie. "Existing Project Templates" has
        // 26 characters and its middle at 13; the spaces at 8 and 16 lie 5 and 3 away, so it
        // breaks at 16, after "Project". A caption without a space leaves best at -1 and comes
        // back unchanged.
        if (caption[i] == ' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
    }
    if (best < 0) return caption;
    return caption.left(best) + "\n" + caption.mid(best + 1);
}

} // namespace

void frmNewProject::buildTabs() {
    m_tabs = new QButtonGroup(this);
    m_tabLine = new QLabel(this);
    // A label paints no background of its own, so without this the empty label that serves as the
    // line under the tabs would not show its grey.
    m_tabLine->setAutoFillBackground(true);
    m_tabLine->setPalette(QPalette(QColor(120, 120, 120)));
    for (int32_t i = 0; i < kPages; ++i) {
        ssoptPage[i] = new QToolButton(this);
        ssoptPage[i]->setObjectName(QString("ssoptPage(%1)").arg(i));
        ssoptPage[i]->setText(tabText(kTabCaptions[i]));
        // Assistive tools get the caption in one piece, without the line break that tabText put
        // into the visible text.
        ssoptPage[i]->setAccessibleName(kTabCaptions[i]);
        ssoptPage[i]->setIcon(tabPicture(i));
        ssoptPage[i]->setIconSize(QSize(24, 24));
        ssoptPage[i]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        ssoptPage[i]->setCheckable(true);
        ssoptPage[i]->setStyleSheet("QToolButton:checked { background: #ffffff; "
                                    "border: 1px solid #787878; border-bottom: 3px solid #0a5ac8; }");
        m_tabs->addButton(ssoptPage[i], i);
        picPage[i] = new QWidget(this);
        picPage[i]->setObjectName(QString("picPage(%1)").arg(i));
        // The pages share one rectangle, so each starts hidden; otherwise they would all appear on
        // top of one another when the window is shown.
        picPage[i]->hide();
        // The description is a child of its page, so it shows and hides with the page and layOut
        // places it relative to the page's corner.
        sspnlPageDescription[i] = new QLabel(kDescriptions[i], picPage[i]);
        sspnlPageDescription[i]->setObjectName(QString("sspnlPageDescription(%1)").arg(i));
        sspnlPageDescription[i]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        sspnlPageDescription[i]->setWordWrap(true);
        sspnlPageDescription[i]->setMargin(4);
    }
    m_tabs->setExclusive(true);
    // idClicked fires for clicks, not when code calls setChecked, so checking a tab from code does
    // not by itself switch the page.
    connect(m_tabs, &QButtonGroup::idClicked, this, [this](int id) { ShowWizardPage(id); });
}

void frmNewProject::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
    enforceSizeRule();
}

// A style change while the window is still being built (setting its flags
// makes one) finds controls not yet made: the layout waits for them.
void frmNewProject::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (!m_built || (event->type() != QEvent::StyleChange && event->type() != QEvent::FontChange)) return;
    // The new minimum comes first, so the layout works with a window wide enough for the new
    // captions. layOut is then called directly because a window that is already wide enough gets
    // no resize event.
    fitToCaptions();
    layOut();
}

// The window is never narrower than its tabs and bottom buttons need to show
// their captions whole, at the fonts in force.
void frmNewProject::fitToCaptions() {
    const int32_t tabs = kPages * widestTab() + (kPages - 1) * kMinTabGap + kPageLeft + kRightGap;
    // Mirrors the button placement in layOut. With both wide buttons at 1800 the sum is 9390
    // twips: the third button ends at 5280 and the leftmost wide one starts at 5385, which leaves
    // exactly one kWizardButtonGap. If either formula changes, the other must follow.
    const int32_t buttons = kPageLeft + 3 * kWizardButtonWidth + 3 * kWizardButtonGap + 2 * wideButtonWidth() + 60 +
                            kRightGap;
    // kLeastWidth is already in pixels, so the twips sum is converted before the two are compared.
    setMinimumWidth(std::max(kLeastWidth, TwipsToPixels(std::max(tabs, buttons))));
}

int32_t frmNewProject::widestTab() const {
    int32_t widest = 0;
    // The tabs are all given one width, so the widest hint decides for the row. The hints are
    // asked for afresh on each call because they change with the font and style.
    for (const QToolButton* tab : ssoptPage) widest = std::max(widest, shell::PixelsToTwips(tab->sizeHint().width()));
    return widest;
}

// The template buttons at the right take the width of the wider caption.
int32_t frmNewProject::wideButtonWidth() const {
    return std::max({kWideButton, shell::PixelsToTwips(Command1[3]->sizeHint().width()),
                     shell::PixelsToTwips(Command1[4]->sizeHint().width())});
}

void frmNewProject::layOut() {
    const int32_t width = shell::PixelsToTwips(this->width());
    const int32_t height = shell::PixelsToTwips(this->height());
    layOutTabs(width - 645);
    m_tabLine->setGeometry(twips(0, kTabTop + kTabHeight, width, 15));
    const int32_t pageTop = kTabTop + kTabHeight + kWizardPageGap;
    const int32_t buttonTop = height - kBottomGap - kWizardButtonHeight;
    // For a window 7500 high, buttonTop is 6780 and pageTop 780, so the page gets 6780 - 180 - 780
    // = 5820 and ends 180 above the buttons.
    const int32_t pageHeight = buttonTop - kBottomGap - pageTop;
    const int32_t pageWidth = width - 645;
    // The pages must be sized before the path bars are placed, because layOutPathBar reads the
    // page's width and height back from the widget.
    for (int32_t i = 0; i < kPages; ++i) {
        picPage[i]->setGeometry(twips(kPageLeft, pageTop, pageWidth, pageHeight));
        sspnlPageDescription[i]->setGeometry(twips(0, 0, pageWidth, kPanelHeight));
    }
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t left = kPageLeft + i * (kWizardButtonWidth + kWizardButtonGap);
        Command1[i]->setGeometry(twips(left, buttonTop, kWizardButtonWidth, kWizardButtonHeight));
    }
    const int32_t wide = wideButtonWidth();
    // Command1[3] stands at the right margin and Command1[4] 60 to its left, both at the shared
    // wide width.
    Command1[3]->setGeometry(twips(width - kRightGap - wide, buttonTop, wide, kWizardButtonHeight));
    Command1[4]->setGeometry(twips(width - kRightGap - 2 * wide - 60, buttonTop, wide, kWizardButtonHeight));

    // From here on, positions are relative to the page, not the window. The area starts 60 below
    // the description panel.
    const QRect below = twips(0, kPanelHeight + 60, pageWidth, pageHeight - kPanelHeight - 60);
    ctlistTemplates->setGeometry(below);
    picSettings->setGeometry(below);
    // Must follow picSettings->setGeometry, since it measures that widget to right-align the
    // browse buttons.
    layOutSettingsPage();
    const int32_t barTop = pageHeight - kBarHeight;
    // Stops 180 above the path bar. On a page 5820 high the bar starts at 5445, so the preview
    // runs from 660 to 5265.
    const QRect preview = twips(0, kPanelHeight + 60, pageWidth, barTop - 180 - kPanelHeight - 60);
    for (size_t i = 0; i < m_documents.size(); ++i) {
        DocumentPage& document = m_documents[i];
        document.preview->setGeometry(preview);
        // m_pathLabels runs parallel to m_documents: entry i is the label for document i.
        layOutPathBar(picPage[document.page], m_pathLabels[i], document.path,
                      {(*document.buttons)[0], (*document.buttons)[1], (*document.buttons)[2]}, 60);
    }
    picLabels[0]->setGeometry(preview);
    layOutPathBar(picPage[kLabelsPage], m_labelsPathLabel, txtLabelsFileName,
                  {cmdLabelsBrowse[0], cmdLabelsBrowse[1]}, 120);
}

// The tabs share the row, kTabGap apart; when our faces make a caption wider
// than its share, every tab takes the widest caption's width and the gaps
// shrink to what is left (never below kMinTabGap).
void frmNewProject::layOutTabs(int32_t rowWidth) {
    const int32_t widest = widestTab();
    // In a row 12000 wide the share is (12000 - 1200) / 6 = 1800. If the widest caption needs
    // 1900, the tabs take 1900 and the gap drops to (12000 - 11400) / 5 = 120. At the minimum
    // width set by fitToCaptions the gap comes down to about kMinTabGap.
    int32_t tabWidth = (rowWidth - (kPages - 1) * kTabGap) / kPages;
    int32_t gap = kTabGap;
    if (tabWidth < widest) {
        tabWidth = widest;
        gap = std::max(kMinTabGap, (rowWidth - kPages * tabWidth) / (kPages - 1));
    }
    for (int32_t i = 0; i < kPages; ++i) {
        ssoptPage[i]->setGeometry(twips(kPageLeft + i * (tabWidth + gap), kTabTop, tabWidth, kTabHeight));
    }
}

// The bar at the page's bottom: the label, the path box stretching to the
// right-aligned buttons.
void frmNewProject::layOutPathBar(QWidget* page, QLabel* label, QLineEdit* box,
                                  const std::vector<QPushButton*>& buttons, int32_t rightGap) {
    const int32_t width = shell::PixelsToTwips(page->width());
    const int32_t top = shell::PixelsToTwips(page->height()) - kBarHeight;
    int32_t right = width - rightGap;
    // Placed from the right edge inwards, so walking the list backwards keeps its first button
    // leftmost. On a page 10000 wide with a gap of 60, three buttons start at 8785, 7570 and 6355,
    // and the box fills 1320 to 6295.
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        right -= kBarButton;
        (*button)->setGeometry(twips(right, top, kBarButton, kBarHeight));
        right -= 60;
    }
    label->setGeometry(twips(0, top, 1300, kBarHeight));
    box->setGeometry(twips(1320, top, right - 1320, kBarHeight));
}

void frmNewProject::layOutSettingsPage() {
    const int32_t width = shell::PixelsToTwips(picSettings->width());
    constexpr int32_t kRowLeft = 240;
    constexpr int32_t kRowPitch = 600;
    constexpr int32_t kFieldLeft = 2600;
    constexpr int32_t kRowHeight = 330;
    // Top of row i, in twips: row 0 is at 240 and row 6 at 3840. The 375-high controls sit 30
    // higher, which roughly centres them on the 330-high row labels.
    const auto row = [](int32_t i) { return 240 + i * kRowPitch; };
    for (size_t i = 0; i < m_rowLabels.size(); ++i) {
        m_rowLabels[i]->setGeometry(twips(kRowLeft, row(static_cast<int32_t>(i)), kFieldLeft - kRowLeft, kRowHeight));
    }
    m_fieldLabels[0]->setGeometry(twips(kFieldLeft, row(0), 700, kRowHeight));
    ctnRungs->setGeometry(twips(kFieldLeft + 700, row(0), 900, kRowHeight));
    lblMaxRungs->setGeometry(twips(kFieldLeft + 1650, row(0), 2100, kRowHeight));
    m_fieldLabels[1]->setGeometry(twips(kFieldLeft + 3900, row(0), 800, kRowHeight));
    ctnColumns->setGeometry(twips(kFieldLeft + 4700, row(0), 900, kRowHeight));
    lblMaxColumns->setGeometry(twips(kFieldLeft + 5650, row(0), 2300, kRowHeight));
    m_fieldLabels[2]->setGeometry(twips(kFieldLeft, row(1), 900, kRowHeight));
    ctnVerticalGridSpacing->setGeometry(twips(kFieldLeft + 900, row(1), 1000, kRowHeight));
    m_fieldLabels[3]->setGeometry(twips(kFieldLeft + 2050, row(1), 1050, kRowHeight));
    ctnHorizontalGridSpacing->setGeometry(twips(kFieldLeft + 3100, row(1), 1000, kRowHeight));
    m_fieldLabels[4]->setGeometry(twips(kFieldLeft + 4300, row(1), 1000, kRowHeight));
    comboDiagramSpacingTextLayout->setGeometry(twips(kFieldLeft + 5300, row(1), 2100, kRowHeight));
    // One offset per power option, so optPower can't grow past four without another entry here.
    // The first is 850 wide and the rest 2450, which leaves 50 between neighbours.
    const int32_t powerLeft[] = {0, 900, 3400, 5900};
    for (size_t i = 0; i < optPower.size(); ++i) {
        optPower[i]->setGeometry(twips(kFieldLeft + powerLeft[i], row(2), i == 0 ? 850 : 2450, kRowHeight));
    }
    chkIncludeRungNumbers->setGeometry(twips(kFieldLeft, row(3), 4000, kRowHeight));
    cmdSoundEffectChannels->setGeometry(twips(kFieldLeft, row(4) - 30, 1800, 375));
    cmdSoundEffectVolume->setGeometry(twips(kFieldLeft + 1890, row(4) - 30, 1800, 375));
    // Only these rows stretch with the page; the fields above keep fixed places. At a width of
    // 12000 the buttons start at 10725 and 9480, and the box runs from 2600 to 9390.
    const auto pathRow = [&](int32_t i, QLineEdit* box, const std::array<QPushButton*, 2>& buttons) {
        int32_t right = width - 120;
        for (int32_t k = 1; k >= 0; --k) {
            right -= kBarButton;
            buttons[static_cast<size_t>(k)]->setGeometry(twips(right, row(i) - 30, kBarButton, 375));
            right -= 90;
        }
        box->setGeometry(twips(kFieldLeft, row(i) - 30, right - kFieldLeft, 375));
    };
    pathRow(5, txtDiagramFileName, cmdDiagramBrowse);
    pathRow(6, txtLegendFileName, cmdLegendBrowse);
}

void frmNewProject::ApplySkin() {
    const std::vector<QWidget*> unskinned{chkIncludeRungNumbers, optPower[0], optPower[1], optPower[2], optPower[3]};
    shell::SkinWindow(this);
    // Comes after the whole window has been skinned, as these controls are exceptions to that
    // pass.
    for (QWidget* control : unskinned) shell::LeaveUnskinned(control);
    shell::SkinWindow(Command1[0], "button2");
    // Changes one role in a copy of the widget's current palette, so repeated calls add up:
    // ctlistTemplates keeps all seven roles set below. The background fill is switched on because
    // a plain child widget otherwise lets its parent show through.
    const auto paint = [](QWidget* widget, QPalette::ColorRole role, size_t entry) {
        QPalette palette = widget->palette();
        palette.setColor(role, shell::SkinColour(entry));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    };
    paint(this, QPalette::Window, 0);
    for (int32_t i = 0; i < kPages; ++i) {
        paint(ssoptPage[i], QPalette::Button, 0);
        paint(picPage[i], QPalette::Window, 0);
        paint(sspnlPageDescription[i], QPalette::Window, 0);
    }
    for (QWidget* control : unskinned) paint(control, QPalette::Window, 0);
    paint(picSettings, QPalette::Window, 7);
    paint(ctlistTemplates, QPalette::Base, 7);
    paint(ctlistTemplates, QPalette::Text, 10);
    paint(ctlistTemplates, QPalette::Highlight, 8);
    paint(ctlistTemplates, QPalette::HighlightedText, 9);
    paint(ctlistTemplates, QPalette::AlternateBase, 11);
    paint(ctlistTemplates, QPalette::Mid, 12);
    paint(ctlistTemplates, QPalette::Dark, 1);
    for (const DocumentPage& document : m_documents) paint(document.preview, QPalette::Base, 7);
}
