// The seven file kinds' titles and versions, and how a header is laid out.

#include "app/base/file_kind_headers.h"

#include <algorithm>
#include <cstring>

namespace shell {
namespace {

// Builds the fixed header that opens the program's own files. FillFileKindHeaders asks
// FileKindHeaderOf for each kind, which looks up the title and version in one table and has
// MakeFileKindHeader lay out the fields.
struct KindTitle {
    int16_t kind;
    std::string_view title;
    float version;
};

constexpr KindTitle kKindTitles[] = {
    {kDiagramFile, "The Trellisande Ladder Diagram File, by VEK Software", 1.08f},
    {kDiagramFormatFile, "The Trellisande Diagram Format File, by VEK Software", 1.0f},
    {kSymbolLibraryFile, "The Trellisande Symbol Library, by VEK Software", 1.0f},
    {kSymbolCopyDataFile, "The Trellisande Symbol Library Copy Data, by VEK Software", 1.0f},
    {kDiagramCopyDataFile, "The Trellisande Diagram Copy Data, by VEK Software", 1.5f},
    {kLegendFile, "The Trellisande Legend File, by VEK Software", 1.0f},
    {kTemplateFile, "The Trellisande Template File, by VEK Software", 1.5f},
};

} // namespace

FileKindHeader MakeFileKindHeader(int16_t kind, std::string_view title, float version) {
    FileKindHeader header{};
    std::memset(header.title, ' ', sizeof header.title);
    // A title longer than the field is cut; a shorter one keeps the blanks set above behind it,
    // and no ending zero is written.
    std::memcpy(header.title, title.data(), std::min(title.size(), sizeof header.title));
    header.endOfText[0] = 13;
    header.endOfText[1] = 10;
    header.endOfText[2] = 26;
    header.kind = kind;
    header.version = version;
    std::memset(header.padding, ' ', sizeof header.padding);
    header.checkValue = kFileCheckValue;
    return header;
}

FileKindHeader FileKindHeaderOf(int16_t kind) {
    for (const KindTitle& entry : kKindTitles) {
        if (entry.kind == kind) return MakeFileKindHeader(entry.kind, entry.title, entry.version);
    }
    // No check value is set here, which tells this result from a real header.
    return FileKindHeader{};
}

void FillFileKindHeaders(FileKindHeaderTable& headers) {
    // This relies on the kinds being consecutive numbers, each also the index of its entry; entry
    // 0 is left untouched.
    for (int16_t kind = kDiagramFile; kind <= kTemplateFile; ++kind) {
        headers[static_cast<size_t>(kind)] = FileKindHeaderOf(kind);
    }
}

} // namespace shell
