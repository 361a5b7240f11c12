// The toolbar icons the engine draws from the shipped symbols, the wire line
// styles, the layers and the spacing, and the pictures the buttons' tables name.

#include "app/forms/shell/toolbar_icons.h"

#include "app/base/drawn_icons.h"
#include "app/base/file_kind_headers.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/symbol_library_format.h"
#include "app/base/symbol_library_index.h"
#include "platform/kernel/files.h"
#include "tr10.h"

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Makes toolbar icons by giving DrawnIcon a callback that draws through the engine on a device
// context, working out its coordinates from the side and scale it receives. PictureIcon is the
// entry for the button tables: it picks the icon function by the picture's kind and passes on the
// name or the value. Symbol icons take a longer path, reading the symbol's commands from the
// library file on each call, with a theme icon when that yields nothing. No state is kept between
// calls.
constexpr int32_t kSymbolBox = 31;                 // a symbol picture's box
constexpr int32_t kPaper = 0x00FFFFFF;
// A dash far longer than an icon's side; with a gap of 0 the line comes out unbroken, so solid and
// dashed wires can share one engine call.
constexpr int32_t kSolidDash = 32000;
constexpr int32_t kWireDash = 4;                   // the dashed wire's dash and gap
constexpr int32_t kAllCommands = -1;
constexpr int32_t kPenDot = 2;
// Red sits in the lowest byte and blue in the third, so 0x000000C0 is red and 0x00C00000 is blue.
constexpr std::array<int32_t, 3> kWireColours = {0x000000C0, 0x00008000, 0x00C00000};  // red, green, blue

// The first frame's draw commands of the named symbol, from the shipped library.
std::optional<std::vector<SymbolDrawShort>> shippedSymbolPicture(const QString& symbolName) {
    namespace kernel = platform::kernel;
    // Each failure on the way, from an empty folder setting to a symbol without usable commands,
    // ends in nullopt, so the caller has one case to handle.
    const QString folder = shell::Program().ApplicationFolders.SymbolLibrariesFolder;
    if (folder.isEmpty()) return std::nullopt;
    kernel::ScopedFile file;
    const std::string path = kernel::pathAsOnDisk(shell::localPath(shell::CombinePath(folder, "Default Library.SLB")));
    if (file.open(path, kernel::FileMode::Read, kernel::FileLock::Shared) != 0) return std::nullopt;
    int32_t error = 0;
    const int32_t number = shell::FindLibrarySymbolNumber(error, file.handle(), symbolName);
    // Symbol numbers start at 1; anything lower counts as not found, even without an error.
    if (error != 0 || number < 1) return std::nullopt;
    shell::LibraryIndexEntry entry{};
    std::string data;
    shell::ReadLibrarySymbolData(file.handle(), number, entry, data, error);
    // The data is decoded only after a read without error, so a failed read and an undecodable
    // block both leave the block empty.
    const std::optional<shell::SymbolDataBlock> block = error == 0 ? shell::DecodeSymbolDataBlock(data) : std::nullopt;
    if (!block) return std::nullopt;
    // Index 0 holds no command.
    std::vector<SymbolDrawShort> commands(1);
    // The block's objects are also counted from 1. Those with option bits or of a group other than
    // 1 are left out, and the rest keep their order.
    for (size_t k = 1; k < block->objects.size(); ++k) {
        const DrawingObjectShort& object = block->objects[k];
        if (object.optionBits == 0 && object.group == 1) commands.push_back(shell::DrawingObjectToDrawRecord(object));
    }
    // A size of 1 means that only the unused entry 0 is there, so nothing would be drawn.
    if (commands.size() < 2) return std::nullopt;
    return commands;
}

// Draws four lines each way, dividing the square into nine cells. The last line is held inside the
// picture: for a side of 24 the step is 8 and the lines fall at 0, 8, 16 and 23 instead of 24.
void drawGrid(int32_t deviceContext, int32_t side) {
    const int32_t step = side / 3;
    for (int32_t n = 0; n <= 3; ++n) {
        const int32_t at = std::min(n * step, side - 1);
        LINEABS(deviceContext, at, 0, at, side - 1, kIconInk, 0, 1);
        LINEABS(deviceContext, 0, at, side - 1, at, kIconInk, 0, 1);
    }
}

// The two shapes overlap on purpose of the coordinates: for a side of 24 the ellipse reaches (16,
// 12) while the rectangle starts at (8, 8). The rectangle is drawn second.
void drawDrawingObjects(int32_t deviceContext, int32_t side, int32_t scale) {
    DRAWCURRENTOBJECT(deviceContext, tr10::kObjectEllipse, 0, scale, 0, kIconInk, 1, 1, side * 2 / 3, side / 2, 1.0f);
    DRAWCURRENTOBJECT(deviceContext, tr10::kObjectRectangle, 0, scale, 0, kIconInk, side / 3, side / 3, side - 2,
                      side - 2, 1.0f);
}

// Lines of the spacing icons, drawn across or, for a vertical icon, down.
struct SpacingPen {
    int32_t deviceContext;
    bool vertical;

    // Swapping x and y mirrors the whole icon about its diagonal, so shapes are described once,
    // for the horizontal case. The parameters are copies, so the caller's values stay as they
    // were.
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
        if (vertical) {
            std::swap(x1, y1);
            std::swap(x2, y2);
        }
        LINEABS(deviceContext, x1, y1, x2, y2, kIconInk, 0, 1);
    }
    // The far edges lie at side - 1 because the first pixel counts: a box of 6 at 0 covers 0 to 5.
    void box(int32_t left, int32_t top, int32_t side) const {
        line(left, top, left + side - 1, top);
        line(left, top + side - 1, left + side - 1, top + side - 1);
        line(left, top, left, top + side - 1);
        line(left + side - 1, top, left + side - 1, top + side - 1);
    }
    // A head at the tip whose barbs reach `back` pixels along the shaft.
    void arrowHead(int32_t tip, int32_t at, int32_t back) const {
        // The sign of back picks the direction of the barbs, its absolute value their spread. Tip
        // 1 with back 3 has barbs ending at 4; tip 22 with back -3 has them ending at 19.
        line(tip, at, tip + back, at - std::abs(back));
        line(tip, at, tip + back, at + std::abs(back));
    }
};

} // namespace

