// The style controls of the Drawing Tool Options window: each writes the
// active tool's settings, so that its next object gets the style, or changes
// the selected drawing objects through the engine and redraws. A change of
// selected objects is an edit of the diagram: it marks it modified and
// clears undo and redo; a tool's settings are no part of the diagram.

#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/edit_step.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/frmDrawingToolOptions.h"
#include "app/forms/editing/palette_box.h"
#include "app/forms/editing/selected_drawing_objects.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

using drawing_options::LayerObjectCount;
using drawing_options::LayerObjectTable;
using shell::Program;

// Carries changes of colour, line, fill, grid, text and font to the tool or to the highlighted
// objects. connectControls ties the controls to their handlers. The usual path through a handler
// is to leave at once if m_updating is set, because Setup is then filling the controls, to record
// the value in m_shown, and to write the tool's settings or go through changeSelection. The font
// handlers choose between the two by textBoxTool, the others by toolActive. Typed text for
// highlighted boxes waits for tmrTextEnter and is written by textEntered.
constexpr int32_t kBoldBit = 4;
constexpr int32_t kItalicBit = 5;
constexpr int32_t kUnderlineBit = 6;

shell::DrawingToolSettings& tool() { return Program().designInput.DrawingTool; }

void recomputeToolTextHeight() {
    // The height is derived from name, size and flags together, so a change to any of the three
    // has to be followed by this call. Alignment clicks go without it.
    tool().TextHeight = shell::FontTextHeight(tool().FontName, static_cast<float>(tool().FontSize), tool().FontFlags);
}

// A change of the selected objects: the diagram is marked modified and
// redrawn when the engine changed any.
void changeSelection(const std::function<int32_t()>& change) {
    // The step is opened before the change runs. Only a result above 0 marks the diagram, while
    // the redraw follows in either case.
    editing::EditStep step;
    if (change() > 0) step.Changed();
    shell::RedrawDiagram();
}

bool textBoxesHighlighted() {
    return GETTOTALHIGHLIGHTEDOBJECTTYPE(LayerObjectTable(), LayerObjectCount(), tr10::kObjectTextBox) > 0;
}

// Bit 4 set in 5 gives 5 | 16 = 21, and clearing it again gives back 5; the other bits are kept.
int32_t withBit(int32_t value, int32_t bit, bool set) { return set ? (value | (1 << bit)) : (value & ~(1 << bit)); }

// The three options of a group: the one chosen checked, the others not.
template <size_t N>
void checkOnly(const std::array<QRadioButton*, N>& options, size_t chosen) {
    // Setup turns auto-exclusive off for the line and fill options, so Qt no longer unchecks the
    // others. A click on the option already checked would even uncheck it, and this loop checks it
    // again.
    for (size_t i = 0; i < N; ++i) options[i]->setChecked(i == chosen);
}

} // namespace

// Kind 0 means that no tool is active and the window works on the highlighted objects.
bool frmDrawingToolOptions::toolActive() const { return Program().designInput.DrawingToolKind != 0; }

bool frmDrawingToolOptions::textBoxTool() const {
    return Program().designInput.DrawingToolKind == tr10::kObjectTextBox;
}

