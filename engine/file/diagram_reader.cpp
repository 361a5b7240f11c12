// The diagram reader: the header's checks, reading into an image, writing
// out documents and legend pictures, replacing the engine's diagram and the
// tidying every loaded diagram gets.

#include "engine/file/diagram_reader.h"

#include "engine/file/diagram_checks.h"
#include "engine/file/diagram_image.h"
#include "engine/file/diagram_parser.h"
#include "engine/file/diagram_upgrades.h"
#include "engine/file/file_copy.h"
#include "engine/model/drawing_layer.h"
#include "engine/model/font_table.h"
#include "engine/model/multi_cell_symbols.h"
#include "engine/model/temporary_files.h"
#include "engine/model/text_tables.h"
#include "engine/state/engine_state.h"
#include "engine/state/file_kind_header.h"
#include "engine/state/fixed_values.h"
#include "engine/state/pane_tables.h"
#include "engine/state/startup.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tr10/constants.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tr10::file {

using state::recordAt;
using state::upperBoundOf;
using state::engineState;
using state::EngineState;

namespace {

namespace kernel = platform::kernel;
namespace user = platform::user;

constexpr float kOldestReadableFormat = 1.03f;
constexpr float kBetaFormatVersion = 1.02f;
constexpr float kFirstFormat = 1.01f;  // the program reads it itself
constexpr std::string_view kDosTitle = "THE TRELLISANDE";
constexpr std::string_view kDefaultFont = "Arial";

constexpr std::string_view kCorruptionMessage =
    "This file appears to have corrupt information. An attempt will be made to restore the file. Some items in "
    "your diagram may have been lost due to this corruption.";
constexpr std::string_view kCorruptionCaption = "The Trellisande Error";
constexpr std::string_view kPictureMessage =
    "An error has occured while loading one or more of the legends picture boxes. Some of the picture boxes may "
    "not appear correctly because of this problem.";

LoadOutcome withStatus(int32_t status) {
    LoadOutcome outcome;
    outcome.status = status;
    return outcome;
}

// fileKind: the header's kind when the header had passed its checks.
LoadOutcome failedWith(const LoadFailure& failure, int32_t fileKind = 0) {
    LoadOutcome outcome = withStatus(failure.status);
    outcome.fileKind = fileKind;
    if (failure.status != kRuntimeError) return outcome;
    outcome.errorText = std::string(kernel::runtimeErrorText(failure.error));
    if (!failure.what.empty()) outcome.errorText += ": " + failure.what;
    return outcome;
}

// ---- The header ----------------------------------------------------------------------

// Whether the file starts as the product's files do: with its name, in any
// case (as far as a shorter file goes).
bool startsWithTitle(kernel::FileHandle file, int64_t length) {
    std::string start(static_cast<size_t>(std::min<int64_t>(length, static_cast<int64_t>(kDosTitle.size()))), '\0');
    if (kernel::seekFile(file, 0) != kernel::kNoError ||
        kernel::readFile(file, start.data(), static_cast<int64_t>(start.size())) != kernel::kNoError) {
        return false;
    }
    for (char& c : start) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return kDosTitle.starts_with(start);
}

// Whether the header's title, with its end-of-text mark, is the one this
// program writes into every diagram: it starts with the product's name too,
// but it is no file of the DOS version.
bool hasDiagramTitle(const FileKindHeader& header) {
    const FileKindHeader& written = state::fixed().diagramFileHeader;
    return std::memcmp(header.title, written.title, sizeof header.title) == 0 &&
           std::memcmp(header.endOfText, written.endOfText, sizeof header.endOfText) == 0;
}

// The outcome when the header stops the load; none when the file is a
// diagram of a format this reader reads (then version holds it). A file that
// ends inside the header is a damaged diagram when it starts as one, however
// old its title makes it look: a file of the DOS version is longer. So is a
// whole header with the diagram's title and a wrong check value.
std::optional<LoadOutcome> checkHeader(kernel::FileHandle file, int64_t length, float& version) {
    FileKindHeader header{};
    if (length < static_cast<int64_t>(sizeof header)) {
        if (!startsWithTitle(file, length)) return withStatus(kNotADiagram);
        return failedWith({kRuntimeError, kernel::kInputPastEnd, "the file ends in the header"});
    }
    if (const int32_t error = kernel::readFile(file, &header, sizeof header)) {
        return failedWith({kRuntimeError, error, {}});
    }
    if (header.checkValue != state::kCheckValue) {
        if (hasDiagramTitle(header)) {
            return failedWith({kRuntimeError, kernel::kDeviceIoError, "the header's check value is damaged"});
        }
        return withStatus(startsWithTitle(file, length) ? kDosFile : kNotADiagram);
    }
    if (header.kind != kDiagramHeaderKind) return withStatus(kNotADiagram);
    version = header.version;
    if (version > kCurrentDiagramFormat) return withStatus(kNewerFormat);
    if (version == kBetaFormatVersion) return withStatus(kBetaFormat);
    if (version == kFirstFormat) {
        LoadOutcome outcome;
        outcome.version = version;
        return outcome;
    }
    // Older versions (and a version that is no number) were never diagram files.
    if (!(version >= kOldestReadableFormat)) return withStatus(kNotADiagram);
    return std::nullopt;
}

// ---- Files written out -----------------------------------------------------------------

// A file created in the temporary folder under a name no other file had, so
// nothing else can be written through it. It is removed when it goes unless
// kept.
class NewTemporaryFile {
public:
    NewTemporaryFile() = default;
    NewTemporaryFile(const NewTemporaryFile&) = delete;
    NewTemporaryFile& operator=(const NewTemporaryFile&) = delete;
    ~NewTemporaryFile() {
        if (m_file.handle() != 0) kernel::closeFile(m_file.release());
        if (!m_kept && !m_path.empty()) ::unlink(m_path.c_str());
    }

