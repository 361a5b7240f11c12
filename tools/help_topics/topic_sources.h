// The help topics' authored sources: Markdown files in which each topic
// starts with a first-level heading that is its name, read into one table.
#pragma once

#include <map>
#include <string>

namespace help_topics {

// Topic name to its Markdown text, the heading included.
using TopicSources = std::map<std::string, std::string>;

struct SourcesRead {
    TopicSources topics;
    std::string error;  // empty when every file was read and no name came twice
};

// Reads every "*.md" file directly in the folder, in name order; text before
// a file's first heading is a note for its authors and belongs to no topic.
SourcesRead ReadTopicSources(const std::string& folder);

} // namespace help_topics
