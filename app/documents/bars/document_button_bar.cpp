// The button bar over a document: its boxes and buttons show the format at
// the caret, and a choice applies to the selection (or to what is typed next).

#include "app/documents/bars/document_button_bar.h"

#include "app/documents/text_control/document_text_control.h"
#include "app/documents/lists/list_labels.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>
#include <functional>

namespace documents {
namespace {

// Keeps a row of formatting widgets and one text control in step, in both directions. A click goes
// through press, and an entry in the font or size box through takeFontName or takeFontSize; these
// change the control held by m_link. The way back is refresh, which reads the character format,
// alignment and list at the caret and sets the widgets to match, so the control, not the buttons,
// holds the state. The widgets start disabled, and tie switches them on or off depending on
// whether there is a control.
constexpr std::array<int32_t, 16> kButtonBarSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 60, 72};
constexpr int32_t kButtonBarBulletsFormat = 2;
constexpr int32_t kButtonBarNumbersFormat = 4;

struct AlignmentButton {
    DocumentButtonBar::Button button;
    Qt::Alignment alignment;
};
// Read both ways: press finds the alignment for a button, and refresh finds the button for an
// alignment.
constexpr std::array<AlignmentButton, 4> kAlignmentButtons = {{
    {DocumentButtonBar::AlignLeft, Qt::AlignLeft},
    {DocumentButtonBar::AlignCentre, Qt::AlignHCenter},
    {DocumentButtonBar::AlignRight, Qt::AlignRight},
    {DocumentButtonBar::Justify, Qt::AlignJustify},
}};

// Knows two kinds of list only: a shown style of ListDisc is bullets, and any other counts as
// numbers. For a list in another style and format 4, both sides of the comparison are false, so
// the result is true; with format 2 it is false. Without a list neither format matches.
bool isListStyle(const QTextList* list, int32_t listFormat) {
    if (list == nullptr) return false;
    const bool bullets = ShownListStyle(list->format()) == QTextListFormat::ListDisc;
    return bullets == (listFormat == kButtonBarBulletsFormat);
}

// Takes the blocks of the selection out of their lists, back to no indent.
void removeFromLists(QTextCursor cursor) {
    QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
    const QTextBlock last = cursor.document()->findBlock(cursor.selectionEnd());
    // Groups the changes to all the blocks into a single undo step.
    cursor.beginEditBlock();
    // The end test comes after the work so that the last block is handled too; with no selection
    // the first and last block are the same and the loop runs once.
    for (;; block = block.next()) {
        if (QTextList* list = block.textList()) {
            list->remove(block);
            QTextCursor at(block);
            // Read after the removal, because setBlockFormat replaces the whole format and an
            // earlier copy would still carry the tie to the list. QTextList::remove also adds the
            // list's indent to the block's own, hence the reset to 0.
            QTextBlockFormat format = block.blockFormat();
            format.setIndent(0);
            at.setBlockFormat(format);
        }
        if (block == last || !block.isValid()) break;
    }
    cursor.endEditBlock();
}

} // namespace

DocumentButtonBar::DocumentButtonBar(QWidget* parent)
    : QWidget(parent), m_font(new QFontComboBox(this)), m_size(new QComboBox(this)) {
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    m_font->setObjectName("Font");
    m_font->setToolTip("Font");
    m_size->setObjectName("Size");
    m_size->setToolTip("Font Size");
    m_size->setEditable(true);
    m_size->setMinimumContentsLength(5);  // room for a size such as "10.25"
    for (const int32_t size : kButtonBarSizes) m_size->addItem(QString::number(size));
    const auto entry = [this](QComboBox& box, const std::function<void(const QString&)>& take) {
        // The callbacks are, in order: apply the text, show the caret's value again, give the
        // focus back. Focus has its own callback, so takeFontName and takeFontSize only merge the
        // format.
        return new TypedBoxEntry(box, {take, [this] { refresh(); }, [this] { backToText(); }});
    };
    m_fontEntry = entry(*m_font, [this](const QString& name) { takeFontName(name); });
    m_sizeEntry = entry(*m_size, [this](const QString& size) { takeFontSize(size); });
    layout->addWidget(m_font);
    layout->addWidget(m_size);
    addButton(Bold, "B", "Bold");
    addButton(Italic, "I", "Italic");
    addButton(Underline, "U", "Underline");
    addButton(AlignLeft, "L", "Align Left");
    addButton(AlignCentre, "C", "Center");
    addButton(AlignRight, "R", "Align Right");
    addButton(Justify, "J", "Justify");
    addButton(Bullets, QString(QChar(0x2022)), "Bullets");
    addButton(Numbers, "1.", "Numbering");
    layout->addStretch();
    m_font->setEnabled(false);
    m_size->setEnabled(false);
}

