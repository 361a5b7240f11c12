// Theme icons and engine-drawn icons: each drawn picture is made once for
// each device pixel ratio, at the button's size.

#include "app/base/drawn_icons.h"

#include "platform/gdi/surfaces.h"
#include "tr10.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <memory>

namespace drawn_icons {

constexpr int32_t kToolFill = 0x00F0C890;  // light blue: a filled kind's inside
constexpr int32_t kRawColour = 1;
// A dot is as wide as a thick pen so that it shows at the button's size.
constexpr int32_t kDotWidth = 5;

QPixmap drawnPixmap(const EngineDrawing& draw, int32_t scale) {
    const int32_t side = kIconSide * scale;
    auto surface = std::make_shared<QImage>(side, side, QImage::Format_RGB32);
    surface->fill(Qt::white);
    const platform::Handle deviceContext = platform::gdi::createSurfaceDC(surface);
    draw(static_cast<int32_t>(deviceContext), side, scale);
    platform::gdi::deleteDC(deviceContext);
    QImage picture = surface->convertToFormat(QImage::Format_ARGB32);
    for (int32_t y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int32_t x = 0; x < side; ++x) {
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) line[x] = 0;
        }
    }
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

bool isSquareKind(int32_t kind) {
    switch (kind) {
    case tr10::kObjectSquareBox:
    case tr10::kObjectFilledSquareBox:
    case tr10::kObjectCircle:
    case tr10::kObjectFilledCircle:
    case tr10::kObjectRoundedSquareBox:
    case tr10::kObjectFilledRoundedSquareBox: return true;
    default: return false;
    }
}

// The object of the kind in a side x side icon: square kinds fill the icon's
// height, the others a band across its middle, a dot sits in the middle; an
// arc is the upper half of a circle, from its right end counter-clockwise to
// its left end, the half centred in the icon.
DrawingObject toolObject(int32_t kind, int32_t side, int32_t scale) {
    const int32_t left = 2 * scale;
    const int32_t right = side - 2 * scale - 1;
    const int32_t diameter = right - left;
    int32_t top = isSquareKind(kind) ? left : side / 4;
    int32_t bottom = isSquareKind(kind) ? right : side - side / 4;
    if (kind == tr10::kObjectArc) {
        top = (side - diameter / 2) / 2;
        bottom = top + diameter;
    }
    DrawingObject object{};
    object.kind = kind;
    object.values[0] = kind == tr10::kObjectPoint ? side / 2 : left;
    object.values[1] = kind == tr10::kObjectPoint ? side / 2 : top;
    object.values[2] = right;
    object.values[3] = bottom;
    object.values[4] = side / 3;  // a rounded kind's corner
    if (kind == tr10::kObjectArc) {
        const int32_t middle = top + diameter / 2;
        object.values[4] = right;
        object.values[5] = middle;
        object.values[6] = left;
        object.values[7] = middle;
    }
    object.values[9] = 1;  // line width; style 0 is solid
    object.color1 = kIconInk;
    object.color2 = kToolFill;
    return object;
}

} // namespace drawn_icons

// The program points the XDG data folders at its own data, so the system's
// icon folder is named here.
void UseProgramIconTheme() {
    const QString systemIcons = QStringLiteral("/usr/share/icons");
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(systemIcons)) QIcon::setThemeSearchPaths(paths << systemIcons);
    QIcon::setThemeName(QStringLiteral("breeze"));
}

QIcon ThemeIcon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name)); }

QIcon DrawnIcon(const EngineDrawing& draw, const char* mark) {
    QIcon icon;
    for (const int32_t scale : {1, 2}) {
        QPixmap pixmap = drawn_icons::drawnPixmap(draw, scale);
        if (mark != nullptr) {
            QPainter painter(&pixmap);
            const int32_t half = kIconSide / 2 + 1;
            painter.drawPixmap(kIconSide - half, kIconSide - half, ThemeIcon(mark).pixmap(QSize(half, half), scale));
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon DrawingToolIcon(int32_t objectKind) {
    const bool dot = objectKind == tr10::kObjectPoint;
    return DrawnIcon(
        [objectKind, dot](int32_t deviceContext, int32_t side, int32_t scale) {
            DrawingObject object = drawn_icons::toolObject(objectKind, side, scale);
            DRAWOBJECT(deviceContext, &object, 0, 0, 1.0f, drawn_icons::kRawColour, drawn_icons::kRawColour, 0,
                       dot ? drawn_icons::kDotWidth * scale : scale);
        },
        objectKind == tr10::kObjectTextBox ? "draw-text" : nullptr);
}