QIcon SymbolIcon(const QString& symbolName) {
    const std::optional<std::vector<SymbolDrawShort>> commands = shippedSymbolPicture(symbolName);
    if (!commands) return ThemeIcon("draw-freehand");
    // The commands are captured by reference, so the callback must not be used after this function
    // has returned.
    return DrawnIcon([&commands](int32_t deviceContext, int32_t side, int32_t) {
        // Entry 0 is unused, so the last index is also the number of commands: a vector of 3 holds
        // commands 1 and 2.
        const int32_t last = static_cast<int32_t>(commands->size()) - 1;
        const float zoom = static_cast<float>(side) / kSymbolBox;
        DRAWSYMBOLFROMDATA(deviceContext, 1, commands->data(), last, 1, last, 0, 0, 0, 1, kAllCommands, 0, zoom,
                           kIconInk, kPaper);
    });
}

QIcon WireIcon(bool dashed) {
    return DrawnIcon([dashed](int32_t deviceContext, int32_t side, int32_t scale) {
        const int32_t dash = dashed ? kWireDash * scale : kSolidDash;
        STRAIGHTLINEABS(deviceContext, 1, side / 2, side - 2, side / 2, kIconInk, 2 * scale, dash, dashed ? dash : 0);
    });
}

QIcon WireColoursIcon() {
    return DrawnIcon([](int32_t deviceContext, int32_t side, int32_t scale) {
        for (size_t n = 0; n < kWireColours.size(); ++n) {
            // Puts the wires at one, three and five sixths of the height, for a side of 24 at 4,
            // 12 and 20.
            const int32_t y = side * static_cast<int32_t>(2 * n + 1) / 6;
            STRAIGHTLINEABS(deviceContext, 1, y, side - 2, y, kWireColours[n], 2 * scale, kSolidDash, 0);
        }
    });
}

QIcon LayerIcon(int32_t button) {
    // The number holds two choices: 0 and 1 are the grid, 2 and 3 the drawing layer, and odd
    // numbers are the locks. Button 3 thus shows the drawing objects with the lock.
    const bool grid = button < 2;
    const bool lock = button % 2 == 1;
    return DrawnIcon(
        [grid](int32_t deviceContext, int32_t side, int32_t scale) {
            grid ? drawGrid(deviceContext, side) : drawDrawingObjects(deviceContext, side, scale);
        },
        lock ? "object-locked" : "view-visible");
}

QIcon SpacingIcon(bool vertical, bool wider) {
    return DrawnIcon([vertical, wider](int32_t deviceContext, int32_t side, int32_t scale) {
        const SpacingPen pen{deviceContext, vertical};
        // For a side of 24 the boxes are 6 wide, at 0 and 18, centred on 16, and the joining line
        // runs from 6 to 17, just between them.
        const int32_t box = side / 4;
        const int32_t middle = side * 2 / 3;
        pen.box(0, middle - box / 2, box);
        pen.box(side - box, middle - box / 2, box);
        pen.line(box, middle, side - box - 1, middle);
        // Arrow heads on a shaft above the boxes: outwards to widen, inwards to narrow.
        const int32_t shaft = side / 4;
        const int32_t head = 2 * scale + 1;
        pen.line(1, shaft, side - 2, shaft);
        // Widening puts the tips near the ends, at 1 and 22 for a side of 24, with barbs pointing
        // back inwards. Narrowing puts them side by side at 11 and 12, and the reversed sign turns
        // the barbs outwards.
        pen.arrowHead(wider ? 1 : side / 2 - 1, shaft, wider ? head : -head);
        pen.arrowHead(wider ? side - 2 : side / 2, shaft, wider ? -head : head);
    });
}

QIcon ReferenceBoxesIcon() {
    return DrawnIcon([](int32_t deviceContext, int32_t side, int32_t) {
        const int32_t half = side / 2;
        for (const auto& [x, y] : {std::pair{0, 0}, {half, 0}, {0, half}, {half, half}}) {
            // Insetting each box within its quarter keeps neighbours apart: for a side of 24 the
            // first spans 1 to 10 and the next starts at 13.
            RECTANGLEABS(deviceContext, x + 1, y + 1, x + half - 2, y + half - 2, kIconInk, kPenDot, 1);
        }
    });
}

// Theme and symbol pictures use the name, while layer, drawing tool and spacing pictures use the
// value. A kind without a case gives an empty icon.
QIcon PictureIcon(const ButtonPicture& picture) {
    using Kind = ButtonPicture::Kind;
    const int32_t value = picture.value;
    switch (picture.kind) {
    case Kind::Theme: return ThemeIcon(picture.name);
    case Kind::Symbol: return SymbolIcon(QString::fromLatin1(picture.name));
    case Kind::ReferenceBoxes: return ReferenceBoxesIcon();
    case Kind::Layer: return LayerIcon(value);
    case Kind::DrawingTool: return DrawingToolIcon(value);
    case Kind::Spacing: return SpacingIcon((value & ButtonPicture::kDown) != 0, (value & ButtonPicture::kWider) != 0);
    }
    return {};
}
