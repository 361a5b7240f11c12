// Build tool: writes the shipped legend files from their readable source
// through the program's own legend writer, drawing their pictures from the
// shapes the source gives and saving them as the program saves pictures; a
// text's line height is measured in its font as the program measures it.
// Usage: make_legends <legends.json> <output folder>

#include "app/base/fonts.h"
#include "app/base/picture_files.h"
#include "app/projects/legend_file_format.h"
#include "tr10.h"

#include <nlohmann/json.hpp>

#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;

// Builds each legend in memory, pictures included, and writes it out in one go. For each legend
// writeLegend fills a LegendContents in a fixed order: sizes, fonts, pictures, then objects, since
// legendObject looks up font names and appends texts to the same contents. Problems travel as
// exceptions to main, which prints the message and ends with code 1. Legends already written by
// then stay on disk.
std::runtime_error failure(const std::string& what) { return std::runtime_error(what); }

// Packs red into the low byte, green into the next and blue above them: [255, 128, 0] gives 255 +
// 128 * 256 = 33023.
int32_t colourRef(const json& rgb) {
    if (!rgb.is_array() || rgb.size() != 3) throw failure("a colour is [r, g, b]");
    return rgb[0].get<int32_t>() | rgb[1].get<int32_t>() << 8 | rgb[2].get<int32_t>() << 16;
}

QColor qtColour(const json& rgb) { return QColor(rgb.at(0).get<int>(), rgb.at(1).get<int>(), rgb.at(2).get<int>()); }

// A QRect made from two points includes both corners, so [2, 3, 10, 8] is 9 wide and 6 high, and
// right() and bottom() return 10 and 8 as given.
QRect shapeBox(const json& corners) {
    if (!corners.is_array() || corners.size() != 4) throw failure("a box is [x1, y1, x2, y2]");
    return QRect(QPoint(corners[0].get<int>(), corners[1].get<int>()), QPoint(corners[2].get<int>(), corners[3].get<int>()));
}

std::string drawPicture(const json& source) {
    QImage picture(source.at("width").get<int>(), source.at("height").get<int>(), QImage::Format_RGB32);
    picture.fill(qtColour(source.at("background")));
    QPainter painter(&picture);
    for (const json& shape : source.at("shapes")) {
        const QColor colour = qtColour(shape.at("colour"));
        painter.setPen(colour);
        painter.setBrush(colour);
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height. For the corners 2 and 10 the box is cut to 2..9, and the drawn shape then ends
        // exactly at 10.
        if (shape.contains("rectangle")) painter.drawRect(shapeBox(shape["rectangle"]).adjusted(0, 0, -1, -1));
        else if (shape.contains("ellipse")) painter.drawEllipse(shapeBox(shape["ellipse"]).adjusted(0, 0, -1, -1));
        else if (shape.contains("line")) painter.drawLine(shapeBox(shape["line"]).topLeft(), shapeBox(shape["line"]).bottomRight());
        else throw failure("a shape is a rectangle, an ellipse or a line");
    }
    // Painting has to be finished before the image is encoded; the painter would otherwise stay
    // active on it until the function returns.
    painter.end();
    return shell::WindowsBitmapBytes(picture).toStdString();
}

// Appends the object's text to the contents as a side effect, so objects must be converted in the
// order they are stored, and after the font names are in place.
DrawingObject legendObject(const json& source, projects::LegendContents& contents) {
    DrawingObject object{};
    object.kind = source.at("kind").get<int32_t>();
    object.lookFlags = 7;
    const QRect box = shapeBox(source.at("box"));
    object.values[0] = box.left();
    object.values[1] = box.top();
    object.values[2] = box.right();
    object.values[3] = box.bottom();
    object.values[4] = source.value("font", 0);
    object.values[5] = source.value("size", 0);
    object.values[6] = source.value("style", 0);
    if (source.contains("text")) {
        contents.texts.push_back(source["text"].get<std::string>());
        // Texts are numbered from 1: the size after the append is the new text's number, so the
        // first text gets 1.
        object.values[7] = static_cast<int32_t>(contents.texts.size());
    }
    // A picture number takes the same slot as a text number and wins if the source gives both;
    // without a picture the value set above is kept.
    object.values[7] = source.value("picture", object.values[7]);
    // A text box and the page-count field keep their font's line height in
    // pixels at 100 %, as the drawing tools give text objects: the page
    // lays their lines out by it.
    if (object.kind == tr10::kObjectTextBox || object.kind == tr10::kObjectLegendText) {
        // Font numbers count from 1, so font 1 is fontNames[0]. Number 0 or one beyond the list
        // selects an empty face name, and a negative number becomes a huge size_t that fails the
        // same range test.
        const size_t font = static_cast<size_t>(object.values[4]);
        const std::string face = font >= 1 && font <= contents.fontNames.size() ? contents.fontNames[font - 1] : "";
        object.values[tr10::kValueLineStyle] =
            shell::FontTextHeight(QString::fromStdString(face), static_cast<float>(object.values[5]), object.values[6]);
    }
    if (source.contains("colour")) object.color1 = colourRef(source["colour"]);
    return object;
}

void writeLegend(const json& source, const std::string& folder) {
    projects::LegendContents contents;
    contents.sizes = {source.at("left").get<int32_t>(), source.at("top").get<int32_t>(),
                      source.at("width").get<int32_t>(), source.at("height").get<int32_t>()};
    for (const json& font : source.at("fonts")) contents.fontNames.push_back(font.get<std::string>());
    const json pictures = source.value("pictures", json::array());
    // The picture slots are fixed in number and the loop below writes them by index, so the count
    // must be checked first. A legend without the "pictures" key gets an empty array and passes.
    if (pictures.size() > contents.pictures.size()) throw failure("a legend has at most nine pictures");
    for (size_t n = 0; n < pictures.size(); ++n) contents.pictures[n] = drawPicture(pictures[n]);
    for (const json& object : source.at("objects")) contents.objects.push_back(legendObject(object, contents));
    // The bytes are complete before the output is opened, so a value that cannot be stored leaves
    // an existing legend file as it was.
    const std::optional<std::string> bytes = projects::LegendFileBytes(contents);
    if (!bytes) throw failure("a value does not fit its stored width");
    const std::string path = folder + "/" + source.at("file").get<std::string>();
    // Binary mode keeps Windows from expanding line-feed bytes inside the data.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // A failed open leaves the stream in its failed state, so it is reported here too.
    if (!out) throw failure("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_legends <legends.json> <output folder>\n");
        return 2;
    }
    // Qt reads the platform choice when the application object is built, so this must come first.
    // The application itself is needed for measuring fonts, and offscreen lets it start without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        std::ifstream in(argv[1]);
        // A source that cannot be opened yields no input, which the parser rejects with an
        // exception, so that case also ends in the handler below.
        const json source = json::parse(in);
        for (const json& legend : source.at("legends")) writeLegend(legend, argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_legends: %s\n", error.what());
        return 1;
    }
    return 0;
}
