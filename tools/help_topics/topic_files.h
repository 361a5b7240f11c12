// The help topic files the program loads into its help pane: two leading
// bytes, then the topic as a document of the text control's own format.
#pragma once

#include "tools/help_topics/topic_sources.h"

#include <QByteArray>
#include <string>

namespace help_topics {

// What every topic file starts with; the program skips these bytes.
inline constexpr char kTopicFileLead[] = "TW";
inline constexpr const char* kTopicFileExtension = ".txw";

// The file's bytes for a topic written in Markdown; the same text gives the
// same bytes on every machine (the document's font is fixed, not the system's).
QByteArray TopicFileBytes(const std::string& markdown);

// Writes a file "<name>.txw" for each topic into the folder and deletes the
// folder's other ".txw" files, left from earlier sources; returns an empty
// text, or what failed.
std::string WriteTopicFolder(const std::string& folder, const TopicSources& topics);

} // namespace help_topics
