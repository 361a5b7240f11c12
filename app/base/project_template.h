// The project template: everything a new diagram is built from. The record
// keeps the bytes of its file form (texts blank-padded or, never set, zero),
// so a template read and written again is unchanged.
#pragma once

#include "tr10.h"
#include "tr10se.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)

// One document's file and page: lengths in twips of the upright sheet.
struct DocumentPageSettings {
    char documentPath[260];  // blank: an empty document
    int32_t pageWidth;
    int32_t pageHeight;
    int32_t orientation;     // 0 portrait, 1 landscape
    int32_t leftMargin;
    int32_t rightMargin;
    int32_t topMargin;
    int32_t bottomMargin;
    int32_t viewMode;        // 0 normal, 2 page layout, 3 floating text
};
static_assert(sizeof(DocumentPageSettings) == 292);

// The fields before the sound channels.
struct ProjectTemplateGrid {
    float version;            // carried along, never checked
    int32_t rungs;
    int32_t columns;
    int16_t rungNumbers;      // 1: a rung number on each rung
    int16_t textLayout;       // 0 normal, 1 maximum text area
    int32_t powerType;        // 0 none, 1..3 a supply of that PowerPointType
    float horizontalSpacing;  // percent; the diagram's spacing is this + 15
    float verticalSpacing;
};
static_assert(sizeof(ProjectTemplateGrid) == 28);

// The fields after the sound channels: what is inserted and the four documents.
struct ProjectTemplateDocuments {
    char templatePath[260];  // a diagram template pasted in; blank: none
    char legendPath[260];    // a legend file loaded; blank: none
    DocumentPageSettings mainDocument;
    LabelDocument wireLabels;  // a blank name: no label template
    DocumentPageSettings workbook;
    DocumentPageSettings notes;
};
static_assert(sizeof(ProjectTemplateDocuments) == 1508);

#pragma pack(pop)

// The sound channels with the bounds they were read with: element i is
// channel lowest + i. The program's own templates hold channels 0..20, of
// which 1..20 are used.
struct SoundChannelArray {
    int32_t lowest = 0;
    std::vector<SoundEffectChannel> elements;

    bool holds(int32_t index) const {
        return index >= lowest && index - static_cast<int64_t>(lowest) < static_cast<int64_t>(elements.size());
    }
    SoundEffectChannel& channel(int32_t index) { return elements[static_cast<std::size_t>(index - lowest)]; }
    const SoundEffectChannel& channel(int32_t index) const {
        return elements[static_cast<std::size_t>(index - lowest)];
    }
};

struct ProjectTemplate {
    ProjectTemplateGrid grid{};
    SoundChannelArray soundChannels;
    ProjectTemplateDocuments documents{};
};

// A template file as its load read it, and as that load made it current
// (its check empties the channels that name no sound), so that a save can
// write what nothing changed since as it was read.
struct ProjectTemplateAsRead {
    ProjectTemplate read;
    ProjectTemplate loaded;
};
