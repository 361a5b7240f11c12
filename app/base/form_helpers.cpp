// Window and control helpers over Qt widgets.

#include "app/base/form_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace shell {
namespace {

// FitTextToWidth measures this together with the shortened text, so its width counts against the
// limit.
constexpr char kEllipsis[] = "...";
// The key under which SetWidgetWindowHandle stores an id and FocusedWindowHandle reads it back;
// both must use the same one.
constexpr char kWindowHandleProperty[] = "windowHandle";

// Compares whole items, so "ab" does not find "abc". The first of several equal items wins, and a
// blank text finds the first blank item.
int32_t findItem(const QStringList& items, const QString& text) {
    const QString wanted = text.trimmed();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return static_cast<int32_t>(i);
    }
    return -1;
}

// The number at the start of a text, rounded to a whole number (halves to even); 0 when there is none.
int32_t leadingNumber(const QString& text) {
    const double value = std::nearbyint(TextValue(text));
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // Clamped before the cast, since converting a double outside the range of int32_t is
    // undefined: "99999999999" gives 2147483647.
    return static_cast<int32_t>(std::clamp(value, kLowest, kHighest));
}

} // namespace

double TextValue(const QString& text) {
    // There is no exponent and no decimal comma in the pattern: "-3 mm" gives -3, ".5" gives 0.5,
    // but "1e5" and "1,5" both give 1.
    const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

void CenterFormOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const int caption = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QSize size = window->frameGeometry().size();
    // The caption's height is added before halving, so the window sits half of it below the exact
    // centre: with an area 1000 high, a caption of 30 and a window of 400, the offset is 315
    // instead of 300. The area's left and top are added because they need not be 0 on a second
    // screen or beside a taskbar.
    window->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() + caption - size.height()) / 2);
}

bool FormIsLoaded(const QString& name) { return LoadedForm(name) != nullptr; }

QWidget* LoadedForm(const QString& name) {
    const QString wanted = name.trimmed();
    // Qt lists hidden top-level windows too, so a window found here need not be visible.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName().trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return window;
    }
    return nullptr;
}

QString FitTextToWidth(const QWidget* window, const QString& text, int32_t width) {
    const QFontMetrics metrics = window->fontMetrics();
    if (metrics.horizontalAdvance(text) <= width) return text;
    // The whole text has already failed, so the search starts one character shorter and drops one
    // at a time, down to two.
    for (qsizetype length = text.size() - 1; length > 1; --length) {
        const QString shortened = text.left(length) + kEllipsis;
        if (metrics.horizontalAdvance(shortened) <= width) return shortened;
    }
    // Returned without measuring, so in a very narrow space the result can be wider than the
    // width.
    return text.left(1) + kEllipsis;
}

namespace {

int32_t itemsToArray(const QStringList& items, std::vector<int32_t>& values) {
    // Old values are dropped, and entry 0 is a filler that makes the items 1-based: "7 A", "x" and
    // "2.5" give 0, 7, 0, 2 and a count of 3.
    values.assign(1, 0);
    for (const QString& item : items) values.push_back(leadingNumber(item));
    return items.isEmpty() ? -1 : static_cast<int32_t>(items.size());
}

} // namespace

int32_t ListItemsToArray(const QListWidget* list, std::vector<int32_t>& values) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
    return itemsToArray(items, values);
}

int32_t ListItemsToArray(const QComboBox* list, std::vector<int32_t>& values) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    return itemsToArray(items, values);
}

int32_t FindListItem(const QListWidget* list, const QString& text) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
    return findItem(items, text);
}

int32_t FindListItem(const QComboBox* list, const QString& text) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    return findItem(items, text);
}

bool SetPictureArrowPointer(QWidget* pictureBox, int32_t state) {
    const bool arrow = state == 1 || state == 2;
    // A widget without a pointer of its own reports its parent's, so the shape alone does not tell
    // whether the arrow was set here.
    const bool showsArrow = pictureBox->testAttribute(Qt::WA_SetCursor) &&
                            pictureBox->cursor().shape() == Qt::ArrowCursor;
    if (arrow && !showsArrow) pictureBox->setCursor(Qt::ArrowCursor);
    // Removes whatever pointer the box was given, not just the arrow; it then shows its parent's
    // again.
    if (!arrow && pictureBox->testAttribute(Qt::WA_SetCursor)) pictureBox->unsetCursor();
    return arrow;
}

void SetWidgetWindowHandle(QWidget* widget, platform::Handle window) {
    widget->setProperty(kWindowHandleProperty, QVariant::fromValue(window));
}

platform::Handle FocusedWindowHandle() {
    const QWidget* focused = QApplication::focusWidget();
    // Only the focused widget itself is asked, not its parents. One that was never given an id has
    // no such property and yields a default Handle.
    return focused != nullptr ? focused->property(kWindowHandleProperty).value<platform::Handle>() : 0;
}

} // namespace shell