    int32_t create(const std::string& folder, std::string_view prefix) {
        static constexpr std::string_view kSuffix = ".tmp";
        std::string pattern = makeFullPath(folder, std::string(prefix) + "XXXXXX" + std::string(kSuffix));
        const int descriptor = ::mkstemps(pattern.data(), static_cast<int>(kSuffix.size()));
        if (descriptor < 0) return kernel::errorFromErrno(errno);
        ::close(descriptor);
        m_path = pattern;
        return m_file.open(m_path, kernel::FileMode::ReadWrite);
    }

    // Copies the piece of the source into the file and closes it.
    int32_t fill(kernel::FileHandle source, const FilePiece& piece) {
        int32_t error = kernel::seekFile(source, piece.offset);
        // A length of 0 would make the copy take the rest of the source.
        if (error == kernel::kNoError && piece.length > 0) {
            error = copyFileData(source, m_file.handle(), piece.length, false);
        }
        const int32_t closeError = kernel::closeFile(m_file.release());
        return error != kernel::kNoError ? error : closeError;
    }

    const std::string& path() const { return m_path; }
    void keep() { m_kept = true; }

private:
    kernel::ScopedFile m_file;
    std::string m_path;
    bool m_kept = false;
};

using DocumentFiles = std::array<NewTemporaryFile, kEmbeddedDocuments>;

std::optional<LoadFailure> writeOutDocuments(kernel::FileHandle source, const DiagramImage& image,
                                             const std::string& folder, DocumentFiles& files) {
    for (size_t d = 0; d < files.size(); ++d) {
        const FilePiece& document = image.documents[d];
        if (document.length == 0) continue;
        int32_t error = files[d].create(folder, "document_");
        if (error == kernel::kNoError) error = files[d].fill(source, document);
        if (error != kernel::kNoError) {
            return LoadFailure{kRuntimeError, error, "a document could not be written out"};
        }
    }
    return std::nullopt;
}

// Writes the picture beside the slot's file, then puts it in the file's place.
int32_t writeOutPicture(kernel::FileHandle source, const FilePiece& piece, const std::string& folder,
                        const std::string& target) {
    NewTemporaryFile picture;
    int32_t error = picture.create(folder, "picture_");
    if (error == kernel::kNoError) error = picture.fill(source, piece);
    if (error == kernel::kNoError && std::rename(picture.path().c_str(), target.c_str()) != 0) {
        error = kernel::errorFromErrno(errno);
    }
    if (error == kernel::kNoError) picture.keep();
    return error;
}

// A picture that cannot be written out is dropped: its slot's file goes and
// the legend objects that showed it show no picture.
void writeOutLegendPictures(kernel::FileHandle source, DiagramImage& image, const std::string& folder) {
    for (int32_t slot = 1; slot <= kLastLegendBitmapSlot; ++slot) {
        const std::optional<FilePiece>& piece = image.legendPictures[static_cast<size_t>(slot)];
        if (!piece) continue;
        const std::string target = model::legendPictureFilePath(slot);
        if (writeOutPicture(source, *piece, folder, target) == kernel::kNoError) continue;
        ::unlink(target.c_str());
        model::changeBitmapObjectSlots(image.legend.objects, slot, 0);
        user::showEngineMessageBox(std::string(kPictureMessage), state::fixed().infoCaption,
                                   user::MB_ICONEXCLAMATION);
    }
}

// ---- Replacing the engine's diagram ---------------------------------------------------------

void replaceSoundChannels(const std::array<SoundEffectChannel, kLastSoundChannel>& channels) {
    CLEARALLSOUNDEFFECTCHANNELS(2);
    for (int32_t n = 1; n <= kLastSoundChannel; ++n) {
        const SoundEffectChannel& channel = channels[static_cast<size_t>(n - 1)];
        if (channel.recordNumber > 0) SETSOUNDEFFECTCHANNELSTRUCTURE(n, &channel);
    }
}

void replaceSettings(EngineState& state, const DiagramImage& image) {
    state.protection.security = image.security;
    state.protection.ownerText = image.ownerText;
    state::PaneTables& panes = state.panes;
    panes.descriptionStyle100 = image.descriptionStyle;
    panes.wireIdStyle100 = image.wireIdStyle;
    if (image.terminalIdStyle) panes.terminalIdStyle100 = *image.terminalIdStyle;
    panes.displays.assign(image.displays.begin(), image.displays.end());
    panes.symbolSizes.assign(image.symbolSizes.begin(), image.symbolSizes.end());
    state.settings.diagramSize = image.size;
    state.geometry.textLayoutType = image.textLayoutType;
    state.crossover.connectionFlag = image.connectionFlag;
    state.crossover.noConnectionFlag = image.noConnectionFlag;
    state.labelSheet.document = image.labelDocument;
    if (image.labelFont) state.labelSheet.font = *image.labelFont;
}

// Every table the file holds; the wire-id texts are not among them.
void replaceTables(EngineState& state, DiagramImage& image) {
    state.powerSources = std::move(image.powerSources);
    state.ladderIndex = std::move(image.ladderIndex);
    state.ladXover = std::move(image.crossovers);
    state.symbols = std::move(image.symbols);
    state.relations = std::move(image.relations);
    state.panelButtons = std::move(image.panelButtons);
    state::StringTables& texts = state.textObjects.texts;
    texts.descriptions = std::move(image.descriptions);
    texts.terminalIds = std::move(image.terminalIds);
    texts.drawingLayerTexts = std::move(image.drawingTexts);
    texts.fontNames = std::move(image.fontNames);
    texts.legendTexts = std::move(image.legendTexts);
    texts.legendFontNames = std::move(image.legendFontNames);
    state.textObjects.drawingLayer = std::move(image.drawingLayer);
    state.textObjects.legend = std::move(image.legend);
    state.multiCellSymbols = std::move(image.multiCellSymbols);
    state.multiCellObjects = std::move(image.multiCellObjects);
    state.multiCellObjectInfo = std::move(image.multiCellObjectInfo);
    state.multiCellDrawingTexts = std::move(image.multiCellTexts);
    state.wireNumberLabelCounts = std::move(image.labelCounts);
}

// ---- Tidying a loaded diagram ---------------------------------------------------------------

// Every font index outside the font table is given "Arial", which every
// loaded diagram has: in the three text styles (100 % and pane 0) and in
// the text boxes of the drawing layer and of the multi-cell symbols.
void repairFontIndexes(EngineState& state) {
    const int32_t arial = model::addFontName(kDefaultFont);
    const int32_t last = upperBoundOf(state.textObjects.texts.fontNames);
    const int32_t replacement = arial != 0 ? arial : std::min(last, 1);
    const auto repair = [last, replacement](auto& index) {
        if (index < 0 || index > last) index = static_cast<std::remove_reference_t<decltype(index)>>(replacement);
    };
    state::PaneTables& panes = state.panes;
    for (FontOptions* style :
         {&panes.descriptionStyle100, &panes.wireIdStyle100, &panes.terminalIdStyle100,
          recordAt(panes.descriptionStyles, kPaneFirst), recordAt(panes.wireIdStyles, kPaneFirst),
          recordAt(panes.terminalIdStyles, kPaneFirst)}) {
        if (style) repair(style->font);
    }
    for (state::DrawingObjects* objects : {&state.textObjects.drawingLayer.objects, &state.multiCellObjects}) {
        for (size_t n = 1; n < objects->size(); ++n) {
            DrawingObjectShort& object = (*objects)[n];
            if (object.kind == kObjectTextBox) repair(object.values[kValueFont]);
        }
    }
}

void tidyLoadedDiagram(EngineState& state, bool gridReferencesStored) {
    model::removeInvalidDrawingObjects();
    model::removeInvalidDrawingTexts(0);
    repairFontIndexes(state);
    model::setAllMultiCellSymbolObjectValues();
    model::setAllMultiCellSymbolOutlineRects();
    model::setAllMultiCellSymbolPictureItemPtrs();
    if (!gridReferencesStored) model::setAllDrawingObjectGridReferenceValues(kPaneReference);
}

// Reads and settles the image, or says why not; nothing outside it changes.
std::optional<LoadFailure> readImage(kernel::FileHandle file, int64_t length, float version, DiagramImage& image) {
    std::optional<LoadFailure> failure = readDiagramBlocks(file, length, version, image);
    if (!failure) failure = checkReferences(image);
    if (!failure) failure = upgradeImage(image);
    return failure;
}

} // namespace

