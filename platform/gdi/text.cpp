// Fonts, text drawing and text measuring over QPainter.

#include "platform/gdi/text.h"

#include "platform/gdi/device_scale.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/page.h"
#include "platform/gdi/qt_fonts.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surfaces.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform::gdi {
namespace {

// Faces with the metrics of the ones the diagrams name.
constexpr FaceSubstitution kSubstitutions[] = {
    {"Arial", "Liberation Sans"},         {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},   {"MS Sans Serif", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"},   {"SYSTEM", "Liberation Sans"},
};
// Stands in for a blank face name; a name that is merely unknown is passed on to Qt as it is.
constexpr const char* kDefaultFamily = "Liberation Sans";

// The cell height of a font asked for with height 0.
constexpr int32_t kDefaultCellHeight = 16;
// Larger sizes are limited to this, so that a bad size cannot exhaust memory.
constexpr int64_t kMaxPixelSize = 4096;

// Folds the letters A to Z alone, whatever the locale, so "ARIAL" matches "Arial" while accented
// letters must match exactly. Comparing the lengths first keeps std::equal from reading past the
// end of b.
bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A negative height asks for a character height, a positive one for a cell
// height (ascent plus descent), which is reached through the face's ratio.
int pixelSizeFor(QFont font, int32_t height) {
    // Widened before the sign is turned, because the negation of INT32_MIN does not fit in 32
    // bits. A height of -12 gives 12 pixels.
    if (height < 0) return static_cast<int>(std::clamp<int64_t>(-int64_t{height}, 1, kMaxPixelSize));
    const int32_t cell = height == 0 ? kDefaultCellHeight : height;
    // Measured at a large size so that rounding hardly affects the ratio. If ascent and descent
    // add up to 1150, the ratio is 1.15 and a cell of 16 gives 16 / 1.15 = 13.9, so 14 pixels. The
    // font is a copy, so the caller's size is untouched.
    constexpr int kReference = 1000;
    font.setPixelSize(kReference);
    const QFontMetricsF metrics(font);
    const double ratio = (metrics.ascent() + metrics.descent()) / kReference;
    return static_cast<int>(std::clamp<int64_t>(std::llround(cell / ratio), 1, kMaxPixelSize));
}

// One line to draw; marks are the positions of the underlined characters.
struct TextLine {
    QString text;
    std::vector<qsizetype> marks;
};

// Takes out the & signs and remembers which characters they underline, as positions in the
// shortened text. "&File" gives "File" with mark 0, "A&&B" gives "A&B" without a mark, and a lone
// & at the end is dropped.
TextLine withoutPrefixes(const QString& paragraph) {
    TextLine line;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        if (paragraph[i] == u'&') {
            if (++i == paragraph.size()) break;
            if (paragraph[i] != u'&') line.marks.push_back(line.text.size());
        }
        line.text += paragraph[i];
    }
    return line;
}

// A single line loses its breaks without a blank in their place, so "a\r\nb" becomes "ab".
// Otherwise the pairs must be replaced before lone carriage returns, or each pair would count as
// two breaks. Splitting keeps empty parts, so even an empty text yields one paragraph.
std::vector<QString> paragraphsOf(QString text, bool singleLine) {
    if (singleLine) {
        text.remove(u'\r');
        text.remove(u'\n');
        return {text};
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const QStringList parts = text.split(u'\n');
    return {parts.begin(), parts.end()};
}

// Cuts out the characters first..last, both included, and moves the marks along: mark 7 in the
// piece 5..9 becomes mark 2.
TextLine part(const TextLine& line, qsizetype first, qsizetype last) {
    TextLine piece{line.text.mid(first, last - first + 1), {}};
    for (qsizetype mark : line.marks) {
        if (mark >= first && mark <= last) piece.marks.push_back(mark - first);
    }
    return piece;
}

// Breaks a paragraph between words so that each line fits the width where it
// can; a word wider than the width keeps a line of its own. The blanks at a
// break are dropped.
std::vector<TextLine> wrapped(const TextLine& paragraph, const QFontMetrics& metrics, int width) {
    const QString& text = paragraph.text;
    const auto isBlank = [&](qsizetype i) { return text[i] == u' '; };
    std::vector<TextLine> lines;
    qsizetype start = 0;
    while (true) {
        qsizetype end = -1;  // last character of the line
        for (qsizetype i = start; i < text.size(); ++i) {
            const bool wordEnd = !isBlank(i) && (i + 1 == text.size() || isBlank(i + 1));
            if (!wordEnd) continue;
            // Not applied to the first word of a line, so a word that is too wide is still
            // accepted and each round moves forward. If "one two" fits but "one two six" does not,
            // end stays at 6 and the next line starts with "six".
            if (end >= 0 && metrics.horizontalAdvance(text.mid(start, i - start + 1)) > width) break;
            end = i;
        }
        // Reached for an empty or all-blank paragraph, which has no word end. It is kept as one
        // line, so blank lines still take up height.
        if (end < 0) {
            if (lines.empty()) lines.push_back(paragraph);
            return lines;
        }
        lines.push_back(part(paragraph, start, end));
        start = end + 1;
        while (start < text.size() && isBlank(start)) ++start;
        // Blanks at the end of the paragraph were skipped just above and must not start a further
        // line.
        if (start == text.size()) return lines;
    }
}

// Prefixes are removed before wrapping, so an & adds nothing to the measured width and the marks
// are divided among the pieces. DT_SINGLELINE overrules DT_WORDBREAK.
std::vector<TextLine> layout(const QString& text, uint32_t format, const QFontMetrics& metrics, int width) {
    std::vector<TextLine> lines;
    for (const QString& paragraph : paragraphsOf(text, (format & DT_SINGLELINE) != 0)) {
        const TextLine line = (format & DT_NOPREFIX) ? TextLine{paragraph, {}} : withoutPrefixes(paragraph);
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
            for (TextLine& piece : wrapped(line, metrics, width)) lines.push_back(std::move(piece));
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

// The selected font in device pixels: font sizes are logical units.
QFont deviceFont(const DeviceContext& context) {
    FontSpec spec = selectedFont(context).spec;
    const DeviceScale scale = deviceScale(context);
    // The default height is put in before scaling, because a 0 passed on would mean the default in
    // device pixels, whatever the scale. The spec is a copy, so the selected font keeps its
    // logical height.
    if (scale.factor() != 1.0) spec.height = scale.length(spec.height == 0 ? kDefaultCellHeight : spec.height);
    return qtFont(spec);
}

// A length measured in device pixels in logical units.
int32_t logicalLength(int device, const DeviceScale& scale) {
    // Rounds to the nearest unit: 31 pixels at a factor of 2 are 15.5 and become 16.
    return saturated(std::llround(device / scale.factor()));
}

// Runs `draw` with a painter on the device context's surface, its font set
// and clipped to the clip region and to `bounds` (device pixels) when given.
template <class Draw>
bool withTextPainter(DeviceContext& context, const std::optional<Rect>& bounds, Draw draw) {
    Rect area = drawableArea(context);
    if (bounds) area = intersect(area, *bounds);
    const QRect clip(area.left, area.top, area.right - area.left, area.bottom - area.top);
    const QFont font = deviceFont(context);
    if (paintsOnPage(context)) {
        page::Painting painting(context);
        QPainter& painter = painting.painter();
        painter.setClipRect(clip);
        painter.setFont(font);
        draw(painter);
        return true;
    }
    QImage* image = targetImage(context);
    if (!image) return false;
    // Declared before the painter so that it is destroyed after it: the painter has finished with
    // the image when a window is told of the change.
    const WriteNote note(context, area);
    QPainter painter(image);
    // Without smoothing, a glyph leaves no blended colours in the image, just the text colour on
    // what was there.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setClipRect(clip);
    painter.setFont(font);
    draw(painter);
    return true;
}

void drawLine(QPainter& painter, const DeviceContext& context, const QFontMetrics& metrics, int x, int y,
              const TextLine& line) {
    // Painted before the glyphs, which it would otherwise cover. It fills the line's own width and
    // height, not the whole rectangle given to drawText.
    if (context.backgroundMode == OPAQUE) {
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(line.text), metrics.height()),
                         qtColour(context.backgroundColour));
    }
    const QColor colour = qtColour(context.textColour);
    painter.setPen(colour);
    // Qt places text by its baseline, while y is the top of the line.
    const int baseline = y + metrics.ascent();
    painter.drawText(QPoint(x, baseline), line.text);
    for (qsizetype mark : line.marks) {
        // The text before the mark gives the offset: for mark 2 in "Save" the underline starts
        // after the width of "Sa". It is at least one pixel thick.
        const int left = x + metrics.horizontalAdvance(line.text.left(mark));
        painter.fillRect(QRect(left, baseline + metrics.underlinePos(), metrics.horizontalAdvance(line.text[mark]),
                               std::max(1, metrics.lineWidth())),
                         colour);
    }
}

int lineLeft(const Rect& box, int lineWidth, uint32_t format) {
    if (format & DT_CENTER) return box.left + (box.right - box.left - lineWidth) / 2;
    if (format & DT_RIGHT) return box.right - lineWidth;
    return box.left;
}

int firstLineTop(const Rect& box, int lineHeight, uint32_t format) {
    // The vertical flags count for single-line text alone; several lines start at the top.
    if (!(format & DT_SINGLELINE)) return box.top;
    if (format & DT_VCENTER) return box.top + (box.bottom - box.top - lineHeight) / 2;
    if (format & DT_BOTTOM) return box.bottom - lineHeight;
    return box.top;
}

} // namespace

// Rounds halves away from zero: 5 * 1 / 2 gives 2 with remainder 1, which is rounded up to 3, and
// -5 gives -3. The product of two 32-bit numbers fits in 64 bits. The result is -1 for a zero
// denominator or one out of range, which callers cannot tell from a true -1.
int32_t mulDiv(int32_t number, int32_t numerator, int32_t denominator) {
    if (denominator == 0) return -1;
    const int64_t product = int64_t{number} * numerator;
    const int64_t divisor = std::abs(int64_t{denominator});
    const int64_t magnitude = std::abs(product) / divisor + (std::abs(product) % divisor * 2 >= divisor ? 1 : 0);
    const int64_t result = (product < 0) != (denominator < 0) ? -magnitude : magnitude;
    return result < INT32_MIN || result > INT32_MAX ? -1 : static_cast<int32_t>(result);
}

std::span<const FaceSubstitution> faceSubstitutions() { return kSubstitutions; }

// Blanks around the name are ignored. A face in the table gives its replacement, and any other is
// handed on under its own name.
QString substituteFace(std::string_view face) {
    const std::string_view name = platform::text::trimBlanks(face);
    if (name.empty()) return QString::fromLatin1(kDefaultFamily);
    for (const FaceSubstitution& substitution : kSubstitutions) {
        if (sameName(name, substitution.face)) return QString::fromLatin1(substitution.family);
    }
    return text::fromCp1252(name);
}

QFont qtFont(const FontSpec& spec) {
    QFont font(substituteFace(spec.face));
    // NoFontMerging stops Qt from fetching missing glyphs from other fonts.
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoFontMerging));
    // A weight of 0 or less means normal, and larger ones are limited to 1000, the top of Qt's
    // scale.
    font.setWeight(static_cast<QFont::Weight>(spec.weight <= 0 ? FW_NORMAL : std::min(spec.weight, 1000)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Set last, because a positive height is converted by measuring this very font with its face,
    // weight and slant.
    font.setPixelSize(pixelSizeFor(font, spec.height));
    return font;
}

// The text is drawn as it stands, on one line with its top left at the point: & signs are ordinary
// characters and nothing is wrapped.
bool textOut(Handle deviceContext, int32_t x, int32_t y, std::string_view text) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return false;
    const TextLine line{text::fromCp1252(text), {}};
    const Point at = deviceScale(*context).point({x, y});
    return withTextPainter(*context, std::nullopt, [&](QPainter& painter) {
        drawLine(painter, *context, QFontMetrics(painter.font()), at.x, at.y, line);
    });
}

