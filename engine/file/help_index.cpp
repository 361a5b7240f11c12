// Reading the help index a line at a time, so that a file of any size is
// read in bounded memory, and computing help ids.

#include "engine/file/help_index.h"

#include "engine/model/power_sources.h"
#include "engine/state/help_index.h"
#include "engine/state/power_point_cells.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/table_access.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "platform/text/blanks.h"
#include "platform/text/leading_number.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <vector>

namespace tr10::file {
namespace {

namespace kernel = platform::kernel;
using platform::text::trimBlanks;

// No index line is longer; a longer one is damage.
constexpr size_t kLongestLine = 1024;
// One read takes at most 64 KiB, which together with the line limit bounds the memory used beside
// the table.
constexpr int64_t kReadChunk = 64 * 1024;

// Takes a line of the form id, comma, topic name; anything after a second comma is ignored. "1001,
// RELAY ,x" gives id 1001 and the name RELAY, padded with blanks. A line that does not fit gives
// no entry and is skipped without an error.
std::optional<ActiveHelpIndexEntry> entryOfLine(std::string_view line) {
    if (line.find('\0') != std::string_view::npos) return std::nullopt;
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<double> number = platform::text::leadingNumber(line.substr(0, comma));
    if (!number) return std::nullopt;
    const double id = std::nearbyint(*number);
    // Written as a negated range test so that a value that is not a number fails as well. It also
    // has to precede the cast to 32 bits below.
    if (!(id >= 1.0 && id <= std::numeric_limits<int32_t>::max())) return std::nullopt;
    std::string_view field = line.substr(comma + 1);
    field = field.substr(0, field.find(','));
    const std::string_view name = trimBlanks(field).substr(0, kTopicNameLength);
    // Trimmed again because cutting to the allowed length can leave a blank at the end.
    if (!isValidTopicName(trimBlanks(name))) return std::nullopt;
    ActiveHelpIndexEntry entry{};
    entry.helpId = static_cast<int32_t>(id);
    std::memset(entry.fileName, ' ', sizeof entry.fileName);
    std::memcpy(entry.fileName, name.data(), name.size());
    return entry;
}

// Collects the bytes of one line at a time and hands each whole line on.
class LineReader {
public:
    explicit LineReader(std::vector<ActiveHelpIndexEntry>& table) : m_table(table) {}

    // A line may be spread over several chunks: m_line keeps its beginning from one call to the
    // next.
    void add(std::string_view bytes) {
        for (const char byte : bytes) {
            if (byte == '\n') {
                endLine();
            } else if (m_line.size() < kLongestLine) {
                m_line += byte;
            } else {
                // Further bytes are dropped but remembered, so a line of 1025 bytes is rejected as
                // a whole instead of being taken in its cut form.
                m_overlong = true;
            }
        }
    }

    // The last line need not end in a line feed.
    void finish() {
        // After a file that ends in a line feed nothing is pending, and no empty line is handed
        // on.
        if (!m_line.empty() || m_overlong) endLine();
    }

private:
    void endLine() {
        std::string_view line = m_line;
        // Removes the carriage return of a CR LF line end, which would otherwise count as a
        // character of the topic name.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!m_overlong) {
            if (const std::optional<ActiveHelpIndexEntry> entry = entryOfLine(line)) m_table.push_back(*entry);
        }
        m_line.clear();
        m_overlong = false;
    }

