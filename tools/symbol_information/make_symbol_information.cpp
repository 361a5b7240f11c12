// Build tool: draws the symbol information viewer's explanatory pictures from
// their readable source and writes them as PNG into "Symbol Information.dat"
// through the program's own writer.
// Usage: make_symbol_information <symbol_information.json> <output Symbol Information.dat>

#include "app/symbols/symbol_information_file.h"

#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Draws the pictures described in a JSON document and stores them as PNG bytes, with their ids and
// sizes, in one output file. main parses the document and hands it to drawPictures, which reads
// one canvas size for the whole set and passes its entries through drawPicture and pngBytes.
// Errors in the source travel as exceptions to main, which prints them and returns 1. Writing
// starts only after the full set has been drawn, so a faulty entry stops the run before the output
// is touched.
constexpr int kRailInset = 20;
constexpr int kRailTop = 40;
constexpr int kRailBottom = 150;
constexpr int kTitleBaseline = 24;
constexpr int kCaptionBaseline = 172;
// Caption line n, counted from 0, stands at 172 + 16 * n, so a third line is at 204; the
// document's height has to leave room for it.
constexpr int kCaptionSpacing = 16;

struct Canvas {
    int width = 0;
    int height = 0;
};

// Uses the checked at, so a list with too few numbers, or an entry that is no number, throws and
// ends up in main's message.
int at(const json& values, size_t n) { return values.at(n).get<int>(); }

// The keys are tried in this order and the first hit wins: a shape with both a line and a box is
// drawn as a line.
void drawShape(QPainter& painter, const json& shape) {
    if (shape.contains("line")) {
        const json& v = shape["line"];
        painter.drawLine(at(v, 0), at(v, 1), at(v, 2), at(v, 3));
    } else if (shape.contains("box")) {
        const json& v = shape["box"];
        painter.drawRect(at(v, 0), at(v, 1), at(v, 2), at(v, 3));
    } else if (shape.contains("circle")) {
        const json& v = shape["circle"];
        // The third value is the radius for both axes: 100, 90, 10 spans x from 90 to 110 and y
        // from 80 to 100.
        painter.drawEllipse(QPoint(at(v, 0), at(v, 1)), at(v, 2), at(v, 2));
    } else if (shape.contains("text")) {
        const json& v = shape["text"];
        painter.drawText(at(v, 0), at(v, 1), QString::fromStdString(v.at(2).get<std::string>()));
    } else {
        throw std::runtime_error("a shape is a line, a box, a circle or a text");
    }
}

// The title, the two power rails, the picture's shapes and its caption lines.
QImage drawPicture(const json& source, const Canvas& canvas) {
    QImage picture(canvas.width, canvas.height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before any drawing.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont face("Liberation Sans");
    face.setPixelSize(14);
    face.setBold(true);
    painter.setFont(face);
    painter.drawText(kRailInset, kTitleBaseline, QString::fromStdString(source.at("title").get<std::string>()));
    face.setPixelSize(12);
    face.setBold(false);
    // The painter keeps its own copy of the font; changing face has no effect on it until the font
    // is set again.
    painter.setFont(face);
    // The rails and the shapes share this pen, so text shapes come out dark blue too, in the
    // 12-pixel face.
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.drawLine(kRailInset, kRailTop, kRailInset, kRailBottom);
    painter.drawLine(canvas.width - kRailInset, kRailTop, canvas.width - kRailInset, kRailBottom);
    for (const json& shape : source.at("shapes")) drawShape(painter, shape);
    painter.setPen(Qt::black);
    int baseline = kCaptionBaseline;
    for (const json& line : source.at("caption")) {
        painter.drawText(kRailInset, baseline, QString::fromStdString(line.get<std::string>()));
        baseline += kCaptionSpacing;
    }
    return picture;
}

std::string pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // save reports failure only through its result; throwing here keeps an empty PNG out of the
    // output.
    if (!picture.save(&buffer, "PNG")) throw std::runtime_error("a picture could not be made a PNG");
    return bytes.toStdString();
}

std::vector<symbols::SymbolInformationPicture> drawPictures(const json& source) {
    const Canvas canvas{source.at("width").get<int>(), source.at("height").get<int>()};
    std::vector<symbols::SymbolInformationPicture> pictures;
    for (const json& entry : source.at("pictures")) {
        pictures.push_back({entry.at("id").get<int32_t>(), canvas.width, canvas.height,
                            pngBytes(drawPicture(entry, canvas))});
    }
    return pictures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_symbol_information <symbol_information.json> <output file>\n");
        return 2;
    }
    // Texts are drawn with fonts, which need the GUI side of Qt; no window
    // is shown, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is built, so the variable is set before it, and
    // fonts are used only after it.
    QGuiApplication application(argc, argv);
    std::vector<symbols::SymbolInformationPicture> pictures;
    try {
        std::ifstream file(argv[1]);
        // A source that cannot be opened gives the parser no input, which throws as well, so it
        // needs no check of its own.
        pictures = drawPictures(json::parse(file));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_symbol_information: %s: %s\n", argv[1], error.what());
        return 1;
    }
    const int32_t failure = symbols::WriteSymbolInformationFile(QString::fromLocal8Bit(argv[2]), pictures);
    if (failure != 0) {
        std::fprintf(stderr, "make_symbol_information: cannot write %s (error %d)\n", argv[2], failure);
        return 1;
    }
    return 0;
}
