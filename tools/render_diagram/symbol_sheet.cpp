// Places every frame of every symbol in cells of one fixture diagram, draws
// the cell layer in the edit and in the run look and cuts each cell out of
// the pane's buffer.

#include "tools/render_diagram/symbol_sheet.h"

#include "tests/support/diagram_fixture.h"
#include "tools/symbol_library/shipped_symbols.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <iterator>
#include <cstdio>

namespace {

using shipped_symbols::ShippedSymbol;

// Enlargement of each cut-out cell, a whole number so that every source pixel becomes an equal
// square.
constexpr int kScale = 3;
constexpr int kMargin = 8;        // pixels of the cell's lines shown around its symbol box
constexpr int kLabelWidth = 260;  // pixels of the enlarged sheet
constexpr int kGap = 6;
constexpr int kHeaderHeight = 24;

// The looks side by side: the power switched off, then tripped (drawn
// running, without a power flow to recompute).
struct Look {
    const char* title;
    int32_t powerState;
};
constexpr Look kLooks[] = {{"edit look", 0}, {"run look", 2}};

// Shortens the call for one symbol; the count sets both how many cells a symbol fills and how many
// pictures are drawn from them.
int32_t frameCount(const ShippedSymbol& symbol) { return shipped_symbols::frameCount(symbol.block); }

// The cell's symbol box with its margin, out of the buffer and enlarged.
QImage cellPicture(testing_support::DiagramFixture& fixture, int32_t rung, int32_t side, int32_t column) {
    const PaneRect box = fixture.symbolBox(rung, side, column);
    // The box's right and bottom pixels belong to it, hence the + 1. A box from 10 to 41 is 32
    // pixels wide, 48 with both margins, and 144 after enlarging.
    const QRect area(box.left - kMargin, box.top - kMargin, box.right - box.left + 1 + 2 * kMargin,
                     box.bottom - box.top + 1 + 2 * kMargin);
    const QImage cut = fixture.buffer().copy(area);
    // The fast transformation repeats pixels instead of blending them, so single pixels stay sharp
    // and can be checked on the sheet.
    return cut.scaled(cut.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// Gives each symbol a rung of its own in one fixture, draws that fixture once per look and copies
// the cells onto the sheet. Returns false when a file cannot be read, there are no symbols, or the
// sheet cannot be saved.
bool renderSymbolSheet(const std::vector<std::string>& files, const std::string& output) {
    std::vector<ShippedSymbol> symbols;
    for (const std::string& file : files) {
        std::string error;
        const auto read = shipped_symbols::readShippedSymbols(file, error);
        if (!read) {
            std::fprintf(stderr, "render_diagram: %s\n", error.c_str());
            return false;
        }
        symbols.insert(symbols.end(), read->begin(), read->end());
    }
    // The code below needs at least one rung, since the sample that sets the layout is cut from
    // rung 1.
    if (symbols.empty()) return false;
    // The largest frame count sets the width for all rows; symbols with fewer frames leave their
    // remaining slots blank.
    int32_t frames = 1;
    for (const ShippedSymbol& symbol : symbols) frames = std::max(frames, frameCount(symbol));

    // Twice as many columns as frames: the first half takes the horizontal cells, the second half
    // the vertical ones.
    testing_support::DiagramFixture fixture(
        {static_cast<int16_t>(symbols.size()), static_cast<int16_t>(2 * frames), 1.0f});
    for (size_t row = 0; row < symbols.size(); ++row) {
        const ShippedSymbol& symbol = symbols[row];
        const int32_t own = frameCount(symbol);
        const int32_t number = fixture.addSymbol(
            {symbol.classType, symbol.symbolClass, shipped_symbols::framePictures(symbol.block, own)});
        for (int32_t frame = 0; frame < own; ++frame) {
            LadIndexCell cell = testing_support::cellOf(number);
            cell.frame = frame;
            fixture.placeCell(static_cast<int32_t>(row) + 1, 1, frame + 1, cell);
            // With frames = 3, the frame with index 1 goes into column 2 as a horizontal cell and
            // into column 5 as a vertical one. The drawing loop below repeats this sum to find the
            // cells again.
            fixture.placeCell(static_cast<int32_t>(row) + 1, 0, frames + frame + 1, cell);
        }
    }
    // Taken before anything is drawn, because only its size counts; that size is used for every
    // slot on the sheet.
    const QImage sample = cellPicture(fixture, 1, 1, 1);
    const int cellStep = sample.width() + kGap;
    // Each frame takes two slots, and one more gap separates the looks. A sample 144 pixels wide
    // gives a step of 150, so 3 frames need 6 * 150 + 6 = 906 pixels.
    const int lookWidth = 2 * frames * cellStep + kGap;
    const int rowHeight = sample.height() + kGap;
    QImage sheet(kLabelWidth + static_cast<int>(std::size(kLooks)) * lookWidth,
                 kHeaderHeight + static_cast<int>(symbols.size()) * rowHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before painting; the unused slots
    // keep this white.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(QFont("Liberation Sans", 11));
    for (size_t row = 0; row < symbols.size(); ++row) {
        const ShippedSymbol& symbol = symbols[row];
        const QString label = QString("%1\nclass %2, type %3")
                                  .arg(QString::fromStdString(symbol.name))
                                  .arg(symbol.symbolClass)
                                  .arg(symbol.classType);
        painter.drawText(QRect(4, kHeaderHeight + static_cast<int>(row) * rowHeight, kLabelWidth - 8, sample.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, label);
    }
    testing_support::FixturePower power;
    for (size_t look = 0; look < std::size(kLooks); ++look) {
        const int lookLeft = kLabelWidth + static_cast<int>(look) * lookWidth;
        painter.drawText(QRect(lookLeft, 0, lookWidth, kHeaderHeight), Qt::AlignCenter,
                         QString("%1: each frame in a horizontal and a vertical cell").arg(kLooks[look].title));
        power.state = kLooks[look].powerState;
        // Both looks are drawn into the same buffer, so the state is set first, then the cells are
        // drawn, and all pictures are copied out before the next look replaces them.
        fixture.drawCells();
        for (size_t row = 0; row < symbols.size(); ++row) {
            const int top = kHeaderHeight + static_cast<int>(row) * rowHeight;
            for (int32_t frame = 0; frame < frameCount(symbols[row]); ++frame) {
                for (const int32_t side : {1, 0}) {
                    const int32_t column = side == 1 ? frame + 1 : frames + frame + 1;
                    // Horizontal and vertical pictures of a frame stand side by side: the frame
                    // with index 1 uses slots 2 and 3, although its cells lie in separate halves
                    // of the diagram.
                    const int slot = 2 * frame + (side == 1 ? 0 : 1);
                    painter.drawImage(lookLeft + slot * cellStep, top,
                                      cellPicture(fixture, static_cast<int32_t>(row) + 1, side, column));
                }
            }
        }
    }
    // Ends painting on the sheet before it is saved. The painter would otherwise stay active until
    // the function returns.
    painter.end();
    // No format is passed, so Qt picks it from the suffix of the output name, and a name with an
    // unknown suffix makes the save fail.
    if (!sheet.save(QString::fromStdString(output))) {
        std::fprintf(stderr, "render_diagram: cannot write %s\n", output.c_str());
        return false;
    }
    std::printf("%s: %zu symbols, %d x %d pixels\n", output.c_str(), symbols.size(), sheet.width(), sheet.height());
    return true;
}
