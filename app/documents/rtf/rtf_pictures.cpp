// Pictures and picture shapes of an RTF file as the parser meets their words.

#include "app/documents/rtf/rtf_pictures.h"

#include "app/base/twips.h"

#include "app/documents/pictures/picture_decoding.h"

#include <QColor>
#include <QImage>
#include <QLatin1String>
#include <QSizeF>
#include <QTextFrameFormat>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

namespace documents::rtf {
namespace rtf_pictures {
namespace {

// Picture kinds we draw; a picture of any other kind is left out.
constexpr std::array<std::string_view, 4> kPictureKinds{"pngblip", "jpegblip", "emfblip", "wmetafile"};
constexpr std::array<std::string_view, 4> kOtherPictureKinds{"macpict", "dibitmap", "wbitmap", "pmmetafile"};
// A shape's horizontal alignments (posh) at the left of what it is placed in
// (left, and inside on a first page) and at its right (right, and outside);
// any other places it at its edges.
constexpr std::array<int32_t, 2> kLeftAlignments{1, 4};
constexpr std::array<int32_t, 2> kRightAlignments{3, 5};
// What a shape's edges are placed from (posrelh): the page.
constexpr int32_t kFromPage = 1;
// What a shape's top and bottom are placed from (posrelv): the margin, the page, its paragraph or its line.
constexpr std::array<DownFrom, 4> kDownFroms{DownFrom::Margin, DownFrom::Page, DownFrom::Paragraph,
                                             DownFrom::Paragraph};
// Edges farther than Word's widest page from what they are placed from are taken at it.
constexpr int32_t kMostEdgeTwips = 22 * 1440;
// The wraps (\shpwr) that take the text round a shape's sides: square, tight and through.
constexpr std::array<int32_t, 3> kSideWraps{2, 4, 5};
// The wrap (\shpwr) that leaves the text where it is, the shape lying over it.
constexpr int32_t kNoWrap = 3;
// A colour a shape's property gives (a COLORREF, 0x00BBGGRR); larger values
// name colours of a scheme or the system, which are not read.
constexpr qlonglong kMostColourValue = 0xFFFFFF;
// The shape properties of its distances from the text, in the order of a picture's distances.
constexpr std::array<std::string_view, 4> kDistanceProperties{"dxWrapDistLeft", "dyWrapDistTop", "dxWrapDistRight",
                                                              "dyWrapDistBottom"};

QColor colourOfValue(qlonglong value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The most a text's distance from its box's edge is read as: an inch.
constexpr double kMostInsetPixels = 96;

template <typename Names>
bool isOneOf(const Names& names, const QByteArray& word) {
    const std::string_view name(word.constData(), static_cast<std::size_t>(word.size()));
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace
} // namespace rtf_pictures

using namespace rtf_pictures;

void RtfPictures::startPicture() { m_picture = {}; }

void RtfPictures::pictureWord(const RtfToken& token) {
    if (isOneOf(kPictureKinds, token.word)) m_picture.readable = true;
    if (isOneOf(kOtherPictureKinds, token.word)) m_picture.readable = false;
    if (token.word == "wmetafile") m_picture.metafile = true;
    const int32_t value = token.hasParameter ? std::max(token.parameter, 0) : 0;
    if (token.word == "picwgoal") m_picture.goalWidth = value;
    if (token.word == "pichgoal") m_picture.goalHeight = value;
    if (token.word == "picscalex" && value > 0) m_picture.scaleX = value;
    if (token.word == "picscaley" && value > 0) m_picture.scaleY = value;
}

void RtfPictures::pictureHex(QChar c) {
    if (c.unicode() < 0x80 && std::isxdigit(c.unicode())) m_picture.hex.append(static_cast<char>(c.unicode()));
}

void RtfPictures::pictureBinary(const QByteArray& bytes) { m_picture.binary += bytes; }

// At its goal size when the file gives one, scaled as it says.
std::optional<RtfRun> RtfPictures::finishPicture(const RtfCharacters& characters, LeftOutContent& leftOut) {
    const QImage picture = m_picture.readable
                               ? DecodePicture(QByteArray::fromHex(m_picture.hex) + m_picture.binary, m_pixelBudget)
                               : QImage();
    if (picture.isNull()) {
        leftOut.add(m_picture.metafile ? LeftOutKind::WmfPicture : LeftOutKind::OtherPicture);
        return std::nullopt;
    }
    const double twips = shell::TwipsPerPixel;
    const double width = m_picture.goalWidth > 0 ? m_picture.goalWidth / twips : picture.width();
    const double height = m_picture.goalHeight > 0 ? m_picture.goalHeight / twips : picture.height();
    const QSizeF size(width * m_picture.scaleX / 100.0, height * m_picture.scaleY / 100.0);
    return RtfRun{QString(), characters, picture, size, QTextFrameFormat::InFlow};
}

bool RtfPictures::startShape() {
    if (m_shape) return false;
    m_shape.emplace();
    return true;
}

void RtfPictures::shapeWord(const RtfToken& token) {
    const int32_t edge = std::clamp(token.parameter, -kMostEdgeTwips, kMostEdgeTwips);
    if (token.word == "shpwr") {
        m_shape->wrapped = std::find(kSideWraps.begin(), kSideWraps.end(), token.parameter) != kSideWraps.end();
        m_shape->overText = token.parameter == kNoWrap;
    } else if (token.word == "shpleft") {
        m_shape->leftEdge = edge;
    } else if (token.word == "shpright") {
        m_shape->rightEdge = edge;
    } else if (token.word == "shptop") {
        m_shape->topEdge = edge;
    } else if (token.word == "shpbottom") {
        m_shape->bottomEdge = edge;
    } else if (token.word == "shpbxpage" || token.word == "shpbxmargin" || token.word == "shpbxcolumn") {
        m_shape->pageBox = token.word == "shpbxpage";
    } else if (token.word == "shpbypara" || token.word == "shpbymargin" || token.word == "shpbypage") {
        m_shape->downBox = token.word == "shpbypara"     ? DownFrom::Paragraph
                           : token.word == "shpbymargin" ? DownFrom::Margin
                                                         : DownFrom::Page;
    }
}

// A distance not given, or not a number, keeps the program's.
void RtfPictures::finishProperty() {
    if (!m_shape) return;
    const QByteArray name = m_name.trimmed().toLatin1();
    bool number = false;
    const qlonglong value = m_value.trimmed().toLongLong(&number);
    const auto isIn = [value](const auto& values) {
        return std::find(values.begin(), values.end(), value) != values.end();
    };
    if (name == "posh" && number && (isIn(kLeftAlignments) || isIn(kRightAlignments))) {
        m_shape->right = isIn(kRightAlignments);
    }
    if (name == "posrelh" && number) m_shape->fromPage = value == kFromPage;
    if (name == "posrelv" && number && value >= 0 && value < qlonglong(kDownFroms.size())) {
        m_shape->downFrom = kDownFroms[size_t(value)];
    }
    if (name == "gtextUNICODE" && !m_value.isEmpty()) {
        m_shape->wordArt = m_value;
        m_shape->text = true;
    }
    const auto side = std::find(kDistanceProperties.begin(), kDistanceProperties.end(),
                                std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    if (side != kDistanceProperties.end() && number) {
        m_shape->distances[static_cast<std::size_t>(side - kDistanceProperties.begin())] =
            PictureDistanceOfUnits(value);
    }
    if (number) lookProperty(name, value);
    if (number && (name == "dxTextLeft" || name == "dxTextRight")) {
        const double inset = std::clamp(double(value) / kEnglishUnitsPerPixel, 0.0, kMostInsetPixels);
        m_shape->insets[name == "dxTextLeft" ? 0 : 1] = inset;
    }
}

// The line's colour and width (in English metric units) and the fill's
// colour, and whether each is drawn; a colour out of range is not read.
void RtfPictures::lookProperty(const QByteArray& name, qlonglong value) {
    ShapeLook& look = m_shape->look;
    const bool colour = value >= 0 && value <= kMostColourValue;
    if (name == "lineColor" && colour) look.lineColour = colourOfValue(value);
    if (name == "fillColor" && colour) look.fill = colourOfValue(value);
    if (name == "lineWidth") look.linePixels = ShapeLinePixels(double(value));
    if (name == "fLine") m_shape->lined = value != 0;
    if (name == "fFilled") m_shape->filled = value != 0;
}

bool RtfPictures::readingShapePicture() const { return m_shape && m_name.trimmed() == QLatin1String("pib"); }

void RtfPictures::notePicture(std::size_t paragraph, std::size_t run) {
    m_shape->pictures.emplace_back(paragraph, run);
}

int32_t RtfPictures::pageOffset(const RtfPage& page) const {
    return m_shape->fromPage.value_or(m_shape->pageBox) ? page.left : 0;
}

bool RtfPictures::floatsRight(const RtfPage& page) const {
    if (m_shape->right) return *m_shape->right;
    const int64_t column = std::max<int64_t>(int64_t(page.width) - page.left - page.right, 1);
    return int64_t(m_shape->leftEdge) + m_shape->rightEdge - 2 * int64_t(pageOffset(page)) > column;
}

void RtfPictures::finishShape(std::vector<RtfParagraph>& paragraphs, std::vector<TextBoxShape>& textBoxes,
                              const RtfPage& page) {
    QTextFrameFormat::Position placement = QTextFrameFormat::InFlow;
    if (m_shape->wrapped) placement = floatsRight(page) ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft;
    for (const auto& [paragraph, run] : m_shape->pictures) {
        if (paragraph < paragraphs.size() && run < paragraphs[paragraph].runs.size()) {
            paragraphs[paragraph].runs[run].placement = placement;
            paragraphs[paragraph].runs[run].distances = m_shape->distances;
        }
    }
    if (m_shape->textBox && *m_shape->textBox < textBoxes.size()) {
        textBoxes[*m_shape->textBox] = textBoxShape(placement, page);
    }
    m_shape.reset();
}

// The shape's size from its edges, at most Word's widest page; a shape
// placed upside down has none, so its box takes the smallest size. A shape
// not aligned at a side stands at its left edge from the column (the file's
// page less its margin for one placed from the page); every shape stands
// at its top below its paragraph's, or on the pages below the top of the
// page or its margin.
TextBoxShape RtfPictures::textBoxShape(QTextFrameFormat::Position placement, const RtfPage& page) const {
    const RtfShapeState& shape = *m_shape;
    TextBoxShape box;
    const auto pixels = [](int32_t from, int32_t to) {
        return std::clamp(double(to) - from, 0.0, double(kMostEdgeTwips)) / shell::TwipsPerPixel;
    };
    box.size = QSizeF(pixels(shape.leftEdge, shape.rightEdge), pixels(shape.topEdge, shape.bottomEdge));
    box.placement = placement;
    box.distances = shape.distances;
    box.look = shape.look;
    if (!shape.lined) box.look.linePixels = 0;
    if (!shape.filled) box.look.fill = QColor();
    box.overText = shape.overText;
    box.inset = (shape.insets[0] + shape.insets[1]) / 2;
    const double left = shell::PixelsOfTwips(int64_t(shape.leftEdge) - pageOffset(page));
    const PlaceAlong<AcrossFrom> across{AcrossFrom::Column, left, {}};
    const double top = shell::PixelsOfTwips(shape.topEdge);
    const PlaceAlong<DownFrom> down{shape.downFrom.value_or(shape.downBox), top, {}};
    const ShapePlace place = PlaceShape(across, down, box.size.width(), box.size.height());
    if (!shape.right) box.offset = place.offset;
    box.drop = place.drop;
    box.pageTop = place.pageTop;
    return box;
}

} // namespace documents::rtf
