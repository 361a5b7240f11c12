// A document in the text control's own file format 3: the main text as an
// HTML page in UTF-8 that also carries the other parts, the sections and the view.
#pragma once

#include "app/documents/document_parts.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace documents {

// The file's run-time error number (0 when it worked) and its description.
struct DocumentFileStatus {
    int32_t number = 0;
    QString description;
};

// What a file holds once its bytes were checked: the pages of the main text
// and of the header and footer parts (by code), and the rest as read.
struct DocumentFileContent {
    QString mainText;
    std::map<int32_t, QString> headerFooterParts;
    int32_t headerFooterSet = 0;
    int32_t headerDistance = 720;
    int32_t footerDistance = 720;
    std::vector<DocumentSection> sections;
    int32_t viewMode = 0;
    int32_t zoom = 100;
};

struct DocumentFileRead {
    DocumentFileStatus status;
    DocumentFileContent content;
};

// The status of an error number (0 none) with the number's description.
DocumentFileStatus DocumentStatusOf(int32_t number);

// A file's bytes from the offset on; a file with more than `most` of them is
// not read (kDocumentFileTooLarge), an offset past its end is kDocumentDamagedFile.
struct DocumentFileBytes {
    DocumentFileStatus status;
    QByteArray bytes;
};
DocumentFileBytes ReadDocumentFileBytes(const QString& path, int64_t offset, int64_t most);
// Replaces the file with the bytes through a temporary file, never half-written.
DocumentFileStatus WriteDocumentFileBytes(const QString& path, const QByteArray& bytes);

// Qt lays out frames and tables nested in each other in a time that doubles
// with each level: a text read from a file that nests them deeper is refused
// as damaged.
inline constexpr int kMostFrameNesting = 10;

// The most bytes a file of the own format may have to be read.
inline constexpr int64_t kMostOwnFormatBytes = 256LL * 1024 * 1024;

// The bytes of the file the parts make, for writers that put them behind a header of their own.
QByteArray DocumentHtmlBytes(const DocumentParts& parts);
// Writes the parts to the file through a temporary file that replaces it whole.
DocumentFileStatus WriteDocumentHtml(const DocumentParts& parts, const QString& path);
// Reads and checks a file from the byte offset on; nothing is changed. A
// page of an earlier writer, without the parts, is the main text; damaged
// bytes (a check value that does not match, numbers out of their limits,
// tables nested deeper than kMostFrameNesting) are kDocumentDamagedFile.
DocumentFileRead ReadDocumentHtmlFile(const QString& path, int64_t offset = 0);
// Gives the parts what a file held: links become marked fields and pictures
// come from the file itself. Style sheets and backgrounds named in a page are
// left to the documents' owner (the text control fetches nothing from outside).
void ApplyDocumentHtml(const DocumentFileContent& content, DocumentParts& parts);
// Both of the above; on failure the parts are left as they were.
DocumentFileStatus ReadDocumentHtml(DocumentParts& parts, const QString& path);

} // namespace documents
