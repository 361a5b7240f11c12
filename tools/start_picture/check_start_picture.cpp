// Checks the main pane's picture of a fresh start: the new diagram's empty
// cells must show their boxes on the light grey background, one cell pitch apart.
//   check_start_picture start.png
// Exit status 0 when the grid is there, 1 with the reason otherwise.

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The diagram's background and the grid's colour in the default screen scheme.
const QRgb kBackground = qRgb(192, 192, 192);
const QRgb kGrid = qRgb(128, 128, 128);
// The symbol box, edges included, and the connecting line at the default
// spacing of 22 % (the line is 15 pixels longer than the spacing) at 100 %.
constexpr int32_t kBoxSize = 31;
constexpr int32_t kLineLength = 22 + 15;
// Cells share their edge pixels: from one cell's box to the next.
constexpr int32_t kCellPitch = 2 * kLineLength + kBoxSize - 1;
// A rung's cells sit half a cell right of and below its column's cells: a
// line length plus half a box.
constexpr int32_t kHalfCell = kLineLength + kBoxSize / 2;
// Rungs of boxes checked below the first one found, in its column and the one before.
constexpr int32_t kRowsChecked = 3;

struct Box {
    int32_t left = 0;
    int32_t top = 0;
};

bool isGrid(const QImage& picture, int32_t x, int32_t y) {
    return picture.valid(x, y) && (picture.pixel(x, y) & RGB_MASK) == (kGrid & RGB_MASK);
}

// The first box edge in reading order: a run of grid pixels as wide as a box.
std::optional<Box> firstBox(const QImage& picture) {
    for (int32_t y = 0; y < picture.height(); ++y) {
        int32_t run = 0;
        for (int32_t x = 0; x < picture.width(); ++x) {
            run = isGrid(picture, x, y) ? run + 1 : 0;
            if (run == kBoxSize) return Box{x - kBoxSize + 1, y};
        }
    }
    return std::nullopt;
}

// The boxes the grid puts below and left of the first one: the column cells
// of the next rungs and the rung cells between them.
std::vector<Box> expectedBoxes(const Box& first) {
    std::vector<Box> boxes;
    for (int32_t row = 1; row <= kRowsChecked; ++row) {
        for (const int32_t column : {-1, 0}) {
            const Box columnCell{first.left + column * kCellPitch, first.top + row * kCellPitch};
            boxes.push_back(columnCell);
            boxes.push_back({columnCell.left + kHalfCell, columnCell.top + kHalfCell});
        }
    }
    return boxes;
}

// "" when the box's corners are grid and its middle background, else why not.
QString boxFault(const QImage& picture, const Box& box) {
    const int32_t last = kBoxSize - 1;
    if (!picture.valid(box.left, box.top) || !picture.valid(box.left + last, box.top + last)) {
        return QStringLiteral("lies outside the %1 x %2 picture").arg(picture.width()).arg(picture.height());
    }
    for (const auto& [dx, dy] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        if (!isGrid(picture, box.left + dx, box.top + dy)) {
            return QStringLiteral("has no grid colour at its corner (%1, %2)").arg(box.left + dx).arg(box.top + dy);
        }
    }
    const QRgb middle = picture.pixel(box.left + kBoxSize / 2, box.top + kBoxSize / 2);
    if ((middle & RGB_MASK) != (kBackground & RGB_MASK)) return QStringLiteral("is not empty inside");
    return {};
}

int fail(const QString& reason) {
    std::fprintf(stderr, "check_start_picture: %s\n", qPrintable(reason));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) return fail("usage: check_start_picture start.png");
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) return fail(path + " is missing or no picture");
    if ((picture.pixel(0, 0) & RGB_MASK) != (kBackground & RGB_MASK)) {
        return fail(path + " does not show the diagram's light grey background at its corner");
    }
    const std::optional<Box> first = firstBox(picture);
    if (!first) return fail(path + " shows no empty cell's box");
    const std::vector<Box> boxes = expectedBoxes(*first);
    for (const Box& box : boxes) {
        const QString fault = boxFault(picture, box);
        if (!fault.isEmpty()) {
            return fail(QStringLiteral("%1: the cell box expected at (%2, %3) %4")
                            .arg(path)
                            .arg(box.left)
                            .arg(box.top)
                            .arg(fault));
        }
    }
    std::printf("%s shows the grid: %zu empty cell boxes %d pixels apart from the first at (%d, %d)\n",
                qPrintable(path), boxes.size() + 1, kCellPitch, first->left, first->top);
    return 0;
}
