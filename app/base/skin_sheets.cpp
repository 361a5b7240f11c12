// The skin's sheets on the widgets that wear them. A dressed window carries
// the whole skin as its style sheet, but the sheets' rules reach only widgets
// whose "skin" property names an element: the controls left out, the windows
// of their own inside it and every colour the program gives its other
// widgets hold.

#include "app/base/skin_sheets.h"

#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "outside/convert/tr10convert.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace shell {
namespace {

constexpr char kElementProperty[] = "skin";
// Set on a widget that carries the skin's sheet as its own.
constexpr char kWearsSheetProperty[] = "skinSheet";
constexpr char kLeftAloneProperty[] = "skinLeftAlone";

// "#RRGGBB" with its hue set.
QString colourAtHue(const QString& written, int32_t hue) {
    const uint32_t rgb = written.mid(1).toUInt(nullptr, 16);
    const int32_t colour = static_cast<int32_t>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    const int32_t turned = CHANGECOLORHUE(colour, hue);
    return QStringLiteral("#%1%2%3")
        .arg(turned & 0xFF, 2, 16, QChar('0'))
        .arg((turned >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((turned >> 16) & 0xFF, 2, 16, QChar('0'))
        .toUpper();
}

QString skinSheet() {
    const SkinState& skin = Program().skin;
    QString sheet;
    for (const auto& [element, text] : skin.Skin->sheets) sheet += text + '\n';
    if (skin.SheetHue < 0) return sheet;
    const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]{6}\\b"));
    QString turned;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator matches = colour.globalMatch(sheet); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        turned += sheet.mid(from, match.capturedStart() - from) + colourAtHue(match.captured(), skin.SheetHue);
        from = match.capturedEnd();
    }
    return turned + sheet.mid(from);
}

// Polishing a widget again under a style sheet gives a widget that inherited
// its font at its first polish the application's font instead of its
// window's. The sheets set no font, so the widget and those inside it keep
// the fonts they had before the restyle.
void keepingFonts(QWidget* root, const std::function<void()>& restyle) {
    std::vector<std::pair<QPointer<QWidget>, QFont>> fonts{{root, root->font()}};
    for (QWidget* inner : root->findChildren<QWidget*>()) fonts.emplace_back(inner, inner->font());
    restyle();
    for (const auto& [widget, font] : fonts) {
        if (widget && widget->font() != font) widget->setFont(font);
    }
}

void repolish(QWidget* widget) {
    keepingFonts(widget, [widget] {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    });
    widget->update();
}

// Visits the widget and, depth first, every widget inside it that belongs to
// the same window; a visit that returns false skips what lies inside.
void visitWindowTree(QWidget* widget, const std::function<bool(QWidget*)>& visit) {
    if (!visit(widget)) return;
    for (QObject* child : widget->children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow()) visitWindowTree(inner, visit);
    }
}

// Takes every element name off the widget and what it holds; the widgets
// that had one.
std::vector<QWidget*> undress(QWidget* widget) {
    std::vector<QWidget*> undressed;
    visitWindowTree(widget, [&undressed](QWidget* inner) {
        if (inner->property(kElementProperty).isValid()) {
            inner->setProperty(kElementProperty, QVariant());
            undressed.push_back(inner);
        }
        return true;
    });
    return undressed;
}

// A widget whose font is its own before its first polish under a sheet keeps
// it through every later polish, so each widget of a window about to wear the
// sheet takes the font it inherits as its own.
void ownInheritedFonts(QWidget* window) {
    visitWindowTree(window, [](QWidget* inner) {
        if (!inner->testAttribute(Qt::WA_SetFont)) inner->setFont(inner->font());
        return true;
    });
}

} // namespace

void DressInSkin(QWidget* window, const QString& element) {
    if (window == nullptr || !Program().skin.Skin) return;
    const bool alreadyDressed = window->property(kWearsSheetProperty).toBool();
    window->setProperty(kElementProperty, element.isEmpty() ? (window->isWindow() ? kSkinWindowElement
                                                                                  : kSkinControlElement)
                                                            : element);
    std::vector<QWidget*> dressed{window};
    visitWindowTree(window, [window, &dressed](QWidget* inner) {
        if (inner == window) return true;
        if (inner->property(kLeftAloneProperty).toBool()) return false;
        if (!inner->property(kElementProperty).isValid()) {
            inner->setProperty(kElementProperty, kSkinControlElement);
            dressed.push_back(inner);
        }
        return true;
    });
    window->setProperty(kWearsSheetProperty, true);
    if (!alreadyDressed) {
        ownInheritedFonts(window);
        keepingFonts(window, [window] { window->setStyleSheet(skinSheet()); });
        return;
    }
    for (QWidget* widget : dressed) repolish(widget);
}

void SetSkinSheetsHue(int32_t hue) {
    Program().skin.SheetHue = hue;
    if (!Program().skin.Skin) return;
    const QString sheet = skinSheet();
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->property(kWearsSheetProperty).toBool()) {
            keepingFonts(widget, [widget, &sheet] { widget->setStyleSheet(sheet); });
        }
    }
}

void SkinWindow(QWidget* window, const QString& element) {
    if (Program().skin.SkinLoaded) DressInSkin(window, element);
}

void LeaveUnskinned(QWidget* control) {
    if (control == nullptr) return;
    control->setProperty(kLeftAloneProperty, true);
    for (QWidget* widget : undress(control)) repolish(widget);
}

void UnskinWindow(QWidget* window) {
    if (window == nullptr) return;
    const std::vector<QWidget*> undressed = undress(window);
    if (window->property(kWearsSheetProperty).toBool()) {
        window->setProperty(kWearsSheetProperty, QVariant());
        keepingFonts(window, [window] { window->setStyleSheet(QString()); });
        return;
    }
    for (QWidget* widget : undressed) repolish(widget);
}

} // namespace shell
