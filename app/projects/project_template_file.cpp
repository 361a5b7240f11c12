// The project template file's defaults, reader and writer.

#include "app/projects/project_template_file.h"

#include "app/documents/wire_labels/label_page_defaults.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <bit>
#include <cstring>

namespace projects {
namespace {

// Turns a project template into its file bytes and back, and supplies the built-in template used
// when no valid file is at hand. The bytes are the grid, a ten-byte array descriptor, the channels
// and the documents, one straight after the other. Reader and writer copy the structures as they
// lie in memory, so a change to a structure's layout changes the file format. The reader trusts no
// count until the descriptor and the total length agree, and the file routines only add input and
// output around these byte conversions.
static_assert(std::endian::native == std::endian::little, "the file form is the memory form");

// The channel array's descriptor between the grid fields and the channels.
#pragma pack(push, 1)
struct ChannelArrayDescriptor {
    int16_t dimensions;
    int32_t count;
    int32_t lowest;
};
#pragma pack(pop)
// With ordinary alignment two padding bytes would follow the first field, making 12 bytes and
// shifting the channels and documents behind it.
static_assert(sizeof(ChannelArrayDescriptor) == 10);

constexpr int64_t kChannelBytes = sizeof(SoundEffectChannel);
constexpr int64_t kChannelsOffset = sizeof(ProjectTemplateGrid) + sizeof(ChannelArrayDescriptor);

struct DefaultChannel {
    int32_t record;
    int32_t volume;
};
// Channel 1 the main breaker, 2 the background, 3 to 15 the symbols' sounds.
constexpr DefaultChannel kDefaultChannels[] = {
    {1, 85},   {2, 75},   {6, 100},  {7, 100},  {8, 100},  {9, 100},  {10, 100}, {12, 100},
    {13, 100}, {14, 100}, {15, 100}, {16, 100}, {17, 100}, {18, 100}, {21, 100},
};
constexpr char kDefaultSoundLibrary[] = "Standard Library.sel";
constexpr int32_t kFullVolume = 100;

DocumentPageSettings defaultPage(int32_t viewMode) {
    DocumentPageSettings page{};
    SetTemplateText(page.documentPath, "");
    // At 1440 twips to the inch this is 8.5 x 11 inches, upright, with one-inch margins.
    page.pageWidth = 12240;
    page.pageHeight = 15840;
    page.orientation = 0;
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = 1440;
    page.viewMode = viewMode;
    return page;
}

template <typename Record>
void append(std::string& bytes, const Record& record) {
    // Copies the object's raw bytes, so it suits only plain records without pointers or owned
    // memory.
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

template <typename Record>
Record readAt(std::string_view bytes, int64_t offset) {
    Record record;
    // Copying allows an offset that is not aligned for the record. No bounds are tested here; the
    // caller must have checked the length.
    std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

// The descriptor's element count when it describes one dimension covering
// channels 1..20 and the bytes hold exactly that record; else none.
std::optional<int32_t> usableChannelCount(std::string_view bytes, const ChannelArrayDescriptor& descriptor) {
    if (descriptor.dimensions != 1 || descriptor.count < 1) return std::nullopt;
    // Computed in 64 bits because lowest plus count can exceed 32 bits. The usual lowest 0 and
    // count 21 give last 20; lowest 1 and count 20 cover the needed channels as well.
    const int64_t last = int64_t{descriptor.lowest} + descriptor.count - 1;
    if (descriptor.lowest > kFirstTemplateChannel || last < kLastTemplateChannel) return std::nullopt;
    // An exact match refuses both truncated files and trailing bytes. It also ties the count to
    // bytes really present, before the reader sizes its array by it.
    const int64_t expected = kChannelsOffset + descriptor.count * kChannelBytes + int64_t{sizeof(ProjectTemplateDocuments)};
    if (static_cast<int64_t>(bytes.size()) != expected) return std::nullopt;
    return int32_t{descriptor.count};  // by value: the field is packed
}

} // namespace

SoundChannelArray SoundChannelDefaults() {
    // The new elements start zeroed, and the loop begins at 1, so element 0 stays all zero.
    SoundChannelArray channels{0, std::vector<SoundEffectChannel>(kLastTemplateChannel + 1)};
    for (int32_t index = kFirstTemplateChannel; index <= kLastTemplateChannel; ++index) {
        SoundEffectChannel& channel = channels.channel(index);
        const size_t row = static_cast<size_t>(index - kFirstTemplateChannel);
        // The table has 15 rows. Channel 3 takes row 2, record 6 at volume 100; channel 16 would
        // need row 15 and gets a blank library, record 0 and full volume.
        const bool used = row < std::size(kDefaultChannels);
        SetTemplateText(channel.libraryName, used ? kDefaultSoundLibrary : "");
        channel.recordNumber = used ? kDefaultChannels[row].record : 0;
        channel.volume = used ? kDefaultChannels[row].volume : kFullVolume;
    }
    return channels;
}

ProjectTemplate ProjectTemplateDefaults(float version) {
    ProjectTemplate record;
    // These values are matched to the grid's fields by position, so reordering that structure's
    // fields would silently reassign them.
    record.grid = {version, 50, 15, 0, 1, tr10::kSupplyThreePhase, 22.0f, 22.0f};
    record.soundChannels = SoundChannelDefaults();
    ProjectTemplateDocuments& documents = record.documents;
    SetTemplateText(documents.templatePath, "");
    SetTemplateText(documents.legendPath, "");
    documents.mainDocument = defaultPage(2);
    documents.wireLabels = documents::DefaultLabelTemplate();
    // Set after the whole label record is assigned, since that assignment would overwrite it.
    documents.wireLabels.viewMode = 2;
    documents.workbook = defaultPage(3);
    documents.notes = defaultPage(3);
    return record;
}

std::string ProjectTemplateFileBytes(const ProjectTemplate& record) {
    std::string bytes;
    append(bytes, record.grid);
    // Count and lowest index come from the array itself, so a template read with other bounds is
    // written back with the same ones. The default array gives 21 and 0.
    const ChannelArrayDescriptor descriptor{1, static_cast<int32_t>(record.soundChannels.elements.size()),
                                            record.soundChannels.lowest};
    append(bytes, descriptor);
    for (const SoundEffectChannel& channel : record.soundChannels.elements) append(bytes, channel);
    append(bytes, record.documents);
    return bytes;
}

std::optional<ProjectTemplate> ReadProjectTemplateBytes(std::string_view bytes) {
    // Makes sure the grid and descriptor are fully there before either is read; the channels and
    // documents are covered by the exact length test that follows.
    if (static_cast<int64_t>(bytes.size()) < kChannelsOffset) return std::nullopt;
    const auto descriptor = readAt<ChannelArrayDescriptor>(bytes, sizeof(ProjectTemplateGrid));
    const std::optional<int32_t> count = usableChannelCount(bytes, descriptor);
    if (!count) return std::nullopt;
    ProjectTemplate record;
    record.grid = readAt<ProjectTemplateGrid>(bytes, 0);
    record.soundChannels.lowest = descriptor.lowest;
    record.soundChannels.elements.resize(static_cast<size_t>(*count));
    // One copy fills all channels, since the file holds them back to back just as the vector does.
    std::memcpy(record.soundChannels.elements.data(), bytes.data() + kChannelsOffset,
                static_cast<size_t>(*count * kChannelBytes));
    record.documents = readAt<ProjectTemplateDocuments>(bytes, kChannelsOffset + *count * kChannelBytes);
    return record;
}

std::optional<ProjectTemplate> ReadProjectTemplateFile(const std::string& path) {
    namespace kernel = platform::kernel;
    kernel::ScopedFile file;
    if (file.open(path, kernel::FileMode::Read) != kernel::kNoError) return std::nullopt;
    const int64_t length = kernel::fileLength(file.handle());
    // Longer than any template this program reads: the usual size many times over.
    constexpr int64_t kLongestRead = 64 * kProjectTemplateFileBytes;
    // The limit is 64 x 9,358 = 598,912 bytes, tested before the buffer is allocated so that a
    // wrong or huge file does not claim memory. A negative length is refused too, as it would turn
    // into an enormous size.
    if (length < 0 || length > kLongestRead) return std::nullopt;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (kernel::readFile(file.handle(), bytes.data(), length) != kernel::kNoError) return std::nullopt;
    return ReadProjectTemplateBytes(bytes);
}

int32_t WriteProjectTemplateFile(const std::string& path, const ProjectTemplate& record) {
    namespace kernel = platform::kernel;
    const std::string bytes = ProjectTemplateFileBytes(record);
    return kernel::replaceFileContents(path, bytes.data(), static_cast<int64_t>(bytes.size()));
}

std::string TemplateText(const char* field, size_t length) {
    std::string_view text(field, length);
    // The explicit length 2 keeps the zero byte in the set; built from the literal alone, the view
    // would end at that byte and trim only blanks.
    const size_t first = text.find_first_not_of(std::string_view(" \0", 2));
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(std::string_view(" \0", 2));
    // Only the ends are trimmed, so inner blanks stay, as in "Standard Library.sel". For two
    // blanks, "ab" and padding, first is 2 and last is 3, giving length 2.
    return std::string(text.substr(first, last - first + 1));
}

} // namespace projects
