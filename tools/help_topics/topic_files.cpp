// Turns each topic's Markdown into the bytes of its topic file through the
// documents' own writer of format 3, and keeps the topic folder to the topics.

#include "tools/help_topics/topic_files.h"

#include "app/documents/text_control/document_parts.h"
#include "app/documents/own_format/own_document.h"
#include "platform/kernel/files.h"

#include <QFont>
#include <QObject>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <filesystem>
#include <vector>

namespace help_topics {
namespace topic_files {

namespace fs = std::filesystem;

// The pane shows topics in the floating-text view.
constexpr int32_t kFloatingTextView = 3;
constexpr int kTopicPointSize = 9;
// Markdown's headings are sized for a page and a reader of the page gives
// them their page sizes again: in the pane, a narrow column, they become
// paragraphs in bold, the title a little larger than the text.
constexpr int kTitlePointSize = 11;
constexpr int kSubtitlePointSize = 10;
constexpr int kHeadingGap = 4;  // pixels

void fitHeadings(QTextDocument& text) {
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat paragraph = block.blockFormat();
        const int level = paragraph.headingLevel();
        if (level == 0) continue;
        paragraph.setHeadingLevel(0);
        paragraph.setBottomMargin(kHeadingGap);
        QTextCharFormat look;
        look.setFontPointSize(level == 1 ? kTitlePointSize : kSubtitlePointSize);
        look.setFontWeight(QFont::Bold);
        QTextCursor cursor(block);
        cursor.setBlockFormat(paragraph);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.setCharFormat(look);
    }
}

std::string writeTopic(const fs::path& path, const std::string& markdown) {
    const QByteArray bytes = TopicFileBytes(markdown);
    const int32_t error = platform::kernel::replaceFileContents(path.string(), bytes.constData(), bytes.size());
    return error == 0 ? std::string() : path.string() + ": cannot be written (error " + std::to_string(error) + ")";
}

std::vector<fs::path> staleTopicFiles(const fs::path& folder, const TopicSources& topics) {
    std::vector<fs::path> stale;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || path.extension() != kTopicFileExtension) continue;
        if (topics.count(path.stem().string()) == 0) stale.push_back(path);
    }
    return stale;
}

} // namespace topic_files

QByteArray TopicFileBytes(const std::string& markdown) {
    QObject owner;
    documents::DocumentParts parts(&owner);
    parts.mainText().setDefaultFont(QFont(QStringLiteral("Arial"), topic_files::kTopicPointSize));
    parts.mainText().setMarkdown(QString::fromStdString(markdown));
    topic_files::fitHeadings(parts.mainText());
    parts.viewMode = topic_files::kFloatingTextView;
    return QByteArray(kTopicFileLead) + documents::OwnDocumentBytes(parts);
}

std::string WriteTopicFolder(const std::string& folder, const TopicSources& topics) {
    const topic_files::fs::path base(folder);
    for (const auto& [name, markdown] : topics) {
        const std::string error = topic_files::writeTopic(base / (name + kTopicFileExtension), markdown);
        if (!error.empty()) return error;
    }
    std::error_code ignored;
    for (const auto& path : topic_files::staleTopicFiles(base, topics)) topic_files::fs::remove(path, ignored);
    return {};
}

} // namespace help_topics
