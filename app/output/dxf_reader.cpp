// Reads the DXF files the writer makes back into a CAD document: the file is
// cut into groups and records, then its sections are read in turn; unknown
// sections, tables and entities are skipped, damage gives a clean error.

#include "app/output/dxf_reader.h"

#include "app/output/dxf_format.h"
#include "app/output/dxf_input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <charconv>
#include <map>

namespace output {

namespace {

// Pictures larger than this many pixels are left empty.
constexpr int64_t kDxfMaxImagePixels = 64LL * 1024 * 1024;

// Takes off the carriage return a CRLF file leaves on each line, and blanks at both ends; the
// result is still a view of the same bytes.
std::string_view dxfTrimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

std::optional<int32_t> dxfGroupCode(std::string_view text) {
    text = dxfTrimmed(text);
    int32_t code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole line must be the number, so "10a" is refused as well as a code outside -5..1071.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || code < -5 || code > 1071)
        return std::nullopt;
    return code;
}

// Texts keep their blanks; other values lose them.
std::string_view dxfValue(int32_t code, std::string_view line) {
    // The carriage return belongs to the line end, so it goes even from texts that keep their
    // blanks.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const bool text = code == 1 || code == 3 || code == 1000;
    return text ? line : dxfTrimmed(line);
}

// The reading of one file: the document grows section by section.
class DxfFileReader {
public:
    // The input is held by reference and must outlive the reader.
    DxfFileReader(DxfInput& input, const QString& folder) : m_input(input), m_folder(folder) {}

    // The index is handed on by reference: each section reader moves it forward, and the loop goes
    // on where the section ended. The document is filled only on reaching EOF, so a failure on the
    // way leaves it without entities, blocks and images.
    void read() {
        const std::vector<DxfRecord>& records = m_input.records();
        size_t at = 0;
        while (at < records.size() && !m_input.failed()) {
            const DxfRecord& record = records[at++];
            if (record.type() == "EOF") return finish();
            if (record.type() != "SECTION") continue;
            readSection(record, at);
        }
        // The records ran out without an EOF record, as in a file cut short between two sections.
        if (!m_input.failed()) m_input.fail(QStringLiteral("the file ends before its end mark"), 0);
    }

    CadDocument document;
    int32_t versionCode = -1;

private:
    void readSection(const DxfRecord& section, size_t& at) {
        // Group 0 is the record's own code 0, so the name has to be the very next group.
        const DxfGroup* name = section.groups.size() > 1 ? &section.groups[1] : nullptr;
        if (!name || name->code != 2) return m_input.fail(QStringLiteral("a section has no name"), section.line());
        // Header variables have no code 0 of their own, so the whole header lies in the section's
        // record and no index is needed.
        if (name->value == "HEADER") readHeader(section);
        else if (name->value == "TABLES") readTables(at);
        else if (name->value == "BLOCKS") readBlocks(at);
        else if (name->value == "ENTITIES") ReadDxfEntities(m_input, at, m_entities);
        else if (name->value == "OBJECTS") readObjects(at);
        // Brings known and unknown sections alike to their end, wherever the section's reader
        // stopped.
        skipTo(at, "ENDSEC");
    }

    // Leaves the index after the record looked for. It stops at EOF as well, so a missing end is
    // reported rather than searched for past the end mark.
    void skipTo(size_t& at, std::string_view type) {
        const std::vector<DxfRecord>& records = m_input.records();
        while (at < records.size() && records[at].type() != type && records[at].type() != "EOF") ++at;
        if (at >= records.size() || records[at].type() != type)
            return m_input.fail(QStringLiteral("a section has no end"), 0);
        ++at;
    }

    void readHeader(const DxfRecord& section) {
        // A variable's value is the group after its name, so the last group cannot start a pair.
        // An unknown version leaves the code at -1 and reading goes on.
        for (size_t i = 0; i + 1 < section.groups.size(); ++i)
            if (section.groups[i].code == 9 && section.groups[i].value == "$ACADVER")
                if (const DxfVersion* version = FindDxfVersionByName(dxfTrimmed(section.groups[i + 1].value)))
                    versionCode = version->code;
    }

    // Walks over the records of all tables in one run; the TABLE and ENDTAB records between them
    // match neither type and are passed over. The index is left on ENDSEC for skipTo.
    void readTables(size_t& at) {
        const std::vector<DxfRecord>& records = m_input.records();
        for (; at < records.size() && records[at].type() != "ENDSEC" && !m_input.failed(); ++at) {
            if (records[at].type() == "LAYER") readLayer(records[at]);
            else if (records[at].type() == "STYLE") readStyle(records[at]);
        }
    }

    void readLayer(const DxfRecord& record) {
        CadLayer& layer = document.addLayer(m_input.text(record, 2));
        // Only the sign of the colour counts: -7 is a hidden layer, 7 or a missing colour a
        // visible one.
        layer.hidden = m_input.integer(record, 62, 7) < 0;
        layer.secondFlag = (m_input.integer(record, 70, 0) & 4) != 0;
    }

