// One label frame's text laid out in twips with Qt's text layout: the font's
// pixel size is its size in twips, so measuring needs no screen and painting
// scales with the painter.

#include "app/documents/wire_labels/label_text.h"

#include "app/base/skins.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <vector>

namespace documents {
namespace label_text {
namespace {

// Sets a frame's text in lines and either measures them or paints them. Both public functions lay
// the frame out afresh through layOut and count the showing lines with shownLinesOf, so what was
// measured as showing is what gets painted. No state outlives a call. Twenty twips make a point,
// so a size of 8 becomes a pixel size of 160.
constexpr int32_t kTwipsPerPoint = 20;
// A border thinner than a screen pixel is drawn one device pixel wide.
constexpr int32_t kHairlineTwips = 15;

// The size is raised to at least 1 because Qt takes no pixel size of 0 or less. Without hinting,
// glyph widths stay in proportion when the painter scales. The colour is no part of the font;
// paintLines sets it as the pen.
QFont fontOf(const LabelTextStyle& style) {
    QFont font(style.fontName);
    font.setPixelSize(std::max(style.size, 1) * kTwipsPerPoint);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethrough);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A value other than 0 and 1 centres the text.
Qt::Alignment alignmentOf(int32_t alignment) {
    if (alignment == 0) return Qt::AlignLeft;
    if (alignment == 1) return Qt::AlignRight;
    return Qt::AlignHCenter;
}

// The frame's lines, one layout a paragraph, each line one advance below the last.
struct LaidOutText {
    // Held by pointer because a QTextLayout can be neither copied nor moved when the vector grows.
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    // Counted through all paragraphs, so it also gives the position of the next line.
    int32_t lines = 0;
    double width = 0;
    double advance = 0;
};

// At least 1 twip, so a box narrower than its side distances still gives the layout a positive
// width.
double textWidthOf(const LabelFrame& frame) {
    return std::max(frame.box.width() - frame.distances[0] - frame.distances[2], 1);
}

// Needs text.advance to be set already. With an advance of 180, the third line of the frame stands
// at 360, whichever paragraph it belongs to.
void layOutParagraph(LaidOutText& text, const QString& paragraph, const QFont& font, const LabelFrame& frame) {
    auto layout = std::make_unique<QTextLayout>(paragraph, font);
    QTextOption option(alignmentOf(frame.style.alignment));
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    // Keeps the shaped text after endLayout, ready for drawing the lines later.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    // An empty paragraph still yields one valid line, so blank lines take up height.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(textWidthOf(frame));
        line.setPosition(QPointF(0, text.lines * text.advance));
        text.width = std::max(text.width, line.naturalTextWidth());
        ++text.lines;
    }
    layout->endLayout();
    text.paragraphs.push_back(std::move(layout));
}

LaidOutText layOut(const LabelFrame& frame) {
    LaidOutText text;
    const QFont font = fontOf(frame.style);
    // A font height of 180 with a line spacing of 150 gives an advance of 270.
    text.advance = QFontMetricsF(font).height() * frame.style.lineSpacing / 100.0;
    for (const QString& paragraph : frame.text.split(QLatin1Char('\n'))) layOutParagraph(text, paragraph, font, frame);
    return text;
}

// The height the lines have in the box once distances 2 and 4 are kept free.
double roomOf(const LabelFrame& frame) { return frame.box.height() - frame.distances[1] - frame.distances[3]; }

// Whole lines only: a room of 540 and an advance of 180 show 3. The added 0.001 absorbs rounding,
// as 539.9995 would otherwise be cut down to 2 lines. A negative room gives 0.
int32_t shownLinesOf(const LaidOutText& text, const LabelFrame& frame) {
    if (text.advance <= 0) return 0;
    const auto fitting = static_cast<int32_t>((roomOf(frame) + 0.001) / text.advance);
    return std::clamp(fitting, 0, text.lines);
}

void paintBorder(QPainter& painter, const LabelFrame& frame) {
    if (frame.borderWidth <= 0) return;
    QPen pen(shell::QtColour(0));
    // Qt draws a pen of width 0 one device pixel wide at any scale, so 14 twips become a hairline
    // and 15 stay 15.
    pen.setWidth(frame.borderWidth < kHairlineTwips ? 0 : frame.borderWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.box);
}

void paintLines(QPainter& painter, const LaidOutText& text, const LabelFrame& frame, int32_t shown) {
    painter.setPen(shell::QtColour(frame.style.colour));
    // The lines carry their own offsets from the layout, so one origin serves all. Half of
    // distance 2 lies above the text: 90 puts it 45 below the box's top.
    const QPointF origin(frame.box.left() + frame.distances[0], frame.box.top() + frame.distances[1] / 2.0);
    int32_t drawn = 0;
    for (const auto& paragraph : text.paragraphs) {
        for (int n = 0; n < paragraph->lineCount() && drawn < shown; ++n, ++drawn) {
            paragraph->lineAt(n).draw(&painter, origin);
        }
    }
}

} // namespace
} // namespace label_text

LabelTextStyle LabelTextStyleOf(const LabelDocumentFontInfo& font) {
    LabelTextStyle style;
    // The name is read at the field's full length and the padding trimmed off.
    style.fontName = QString::fromLatin1(font.fontName, sizeof font.fontName).trimmed();
    style.size = font.size;
    style.bold = font.bold != 0;
    style.italic = font.italic != 0;
    style.underline = font.underline != 0;
    style.strikethrough = font.strikethrough != 0;
    style.alignment = font.alignment;
    style.lineSpacing = font.lineSpacing;
    style.colour = font.color;
    return style;
}

LabelTextExtent MeasureLabelText(const LabelFrame& frame) {
    const label_text::LaidOutText text = label_text::layOut(frame);
    // The height covers hidden lines too: 5 lines at 180 give 900 even if 3 show.
    return {text.lines, label_text::shownLinesOf(text, frame), text.width, text.lines * text.advance};
}

void PaintLabelFrame(QPainter& painter, const LabelFrame& frame) {
    painter.save();
    label_text::paintBorder(painter, frame);
    // Set after the border is painted, since half of the pen's width lies outside the box and
    // would be cut off. Intersecting keeps a clip the caller has set.
    painter.setClipRect(frame.box, Qt::IntersectClip);
    const label_text::LaidOutText text = label_text::layOut(frame);
    label_text::paintLines(painter, text, frame, label_text::shownLinesOf(text, frame));
    painter.restore();
}

} // namespace documents
