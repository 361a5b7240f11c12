// Reads the help topics' Markdown sources and splits each file at its
// first-level headings into named topics.

#include "tools/help_topics/topic_sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace help_topics {
namespace topic_sources {
namespace {

namespace fs = std::filesystem;

// Collects the Markdown files of one folder in sorted order and cuts them into topics that all
// land in one map, so a name must be unique across the files as well as within one.
// ReadTopicSources lists the files first, then has them split one at a time, and stops at the
// first error. Topics gathered before an error stay in the result, so a caller must look at the
// error before using the table.
constexpr const char* kHeading = "# ";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    // A blank text has no first character to keep, and substr would throw if it were given npos as
    // its start.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<fs::path> markdownFiles(const std::string& folder, std::error_code& error) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".md") files.push_back(entry.path());
    }
    // The directory is iterated in no fixed order; sorting makes a repeated name be reported
    // against the same file each time.
    std::sort(files.begin(), files.end());
    return files;
}

// Adds the file's topics; the first name already known is the error.
std::string addTopicsOf(const fs::path& file, TopicSources& topics) {
    std::ifstream in(file);
    if (!in) return file.string() + ": cannot be opened";
    std::string line;
    std::string* current = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind(kHeading, 0) == 0) {
            const std::string name = trimmed(line.substr(2));
            const auto [place, added] = topics.emplace(name, std::string());
            if (!added) return file.string() + ": topic '" + name + "' is written twice";
            // Map nodes do not move when others are added, so the pointer stays good until the
            // next heading replaces it.
            current = &place->second;
        }
        // The switch above comes first, so a heading line opens its own topic's text. A line such
        // as "## Keys" does not begin with "# " and stays inside the current topic.
        if (current != nullptr) *current += line + "\n";
    }
    return {};
}

} // namespace
} // namespace topic_sources

SourcesRead ReadTopicSources(const std::string& folder) {
    SourcesRead read;
    std::error_code error;
    const auto files = topic_sources::markdownFiles(folder, error);
    if (error) return {{}, folder + ": " + error.message()};
    for (const auto& file : files) {
        read.error = topic_sources::addTopicsOf(file, read.topics);
        if (!read.error.empty()) return read;
    }
    return read;
}

} // namespace help_topics
