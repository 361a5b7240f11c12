// Generates the help folder: the index "Active Help Index.dat" from its
// authored source and the symbol-class catalogue (each symbol class's topic
// for both looks, then the listed topics, one "id,name" line each, CR LF, by
// id), and a topic file for every topic the index names.
// Usage: make_help_index <catalogue.json> <help index.json> <topic sources folder> <help folder>

#include "engine/file/help_index.h"
#include "platform/kernel/files.h"
#include "tools/catalogue/catalogue.h"
#include "tools/help_topics/topic_files.h"
#include "tools/help_topics/topic_sources.h"

#include <QGuiApplication>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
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

// Class 0 is an empty cell; the catalogue holds classes 1 to 65. A class
// shows one topic in both looks, which tells what it does in each; the
// classes the catalogue reserves share one topic.
void addClassTopics(std::map<int32_t, std::string>& topics, const catalogue::Catalogue& classes, const json& rule) {
    const std::string emptyCell = rule.at("emptyCell").get<std::string>();
    const std::string reserved = rule.at("reservedClass").get<std::string>();
    for (int32_t symbolClass = 0; symbolClass <= catalogue::kLastClass; ++symbolClass) {
        std::string name = emptyCell;
        if (symbolClass > 0) {
            const catalogue::SymbolClass& entry = classes.classes[static_cast<size_t>(symbolClass)];
            name = entry.classType == kReservedClassType ? reserved : fileNameOf(entry.name);
        }
        for (const int32_t alternate : {0, 1}) {
            addTopic(topics, tr10::file::activeHelpId(kSymbolKind, alternate, symbolClass, 0, 0), name);
        }
    }
}

std::map<int32_t, std::string> readTopics(const std::string& path, const catalogue::Catalogue& classes) {
    std::ifstream in(path);
    if (!in) throw IndexError(path + ": cannot be opened");
    const json document = json::parse(in);
    std::map<int32_t, std::string> topics;
    addClassTopics(topics, classes, document.at("symbolClasses"));
    // An entry names its topic for one id, or for several ("ids") that show the same thing.
    for (const json& topic : document.at("topics")) {
        const auto name = topic.at("name").get<std::string>();
        if (topic.contains("ids")) {
            for (const json& id : topic.at("ids")) addTopic(topics, id.get<int32_t>(), name);
        } else {
            addTopic(topics, topic.at("id").get<int32_t>(), name);
        }
    }
    return topics;
}

// Every name the index gives has its source and every source is named: a
// missing topic would leave the pane as it was, an unnamed one never shows.
help_topics::TopicSources indexedSources(const std::map<int32_t, std::string>& topics, const std::string& folder) {
    help_topics::SourcesRead read = help_topics::ReadTopicSources(folder);
    if (!read.error.empty()) throw IndexError(read.error);
    std::set<std::string> named;
    for (const auto& entry : topics) {
        if (read.topics.count(entry.second) == 0) throw IndexError("topic '" + entry.second + "' has no source");
        named.insert(entry.second);
    }
    for (const auto& source : read.topics) {
        if (named.count(source.first) == 0) throw IndexError("topic '" + source.first + "' is named by no id");
    }
    return read.topics;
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
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_help_index <catalogue.json> <help index.json> <topic sources folder> "
                             "<help folder>\n");
        return 2;
    }
    // The documents' writer lays text out with fonts, which need the GUI
    // side of Qt; no window is ever shown, so no display is needed either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::string error;
    const auto classes = catalogue::readCatalogue(argv[1], error);
    if (!classes) {
        std::fprintf(stderr, "make_help_index: %s\n", error.c_str());
        return 1;
    }
    std::map<int32_t, std::string> topics;
    help_topics::TopicSources sources;
    try {
        topics = readTopics(argv[2], *classes);
        sources = indexedSources(topics, argv[3]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_help_index: %s: %s\n", argv[2], failure.what());
        return 1;
    }
    const std::string indexPath = std::string(argv[4]) + "/Active Help Index.dat";
    if (const int32_t failure = writeIndex(indexPath, topics)) {
        std::fprintf(stderr, "make_help_index: cannot write %s (error %d)\n", indexPath.c_str(), failure);
        return 1;
    }
    error = help_topics::WriteTopicFolder(argv[4], sources);
    if (!error.empty()) {
        std::fprintf(stderr, "make_help_index: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
