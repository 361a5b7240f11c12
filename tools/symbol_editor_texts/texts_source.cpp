// Reading the symbol editor's texts from their JSON source: every class
// once, at most eight captions, tips only for points 1 to 6.

#include "tools/symbol_editor_texts/texts_source.h"

#include "tools/catalogue/catalogue.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace symbol_editor_texts {
namespace {

using catalogue::require;
using nlohmann::json;

// Parses the JSON source into one texts object, checking it on the way. readTextsSource opens and
// parses the file, rejects a repeated class, lets readClass check and store each entry, and
// finally confirms that no class is absent. Exceptions from any step end in its single catch, so a
// caller gets either complete texts or an error message.
QString textOf(const json& value) { return QString::fromStdString(value.get<std::string>()); }

void readClass(const json& entry, symbols::SymbolEditorTexts& texts) {
    const int32_t symbolClass = entry.at("class").get<int32_t>();
    const std::string where = "class " + std::to_string(symbolClass);
    require(symbolClass >= 1 && symbolClass <= symbols::FrameTableEntries, where + ": classes are 1 to 65");
    const json& captions = entry.at("captions");
    require(captions.size() <= symbols::kSymbolFrameRows, where + ": at most eight frame captions");
    for (size_t frame = 0; frame < captions.size(); ++frame) {
        // Frames count from 1 while the array counts from 0, so the first caption goes to frame 1.
        texts.setFrameCaption(symbolClass, static_cast<int32_t>(frame) + 1, textOf(captions[frame]));
    }
    for (const auto& [point, tip] : entry.at("tips").items()) {
        // JSON object keys are strings, so the point number has to be converted; a key that does
        // not start with a number throws.
        const int32_t number = std::stoi(point);
        require(number >= 1 && number <= symbols::kConnectionPointRows, where + ": connection points are 1 to 6");
        texts.setPointTip(symbolClass, number, textOf(tip));
    }
}

} // namespace

std::optional<symbols::SymbolEditorTexts> readTextsSource(const std::string& path, std::string& error) {
    try {
        std::ifstream in(path);
        require(in.good(), "cannot be opened");
        const json source = json::parse(in);
        symbols::SymbolEditorTexts texts;
        std::set<int32_t> classes;
        for (const json& entry : source.at("classes")) {
            require(classes.insert(entry.at("class").get<int32_t>()).second, "a class is listed twice");
            readClass(entry, texts);
        }
        // The set holds distinct classes that readClass has already checked for range, so the
        // right count proves that none is missing.
        require(classes.size() == static_cast<size_t>(symbols::FrameTableEntries), "every class 1 to 65 is listed");
        return texts;
    } catch (const std::exception& failure) {
        // Written only on failure; the partly filled texts are dropped.
        error = path + ": " + failure.what();
        return std::nullopt;
    }
}

} // namespace symbol_editor_texts
