// Reading an RTF file's pictures and the shapes that float them and text
// boxes: a picture group's kind, size and data; a shape's wrap, side, size,
// distances from the text, line and fill, and WordArt's text.
#pragma once

#include "app/documents/exchange/left_out_content.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/rtf/rtf_content.h"
#include "app/documents/rtf/rtf_tokens.h"
#include "app/documents/frames/shape_places.h"
#include "app/documents/frames/text_boxes.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QTextFrameFormat>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace documents::rtf {

// The page a file's shapes are placed on, in twips: its width and its left
// and right margins, RTF's own until the file gives its page.
struct RtfPage {
    int32_t width = 12240;
    int32_t left = 1800;
    int32_t right = 1800;
};

// A shape being read. Declared outside the reader so that it is complete, its
// member initialisers included, wherever the reader's optional of it is used.
// Its side when it is aligned (posh) at one, else its left and right edges
// in twips (\shpleft, \shpright) from the column's left edge, or from the
// page's (\shpbxpage, or posrelh 1, which wins), and its top and bottom
// edges from its paragraph's top (\shpbypara, RTF's own, or posrelv 2 or 3,
// which wins), or from the page's or its margin's (\shpbypage,
// \shpbymargin, posrelv 1 or 0); whether the text neither wraps round it nor
// stands above and below it (\shpwr3: it lies over the text); its line and
// fill, which a text box shows, each drawn unless switched off (fLine,
// fFilled); its text's distances from its edges (dxTextLeft, dxTextRight);
// its text box.
struct RtfShapeState {
    bool wrapped = true;
    bool overText = false;
    std::optional<bool> right;
    int32_t leftEdge = 0;
    int32_t rightEdge = 0;
    int32_t topEdge = 0;
    int32_t bottomEdge = 0;
    bool pageBox = false;
    std::optional<bool> fromPage;
    DownFrom downBox = DownFrom::Paragraph;
    std::optional<DownFrom> downFrom;
    std::array<int32_t, 4> distances = kDefaultPictureDistances;
    ShapeLook look = UnnamedShapeLook();
    // Its text's distances from its left and right edges.
    std::array<double, 2> insets{kWordTextInsetPixels, kWordTextInsetPixels};
    bool lined = true;
    bool filled = true;
    std::vector<std::pair<std::size_t, std::size_t>> pictures;  // paragraph, run
    std::optional<std::size_t> textBox;  // its place in RtfContent::textBoxes
    bool text = false;  // a text box's text (\shptxt) or WordArt's (gtextUNICODE) was read
    QString wordArt;
};

class RtfPictures {
public:
    // A picture group (\pict): its words and data, then the run it makes,
    // none when its kind cannot be drawn or its data not read, which `leftOut` counts.
    void startPicture();
    void pictureWord(const RtfToken& token);
    void pictureHex(QChar c);
    void pictureBinary(const QByteArray& bytes);
    std::optional<RtfRun> finishPicture(const RtfCharacters& characters, LeftOutContent& leftOut);

    // A shape group (\shp); false while another is read, whose group this one is left to.
    bool startShape();
    bool inShape() const { return m_shape.has_value(); }
    // Whether the shape gave a picture of its own (pib), so that its result is left out.
    bool shapeGavePicture() const { return m_shape && !m_shape->pictures.empty(); }
    // Whether the shape gave the text of a text box, so that its result is left out.
    void noteShapeText() { m_shape->text = true; }
    // The shape's text box is the one of RtfContent::textBoxes at `box`.
    void noteTextBox(std::size_t box) { m_shape->textBox = box; }
    bool shapeGaveText() const { return m_shape && m_shape->text; }
    void shapeWord(const RtfToken& token);
    // A property's name (\sn) and value (\sv) groups; the value is taken as its group ends.
    void startPropertyName() { m_name.clear(); }
    void startPropertyValue() { m_value.clear(); }
    void nameCharacter(QChar c) { m_name.append(c); }
    void valueCharacter(QChar c) { m_value.append(c); }
    void finishProperty();
    // The text of the shape when it is WordArt; "" for none.
    QString shapeWordArt() const { return m_shape ? m_shape->wordArt : QString(); }
    // The property being read is the shape's picture; its run is noted by paragraph and place.
    bool readingShapePicture() const;
    void notePicture(std::size_t paragraph, std::size_t run);
    // The shape's pictures and text box float beside the text that wraps round
    // them at its distances, else stand in their line; its properties may come
    // after them. Placed without a side, it floats at the side of the page's
    // column its middle stands on. Its text box takes its size, line and fill,
    // and its place: its left edge from the column's, its top from its
    // paragraph's, or, on the pages, from the page's or its margin's.
    void finishShape(std::vector<RtfParagraph>& paragraphs, std::vector<TextBoxShape>& textBoxes,
                     const RtfPage& page);

private:
    bool floatsRight(const RtfPage& page) const;
    void lookProperty(const QByteArray& name, qlonglong value);
    TextBoxShape textBoxShape(QTextFrameFormat::Position placement, const RtfPage& page) const;
    // The twips the shape's edges are placed from, left of the column's left edge.
    int32_t pageOffset(const RtfPage& page) const;

    struct PictureData {
        bool readable = false;
        bool metafile = false;  // a WMF (\wmetafile)
        QByteArray hex;
        QByteArray binary;
        int32_t goalWidth = 0;  // twips
        int32_t goalHeight = 0;
        int32_t scaleX = 100;
        int32_t scaleY = 100;
    };
    PictureData m_picture;
    // The pixels all pictures of the file may have once decoded.
    int64_t m_pixelBudget = 64LL * 1024 * 1024;
    std::optional<RtfShapeState> m_shape;
    QString m_name;
    QString m_value;
};

} // namespace documents::rtf
