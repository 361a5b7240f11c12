// Matching the widget under the cursor with the named controls of a window's
// item table, from the widget outwards to the window.

#include "app/documents/help/help_controls.h"

#include "app/documents/help/active_help_items.h"

#include <QLatin1StringView>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace documents {

namespace help_controls {

// k when the object name is "array(k)", k a number of digits only.
std::optional<int32_t> elementIndex(const QString& objectName, QLatin1StringView array) {
    if (!objectName.startsWith(array) || !objectName.endsWith(u')') || objectName.size() < array.size() + 3) {
        return std::nullopt;
    }
    if (objectName.at(array.size()) != u'(') return std::nullopt;
    const QStringView digits = QStringView(objectName).mid(array.size() + 1, objectName.size() - array.size() - 2);
    for (const QChar digit : digits) {
        if (!digit.isDigit()) return std::nullopt;
    }
    bool number = false;
    const int32_t index = digits.toInt(&number);
    return number ? std::optional<int32_t>(index) : std::nullopt;
}

std::optional<int32_t> itemOf(const HelpControl& row, const QString& objectName) {
    if (row.match == HelpControl::Match::Name) {
        return objectName == QLatin1StringView(row.name) ? std::optional<int32_t>(row.item) : std::nullopt;
    }
    const std::optional<int32_t> index = elementIndex(objectName, QLatin1StringView(row.name));
    if (!index) return std::nullopt;
    return row.match == HelpControl::Match::AnyElement ? row.item : row.item + *index;
}

// The object names from the widget out to the window, the window's own left out.
std::vector<QString> namesOutToWindow(const QWidget* widget, const QWidget* window) {
    std::vector<QString> names;
    for (const QWidget* part = widget; part != nullptr && part != window; part = part->parentWidget()) {
        names.push_back(part->objectName());
    }
    return names;
}

} // namespace help_controls

bool IsWithinControl(const QWidget* widget, const QWidget* control) {
    if (widget == nullptr || control == nullptr) return false;
    return widget == control || control->isAncestorOf(widget);
}

int32_t FindHelpItem(const QWidget* widget, const QWidget* window, std::span<const HelpControl> rows) {
    if (widget == nullptr || window == nullptr || !window->isAncestorOf(widget)) return kNoHelpItem;
    const std::vector<QString> names = help_controls::namesOutToWindow(widget, window);
    for (const HelpControl& row : rows) {
        for (const QString& name : names) {
            if (const std::optional<int32_t> item = help_controls::itemOf(row, name)) return *item;
        }
    }
    return kNoHelpItem;
}

} // namespace documents
