// The drawing an export builds: the primitives that add one CAD entity each,
// the text styles and measures, and the symbol blocks from export pictures.
#pragma once

#include "app/output/cad_document.h"
#include "app/output/export_colours.h"
#include "platform/gdi/text.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace output {

// The drawing's layers: the grid with its symbols and texts, the drawing
// layer's objects, the legend.
inline constexpr QStringView kExportGridLayer = u"Grid";
inline constexpr QStringView kExportDrawingObjectsLayer = u"DrawingObjects";
inline constexpr QStringView kExportLegendLayer = u"Legend";

// One line of the export-symbol id list; name and library trimmed, upper case.
struct ExportSymbolId {
    int32_t id = 0;
    QString name;
    QString library;
    bool operator==(const ExportSymbolId&) const = default;
};

// The id list file's lines as entries, lines that fail a test skipped.
std::vector<ExportSymbolId> ParseExportSymbolIdList(const QString& text);

// Pen colours and fill colours are Windows colours (red in the low byte);
// pen widths are line weights; line types 0 solid, 2 dotted, -1 by layer;
// fill mode 1 fills. Where flip is true every y is a diagram y and is turned
// by FlipExportY; y grows upwards in the drawing.
class ExportDrawing {
public:
    // The drawing of the export window's visible control, and its hidden
    // scratch control that symbol pictures are read into.
    CadDocument VDPro1;
    CadDocument vdScratch;

    // The drawing's height, fixed at the start of a build.
    double totalHeight() const { return m_totalHeight; }
    void setTotalHeight(double height) { m_totalHeight = height; }

    double FlipExportY(double y) const { return m_totalHeight - y; }
    static double WrapAngle(double angle, double addend);

    void AddVDLine(double x1, double y1, double x2, double y2, const QString& layer, int32_t penColour,
                   double penWidth, int32_t lineType, bool flip);
    void AddVDRect(double x, double y, double width, double height, const QString& layer, int32_t penColour,
                   int32_t fillColour, int32_t fillMode, double penWidth, int32_t lineType, bool flip);
    void AddVDCircle(double x, double y, double radius, const QString& layer, int32_t penColour, int32_t fillColour,
                     int32_t fillMode, double penWidth, int32_t lineType, bool flip);
    void AddVDEllipse(double x, double y, double firstDiameter, double secondDiameter, double startAngle,
                      double endAngle, const QString& layer, int32_t penColour, int32_t fillColour, int32_t fillMode,
                      double penWidth, int32_t lineType, bool flip);
    void AddVDRoundRect(double x, double y, double width, double height, const QString& layer, int32_t penColour,
                        int32_t fillColour, int32_t fillMode, double penWidth, int32_t lineType, bool flip);
    // Pairs of numbers or numeric texts; y always flipped; fewer than two
    // elements make nothing.
    void AddExportPolyline(const QStringList& coordinates, const QString& layer, int32_t penColour,
                           int32_t fillColour, int32_t fillMode, double penWidth);
    void AddVDImage(const QString& imageFile, double x, double y, double width, double height, const QString& layer,
                    bool flip);
    // Always flips y; the height given is 0.8 times the caller's (callers
    // pass the font's ascent); the text's box after adding comes back.
    void AddVDText(double x, double y, const QString& text, double height, double widthFactor,
                   const QString& styleName, int32_t horizontal, const QString& layer, int32_t penColour,
                   double penWidth, CadBox& boundingBox, int32_t vertical);

    // The box forms put the corners in order first.
    void AddExportRectFromBox(double x1, double y1, double x2, double y2, const QString& layer, int32_t penColour,
                              int32_t fillColour, int32_t fillMode, double penWidth, int32_t lineType, bool flip);
    void AddExportEllipseFromBox(double x1, double y1, double x2, double y2, const QString& layer,
                                 int32_t penColour, int32_t fillColour, int32_t fillMode, double penWidth,
                                 int32_t lineType, bool flip);
    void AddExportRoundRectFromBox(double x1, double y1, double x2, double y2, const QString& layer,
                                   int32_t penColour, int32_t fillColour, int32_t fillMode, double penWidth,
                                   int32_t lineType, bool flip);
    void AddExportImageFromBox(const QString& imageFile, double x1, double y1, double x2, double y2,
                               const QString& layer, bool flip);

    // The name of the drawing's text style of the font and flags (the size is
    // no part of a style); made once per combination.
    QString GetExportTextStyle(const QString& fontName, bool bold, bool italic, bool underline);
    static platform::gdi::TextMetrics GetExportFontMetrics(const QString& fontName, float size, bool bold,
                                                           bool italic, bool underline);
    // The factor that makes a text of 0.8 × ascent as wide as on the screen.
    double GetExportWidthFactor(const QString& styleName, const QString& sample, const QString& fontName,
                                float size, bool bold, bool italic, bool underline) const;
    // A text's box (x1, y1, x2, y2) as whole numbers, its height as given.
    std::array<int32_t, 4> MeasureExportText(double x, double y, const QString& text, double height,
                                             double widthFactor, const QString& styleName, double penWidth) const;
    static double FormatExportNumber(double number);

    // The id list of the export folder's "Conversion Data"; its entry count.
    // A missing file gives 0 and no message.
    int32_t LoadExportSymbolIdList(const QString& path);
    int32_t LookupExportSymbolId(const QString& name, const QString& library) const;
    const std::vector<ExportSymbolId>& symbolIds() const { return m_symbolIds; }

    // The first rectangle on layer "PROPERTIES" whose caption is the id.
    static std::optional<CadEntity> GetMainPropertyObject(const CadDocument& document, const QString& propertyId);

    // Inserts frame `frame` of the picture file as a block at (x, y): side 0
    // turns it a quarter, rotation 1 half a turn, 4 upside down, 8 mirrored.
    // An unreadable file or an invalid marker draws nothing and gives false.
    bool AddVDBlock(const QString& path, double x, double y, int32_t side, int32_t frame, int32_t rotation,
                    const QString& layer, bool flip);

private:
    QString makeExportStyleName() const;
    const CadDocument* pictureDocument(const QString& path);
    bool loadPictureIntoScratch(const QString& path, QString& blockName);
    void buildFrameBlock(const QString& pictureBlock, const QString& blockName, int32_t frame);
    void placeInsertion(int32_t index, double x, double y, int32_t side, int32_t rotation);

    double m_totalHeight = 0;
    std::vector<ExportSymbolId> m_symbolIds;
    // Each picture file is parsed once per build.
    std::map<QString, std::optional<CadDocument>> m_pictures;
};

} // namespace output