int32_t drawText(Handle deviceContext, std::string_view text, Rect* rectangle, uint32_t format) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context || !rectangle) return 0;
    const DeviceScale scale = deviceScale(*context);
    const QFontMetrics metrics(deviceFont(*context));
    // Layout and placing are done in device pixels, the units of the font metrics; results are
    // turned back into logical units on the way out.
    const Rect box = scale.rect(*rectangle);
    const std::vector<TextLine> lines = layout(text::fromCp1252(text), format, metrics, box.right - box.left);
    const int lineHeight = metrics.height();
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    // Measures without drawing. The left and top stay put, the right edge is moved to fit the
    // widest line and the bottom to fit all lines.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line.text));
        rectangle->right = rectangle->left + logicalLength(widest, scale);
        rectangle->bottom = rectangle->top + logicalLength(textHeight, scale);
        return logicalLength(textHeight, scale);
    }
    const int top = firstLineTop(box, lineHeight, format);
    // The box is passed as bounds, so text that does not fit is cut off at the rectangle.
    const bool drawn = withTextPainter(*context, box, [&](QPainter& painter) {
        for (size_t i = 0; i < lines.size(); ++i) {
            const int left = lineLeft(box, metrics.horizontalAdvance(lines[i].text), format);
            drawLine(painter, *context, metrics, left, top + lineHeight * static_cast<int>(i), lines[i]);
        }
    });
    if (!drawn) return 0;
    // For a single line placed in the middle or at the bottom, the height returned runs from the
    // top of the box to the bottom of the text: a line of 20 centred in a box of 100 starts at 40
    // and returns 60.
    const bool placed = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
    return logicalLength(placed ? top - box.top + textHeight : textHeight, scale);
}

