// Private-profile INI files. A file is held as its lines with their own line
// endings, so a write changes only the line it means and leaves every other
// byte as it was; the result replaces the file in one rename.

#include "platform/ini/ini.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace platform::ini {
namespace {

namespace kernel = platform::kernel;

// Settings files are small; anything larger is treated as unreadable rather
// than loaded whole.
constexpr int64_t kMaxFileBytes = 16 * 1024 * 1024;

struct Line {
    std::string text;
    std::string ending;  // "\r\n", "\n", or empty for a last line without one
};

struct IniFile {
    std::vector<Line> lines;
    std::string newline = "\r\n";  // for added lines: the file's own line ending
};

enum class LoadResult { Loaded, Missing, Failed };

// The lines of one section: its header and everything up to the next header.
struct SectionSpan {
    size_t header = 0;
    size_t end = 0;
};

enum class LineKind { Blank, Comment, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed
};

// The file holds Windows-1252 bytes; only ASCII letters have a case.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One pair of matching quotes around a value is not part of it.
std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

ParsedLine parseLine(std::string_view text) {
    const std::string_view content = trimmed(text);
    if (content.empty()) return {};
    if (content.front() == ';') return {LineKind::Comment, {}, {}};
    if (content.front() == '[') {
        // The name ends at the first ']', or at the end of a line that lacks one.
        const std::string_view inside = content.substr(1);
        return {LineKind::Section, trimmed(inside.substr(0, inside.find(']'))), {}};
    }
    // A line without '=' is a key with an empty value.
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) return {LineKind::Key, content, {}};
    return {LineKind::Key, trimmed(content.substr(0, equals)), trimmed(content.substr(equals + 1))};
}

IniFile splitLines(std::string_view bytes) {
    IniFile ini;
    size_t start = 0;
    while (start < bytes.size()) {
        const auto newline = bytes.find('\n', start);
        const size_t stop = newline == std::string_view::npos ? bytes.size() : newline;
        Line line{std::string(bytes.substr(start, stop - start)), newline == std::string_view::npos ? "" : "\n"};
        if (!line.ending.empty() && !line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.ending = "\r\n";
        }
        ini.lines.push_back(std::move(line));
        start = stop + 1;
    }
    if (!ini.lines.empty() && !ini.lines.front().ending.empty()) ini.newline = ini.lines.front().ending;
    return ini;
}

LoadResult loadFile(const std::string& path, IniFile& ini) {
    kernel::ScopedFile file;
    const int32_t openError = file.open(path, kernel::FileMode::Read);
    if (openError == kernel::kFileNotFound || openError == kernel::kPathNotFound) return LoadResult::Missing;
    if (openError != kernel::kNoError) return LoadResult::Failed;
    const int64_t length = kernel::fileLength(file.handle());
    if (length < 0 || length > kMaxFileBytes) return LoadResult::Failed;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (kernel::readFile(file.handle(), bytes.data(), length) != kernel::kNoError) return LoadResult::Failed;
    ini = splitLines(bytes);
    return LoadResult::Loaded;
}

bool saveFile(const std::string& path, const IniFile& ini) {
    std::string bytes;
    for (const Line& line : ini.lines) bytes += line.text + line.ending;
    return kernel::replaceFileContents(path, bytes.data(), static_cast<int64_t>(bytes.size())) == kernel::kNoError;
}

std::optional<SectionSpan> findSection(const IniFile& ini, std::string_view section) {
    std::optional<SectionSpan> span;
    for (size_t i = 0; i < ini.lines.size(); ++i) {
        const ParsedLine line = parseLine(ini.lines[i].text);
        if (line.kind != LineKind::Section) continue;
        if (span) {
            span->end = i;
            return span;
        }
        if (equalsIgnoringCase(line.name, section)) span = SectionSpan{i, ini.lines.size()};
    }
    return span;
}

// The first line of the key in the section; the first one wins when the key is
// there twice.
std::optional<size_t> findKey(const IniFile& ini, const SectionSpan& span, std::string_view key) {
    for (size_t i = span.header + 1; i < span.end; ++i) {
        const ParsedLine line = parseLine(ini.lines[i].text);
        if (line.kind == LineKind::Key && equalsIgnoringCase(line.name, key)) return i;
    }
    return std::nullopt;
}

// Where a new key of the section goes: after its last key, so blank lines and
// comments that lead into the next section stay in front of it.
size_t endOfKeys(const IniFile& ini, const SectionSpan& span) {
    size_t last = span.header;
    for (size_t i = span.header + 1; i < span.end; ++i) {
        if (parseLine(ini.lines[i].text).kind == LineKind::Key) last = i;
    }
    return last + 1;
}

void insertLine(IniFile& ini, size_t at, std::string text) {
    // A last line without a line ending gets one before a line follows it.
    if (at > 0 && ini.lines[at - 1].ending.empty()) ini.lines[at - 1].ending = ini.newline;
    ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), ini.newline});
}

