// Generates the sources of the help file "Trellisande.chm" from the Active
// Help topics: a page for each topic, a contents page, and the project,
// contents and index files a CHM compiler reads.
// Usage: make_help_file <topic sources folder> <output folder>

#include "tools/help_topics/topic_sources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QString>
#include <QTextDocument>

#include <cstdio>
#include <string>

namespace {

// Reads all topics into one sorted map and writes from it a start page, the contents, index and
// project files, and then one HTML page per topic. The pages are tied together only by number:
// each function that names them counts through the same map from 1, so the links, the project's
// file list and the written files agree as long as all keep that order. Texts are built as whole
// strings, and write puts each on disk; the first failure stops the writing.
constexpr char kTitle[] = "Trellisande Help";
constexpr char kProjectFile[] = "Trellisande.hhp";
constexpr char kContentsFile[] = "Trellisande.hhc";
constexpr char kIndexFile[] = "Trellisande.hhk";
constexpr char kStartPage[] = "index.html";

// Quotation marks are escaped along with angle brackets and ampersands, which the sitemap needs
// because it puts names inside quoted attributes.
QString escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// Topics are numbered in name order: their names need not be file names.
QString pageOf(size_t number) { return QStringLiteral("topic%1.html").arg(number); }

// Title and body go in as they are, so the caller must have escaped any plain text in them.
QString page(const QString& title, const QString& body) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head>\n<body>\n" +
           body + "</body></html>\n";
}

QString topicPage(const std::string& name, const std::string& markdown) {
    QTextDocument text;
    text.setMarkdown(QString::fromStdString(markdown));
    QString body = text.toHtml();
    // Qt returns a whole HTML document, of which only the inside of the body is wanted. The text
    // is first cut to start at the body tag, so the next search for '>' finds the end of that tag,
    // whatever attributes it has; the closing tag is then cut off with all that follows.
    body = body.mid(body.indexOf("<body"));
    body = body.mid(body.indexOf('>') + 1);
    body.truncate(body.lastIndexOf("</body>"));
    return page(escaped(name), body + "\n<p><a href=\"" + kStartPage + "\">Contents</a></p>\n");
}

// The sitemap of the contents and of the index: one entry per topic.
QString sitemap(const help_topics::TopicSources& topics) {
    QString entries;
    // Raised before use, so the first name in map order gets topic1.html, the second topic2.html.
    // contentsPage and main count the same way.
    size_t number = 0;
    for (const auto& topic : topics) {
        entries += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + escaped(topic.first) +
                   "\"><param name=\"Local\" value=\"" + pageOf(++number) + "\"></object>\n";
    }
    return "<html><body>\n<ul>\n" + entries + "</ul>\n</body></html>\n";
}

QString contentsPage(const help_topics::TopicSources& topics) {
    QString list;
    size_t number = 0;
    for (const auto& topic : topics) {
        list += "<li><a href=\"" + pageOf(++number) + "\">" + escaped(topic.first) + "</a></li>\n";
    }
    // The first piece is made a QString because two plain character arrays cannot be joined with
    // +.
    return page(kTitle, QString("<h1>") + kTitle + "</h1>\n<ul>\n" + list + "</ul>\n");
}

QString project(size_t topics) {
    QString files = QString(kStartPage) + "\n";
    // The count is enough to list the pages, since their names depend only on their numbers; the
    // loop therefore includes the last number.
    for (size_t number = 1; number <= topics; ++number) files += pageOf(number) + "\n";
    return QString("[OPTIONS]\nCompiled file=Trellisande.chm\nContents file=") + kContentsFile +
           "\nIndex file=" + kIndexFile + "\nDefault topic=" + kStartPage + "\nTitle=" + kTitle +
           "\nLanguage=0x409\n\n[FILES]\n" + files;
}

bool write(const QDir& folder, const QString& name, const QString& text) {
    // QSaveFile collects the text in a temporary file and replaces the target only on commit, so a
    // failed write leaves an earlier file of that name in place.
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "make_help_file: %s cannot be written\n", qPrintable(folder.filePath(name)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_help_file <topic sources folder> <output folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const help_topics::SourcesRead sources = help_topics::ReadTopicSources(argv[1]);
    // A folder that reads without error but holds no topic also fails, so an empty help file is
    // not produced.
    if (!sources.error.empty() || sources.topics.empty()) {
        std::fprintf(stderr, "make_help_file: %s\n", sources.error.empty() ? "no topics" : sources.error.c_str());
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    // Creates the output folder with any missing parents and succeeds if it already exists.
    if (!folder.mkpath(".")) return 1;
    // The contents and the index get the same sitemap, under two file names.
    bool written = write(folder, kStartPage, contentsPage(sources.topics)) &&
                   write(folder, kContentsFile, sitemap(sources.topics)) &&
                   write(folder, kIndexFile, sitemap(sources.topics)) &&
                   write(folder, kProjectFile, project(sources.topics.size()));
    size_t number = 0;
    for (const auto& topic : sources.topics) {
        // After a failure the left side is false, so no further page is built or written and the
        // loop only runs out.
        written = written && write(folder, pageOf(++number), topicPage(topic.first, topic.second));
    }
    return written ? 0 : 1;
}
