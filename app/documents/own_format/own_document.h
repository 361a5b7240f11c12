// A document in the text control's own file format 3: every part whole, as
// the program stores the documents of a diagram, with the sections and the
// view; files of the earlier form, an HTML page that also carries the other
// parts, are read too.
#pragma once

#include "app/documents/text_control/document_parts.h"
#include "app/documents/own_format/stored_text.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace documents {

// The file's run-time error number (0 when it worked) and its description.
struct DocumentFileStatus {
    int32_t number = 0;
    QString description;
};

// What a file holds once its bytes were checked: the texts of the main text
// and of the header and footer parts by code (kMainTextPartCode the main
// text), stored whole or, in a file of the earlier form, as HTML pages; and
// the rest as read.
struct DocumentFileContent {
    std::map<int32_t, std::variant<StoredText, QString>> texts;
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

// The most bytes a file of the own format may have to be read.
inline constexpr int64_t kMostOwnFormatBytes = 256LL * 1024 * 1024;
// Qt makes a table's cells one by one: the tables of a file may have this many in all.
inline constexpr int64_t kMostTableCells = 1000000;

// What the readers of both forms check of a file's numbers, each read by
// its name: none when it is missing, not a whole number or outside low to high.
using DocumentFileNumber = std::function<std::optional<int32_t>(const char* name, int32_t low, int32_t high)>;
// The header and footer set ("set") and distances ("header", "footer"),
// "view" and "zoom"; false, when one is missing or out of its limits.
bool ReadDocumentSettings(const DocumentFileNumber& number, DocumentFileContent& content);
// A section's "start" and page: "width", "height", "orientation", "left", "right", "top", "bottom".
std::optional<DocumentSection> DocumentSectionOf(const DocumentFileNumber& number);
// The sections, which must all be there, sorted by their starts, the first at 0; false for others.
bool SetDocumentSections(const std::vector<std::optional<DocumentSection>>& sections, DocumentFileContent& content);

// The bytes of the file the parts make, for writers that put them behind a header of their own.
QByteArray OwnDocumentBytes(const DocumentParts& parts);
// Writes the parts to the file through a temporary file that replaces it whole.
DocumentFileStatus WriteOwnDocument(const DocumentParts& parts, const QString& path);
// Reads and checks a file from the byte offset on; nothing is changed. Damaged
// bytes (a check value that does not match, numbers out of their limits, a
// text the stored form's reader refuses, tables nested deeper than
// kMostFrameNesting) are kDocumentDamagedFile. A page of an earlier writer
// without the parts is the main text.
DocumentFileRead ReadOwnDocumentFile(const QString& path, int64_t offset = 0);
// Gives the parts what a file held. Texts stored whole come back as they
// were; from a page, links become marked fields and pictures come from the
// file itself, and style sheets and backgrounds named in it are left to the
// documents' owner (the text control fetches nothing from outside).
void ApplyOwnDocument(const DocumentFileContent& content, DocumentParts& parts);
// Both of the above; on failure the parts are left as they were.
DocumentFileStatus ReadOwnDocument(DocumentParts& parts, const QString& path);

} // namespace documents