SectionSpan appendSection(IniFile& ini, std::string_view section) {
    if (!ini.lines.empty() && parseLine(ini.lines.back().text).kind != LineKind::Blank) {
        insertLine(ini, ini.lines.size(), "");
    }
    insertLine(ini, ini.lines.size(), std::string("[").append(section).append("]"));
    return SectionSpan{ini.lines.size() - 1, ini.lines.size()};
}

void setKey(IniFile& ini, std::string_view section, std::string_view key, const std::string& value) {
    const auto found = findSection(ini, section);
    const SectionSpan target = found ? *found : appendSection(ini, section);
    if (const auto at = findKey(ini, target, key)) {
        // The key keeps its spelling in the file.
        const std::string name(parseLine(ini.lines[*at].text).name);
        ini.lines[*at].text = name + "=" + value;
        return;
    }
    insertLine(ini, endOfKeys(ini, target), std::string(key) + "=" + value);
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Names that would read back as another line kind, or break the line, cannot be written.
bool isWritableSection(std::string_view section) {
    return !section.empty() && !hasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool isWritableKey(std::string_view key) {
    return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos &&
           key.front() != ';' && key.front() != '[';
}

// Loads the file for a change; a missing file is an empty one. Fails when an
// existing file cannot be read, so it is never overwritten with less.
std::optional<IniFile> loadForChange(const std::string& path) {
    IniFile ini;
    if (loadFile(path, ini) == LoadResult::Failed) return std::nullopt;
    return ini;
}

// The names of the lines of one kind in [first, end), each name once: the
// first spelling wins, as the first of two equal names is the one that counts.
std::vector<std::string> namesOfKind(const IniFile& ini, size_t first, size_t end, LineKind kind) {
    std::set<std::string> seen;
    std::vector<std::string> names;
    for (size_t i = first; i < end; ++i) {
        const ParsedLine line = parseLine(ini.lines[i].text);
        if (line.kind != kind) continue;
        std::string folded(line.name);
        std::transform(folded.begin(), folded.end(), folded.begin(), asciiLower);
        if (seen.insert(std::move(folded)).second) names.emplace_back(line.name);
    }
    return names;
}

} // namespace

std::string readString(const std::string& file, const std::string& section,
                       const std::string& key, const std::string& defaultValue) {
    IniFile ini;
    if (loadFile(file, ini) != LoadResult::Loaded) return defaultValue;
    const auto span = findSection(ini, trimmed(section));
    const auto at = span ? findKey(ini, *span, trimmed(key)) : std::nullopt;
    if (!at) return defaultValue;
    return std::string(unquoted(parseLine(ini.lines[*at].text).value));
}

bool writeString(const std::string& file, const std::string& section,
                 const std::string& key, const std::string& value) {
    return writeStrings(file, {{section, key, value}});
}

bool writeStrings(const std::string& file, const std::vector<KeyValue>& values) {
    const auto writable = [](const KeyValue& entry) {
        return isWritableSection(trimmed(entry.section)) && isWritableKey(trimmed(entry.key)) &&
               !hasLineBreak(entry.value);
    };
    if (!std::all_of(values.begin(), values.end(), writable)) return false;
    const std::string path = kernel::pathAsOnDisk(file);
    auto ini = loadForChange(path);
    if (!ini) return false;
    for (const KeyValue& entry : values) setKey(*ini, trimmed(entry.section), trimmed(entry.key), entry.value);
    return saveFile(path, *ini);
}

bool deleteKey(const std::string& file, const std::string& section, const std::string& key) {
    const std::string path = kernel::pathAsOnDisk(file);
    auto ini = loadForChange(path);
    if (!ini) return false;
    const auto span = findSection(*ini, trimmed(section));
    const auto at = span ? findKey(*ini, *span, trimmed(key)) : std::nullopt;
    if (!at) return true;
    ini->lines.erase(ini->lines.begin() + static_cast<std::ptrdiff_t>(*at));
    return saveFile(path, *ini);
}

bool deleteSection(const std::string& file, const std::string& section) {
    const std::string path = kernel::pathAsOnDisk(file);
    auto ini = loadForChange(path);
    if (!ini) return false;
    bool changed = false;
    // Every section of that name goes, so none of its keys can be read after.
    while (const auto span = findSection(*ini, trimmed(section))) {
        ini->lines.erase(ini->lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                         ini->lines.begin() + static_cast<std::ptrdiff_t>(span->end));
        changed = true;
    }
    return !changed || saveFile(path, *ini);
}

std::vector<std::string> sectionNames(const std::string& file) {
    IniFile ini;
    if (loadFile(file, ini) != LoadResult::Loaded) return {};
    return namesOfKind(ini, 0, ini.lines.size(), LineKind::Section);
}

std::vector<std::string> keyNames(const std::string& file, const std::string& section) {
    IniFile ini;
    if (loadFile(file, ini) != LoadResult::Loaded) return {};
    const auto span = findSection(ini, trimmed(section));
    if (!span) return {};
    return namesOfKind(ini, span->header + 1, span->end, LineKind::Key);
}

} // namespace platform::ini
