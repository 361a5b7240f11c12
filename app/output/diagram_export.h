// Building the CAD drawing of the current diagram: the grid layer cell by
// cell, transformers, cell texts, crossovers, multi-cell symbols, drawing
// objects and the legend. Everything is read through the engine at 100 %
// (pane 2's records); y is turned by the drawing's total height.
#pragma once

#include "app/output/export_drawing.h"
#include "platform/gdi/text.h"
#include "platform/handles/handle_registry.h"
#include "tr10.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace output {

// Pane 2's display and symbol-size records, read once per build.
struct ExportPane {
    DisplayStructure display{};
    SymbolSizeStructure sizes{};

    static ExportPane read();
    PaneRect symbolBox(int32_t rung, int32_t side, int32_t column) const;
};

// The hidden multi-line text box whose line breaks the exported texts follow:
// registered with the window registry for the build's lifetime, so the
// engine's SETTEXTBOXFONT reaches it.
class ExportTextBox {
public:
    ExportTextBox();
    ~ExportTextBox();
    ExportTextBox(const ExportTextBox&) = delete;
    ExportTextBox& operator=(const ExportTextBox&) = delete;

    platform::Handle window() const { return m_window; }
    // Sizes the box in pixels (kept in twips as the box holds them).
    void resize(int32_t widthPixels, int32_t heightPixels);
    void setText(const QString& text);
    // Makes the font through the engine and gives it to the box; returns its
    // handle, which the caller hands back to releaseFont.
    platform::Handle setFont(const QString& fontName, float points, bool bold, bool italic, bool underline);
    // The system font again, and the made font deleted.
    void releaseFont(platform::Handle font);

    int32_t lineCount() const;
    int32_t lineIndex(int32_t line) const;
    int32_t lineLength(int32_t line) const;

private:
    platform::Handle m_window = 0;
};

// A failed step of a build, thrown by the pass that met it: the error number
// (the kernel layer's numbers) and its description.
struct ExportBuildError {
    int32_t number = 0;
    QString description;
};

// What every pass of one build works on, and the names of the symbols it
// could draw only by their connecting lines, each once, in the order met.
struct ExportBuild {
    ExportDrawing& drawing;
    ExportPane pane;
    ExportTextBox textBox;
    QStringList symbolsWithoutPicture;
};

// Builds the drawing into drawing.VDPro1; 0, or the error number after an
// error, which has been shown to the user; what was drawn stays. Symbols
// drawn without their picture are named to the user in one message.
int32_t BuildExportDrawing(ExportDrawing& drawing);

int32_t GetLastUsedRungTotalSizeY();
int32_t GetLastUsedColTotalSizeX();
int32_t GetExportTotalHeight();
int32_t GetExportTotalWidth();

// The grid layer's cells and the crossover marks over a range.
void ExportGridCells(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom, int32_t columnTo);
void ExportCrossovers(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom,
                      int32_t columnTo);

// The crossover mark styles that the drawing shows: a junction dot, and the
// horizontal or the vertical wire hopping over the other.
enum ExportMarkStyle : int32_t { kExportCrossingWithDot = 1, kExportHopOnRung = 2, kExportHopBetweenRungs = 3 };
// A hop over a grid point is twice this wide.
inline constexpr int32_t kExportHopHalfWidth = 4;

// The lines of one cell on layer "Grid", side 1 the cell on the rung, 0 the
// cell between rungs. A connecting line that is shortened leaves out the
// wire offset; one whose far grid point is hopped over there (style 2 on a
// rung, 3 between rungs) stops 4 units short to leave room for the hop.
void ExportWireLine(ExportBuild& build, int32_t side, const PaneRect& box, int32_t colour, bool dotted);
void ExportLTConnectingLine(ExportBuild& build, int32_t side, const PaneRect& box, int32_t colour, bool shortened,
                            int32_t style, bool dotted);
void ExportRBConnectingLine(ExportBuild& build, int32_t side, const PaneRect& box, int32_t colour, bool shortened,
                            int32_t style, bool dotted);
// Bits 0, 2, 4 and 6 each draw a stub from a corner of the box, the bit above
// shortens it by the wire offset; the extension lengthens every stub.
void ExportCornerStubs(ExportBuild& build, int32_t bits, int32_t side, const PaneRect& box, int32_t colour,
                       int32_t extension);

// Writes the text into the box as one CAD text per line of the hidden text
// box, which already holds the text, its font and the box's size.
void AddExportTextLines(ExportBuild& build, const QString& text, const platform::gdi::TextMetrics& metrics,
                        double widthFactor, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QString& layer,
                        const QString& styleName, int32_t horizontal, int32_t vertical, int32_t penColour,
                        double penWidth, int32_t verticalCode);

// The three cell-text passes over a range.
void DisplayDrawDescriptionTextProcedure(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom,
                                         int32_t columnTo);
void DisplayDrawWireNumberTextProcedure(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom,
                                        int32_t columnTo);
void DisplayDrawTerminalIDText(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom,
                               int32_t columnTo);
// The contact-location list of one contact-location symbol.
void ExportContactLocationText(ExportBuild& build, const PaneRect& box, const ContactLocationRect& display,
                               const QString& text);

void ExportTransformers(ExportBuild& build);

void ExportDrawingObjects(ExportBuild& build);
void ExportMultiCellSymbols(ExportBuild& build);
void DrawMultiCellSymbolObjectPictureItem(ExportBuild& build, int32_t object, int32_t dx, int32_t dy);
void ExportLegend(ExportBuild& build, int32_t dx, int32_t dy);

} // namespace output
