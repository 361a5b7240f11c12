// Generates the help index "Active Help Index.dat" from its authored source
// and the symbol-class catalogue: a topic for each symbol class in both
// looks, then the listed topics, one "id,name" line each (CR LF), by id.
// Usage: make_help_index <catalogue.json> <help index.json> <output file>

#include "engine/file/help_index.h"
#include "platform/kernel/files.h"
#include "tools/catalogue/catalogue.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;

constexpr int32_t kSymbolKind = 1;
constexpr int32_t kReservedClassType = 0;

struct IndexError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A class name as a file name: ", " is written " - " and "/" is written "-".
std::string fileNameOf(const std::string& className) {
    std::string name;
    for (size_t i = 0; i < className.size(); ++i) {
        if (className.compare(i, 2, ", ") == 0) {
            name += " - ";
            ++i;
        } else {
            name += className[i] == '/' ? '-' : className[i];
        }
    }
    return name;
}

void addTopic(std::map<int32_t, std::string>& topics, int32_t id, const std::string& name) {
    if (id < 1) throw IndexError("topic '" + name + "': an id must be 1 or more");
    if (!tr10::file::isValidTopicName(name)) {
        throw IndexError("topic " + std::to_string(id) + ": '" + name + "' is no file name");
    }
    if (!topics.emplace(id, name).second) throw IndexError("topic " + std::to_string(id) + " is listed twice");
}

// Class 0 is an empty cell; the catalogue holds classes 1 to 65.
void addClassTopics(std::map<int32_t, std::string>& topics, const catalogue::Catalogue& classes, const json& rule) {
    const std::string emptyCell = rule.at("emptyCell").get<std::string>();
    const std::string reserved = rule.at("reservedClass").get<std::string>();
    const std::string powered = rule.at("poweredSuffix").get<std::string>();
    for (int32_t symbolClass = 0; symbolClass <= catalogue::kLastClass; ++symbolClass) {
        std::string name = emptyCell;
        if (symbolClass > 0) {
            const catalogue::SymbolClass& entry = classes.classes[static_cast<size_t>(symbolClass)];
            name = entry.classType == kReservedClassType ? reserved + " " + std::to_string(symbolClass)
                                                         : fileNameOf(entry.name);
        }
        for (const int32_t alternate : {0, 1}) {
            const int32_t id = tr10::file::activeHelpId(kSymbolKind, alternate, symbolClass, 0, 0);
            addTopic(topics, id, alternate != 0 ? name + powered : name);
        }
    }
}

std::map<int32_t, std::string> readTopics(const std::string& path, const catalogue::Catalogue& classes) {
    std::ifstream in(path);
    if (!in) throw IndexError(path + ": cannot be opened");
    const json document = json::parse(in);
    std::map<int32_t, std::string> topics;
    addClassTopics(topics, classes, document.at("symbolClasses"));
    for (const json& topic : document.at("topics")) {
        addTopic(topics, topic.at("id").get<int32_t>(), topic.at("name").get<std::string>());
    }
    return topics;
}

int32_t writeIndex(const std::string& path, const std::map<int32_t, std::string>& topics) {
    std::string text;
    for (const auto& [id, name] : topics) text += std::to_string(id) + "," + name + "\r\n";
    platform::kernel::ReplacingFile file(path);
    if (const int32_t error = file.open()) return error;
    const auto length = static_cast<int64_t>(text.size());
    if (const int32_t error = platform::kernel::writeFile(file.handle(), text.data(), length)) return error;
    return file.commit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_help_index <catalogue.json> <help index.json> <output file>\n");
        return 2;
    }
    std::string error;
    const auto classes = catalogue::readCatalogue(argv[1], error);
    if (!classes) {
        std::fprintf(stderr, "make_help_index: %s\n", error.c_str());
        return 1;
    }
    std::map<int32_t, std::string> topics;
    try {
        topics = readTopics(argv[2], *classes);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_help_index: %s: %s\n", argv[2], failure.what());
        return 1;
    }
    if (const int32_t failure = writeIndex(argv[3], topics)) {
        std::fprintf(stderr, "make_help_index: cannot write %s (error %d)\n", argv[3], failure);
        return 1;
    }
    return 0;
}
