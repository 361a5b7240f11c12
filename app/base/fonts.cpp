// The font list over Qt's font database and the drawing layer's face
// substitutions.

#include "app/base/fonts.h"

#include "app/base/program_state.h"
#include "outside/convert/tr10convert.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/text.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QListWidget>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace shell {
namespace {

// Collects the fonts the program offers, works out their sizes, and sets or measures the fonts of
// windows and texts. BuildFontList fills the shared Program().fonts.FontList, which FillFontList,
// FindFontIndex and GetDefaultDiagramFont read, so it has to run before them. GetFontSizes and
// IsFontFaceInstalled ask Qt's font database instead, after installedFamilyOf has turned a face
// name into the family that draws it.
constexpr int32_t kLargestScalableSize = 40;
constexpr int32_t kSmallestScalableSize = 6;
constexpr int32_t kLargestBitmapSize = 18;
// The point size the windows' design font has.
constexpr double kDesignFontPoints = 8.25;

bool sameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The installed family that draws a face name.
QString installedFamilyOf(const QString& name) {
    // The substitution table is asked first, so a face listed there gives its substitute even when
    // a family of the face's own name is installed.
    for (const platform::gdi::FaceSubstitution& substitution : platform::gdi::faceSubstitutions()) {
        if (sameName(name, QLatin1StringView(substitution.face))) return QString::fromLatin1(substitution.family);
    }
    return name.trimmed();
}

QStringList fontNames() {
    QStringList names;
    for (size_t i = 1; i < Program().fonts.FontList.size(); ++i) names.append(Program().fonts.FontList[i].name);
    return names;
}

// Sizes of a bitmap font from 18 down, each once.
std::vector<int32_t> bitmapSizes(const QString& family) {
    // The one entry made here is the unused entry 0, so the sizes start at index 1.
    std::vector<int32_t> sizes(1);
    QList<int> available = QFontDatabase::pointSizes(family);
    // Sorting puts equal sizes side by side, so comparing with the last one kept is enough to drop
    // repeats: 24, 12, 12, 10 leaves 12 and 10.
    std::ranges::sort(available, std::greater<>());
    for (const int size : available) {
        if (size < 1 || size > kLargestBitmapSize || (sizes.size() > 1 && sizes.back() == size)) continue;
        sizes.push_back(size);
    }
    return sizes;
}

} // namespace

void InstallFontSubstitutions() {
    for (const platform::gdi::FaceSubstitution& substitution : platform::gdi::faceSubstitutions()) {
        QFont::insertSubstitution(QString::fromLatin1(substitution.face), QString::fromLatin1(substitution.family));
    }
}

