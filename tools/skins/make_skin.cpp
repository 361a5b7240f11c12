// Build tool: writes a skin file from its readable sources, a JSON file that
// names the skin, gives its colour row entry by entry and lists its style
// sheets as text files beside it, through the program's own skin writer.
// Usage: make_skin <skin.json> <output .skn>

#include "app/base/skin_file.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;

constexpr int kColourEntries = 16;

json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return json::parse(in);
}

// The colour row: every entry 0 to 15 exactly once, each a "#RRGGBB".
QImage colourRow(const json& colours) {
    QImage row(kColourEntries, 1, QImage::Format_RGB32);
    std::set<int> given;
    for (const json& colour : colours) {
        const int entry = colour.at("entry").get<int>();
        const QColor value(QString::fromStdString(colour.at("colour").get<std::string>()));
        if (entry < 0 || entry >= kColourEntries || !given.insert(entry).second) {
            throw std::runtime_error("colour entry " + std::to_string(entry) + " is out of range or given twice");
        }
        if (!value.isValid()) throw std::runtime_error("colour entry " + std::to_string(entry) + " is not a colour");
        row.setPixel(entry, 0, value.rgb());
    }
    if (given.size() != kColourEntries) throw std::runtime_error("the colour row needs entries 0 to 15");
    return row;
}

QString sheetText(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open " + path.string());
    return QString::fromUtf8(file.readAll());
}

shell::SkinFile skinOf(const std::filesystem::path& source) {
    const json description = readJson(source);
    shell::SkinFile skin;
    skin.name = QString::fromStdString(description.at("name").get<std::string>());
    for (const auto& [element, file] : description.at("sheets").items()) {
        skin.sheets[QString::fromStdString(element)] = sheetText(source.parent_path() / file.get<std::string>());
    }
    skin.colorRef = colourRow(description.at("colours"));
    return skin;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_skin <skin.json> <output .skn>\n");
        return 2;
    }
    try {
        if (const int32_t error = shell::WriteSkinFile(argv[2], skinOf(argv[1])); error != 0) {
            std::fprintf(stderr, "make_skin: cannot write %s (error %d)\n", argv[2], error);
            return 1;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_skin: %s\n", failure.what());
        return 1;
    }
    return 0;
}
