// What a diagram file holds, read and checked apart from the engine's
// tables: loading fills and upgrades an image and replaces the engine's
// tables with it only when all of it is sound.
#pragma once

#include "engine/file/diagram_file_layout.h"
#include "engine/model/crossovers.h"
#include "engine/model/labels.h"
#include "engine/model/ladder_index.h"
#include "engine/model/legend.h"
#include "engine/model/panel_buttons.h"
#include "engine/model/power_sources.h"
#include "engine/model/relation_tables.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/relation_tables.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "outside/sound/include/tr10se.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tr10::file {

// The statuses of a load other than success.
enum DiagramLoadStatus : int32_t {
    kRuntimeError = 1,   // errorText describes it
    kNotADiagram = 2,    // a wrong check value or file kind
    kNoRungsOrColumns = 3,
    kNoSuchFile = 4,
    kNewerFormat = 5,    // above 1.08
    kBetaFormat = 6,     // 1.02
    kDosFile = 7,
};

// Why a load stopped: its status and, for a run-time error, the error number
// and what was wrong.
struct LoadFailure {
    int32_t status = kRuntimeError;
    int32_t error = 0;
    std::string what;
};

// The run-time error of a damaged file that points outside a table; the
// others it meets are the file layer's (platform/kernel/errors.h).
constexpr int32_t kOutOfRangeError = 9;

// A run of bytes inside the diagram file, copied out to a file of its own.
struct FilePiece {
    int64_t offset = 0;
    int64_t length = 0;
};

// The diagram of a file in the forms the engine keeps it. Tables hold
// records 1..n with an unused record 0, as the engine's do; a table the
// file's format lacks stays 0..0.
struct DiagramImage {
    float version = 0.0f;
    const DiagramFormatLayout* layout = nullptr;
    DiagramFileCounts counts{};

    state::DiagramSecurityBlock security{};
    std::array<char, state::kOwnerTextLength> ownerText{};
    FontOptions descriptionStyle{};  // the 100 % styles
    FontOptions wireIdStyle{};
    FontOptions thirdStyle{};                    // files before 1.08
    std::optional<FontOptions> terminalIdStyle;  // none: the engine's style stays
    DiagramSize size{};
    int32_t textLayoutType = 0;
    std::array<DisplayStructure, kStoredDisplayEntries> displays{};
    std::array<SymbolSizeStructure, kStoredDisplayEntries> symbolSizes{};
    uint8_t connectionFlag = 0;
    uint8_t noConnectionFlag = 0;

    state::PowerSourceTables powerSources;
    state::LadderIndex ladderIndex;
    state::LadXoverTable crossovers;
    std::vector<LadSymbolShort> symbols = std::vector<LadSymbolShort>(1);
    state::RelationTables relations;
    state::PanelButtonTable panelButtons;

    state::Texts descriptions = state::Texts(1);
    state::Texts oldWireIds = state::Texts(1);  // files before 1.08; cells point into it
    state::Texts terminalIds = state::Texts(1);
    state::DrawingLayer drawingLayer;
    state::Texts drawingTexts = state::Texts(1);
    state::Texts fontNames = state::Texts(1);
    state::LegendTables legend;
    state::Texts legendTexts = state::Texts(1);
    state::Texts legendFontNames = state::Texts(1);
    // Where the picture of each legend slot 1..9 lies, its gaps closed.
    std::array<std::optional<FilePiece>, kLastLegendBitmapSlot + 1> legendPictures;

    std::vector<MultiCellSymbol> multiCellSymbols = std::vector<MultiCellSymbol>(1);
    state::DrawingObjects multiCellObjects = state::DrawingObjects(1);
    std::vector<MultiCellSymbolObjectInfo> multiCellObjectInfo = std::vector<MultiCellSymbolObjectInfo>(1);
    state::Texts multiCellTexts = state::Texts(1);
    bool clearedPictureItems = false;  // an item range beyond the objects was cleared

    // Channels 1..20; one without a record number stays clear.
    std::array<SoundEffectChannel, kLastSoundChannel> soundChannels{};
    LabelDocument labelDocument{};
    std::optional<LabelDocumentFontInfo> labelFont;  // none: the engine's font stays
    state::LabelCounts labelCounts = state::LabelCounts(1);
    // Main document, workbook, notes; length 0 when absent.
    std::array<FilePiece, kEmbeddedDocuments> documents{};
};

} // namespace tr10::file