// Needs the layout to be set already. The button is stored under its enum value, the index press
// and refresh use, and the tip doubles as its object name, so rewording a tip also changes what
// findChild finds.
void DocumentButtonBar::addButton(Button which, const QString& caption, const QString& tip) {
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setToolTip(tip);
    button->setObjectName(tip);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setEnabled(false);
    if (which == Bold || which == Italic || which == Underline) {
        QFont face = button->font();
        face.setBold(which == Bold);
        face.setItalic(which == Italic);
        face.setUnderline(which == Underline);
        button->setFont(face);
    }
    layout()->addWidget(button);
    m_buttons[which] = button;
    // The signal clicked, unlike toggled, is not emitted by setChecked, so refresh can set the
    // buttons without triggering press.
    connect(button, &QToolButton::clicked, this, [this, which] { press(which); });
}

void DocumentButtonBar::tie(DocumentTextControl* control) {
    m_font->setEnabled(control != nullptr);
    m_size->setEnabled(control != nullptr);
    for (QToolButton* button : m_buttons) button->setEnabled(control != nullptr);
    m_link.tie(control, this, [this] { refresh(); });
}

// Merging touches only the properties set in the format: one that holds just a family leaves size
// and weight as they were.
void DocumentButtonBar::mergeCharFormat(const QTextCharFormat& format) {
    if (DocumentTextControl* control = m_link.control()) control->mergeCurrentCharFormat(format);
}

void DocumentButtonBar::applyCharFormat(const QTextCharFormat& format) {
    mergeCharFormat(format);
    backToText();
}

void DocumentButtonBar::backToText() {
    if (DocumentTextControl* control = m_link.control()) control->setFocus();
}

void DocumentButtonBar::takeFontName(const QString& family) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeCharFormat(format);
}

// A size that is no number shows the caret's again.
void DocumentButtonBar::takeFontSize(const QString& text) {
    // Text that is no number converts to 0, so "abc", an empty box, "0" and "-3" all lead to
    // refresh, while "10.25" is applied as 10.25 points.
    const double points = text.toDouble();
    if (points <= 0) return refresh();
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeCharFormat(format);
}

// Needs a tied control, which press has checked. The list at the caret decides for the whole
// selection: with the caret in a bulleted list, Bullets takes the selected blocks out of their
// lists, while Numbers calls SetListFormat(4).
void DocumentButtonBar::toggleList(int32_t listFormat) {
    DocumentTextControl* control = m_link.control();
    const QTextCursor cursor = control->textCursor();
    if (isListStyle(cursor.currentList(), listFormat)) {
        removeFromLists(cursor);
    } else {
        control->SetListFormat(listFormat);
    }
}

void DocumentButtonBar::press(Button which) {
    DocumentTextControl* control = m_link.control();
    if (control == nullptr) return;
    // Qt flips a checkable button before it emits clicked, so this is already the state asked for.
    const bool down = m_buttons[which]->isChecked();
    QTextCharFormat format;
    // Normal is set outright, since a merge without a weight would leave bold text bold.
    if (which == Bold) format.setFontWeight(down ? QFont::Bold : QFont::Normal);
    if (which == Italic) format.setFontItalic(down);
    if (which == Underline) format.setFontUnderline(down);
    if (which == Bold || which == Italic || which == Underline) return applyCharFormat(format);
    for (const AlignmentButton& entry : kAlignmentButtons) {
        if (entry.button == which) control->setAlignment(entry.alignment);
    }
    if (which == Bullets) toggleList(kButtonBarBulletsFormat);
    if (which == Numbers) toggleList(kButtonBarNumbersFormat);
    // Clicking a lit alignment button unchecks it although the alignment stays; reading the
    // control again lights it.
    refresh();
    control->setFocus();
}

void DocumentButtonBar::refresh() {
    const DocumentTextControl* control = m_link.control();
    if (control == nullptr) return;
    // The text's formats hold their fonts resolved against the document's
    // default, a heading's size step applied: a further resolve would put
    // the default's size back over the step's.
    const QFont font = control->currentCharFormat().font();
    // Both boxes are skipped while being typed in, so a caret update does not overwrite a
    // half-typed entry.
    if (!m_fontEntry->editing()) {
        const QSignalBlocker fontBlocker(m_font);
        m_font->setCurrentFont(font);
        // The box picks the family that draws the font, which may stand in
        // for the one the text asks for: it shows the name the text holds.
        m_font->setEditText(font.family());
    }
    if (!m_sizeEntry->editing()) m_size->setEditText(QString::number(font.pointSizeF()));
    m_buttons[Bold]->setChecked(font.bold());
    m_buttons[Italic]->setChecked(font.italic());
    m_buttons[Underline]->setChecked(font.underline());
    const Qt::Alignment alignment = control->alignment() & Qt::AlignHorizontal_Mask;
    for (const AlignmentButton& entry : kAlignmentButtons) {
        // The horizontal mask also keeps AlignAbsolute, so left is tested by its bit: AlignLeft
        // with AlignAbsolute still lights the button, though it is not equal to AlignLeft alone.
        const bool left = entry.alignment == Qt::AlignLeft && (alignment & (Qt::AlignLeft | Qt::AlignLeading));
        m_buttons[entry.button]->setChecked(left || alignment == entry.alignment);
    }
    const QTextList* list = control->textCursor().currentList();
    m_buttons[Bullets]->setChecked(isListStyle(list, kButtonBarBulletsFormat));
    m_buttons[Numbers]->setChecked(isListStyle(list, kButtonBarNumbersFormat));
}

} // namespace documents