// Measures the text as one line, with no prefix or line-break handling, so an & adds to the width
// here.
bool getTextExtentPoint32(Handle deviceContext, std::string_view text, Size* size) {
    const DeviceContext* context = findDeviceContext(deviceContext);
    if (!context || !size) return false;
    const DeviceScale scale = deviceScale(*context);
    const QFontMetrics metrics(deviceFont(*context));
    *size = {logicalLength(metrics.horizontalAdvance(text::fromCp1252(text)), scale),
             logicalLength(metrics.height(), scale)};
    return true;
}

bool getTextMetrics(Handle deviceContext, TextMetrics* metrics) {
    const DeviceContext* context = findDeviceContext(deviceContext);
    if (!context || !metrics) return false;
    const FontSpec& spec = selectedFont(*context).spec;
    // Built at the logical size and not through deviceFont, so the measured values are logical
    // units already and need no conversion.
    const QFont font = qtFont(spec);
    const QFontMetrics measured(font);
    metrics->height = measured.height();
    metrics->ascent = measured.ascent();
    metrics->descent = measured.descent();
    // What the cell has beyond the character height: a cell of 23 for a pixel size of 20 gives 3.
    // It is kept from going below 0.
    metrics->internalLeading = std::max(0, measured.height() - font.pixelSize());
    metrics->externalLeading = std::max(0, measured.leading());
    metrics->averageCharWidth = measured.averageCharWidth();
    metrics->maxCharWidth = measured.maxWidth();
    // Reports the weight qtFont uses for an unset one, so a font made with weight 0 reads as
    // normal.
    metrics->weight = spec.weight <= 0 ? FW_NORMAL : spec.weight;
    metrics->italic = spec.italic;
    metrics->underlined = spec.underline;
    return true;
}

} // namespace platform::gdi