LoadOutcome loadDiagram(const std::string& path) {
    if (!kernel::fileExists(path)) return withStatus(kNoSuchFile);
    kernel::ScopedFile file;
    if (const int32_t error = file.open(path, kernel::FileMode::Read)) {
        return failedWith({kRuntimeError, error, {}});
    }
    const int64_t length = kernel::fileLength(file.handle());
    if (length == 0) return failedWith({kRuntimeError, kernel::kInputPastEnd, "the file is empty"});
    float version = 0.0f;
    if (std::optional<LoadOutcome> stop = checkHeader(file.handle(), length, version)) return *stop;

    DiagramImage image;
    if (std::optional<LoadFailure> failure = readImage(file.handle(), length, version, image)) {
        return failedWith(*failure, kDiagramHeaderKind);
    }
    const std::string folder = model::temporaryFolder();
    DocumentFiles documents;
    if (std::optional<LoadFailure> failure = writeOutDocuments(file.handle(), image, folder, documents)) {
        return failedWith(*failure, kDiagramHeaderKind);
    }
    // From here on nothing can fail the load.
    writeOutLegendPictures(file.handle(), image, folder);
    kernel::closeFile(file.release());

    EngineState& state = engineState();
    const bool clearedPictureItems = image.clearedPictureItems;
    const bool gridReferencesStored = image.layout->gridReferences;
    replaceSettings(state, image);
    replaceTables(state, image);
    replaceSoundChannels(image.soundChannels);
    if (clearedPictureItems) {
        user::showEngineMessageBox(std::string(kCorruptionMessage), std::string(kCorruptionCaption), user::MB_OK);
    }
    tidyLoadedDiagram(state, gridReferencesStored);

    LoadOutcome outcome;
    outcome.version = version;
    outcome.fileKind = kDiagramHeaderKind;
    for (size_t d = 0; d < documents.size(); ++d) {
        if (image.documents[d].length == 0) continue;
        documents[d].keep();
        outcome.documents[d] = documents[d].path();
    }
    return outcome;
}

} // namespace tr10::file