void frmDrawingToolOptions::connectControls() {
    connect(Picture1, &DrawingBox::MouseDown, this, &frmDrawingToolOptions::paletteMouseDown);
    connect(Picture1, &DrawingBox::MouseUp, this, [this](int32_t, int32_t) { paletteMouseUp(); });
    for (int32_t i = 0; i < static_cast<int32_t>(optLine.size()); ++i) {
        // clicked comes from the user alone, not from setChecked. The signals used below for text,
        // lists and style buttons also fire when code changes the control, which makes the
        // m_updating test in their handlers necessary.
        connect(optLine[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { lineStyleClicked(i); });
    }
    for (int32_t i = 0; i < 2; ++i) {
        connect(optFillType[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { fillTypePressed(i); });
    }
    for (QCheckBox* box : chkLockToGrid) connect(box, &QCheckBox::clicked, this, [this] { gridBoxChanged(); });
    connect(chkGroup, &QCheckBox::clicked, this, [this] { groupChanged(); });
    connect(chkLocked, &QCheckBox::clicked, this, [this] { lockedChanged(); });
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { textChanged(); });
    connect(tmrTextEnter, &QTimer::timeout, this, [this] { textEntered(); });
    connect(cmbTextFont[1], &QComboBox::currentIndexChanged, this, [this] { fontClicked(); });
    connect(cmbTextSize, &QComboBox::currentIndexChanged, this, [this] { sizeClicked(); });
    struct StyleButton {
        QToolButton* button;
        int32_t bit;
        int32_t operation;
        int32_t* shown;
    };
    const StyleButton styles[] = {{ribTextBold, kBoldBit, 4, &m_shown.bold},
                                  {ribTextItalic, kItalicBit, 6, &m_shown.italic},
                                  {ribTextUnderline, kUnderlineBit, 8, &m_shown.underline}};
    for (const StyleButton& style : styles) {
        // The lambda copies the struct, and with it a pointer into m_shown. That pointer stays
        // good because Setup assigns new values to m_shown in place.
        connect(style.button, &QToolButton::toggled, this,
                [this, style] { styleButtonChanged(style.button, style.bit, style.operation, *style.shown); });
    }
    for (int32_t i = 0; i < 3; ++i) {
        // The second argument is the lowest bit of the axis in the alignment bits: 0 across, 2
        // down.
        connect(optHAlign[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { alignmentClicked(i, 0); });
        connect(optVAlign[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { alignmentClicked(i, 2); });
    }
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmDrawingToolOptions::scrollSections);
    connectButtons();
}

void frmDrawingToolOptions::paletteMouseDown(int32_t x, int32_t y) {
    if (m_updating) return;
    // A negative cell means that the press hit no colour. The palette is drawn again when the
    // button is released.
    const int32_t cell = PressPaletteCell(*Picture1, m_palette, x, y);
    if (cell < 0) return;
    const int32_t colour = shell::QBColor(cell);
    // The right button sets the fill colour, any other button the text or line colour.
    const bool fill = Picture1->PressedButton() == Qt::RightButton;
    if (toolActive()) {
        if (!fill) {
            (textBoxTool() ? tool().TextColor : tool().LineColor) = colour;
            SetForeColorLabel(colour);
        } else if (ISDRAWINGOBJECTACONVERTABLEFILLEDTYPE(Program().designInput.DrawingToolKind) != 0) {
            tool().FillColor = colour;
            SetFillColorLabel(colour, 1);
        }
        return;
    }
    if (!fill) {
        changeSelection([colour] { return SETHIGHLIGHTEDOBJECTSFORECOLOR(LayerObjectTable(), LayerObjectCount(), colour); });
        SetForeColorLabel(colour);
    } else if (GETDOHIGHLIGHTEDOBJECTSISCONVERTABLEFILLEDTYPE() == 1) {
        changeSelection([colour] { return SETHIGHLIGHTEDOBJECTSFILLCOLOR(LayerObjectTable(), LayerObjectCount(), colour); });
        SetFillColorLabel(colour, 1);
    }
}

void frmDrawingToolOptions::paletteMouseUp() { DrawPalette(*Picture1, m_palette); }

void frmDrawingToolOptions::lineStyleClicked(int32_t index) {
    if (m_updating) return;
    checkOnly(optLine, static_cast<size_t>(index));
    m_shown.lineStyle = index;
    if (toolActive()) tool().LineStyleIndex = index;
    else changeSelection([index] { return SETDOHIGHLIGHTEDOBJECTSLINESTYLE(index); });
}

void frmDrawingToolOptions::fillTypePressed(int32_t index) {
    if (m_updating) return;
    checkOnly(optFillType, static_cast<size_t>(index));
    m_shown.fillProperty = index;
    if (toolActive()) {
        tool().FillOption = index;
        // Choosing a fill for a tool also replaces the tool itself by the matching kind, so the
        // next object drawn is of that kind.
        Program().designInput.DrawingToolKind = CONVERTDRAWINGOBJECTFILLEDTYPE(Program().designInput.DrawingToolKind, index);
    } else {
        changeSelection([index] { return CONVERTDOHIGHLIGHTEDOBJECTSFILLEDTYPE(index, -1); });
    }
}

void frmDrawingToolOptions::gridBoxChanged() {
    if (m_updating) return;
    // After the user's choice there is no mixed state left to show, so the boxes go back to two
    // states.
    for (QCheckBox* box : chkLockToGrid) box->setTristate(false);
    const int32_t anchor = chkLockToGrid[0]->isChecked() ? 1 : 0;
    // Auto adjust cannot stand without the anchor: with both checked, clearing the first sends 0
    // and 0. setChecked emits no clicked, so this handler is not entered again.
    if (anchor == 0) chkLockToGrid[1]->setChecked(false);
    const int32_t autoSize = chkLockToGrid[1]->isChecked() ? 1 : 0;
    m_shown.anchor = anchor;
    m_shown.autoSize = autoSize;
    if (toolActive()) {
        tool().AnchorToGrid = anchor;
        tool().AutoAdjustSize = autoSize;
    } else {
        changeSelection([anchor, autoSize] { return SETDOHIGHLIGHTEDOBJECTSLOCKTOGRID(anchor, autoSize); });
    }
    enableAutoAdjust();
}

// With the text-box tool, or with no tool and no text box highlighted (as
// after a new box was made), the text is what new text boxes start with;
// else the highlighted text boxes take it once the typing pauses.
void frmDrawingToolOptions::textChanged() {
    if (m_updating) return;
    if (textBoxTool() || (!toolActive() && !textBoxesHighlighted())) tool().Text = Text1->toPlainText();
    else if (!toolActive()) tmrTextEnter->start();
}

void frmDrawingToolOptions::textEntered() {
    // The boxes get the text without leading and trailing blanks, while Text1 keeps it as typed.
    const std::string text = platform::text::toCp1252(Text1->toPlainText().trimmed());
    changeSelection([&text] { return SETHIGHLIGHTEDTEXTBOXESTEXT(LayerObjectTable(), LayerObjectCount(), text.c_str()); });
}

void frmDrawingToolOptions::fontClicked() {
    // Index -1 is an empty choice, as Setup leaves for a blank font name, and there is no font to
    // apply.
    if (m_updating || cmbTextFont[1]->currentIndex() < 0) return;
    const QString name = cmbTextFont[1]->currentText();
    // The size list is rebuilt for the new font before the size is matched, because both branches
    // pick from this list.
    FillFontSizeList(name);
    std::vector<int32_t> sizes;
    const int32_t count = shell::ListItemsToArray(cmbTextSize, sizes);
    if (textBoxTool()) {
        tool().FontSize = GETCLOSESTFONTSIZEINARRAY(sizes.data(), count, tool().FontSize);
        tool().FontName = name;
        recomputeToolTextHeight();
        m_shown.fontSize = tool().FontSize;
    } else {
        const std::string stored = platform::text::toCp1252(name);
        changeSelection([&] {
            // The sizes are fitted to the new font, then the font itself is set, and the text
            // heights are refreshed last since they depend on both.
            const int32_t changed = SETDOHIGHLIGHTEDTEXTBOXESTOCLOSESTFONTSIZE(sizes.data(), count);
            const int32_t named = ACCESSDOHIGHLIGHTEDOBJECTSFONT(2, ADDFONTNAMETOFONTTABLE(stored.c_str()));
            drawing_options::RefreshSelectedTextHeights();
            // The larger count is returned so that a change of either size or font marks the
            // diagram.
            return std::max(changed, named);
        });
        m_shown.fontSize = GETHIGHLIGHTEDOBJECTSFONTSIZE(LayerObjectTable(), LayerObjectCount());
    }
    m_shown.fontName = name;
    // m_updating is not set here, so when the index moves off -1 sizeClicked runs too and applies
    // the size just settled.
    cmbTextSize->setCurrentIndex(shell::FindListItem(cmbTextSize, QString::number(m_shown.fontSize)));
    cmbTextSize->setEnabled(true);
    showTextStyle();
}

void frmDrawingToolOptions::sizeClicked() {
    if (m_updating || cmbTextSize->currentIndex() < 0) return;
    const int32_t size = cmbTextSize->currentText().toInt();
    m_shown.fontSize = size;
    if (textBoxTool()) {
        tool().FontSize = size;
        recomputeToolTextHeight();
    } else {
        changeSelection([size] {
            const int32_t changed = SETHIGHLIGHTEDOBJECTSFONTSIZE(LayerObjectTable(), LayerObjectCount(), size);
            drawing_options::RefreshSelectedTextHeights();
            return changed;
        });
    }
    showTextStyle();
}

void frmDrawingToolOptions::styleButtonChanged(QToolButton* button, int32_t bit, int32_t operation, int32_t& shown) {
    if (m_updating) return;
    const int32_t value = button->isChecked() ? 1 : 0;
    // A button that showed the mixed picture now gets its plain one. Its checked state already
    // matches value, so toggled is not emitted again.
    showStyleButton(button, value);
    shown = value;
    if (textBoxTool()) {
        tool().FontFlags = withBit(tool().FontFlags, bit, value != 0);
        recomputeToolTextHeight();
    } else {
        changeSelection([operation, value] {
            const int32_t changed = ACCESSDOHIGHLIGHTEDOBJECTSFONT(operation, value);
            drawing_options::RefreshSelectedTextHeights();
            return changed;
        });
    }
    showTextStyle();
}

// A mixed alignment among the selected boxes starts from left and top, so
// one click gives every box the same alignment on both axes.
void frmDrawingToolOptions::alignmentClicked(int32_t index, int32_t firstBit) {
    if (m_updating) return;
    // The low four bits hold two bits for each axis: none for option 0, the lower bit for 1, the
    // upper for 2. From 5, option 2 down gives 5 & ~12 = 1, then 1 | 8 = 9. The tool's style bits
    // above them are kept.
    const int32_t current = textBoxTool() ? (tool().FontFlags & 15) : std::max(m_shown.alignment, 0);
    int32_t bits = current & ~(3 << firstBit);
    if (index > 0) bits |= 1 << (firstBit + index - 1);
    m_shown.alignment = bits;
    if (textBoxTool()) tool().FontFlags = (tool().FontFlags & ~15) | bits;
    else changeSelection([bits] { return ACCESSDOHIGHLIGHTEDOBJECTSFONT(10, bits); });
}

void frmDrawingToolOptions::groupChanged() {
    if (m_updating) return;
    const bool grouped = chkGroup->isChecked();
    chkLockToGrid[0]->setEnabled(!grouped);
    // Making a group takes the anchor and auto adjust off, in the boxes and in the objects, before
    // the objects are grouped.
    if (grouped) {
        for (QCheckBox* box : chkLockToGrid) {
            box->setTristate(false);
            box->setChecked(false);
        }
        SETDOHIGHLIGHTEDOBJECTSLOCKTOGRID(0, 0);
    }
    enableAutoAdjust();
    editing::EditStep step;
    editing::ToggleSelectionGroup();
    step.Changed();
}

void frmDrawingToolOptions::lockedChanged() {
    if (m_updating) return;
    const int32_t locked = chkLocked->isChecked() ? 1 : 0;
    changeSelection([locked] { return SETDOHIGHLIGHTEDOBJECTSLOCKED(locked); });
    // Locking decides which controls are usable, so the whole window is read again; -1 and -1 have
    // the grid values taken from the selection.
    Setup(-1, -1);
}

void frmDrawingToolOptions::FillFontSizeList(const QString& fontName) {
    // Clearing and filling the list would otherwise move the current index and run sizeClicked on
    // a half-built list.
    const QSignalBlocker quiet(cmbTextSize);
    cmbTextSize->clear();
    const std::vector<int32_t> sizes = shell::GetFontSizes(fontName);
    // Runs from the last size down and leaves out element 0: four elements add numbers 3, 2 and 1.
    // A list of one or none adds nothing.
    for (size_t i = sizes.size(); i-- > 1;) cmbTextSize->addItem(QString::number(sizes[i]));
    cmbTextSize->setCurrentIndex(-1);
}

// Gives the value shared by the text boxes, or -1 if there are none or they differ. Object numbers
// run from 1, and highlighting is not tested.
int32_t frmDrawingToolOptions::GetTextBoxFontsTrueType() const {
    int32_t common = -1;
    bool first = true;
    for (int32_t n = 1; n <= LayerObjectCount(); ++n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &object);
        if (object.kind != tr10::kObjectTextBox) continue;
        const int32_t index = shell::FindFontIndex(drawing_options::FontTableName(object.values[tr10::kValueFont]));
        // A font that is not found counts as not TrueType.
        const int32_t trueType = index > 0 ? Program().fonts.FontList[static_cast<size_t>(index)].trueType : 0;
        if (!first && trueType != common) return -1;
        common = trueType;
        first = false;
    }
    return common;
}

// Text1 shows the font, size and styles the window shows.
void frmDrawingToolOptions::showTextStyle() {
    QFont shown = Text1->font();
    // An empty name or a size below 1 leaves that part of the font as it was. A mixed style of -1
    // is drawn plain, as only 1 turns it on.
    if (!m_shown.fontName.isEmpty()) shown.setFamily(m_shown.fontName);
    if (m_shown.fontSize > 0) shown.setPointSize(m_shown.fontSize);
    shown.setBold(m_shown.bold == 1);
    shown.setItalic(m_shown.italic == 1);
    shown.setUnderline(m_shown.underline == 1);
    Text1->setFont(shown);
}
