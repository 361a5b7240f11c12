// The Ladder Diagram Options window: opening reads the diagram's text styles
// and legend from the engine; the "Fonts" page edits the three styles; Ok
// hands everything back in one step. The legend page is in legend_editor.cpp.

#include "app/forms/projects/frmDiagramOptions.h"

#include "app/base/dialog_keys.h"
#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/ini_values.h"
#include "app/base/pane_buffers.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/forms/projects/font_item_delegate.h"
#include "app/forms/projects/projects_windows.h"
#include "app/projects/diagram_file_window.h"
#include "app/projects/diagram_files.h"
#include "app/projects/option_effects.h"
#include "app/projects/options_windows.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

namespace {

using shell::Program;

// Edits the diagram's three text styles on copies taken from the engine and writes them back on
// Ok. The constructor builds the controls, reads the copies and shows them; after that each edit
// runs through styleChanged, which stores the controls into TextStyles and redraws the samples.
// ShowTextStyle carries a style to the controls and StoreTextStyle carries it back, with m_busy
// set while the program itself changes a control. Ok runs SetupApply and then redraws the diagram,
// while Cancel closes without it.
constexpr int32_t kFontsPage = 1;
constexpr int32_t kLegendPage = 2;
// These three are bit positions, not masks: bold is 16, italic 32 and underline 64 in the style
// number.
constexpr int32_t kBoldBit = 4;
constexpr int32_t kItalicBit = 5;
constexpr int32_t kUnderlineBit = 6;
constexpr int32_t kFullSizePane = 2;
constexpr int32_t kPaletteFrameColour = 15;
constexpr double kScreenTwipsPerPixel = 15.0;
constexpr char kSampleText[] = "-Sample Text-";

// Whole number nearest the value, an exact half to the even one.
int32_t nearestEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The shift binds tighter than the AND. For a style of 80, 80 >> 4 = 5 gives bold on, 80 >> 5 = 2
// gives italic off and 80 >> 6 = 1 gives underline on.
bool styleBit(int32_t bits, int32_t bit) { return (bits >> bit & 1) != 0; }

void setStyleBit(int32_t& bits, int32_t bit, bool on) {
    if (on) {
        SETBIT(&bits, bit);
    } else {
        CLEARBIT(&bits, bit);
    }
}

QString engineFontName(int32_t entry) {
    const int32_t length = GETFONTNAMELENGTH(entry);
    // GETFONTNAME is given no buffer size, so the length has to be asked first; a negative one is
    // treated as 0.
    std::string buffer(static_cast<size_t>(std::max(length, 0)), ' ');
    GETFONTNAME(entry, buffer.data());
    return platform::text::fromCp1252(buffer).trimmed();
}

// The number a size list shows for a size: a whole size without decimals.
QString sizeText(float size) { return shell::NumberText(size); }

} // namespace

// Scales a margin of 2 and a cell of 18 pixels from 15 twips per pixel to the given resolution.
// The margin grows by one when 15 is not a whole multiple of it. At 15 the results are 2 and 18;
// at 12 the margin is 30 / 12 = 2.5, rounded to the even 2, plus 1 = 3, and the cell is 22.5,
// rounded to 22.
shell::PaletteLayout frmDiagramOptions::TextColorPaletteLayout(double twipsPerPixel) {
    constexpr double kBaseTwips = 15.0;
    const bool wholeMultiple = std::fmod(kBaseTwips, twipsPerPixel) == 0.0;
    const auto margin = static_cast<uint8_t>(nearestEven(2 * kBaseTwips / twipsPerPixel) + (wholeMultiple ? 0 : 1));
    const auto cell = static_cast<uint8_t>(nearestEven(18 * kBaseTwips / twipsPerPixel));
    return {margin, margin, 0, 16, 8, 0, cell, 1, cell, 1};
}

