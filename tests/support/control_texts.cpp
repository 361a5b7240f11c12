// Measures each shown text of a window against the room its control's style
// gives it, and against the window parts around the control.

#include "tests/support/control_texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <optional>

namespace testing_support {
namespace {

// Where a text is drawn inside its control, and the room the control has for it.
struct TextPlace {
    QString text;
    // Both rectangles are in the control's own coordinates, so they compare directly; cutBy moves
    // the drawn one outwards from there.
    QRect room;
    // May be larger than the room: it is never clipped, and that excess is what marks a text as
    // cut.
    QRect drawn;
};

// A doubled ampersand is parked as \x01 first, or the removal of single ones would take it too:
// "Save && &Exit" becomes "Save & Exit", the text as it shows on screen.
QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The size of the text's lines in the font, each line's width its horizontal advance.
QSize linesSize(const QFontMetrics& metrics, const QString& text) {
    const QStringList lines = text.split(u'\n');
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    // The first line counts its full height and each further one a line spacing: three lines with
    // height 15 and spacing 17 need 15 + 2 * 17 = 49.
    return {width, metrics.height() + static_cast<int>(lines.size() - 1) * metrics.lineSpacing()};
}

// Keeps the size as given even when it exceeds the room, so an oversized text sticks out on the
// side away from its alignment. Left and right swap in a right-to-left layout.
QRect placed(const QWidget* control, Qt::Alignment alignment, QSize size, const QRect& room) {
    return QStyle::alignedRect(control->layoutDirection(), alignment, size, room);
}

// Rich text is reduced to its plain words, so that tags do not count towards the width. For
// automatic format the same Qt test that recognises markup decides.
QString labelText(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich) return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// A label's text room: its contents less the margin and the indent that
// QLabel keeps on the aligned side.
QRect labelRoom(const QLabel* label) {
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    // A negative indent means automatic: a framed label then keeps half the width of an "x", so 4
    // for an x of 8. Without a frame it stays negative and the room is returned whole.
    if (indent < 0 && label->frameWidth() > 0) indent = label->fontMetrics().horizontalAdvance(u'x') / 2;
    if (indent <= 0) return room;
    const Qt::Alignment alignment = label->alignment();
    // Only an edge the text is aligned to loses the indent; a centred direction loses nothing.
    if (alignment & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (alignment & Qt::AlignRight) room.setRight(room.right() - indent);
    if (alignment & Qt::AlignTop) room.setTop(room.top() + indent);
    if (alignment & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    return room;
}

std::optional<TextPlace> labelPlace(const QLabel* label) {
    const QString text = withoutMnemonic(labelText(label));
    if (text.trimmed().isEmpty()) return std::nullopt;
    const QRect room = labelRoom(label);
    const QFontMetrics metrics = label->fontMetrics();
    QSize size = linesSize(metrics, text);
    if (label->wordWrap()) {
        // The height of 1 << 20 is practically unlimited, so lines break at the room's width and
        // the result shows the full height they need. A single word wider than the room still
        // comes out too wide, since breaks fall only between words.
        size = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text).size();
    }
    return TextPlace{text, room, placed(label, label->alignment(), size, room)};
}

QStyleOptionButton buttonOption(const QAbstractButton* button) {
    // initFrom copies only what every widget has, such as state, font metrics and rectangle; the
    // text and icon must be set by hand.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

// Push buttons, check boxes and option buttons: the text (and icon) in the
// contents rectangle their style gives them, after the frame or the indicator.
std::optional<TextPlace> buttonPlace(const QAbstractButton* button, QStyle::SubElement contents,
                                     Qt::Alignment alignment) {
    const QString text = withoutMnemonic(button->text());
    if (text.trimmed().isEmpty()) return std::nullopt;
    const QStyleOptionButton option = buttonOption(button);
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize size = linesSize(button->fontMetrics(), text);
    // An icon widens the need by its own width and 4 pixels between: a 60 pixel text with a 16
    // pixel icon needs 80. The height stays that of the text.
    if (!button->icon().isNull()) size.rwidth() += button->iconSize().width() + 4;
    return TextPlace{text, room, placed(button, alignment, size, room)};
}

// A tool button lays out its text and picture itself: its size hint is what they need.
std::optional<TextPlace> toolButtonPlace(const QToolButton* button) {
    if (button->toolButtonStyle() == Qt::ToolButtonIconOnly || button->text().trimmed().isEmpty()) return std::nullopt;
    // The hint covers more than the bare text, so it is compared with the button's whole rectangle
    // and not with an inner one.
    return TextPlace{withoutMnemonic(button->text()), button->rect(),
                     placed(button, Qt::AlignCenter, button->sizeHint(), button->rect())};
}

std::optional<TextPlace> groupBoxPlace(const QGroupBox* box) {
    if (box->title().trimmed().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The check box takes space beside the title, so the style must know of it to place the label
    // rectangle properly.
    if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QSize size = linesSize(box->fontMetrics(), withoutMnemonic(box->title()));
    // The title is centred on the label rectangle but judged against the whole box, so it counts
    // as cut only when it runs past the box's own edges.
    return TextPlace{withoutMnemonic(box->title()), box->rect(), placed(box, Qt::AlignCenter, size, label)};
}

std::optional<TextPlace> controlPlace(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return labelPlace(label);
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        return buttonPlace(box, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        return buttonPlace(option, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        return buttonPlace(button, QStyle::SE_PushButtonContents, Qt::AlignCenter);
    }
    if (const auto* button = qobject_cast<const QToolButton*>(control)) return toolButtonPlace(button);
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) return groupBoxPlace(box);
    // Other kinds of widget, such as input fields, yield nothing and go unmeasured.
    return std::nullopt;
}

// The tabs of a tab bar, each text in its tab less the style's padding.
std::vector<TextPlace> tabPlaces(const QTabBar* bar) {
    std::vector<TextPlace> places;
    // The style's metric covers both sides of a tab together, so each side gets half: 24 gives 12
    // left and 12 right.
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) / 2;
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = withoutMnemonic(bar->tabText(i));
        if (text.trimmed().isEmpty()) continue;
        const QRect room = bar->tabRect(i).adjusted(padding, 0, -padding, 0);
        places.push_back({text, room, placed(bar, Qt::AlignCenter, linesSize(bar->fontMetrics(), text), room)});
    }
    return places;
}

// The first window part between the control and the window that cuts the
// drawn text; empty when none does.
QString cutBy(const QWidget* control, const QWidget* window, QRect drawn) {
    for (const QWidget* part = control; part != window && part->parentWidget() != nullptr;
         part = part->parentWidget()) {
        // Each step turns the rectangle into the parent's coordinates before comparing. A text
        // from x 5, 80 wide, in a control at x 30 spans 35 to 114 in its parent, so a parent 100
        // wide cuts it. The window itself is the last one compared.
        drawn.translate(part->pos());
        const QWidget* around = part->parentWidget();
        if (around->rect().contains(drawn)) continue;
        return around->objectName().isEmpty() ? QStringLiteral("its parent") : around->objectName();
    }
    return {};
}

QString describe(const QWidget* window, const QWidget* control, const TextPlace& place, const QString& cutter) {
    // A named cutter appears only when the text fits its own control, so the needed size can then
    // be smaller than the size it has.
    return QStringLiteral("%1: %2 \"%3\" needs %4x%5 px, has %6x%7 px%8")
        .arg(window->objectName(), control->objectName(), place.text)
        .arg(place.drawn.width())
        .arg(place.drawn.height())
        .arg(place.room.width())
        .arg(place.room.height())
        .arg(cutter.isEmpty() ? QString() : QStringLiteral(", cut by %1").arg(cutter));
}

void checkPlace(QStringList& cuts, QWidget* window, const QWidget* control, const TextPlace& place) {
    const bool fits = place.room.contains(place.drawn);
    // The surrounding parts are asked only when the text fits its own room, so each text gives at
    // most one line.
    const QString cutter = fits ? cutBy(control, window, place.drawn) : QString();
    if (!fits || !cutter.isEmpty()) cuts.append(describe(window, control, place, cutter));
}

} // namespace

QStringList CutControlTexts(QWidget* window) {
    QStringList cuts;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so this also works before the window is
        // shown, while controls on hidden pages are skipped. Child windows are left out because
        // their positions are not relative to this window.
        if (!control->isVisibleTo(window) || control->isWindow()) continue;
        // A tab bar holds several texts, so it is handled apart from the controls that yield one
        // place at most.
        if (const auto* bar = qobject_cast<const QTabBar*>(control)) {
            for (const TextPlace& place : tabPlaces(bar)) checkPlace(cuts, window, control, place);
        } else if (const std::optional<TextPlace> place = controlPlace(control)) {
            checkPlace(cuts, window, control, *place);
        }
    }
    return cuts;
}

} // namespace testing_support