    // The writer puts no text before the two numbers, so ReadDxfNote gives both as values and
    // takes neither as the kind. A style without our extended data gets 0 for both.
    void readStyle(const DxfRecord& record) {
        const DxfNote note = ReadDxfNote(m_input, record);
        const int32_t flags = note.values.size() >= 1 ? m_input.narrowed<int32_t>(note.values[0], record.line()) : 0;
        const int32_t extra = note.values.size() >= 2 ? m_input.narrowed<int32_t>(note.values[1], record.line()) : 0;
        document.addTextStyle({m_input.text(record, 2), m_input.text(record, 3), flags, extra});
    }

    // Model and paper space blocks hold nothing of ours.
    void readBlocks(size_t& at) {
        const std::vector<DxfRecord>& records = m_input.records();
        while (at < records.size() && records[at].type() == "BLOCK" && !m_input.failed()) {
            // The index must be past the BLOCK record before the entities are read, as they begin
            // with the next one.
            const DxfRecord& start = records[at++];
            CadBlock block{m_input.text(start, 2), {m_input.number(start, 10, 0), m_input.number(start, 20, 0)}, {}};
            ReadDxfEntities(m_input, at, block.entities);
            skipTo(at, "ENDBLK");
            // The entities of a skipped block are still read, which brings the index to its
            // ENDBLK.
            if (!block.name.startsWith(u'*')) m_blocks.push_back(std::move(block));
        }
    }

    // Only notes which file each definition handle stands for; loading waits for finish.
    void readObjects(size_t& at) {
        const std::vector<DxfRecord>& records = m_input.records();
        for (; at < records.size() && records[at].type() != "ENDSEC"; ++at)
            if (records[at].type() == "IMAGEDEF") m_imageFiles[m_input.text(records[at], 5)] = m_input.text(records[at], 1);
    }

    // Images name their definition's handle until here.
    void finish() {
        // The map is ordered by the handle's text, so images are added in that order: handle 10
        // comes before handle 9.
        for (const auto& [handle, file] : m_imageFiles) document.addImage({file, loadPixels(file)});
        for (CadBlock& block : m_blocks) {
            nameImages(block.entities);
            document.addBlock(std::move(block));
        }
        nameImages(m_entities);
        for (CadEntity& entity : m_entities) document.add(std::move(entity));
    }

    // Replaces definition handles by file names, so it may run only once for each list: a second
    // run would look up a file name as a handle.
    void nameImages(std::vector<CadEntity>& entities) const {
        for (CadEntity& entity : entities)
            if (auto* image = std::get_if<CadImage>(&entity.geometry)) {
                const auto file = m_imageFiles.find(image->imageName);
                // A handle without a definition leaves the image nameless, and reading does not
                // fail.
                image->imageName = file == m_imageFiles.end() ? QString() : file->second;
            }
    }

    QImage loadPixels(const QString& file) const {
        // Without a folder a relative path is used as it stands.
        QImageReader reader(QFileInfo(file).isRelative() && !m_folder.isEmpty() ? QDir(m_folder).filePath(file) : file);
        const QSize size = reader.size();
        // The size is asked for before decoding, so an oversized picture is not unpacked. The
        // product is taken in 64 bits: 8192 x 8192 is just allowed, 10000 x 10000 gives an empty
        // picture whose name is kept.
        if (!size.isValid() || static_cast<int64_t>(size.width()) * size.height() > kDxfMaxImagePixels) return {};
        return reader.read();
    }

    DxfInput& m_input;
    QString m_folder;
    // Entities and blocks wait here until EOF, since the definitions their images name come later,
    // in the objects section.
    std::vector<CadEntity> m_entities;
    std::vector<CadBlock> m_blocks;
    std::map<QString, QString> m_imageFiles;  // by definition handle
};

} // namespace

// The first group wins where a code repeats. The pointer leads into the input's group list and is
// valid as long as that is.
const DxfGroup* DxfRecord::find(int32_t code) const {
    for (const DxfGroup& group : groups) {
        if (group.code == 1001) break;
        if (group.code == code) return &group;
    }
    return nullptr;
}