    std::vector<ActiveHelpIndexEntry>& m_table;
    std::string m_line;
    bool m_overlong = false;
};

int32_t readIndex(const std::string& path, std::vector<ActiveHelpIndexEntry>& table) {
    kernel::ScopedFile file;
    if (const int32_t error = file.open(kernel::pathAsOnDisk(path), kernel::FileMode::Read)) return error;
    const int64_t length = kernel::fileLength(file.handle());
    LineReader lines(table);
    std::string chunk;
    for (int64_t done = 0; done < length;) {
        // The last chunk is shorter: 150000 bytes are read as 65536, 65536 and 18928.
        const int64_t count = std::min(kReadChunk, length - done);
        chunk.resize(static_cast<size_t>(count));
        // Entries of the lines read before the error stay in the table.
        if (const int32_t error = kernel::readFile(file.handle(), chunk.data(), count)) return error;
        lines.add(chunk);
        done += count;
    }
    lines.finish();
    return kernel::kNoError;
}

// ---- Help ids -------------------------------------------------------------------

struct KindBase {
    int32_t base = 0;
    // Used when the caller asks for the alternate topic; only kinds 1 and 22 have one.
    int32_t alternateBase = 0;  // 0: the same base
};

constexpr int32_t kLastKind = 31;
constexpr int32_t kTransformerKind = 2;
constexpr int32_t kPowerPointKind = 3;
constexpr int32_t kStartUpKind = 27;
constexpr int32_t kStartUpHelpId = 1;

// Indexed by kind. Kinds 2, 3 and 27 keep base 0 because activeHelpId answers them before it looks
// here.
constexpr std::array<KindBase, kLastKind + 1> kKindBases = [] {
    std::array<KindBase, kLastKind + 1> bases{};
    bases[1] = {1000, 2000};
    bases[4] = {3300};
    bases[5] = {4000};
    bases[6] = {3700};
    bases[7] = {3730};
    bases[8] = {3750};
    bases[9] = {4030};
    bases[10] = {4060};
    bases[11] = {3760};
    bases[12] = {3770};
    bases[13] = {3780};
    bases[14] = {3790};
    bases[15] = {3800};
    bases[16] = {3810};
    bases[17] = {4100};
    bases[18] = {4190};
    bases[19] = {4300};
    bases[20] = {3820};
    bases[21] = {3830};
    bases[22] = {3840, 3850};
    bases[23] = {5900};
    bases[24] = {3250};
    bases[25] = {4500};
    bases[26] = {5000};
    bases[28] = {5500};
    bases[29] = {5600};
    bases[30] = {5700};
    bases[31] = {5800};
    return bases;
}();

// Transformer types 4 and 5 have a topic per label variant 0, 1, 2.
constexpr int32_t kTransformerBase = 3200;
constexpr int32_t kThreePhaseTransformer = 6;
// Indexed by the label variant, and not in ascending order: variant 1 has topic 3206 and variant 2
// has 3205.
constexpr std::array<int32_t, 3> kCentreTappedTopics{3204, 3206, 3205};  // type 5
constexpr std::array<int32_t, 3> kTwoWireTopics{3201, 3203, 3202};       // type 4
constexpr int32_t kPowerPointBase = 3100;
constexpr int32_t kPoweredOffset = 10;

int32_t transformerHelpId(bool alternate, int32_t rung, int32_t side, int32_t column) {
    // A result below 1 means that the cell has no transformer, and the help id is then 0.
    const int32_t n = model::transformerAtCell(rung, side, column);
    const auto& transformers = state::powerSources().transformers;
    const XfmrShort* transformer = n >= 1 ? state::recordAt(transformers, n) : nullptr;
    if (!transformer) return 0;
    const int32_t powered = alternate ? kPoweredOffset : 0;
    const size_t variant = transformer->labelled;
    switch (transformer->type) {
    case kThreePhaseTransformer: return kTransformerBase + powered;
    case 5: return variant < kCentreTappedTopics.size() ? kCentreTappedTopics[variant] + powered : 0;
    // A variant beyond the table gives 0 instead of reading past its end. Variant 1 with the
    // alternate flag set gives 3203 + 10 = 3213.
    case 4: return variant < kTwoWireTopics.size() ? kTwoWireTopics[variant] + powered : 0;
    default: return 0;
    }
}

int32_t powerPointHelpId(bool alternate, int32_t rung, int32_t side, int32_t column) {
    const int32_t entry = state::powerPointEntryInCell(rung, side, column);
    const auto& points = state::powerSources().powerPoints;
    const PowerPoint* point = entry >= 1 ? state::recordAt(points, entry) : nullptr;
    if (!point || point->kind < kSupplySinglePhaseTwoWire || point->kind > kSupplyThreePhase) return 0;
    // The kind itself is the offset, which is why kinds outside the supply range are turned away
    // first.
    return kPowerPointBase + point->kind + (alternate ? kPoweredOffset : 0);
}

} // namespace

bool isValidTopicName(std::string_view name) {
    // The cast to unsigned keeps letters above 0x7F from comparing as negative and being taken for
    // control characters. Separators and ".." are refused so that a name cannot carry a path.
    const bool safeCharacters = std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == ',' || c == '/' || c == '\\';
    });
    return !trimBlanks(name).empty() && name.size() <= kTopicNameLength && safeCharacters &&
           name.find("..") == std::string_view::npos;
}

std::string loadHelpIndex(const std::string& path) {
    std::vector<ActiveHelpIndexEntry>& table = state::helpIndex();
    // Drops the previous index and puts an empty record at 0, so that entries start at 1, where
    // helpTopicName begins its search.
    table.assign(1, ActiveHelpIndexEntry{});
    int32_t error = kernel::kNoError;
    try {
        error = readIndex(path, table);
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like a read error, as text, and does not leave this
        // function as an exception.
        error = kernel::kOutOfMemory;
    }
    return error == kernel::kNoError ? std::string() : std::string(kernel::runtimeErrorText(error));
}

std::string helpTopicName(int32_t helpId) {
    const std::vector<ActiveHelpIndexEntry>& table = state::helpIndex();
    for (size_t n = 1; n < table.size(); ++n) {
        // Searches from the front, so of several entries with the same id the first line of the
        // index wins.
        if (table[n].helpId == helpId) {
            return std::string(trimBlanks(std::string_view(table[n].fileName, sizeof table[n].fileName)));
        }
    }
    return {};
}

int32_t activeHelpId(int32_t kind, int32_t alternate, int32_t index, int32_t second, int32_t third) {
    // For transformers and power points the last three arguments are a cell's rung, side and
    // column, not an index.
    if (kind == kTransformerKind) return transformerHelpId(alternate != 0, index, second, third);
    if (kind == kPowerPointKind) return powerPointHelpId(alternate != 0, index, second, third);
    if (kind == kStartUpKind) return kStartUpHelpId;
    if (kind < 1 || kind > kLastKind) return 0;
    const KindBase& bases = kKindBases[static_cast<size_t>(kind)];
    // A kind without an alternate base falls back to its ordinary one. With index 3 and the
    // alternate flag set, kind 22 gives 3853 and kind 4 gives 3303.
    const int32_t base = alternate != 0 && bases.alternateBase != 0 ? bases.alternateBase : bases.base;
    if (base == 0) return 0;
    // Added in 64 bits, so that an extreme index gives 0 below instead of overflowing.
    const int64_t id = int64_t{index} + base;
    return id <= std::numeric_limits<int32_t>::max() && id >= std::numeric_limits<int32_t>::min()
               ? static_cast<int32_t>(id)
               : 0;
}

} // namespace tr10::file