bool IsFontFaceInstalled(const QString& face) {
    const QString family = installedFamilyOf(face);
    // A blank face name has no family and counts as not installed.
    return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

int32_t BuildFontList() {
    const QStringList families = QFontDatabase::families();
    QStringList names;
    for (const QString& family : families) {
        if (!QFontDatabase::isPrivateFamily(family)) names.append(family.trimmed());
    }
    for (const platform::gdi::FaceSubstitution& substitution : platform::gdi::faceSubstitutions()) {
        // A face is offered only when the family that draws it is present.
        if (families.contains(QString::fromLatin1(substitution.family), Qt::CaseInsensitive)) {
            names.append(QString::fromLatin1(substitution.face));
        }
    }
    // unique removes only neighbours, so the names must be sorted first, and with letter case
    // ignored as sameName does; a family and a face both called "Arial" then leave one entry.
    std::ranges::sort(names, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    names.erase(std::unique(names.begin(), names.end(), sameName), names.end());

    // Starting over from the unused entry 0 keeps a second call from adding the fonts twice.
    Program().fonts.FontList.assign(1, FontListEntry{});
    for (const QString& name : names) {
        // Whether the font scales is asked of the family that draws it, because a substituted face
        // need not be in the database under its own name.
        Program().fonts.FontList.push_back({name, QFontDatabase::isScalable(installedFamilyOf(name)) ? 1 : 0});
    }
    return static_cast<int32_t>(names.size());
}

void FillFontList(QComboBox* list) { list->addItems(fontNames()); }

void FillFontList(QListWidget* list) { list->addItems(fontNames()); }

int32_t FindFontIndex(const QString& name) {
    for (size_t i = 1; i < Program().fonts.FontList.size(); ++i) {
        if (sameName(Program().fonts.FontList[i].name, name)) return static_cast<int32_t>(i);
    }
    return 0;
}

QString GetDefaultDiagramFont() {
    // A size of 1 means that only the unused entry 0 is there.
    if (Program().fonts.FontList.size() <= 1) return QStringLiteral("SYSTEM");
    for (const char* preferred : {"Arial", "Courier New", "Times New Roman"}) {
        if (FindFontIndex(QString::fromLatin1(preferred)) > 0) return QString::fromLatin1(preferred);
    }
    return Program().fonts.FontList[1].name;
}

std::vector<int32_t> GetFontSizes(const QString& fontName) {
    // A name that is not installed is drawn with a scalable stand-in.
    const QString family = installedFamilyOf(fontName);
    const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    if (installed && !QFontDatabase::isScalable(family)) return bitmapSizes(family);
    std::vector<int32_t> sizes(1);
    // Size s ends up at index 41 - s: 40 at index 1 and 6 at index 35.
    for (int32_t size = kLargestScalableSize; size >= kSmallestScalableSize; --size) sizes.push_back(size);
    return sizes;
}

void ReplaceFormFont(QWidget* window, const QString& oldName, const QString& newName) {
    const QString from = oldName.trimmed();
    const QString to = newName.trimmed();
    if (!window || from.isEmpty() || to.isEmpty() || sameName(from, to)) return;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren returns the widgets at every depth but not the window itself.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // The font is read afresh for each widget, so one that has already taken the new family
        // from its parent is skipped.
        if (!sameName(widget->font().family(), from)) continue;
        // Working on a copy of the widget's font keeps its size, weight and slant; only the family
        // changes.
        QFont font = widget->font();
        font.setFamily(to);
        widget->setFont(font);
    }
}

platform::gdi::FontSpec TextStyleFont(const QString& fontName, float size, int32_t styleBits) {
    constexpr int32_t kBoldBit = 4;
    constexpr int32_t kItalicBit = 5;
    constexpr int32_t kUnderlineBit = 6;
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    platform::gdi::FontSpec font;
    font.face = platform::text::toCp1252(fontName.trimmed());
    // A negative height asks for the height of the characters, not of the whole cell. At 96 dots
    // per inch 9 points give -12, and 8.25 points give -11.
    font.height = -static_cast<int32_t>(std::lround(size * kPixelsPerPoint));
    font.weight = EXAMINEBIT(&styleBits, kBoldBit) ? platform::gdi::FW_BOLD : platform::gdi::FW_NORMAL;
    font.italic = EXAMINEBIT(&styleBits, kItalicBit) != 0;
    font.underline = EXAMINEBIT(&styleBits, kUnderlineBit) != 0;
    return font;
}

int32_t FontTextHeight(const QString& fontName, float size, int32_t styleBits) {
    namespace gdi = platform::gdi;
    const platform::Handle context = gdi::createCompatibleDC(0);
    const platform::Handle font = gdi::createFont(TextStyleFont(fontName, size, styleBits));
    const platform::Handle previous = gdi::selectObject(context, font);
    gdi::Size extent{};
    gdi::getTextExtentPoint32(context, "Wg", &extent);
    // The earlier font goes back into the context first, because a font must not be deleted while
    // it is selected there.
    gdi::selectObject(context, previous);
    gdi::deleteObject(font);
    gdi::deleteDC(context);
    return extent.height;
}

void UseInterfaceFontByDefault(const QString& face) {
    QFont font(face);
    font.setPointSizeF(kDesignFontPoints);
    QApplication::setFont(font);
}

} // namespace shell