// Works in two passes, lines to groups and then groups to records. The values are views into the
// bytes, which must outlive the input, and the results are appended, so an input is split once.
bool DxfInput::split(std::string_view bytes) {
    if (bytes.starts_with("AutoCAD Binary DXF")) {
        fail(QStringLiteral("binary DXF files are not read"), 1);
        return false;
    }
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < bytes.size();) {
        // A last line without a line feed still counts, while a final line feed adds no empty
        // line: "0\nEOF\n" has two lines.
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    // Each group takes two lines, a code and its value, so an odd count means the last value is
    // missing.
    if (lines.size() % 2 != 0) {
        fail(QStringLiteral("the file ends in the middle of a group"), static_cast<int64_t>(lines.size()));
        return false;
    }
    for (size_t i = 0; i < lines.size(); i += 2) {
        const std::optional<int32_t> code = dxfGroupCode(lines[i]);
        if (!code) {
            fail(QStringLiteral("a group code is not a number"), static_cast<int64_t>(i + 1));
            return false;
        }
        m_groups.push_back({*code, dxfValue(*code, lines[i + 1]), static_cast<int64_t>(i + 1)});
    }
    for (size_t i = 0; i < m_groups.size();) {
        // Later rounds begin at a code 0 because the loop below stops there, so only the file's
        // first group can fail this test.
        if (m_groups[i].code != 0) {
            fail(QStringLiteral("a group stands outside any record"), m_groups[i].line);
            return false;
        }
        size_t end = i + 1;
        while (end < m_groups.size() && m_groups[end].code != 0) ++end;
        // The span points into m_groups, so that list must be complete by now; growing it later
        // could move the groups away.
        m_records.push_back({std::span<const DxfGroup>(m_groups.data() + i, end - i)});
        i = end;
    }
    return true;
}

void DxfInput::fail(const QString& message, int64_t line) {
    if (!m_error.isEmpty()) return;
    m_error = line > 0 ? QStringLiteral("%1 (line %2)").arg(message).arg(line) : message;
}

double DxfInput::number(const DxfGroup& group) {
    const std::optional<double> value = ParseDxfNumber(group.value);
    // The group keeps the line of its code; the value stands one line below. Reading goes on with
    // 0 until a caller asks failed().
    if (!value) fail(QStringLiteral("a value is not a number"), group.line + 1);
    return value.value_or(0);
}

int64_t DxfInput::integer(const DxfGroup& group) {
    // True colours and handles of extended data are whole numbers too.
    const std::optional<int64_t> value = ParseDxfInteger(group.value);
    if (!value) fail(QStringLiteral("a value is not a whole number"), group.line + 1);
    return value.value_or(0);
}

// The fallback is for a missing group; a group that is there but cannot be read fails the input
// and gives 0.
double DxfInput::number(const DxfRecord& record, int32_t code, double fallback) {
    const DxfGroup* group = record.find(code);
    return group ? number(*group) : fallback;
}

int64_t DxfInput::integer(const DxfRecord& record, int32_t code, int64_t fallback) {
    const DxfGroup* group = record.find(code);
    return group ? integer(*group) : fallback;
}

// A missing group gives an empty text and is no error.
QString DxfInput::text(const DxfRecord& record, int32_t code) const {
    const DxfGroup* group = record.find(code);
    return group ? DecodeDxfText(group->value) : QString();
}

DxfNote ReadDxfNote(DxfInput& input, const DxfRecord& record) {
    DxfNote note;
    // Each 1001 group names an application and switches this on or off, so the extended data of
    // others is passed over.
    bool ours = false;
    // Counts the texts: the first is the marker, later ones the caption. The first 1070 after a
    // text is the kind, and the numbers after it are values: two texts, 1070 with 5 and 1040 with
    // 2.5 give kind 5 and the value 2.5.
    int32_t texts = 0;
    for (const DxfGroup& group : record.groups) {
        if (group.code == 1001) ours = dxfTrimmed(group.value) == kDxfApplication;
        else if (!ours) continue;
        else if (group.code == 1000) (texts++ == 0 ? note.marker : note.caption) = DecodeDxfText(group.value);
        else if (group.code == 1070 && note.kind == 0 && texts > 0) note.kind = input.narrowed<int32_t>(input.integer(group), group.line + 1);
        else if (group.code == 1070 || group.code == 1040) note.values.push_back(input.number(group));
    }
    return note;
}

DxfReadResult ReadDxfBytes(std::string_view bytes, const QString& folder) {
    DxfReadResult result;
    DxfInput input;
    if (static_cast<int64_t>(bytes.size()) > kDxfMaxFileBytes) input.fail(QStringLiteral("the file is too large"), 0);
    else if (input.split(bytes)) {
        DxfFileReader reader(input, folder);
        reader.read();
        // The version is passed on even when reading failed, so a caller can name it beside the
        // error.
        result.versionCode = reader.versionCode;
        if (!input.failed()) result.document = std::move(reader.document);
    }
    result.error = input.error();
    return result;
}

DxfReadResult ReadDxfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, -1, QStringLiteral("the file cannot be opened")};
    // Asked before reading, so a file over the limit is not loaded into memory.
    if (file.size() > kDxfMaxFileBytes) return {std::nullopt, -1, QStringLiteral("the file is too large")};
    const QByteArray bytes = file.readAll();
    // The file's own folder goes along, so relative picture paths are found beside it.
    return ReadDxfBytes(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                        QFileInfo(path).absolutePath());
}

} // namespace output