frmDiagramOptions::frmDiagramOptions()
    : FormDialog("frmDiagramOptions", "Ladder Diagram Options", 576 * 15, 520 * 15) {
    FontSizes = shell::GetFontSizes;
    // Must come before buildFontsPage, which sizes the palettes from this layout.
    m_paletteLayout = TextColorPaletteLayout(kScreenTwipsPerPixel);
    buildPageStrip();
    buildFontsPage();
    buildLegendPage();
    Command2[0] = MakeButton("Command2(0)", "Ok", 3000, 7275, 1215, 375, this);
    Command2[1] = MakeButton("Command2(1)", "Cancel", 4425, 7275, 1215, 375, this);
    shell::SetDialogKeyButtons(this, Command2[0], Command2[1]);
    for (int32_t index = 0; index < 2; ++index) {
        connect(Command2[static_cast<size_t>(index)], &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    FinishLoad();
    PRV_FormLoaded = true;
    // The styles must be read before the lists are filled, because each size list depends on the
    // font its style names.
    ReadDiagramOptionsFromEngine();
    Option1[kFontsPage]->setChecked(true);
    // The handler is called directly because it is what shows one page and hides the other.
    Option1_Click(kFontsPage);
    createFontLists();
    for (int32_t kind = 0; kind < 3; ++kind) {
        shell::FillFontList(cmbTextFont[static_cast<size_t>(kind)]);
        FillTextSizeList(cmbTextSize[static_cast<size_t>(kind)], engineFontName(TextStyles[static_cast<size_t>(kind)].font));
        // Comes after both lists are filled, since it selects the style's font and size among
        // their items.
        ShowTextStyle(kind);
    }
    drawPalettes();
    ShowSampleTexts();
    showEditedLegend();
    // Cleared last, so that only what happens after the window is built counts as a change.
    m_changed = false;
}

void frmDiagramOptions::ReadDiagramOptionsFromEngine() {
    // The symbol sizes come from the full-size pane; SetupApply later hands this one copy to panes
    // 0 and 1.
    GETDLLSYMBOLSIZESTRUCTURE(&m_symbolSize100, kFullSizePane);
    GETDLLDESCRIPTIONZOOM100STRUCTURE(&TextStyles[0]);
    GETDLLWIREIDZOOM100STRUCTURE(&TextStyles[1]);
    GETDLLTERMINALIDZOOM100STRUCTURE(&TextStyles[2]);
    readEngineLegend();
}

void frmDiagramOptions::ApplySkin() {
    shell::SkinWindow(this);
    const int32_t colour = Program().skin.SkinColors[0];
    std::vector<QWidget*> areas = {Picture4, Picture3[1], Picture3[2], Option1[1], Option1[2]};
    for (int32_t kind = 0; kind < 3; ++kind) {
        const auto k = static_cast<size_t>(kind);
        areas.insert(areas.end(), {SSFrame3[k], ribTextBold[k], ribTextItalic[k], ribTextUnderline[k]});
    }
    // Finds the labels that frameLabel made, by their shared object name.
    for (QLabel* label : findChildren<QLabel*>("pnlSetup")) areas.push_back(label);
    for (QWidget* area : areas) {
        // These areas are taken out of the skinning that SkinWindow started and get the first skin
        // colour as a plain background.
        shell::LeaveUnskinned(area);
        PaintBackground(area, colour);
    }
}

void frmDiagramOptions::Option1_Click(int32_t page) {
    for (int32_t index = 1; index <= 2; ++index) Picture3[static_cast<size_t>(index)]->setVisible(index == page);
    projects::ShowOptionsPageHelp(projects::kDiagramOptionsHelp, page);
}

// Copies one style into its controls. m_busy is held throughout because each setter can raise a
// change signal, and styleChanged would then overwrite the style with controls only partly set.
void frmDiagramOptions::ShowTextStyle(int32_t kind) {
    const auto k = static_cast<size_t>(kind);
    m_busy = true;
    const FontOptions& style = TextStyles[k];
    // A colour outside the 16 palette entries is pulled to the nearest end: -1 becomes 0 and 20
    // becomes 15. The style itself keeps its number until an edit stores the index.
    m_colorIndex[k] = std::clamp(style.color, 0, 15);
    cmbTextFont[k]->setCurrentIndex(shell::FindListItem(cmbTextFont[k], engineFontName(style.font)));
    cmbTextSize[k]->setCurrentIndex(shell::FindListItem(cmbTextSize[k], sizeText(style.size)));
    ribTextBold[k]->setChecked(styleBit(style.style, kBoldBit));
    ribTextItalic[k]->setChecked(styleBit(style.style, kItalicBit));
    ribTextUnderline[k]->setChecked(styleBit(style.style, kUnderlineBit));
    PaintBackground(lblDiagramTextColorBox[k], shell::QBColor(m_colorIndex[k]));
    m_busy = false;
}

void frmDiagramOptions::FillTextSizeList(QComboBox* list, const QString& font) {
    const std::vector<int32_t> sizes = FontSizes(font);
    // The earlier state is put back at the end, not simply cleared, so that a caller already
    // holding m_busy keeps it.
    const bool wasBusy = m_busy;
    m_busy = true;
    list->clear();
    // Walks from the back and stops before the first entry, which is not a size to offer: 0, 8,
    // 10, 12 gives the items 12, 10, 8.
    for (auto size = sizes.rbegin(); size + 1 < sizes.rend(); ++size) list->addItem(QString::number(*size));
    m_busy = wasBusy;
}

// Reads the controls of one kind back into its style. The font is kept as its entry in the
// engine's font table, so the name is added there first, in code page 1252.
void frmDiagramOptions::StoreTextStyle(int32_t kind) {
    const auto k = static_cast<size_t>(kind);
    FontOptions& style = TextStyles[k];
    const QString font = cmbTextFont[k]->currentText();
    style.font = ADDFONTNAMETOFONTTABLE(platform::text::toCp1252(font).c_str());
    style.color = m_colorIndex[k];
    style.size = static_cast<float>(shell::IniNumber(cmbTextSize[k]->currentText()));
    setStyleBit(style.style, kBoldBit, ribTextBold[k]->isChecked());
    setStyleBit(style.style, kItalicBit, ribTextItalic[k]->isChecked());
    setStyleBit(style.style, kUnderlineBit, ribTextUnderline[k]->isChecked());
    // Measured last because it depends on the size and style bits just stored.
    style.lineHeight = shell::FontTextHeight(font, style.size, style.style);
}

// A sample whose font cannot be shown keeps what it showed.
void frmDiagramOptions::ShowSampleTexts() {
    for (size_t k = 0; k < 3; ++k) {
        QLabel* sample = SSPanel3[k];
        const double size = shell::IniNumber(cmbTextSize[k]->currentText());
        QFont font = sample->font();
        // Qt refuses a point size of 0 or less, so without a usable size the sample keeps its
        // present one.
        if (size > 0) font.setPointSizeF(size);
        if (!cmbTextFont[k]->currentText().isEmpty()) font.setFamily(cmbTextFont[k]->currentText());
        font.setBold(ribTextBold[k]->isChecked());
        font.setItalic(ribTextItalic[k]->isChecked());
        font.setUnderline(ribTextUnderline[k]->isChecked());
        sample->setFont(font);
        QPalette colours = sample->palette();
        colours.setColor(QPalette::WindowText, shell::QtColour(shell::QBColor(m_colorIndex[k])));
        sample->setPalette(colours);
        sample->setText(kSampleText);
    }
}

// Redraws the whole grid, which also removes the frame that paletteMouseDown draws around a
// pressed cell.
void frmDiagramOptions::drawPalettes() {
    for (PictureBox* palette : Picture2) {
        palette->Surface();
        palette->Cls();
        shell::DrawColorPaletteGrid(palette->hDC(), m_paletteLayout);
        palette->update();
    }
}

void frmDiagramOptions::paletteMouseDown(int32_t kind, int32_t x, int32_t y) {
    QRect cell;
    const int32_t colour = shell::GetPaletteCellAtPoint(x, y, m_paletteLayout, cell);
    // A press on a margin or a gap hits no cell and changes nothing.
    if (colour < 0) return;
    PictureBox* palette = Picture2[static_cast<size_t>(kind)];
    // QRect's right and bottom name the last pixel inside, so 1 is added to pass the edge beyond
    // it: a cell 18 wide from 2 has right() 19 and passes 20.
    RECTANGLEABS(static_cast<int32_t>(palette->hDC()), cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1,
                 shell::QBColor(kPaletteFrameColour), 0, 1);
    palette->update();
    PaintBackground(lblDiagramTextColorBox[static_cast<size_t>(kind)], shell::QBColor(colour));
    // Must be set before styleChanged, because StoreTextStyle and the sample both take the colour
    // from this field.
    m_colorIndex[static_cast<size_t>(kind)] = colour;
    styleChanged(kind);
}

// Another font may offer other sizes, so the size list is refilled and the size nearest to the
// earlier one is selected. The earlier size has to be read first, since refilling clears it.
void frmDiagramOptions::cmbTextFont_Click(int32_t kind) {
    if (m_busy || !isVisible()) return;
    const auto k = static_cast<size_t>(kind);
    const auto remembered = static_cast<int32_t>(shell::IniNumber(cmbTextSize[k]->currentText()));
    FillTextSizeList(cmbTextSize[k], cmbTextFont[k]->currentText());
    // The sizes start at index 1, behind a placeholder 0, and the count passed below leaves that
    // entry out.
    std::vector<int32_t> sizes{0};
    for (int item = 0; item < cmbTextSize[k]->count(); ++item) sizes.push_back(cmbTextSize[k]->itemText(item).toInt());
    const int32_t nearest =
        GETCLOSESTFONTSIZEINARRAY(sizes.data(), static_cast<int32_t>(sizes.size()) - 1, remembered);
    // Keeps this selection from running styleChanged through the size list's signal; the call
    // below does it once, with font and size both settled.
    m_busy = true;
    cmbTextSize[k]->setCurrentIndex(shell::FindListItem(cmbTextSize[k], QString::number(nearest)));
    m_busy = false;
    styleChanged(kind);
}

// The one way an edit of a text style is recorded. The m_changed it sets makes SetupApply end the
// edit step.
void frmDiagramOptions::styleChanged(int32_t kind) {
    StoreTextStyle(kind);
    ShowSampleTexts();
    m_changed = true;
}

bool frmDiagramOptions::eventFilter(QObject* watched, QEvent* event) {
    const auto palette = std::find(Picture2.begin(), Picture2.end(), watched);
    // Palette events are acted on but not consumed: they still go on to legendEvent and the base
    // class.
    if (palette != Picture2.end()) {
        const auto kind = static_cast<int32_t>(palette - Picture2.begin());
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            paletteMouseDown(kind, mouse->pos().x(), mouse->pos().y());
        }
        // The frame around the chosen cell shows only while the button is held.
        if (event->type() == QEvent::MouseButtonRelease) drawPalettes();
    }
    if (legendEvent(watched, event)) return true;
    return FormDialog::eventFilter(watched, event);
}

void frmDiagramOptions::Command2_Click(int32_t index) {
    if (index == 1) {
        PRV_Canceled = true;
        hide();
        reject();
        return;
    }
    hide();
    // The engine has to hold the new settings before the diagram windows are cleared and redrawn.
    SetupApply();
    shell::ClearDiagramWindows();
    shell::RedrawDiagram();
    accept();
}

// Writes the full-size styles first, then gives both panes the same values at a zoom of 1. Each
// pane's zoom is put back only after the legend is applied, so everything here is set at full
// size.
void frmDiagramOptions::SetupApply() {
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&TextStyles[0]);
    SETDLLWIREIDZOOM100STRUCTURE(&TextStyles[1]);
    SETDLLTERMINALIDZOOM100STRUCTURE(&TextStyles[2]);
    std::array<float, 2> zooms{};
    for (const int32_t pane : {0, 1}) {
        SETDLLSYMBOLSIZESTRUCTURE(&m_symbolSize100, pane);
        SETDLLDESCRIPTIONSTRUCTURE(pane, &TextStyles[0]);
        SETDLLWIREIDSTRUCTURE(pane, &TextStyles[1]);
        SETDLLTERMINALIDSTRUCTURE(pane, &TextStyles[2]);
        projects::LoadDiagramTextStyles();
        // The returned value is kept as the pane's zoom and set again after applyLegend.
        zooms[static_cast<size_t>(pane)] = SETSCREENZOOMVALUE(pane, 1.0f);
        SETDISPLAYSTRUCTURE(pane, 1);
    }
    // The legend, then the slots' picture files.
    applyLegend();
    for (const int32_t pane : {0, 1}) SETSCREENZOOMVALUE(pane, zooms[static_cast<size_t>(pane)]);
    // There may be no file window or diagram panes open, so both pointers are tested before use.
    if (projects::DiagramFileWindow* window = projects::FileWindow()) window->ShowZoomValues();
    if (shell::DiagramPaneWindows* panes = shell::CurrentDiagramPaneWindows()) {
        for (const int32_t pane : {0, 1}) panes->updateScrollRanges(pane);
    }
    projects::RefreshSymbolPictures();
    // A change ends the edit step: the undo snapshot no longer matches it.
    if (m_changed) projects::EndEditStepWithChange();
}

// Closing by the close box counts as Cancel, like button 1 in Command2_Click.
void frmDiagramOptions::QueryUnloadByCloseBox() { PRV_Canceled = true; }

// QDialog's accept and reject both end here, so the loaded flag is cleared whichever way the
// window closes.
void frmDiagramOptions::done(int result) {
    PRV_FormLoaded = false;
    hide();
    FormDialog::done(result);
}

namespace projects {

// Runs the window modally. It lives on the stack, so its copies of the styles are gone on return;
// Ok has handed them to the engine by then.
void ProjectsWindows::ShowDiagramOptionsWindow(int32_t page) {
    frmDiagramOptions window;
    // The window opens on "Fonts"; choosing it again is no click.
    if (page == kLegendPage) {
        window.Option1[kLegendPage]->setChecked(true);
        window.Option1_Click(kLegendPage);
    }
    shell::CenterFormOnScreen(&window);
    window.exec();
}

} // namespace projects
