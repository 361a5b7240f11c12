// The project template file (".tpw"): its built-in defaults, and the one
// reader and one writer of its bytes. No header; the record in its file form,
// little-endian, 9,358 bytes with the usual 21 sound channels.
#pragma once

#include "app/base/project_template.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace projects {

// The size of a file whose channel array holds elements 0..20.
inline constexpr int64_t kProjectTemplateFileBytes = 9358;
inline constexpr int32_t kFirstTemplateChannel = 1;
inline constexpr int32_t kLastTemplateChannel = 20;

// Channels 0..20: 1 to 15 sounds of "Standard Library.sel", 16 to 20 none at
// full volume; element 0, and every state, text and further byte, zero.
SoundChannelArray SoundChannelDefaults();
// The built-in template with the given version.
ProjectTemplate ProjectTemplateDefaults(float version = 1.0f);

// The file form of the template, with its channels' own bounds.
std::string ProjectTemplateFileBytes(const ProjectTemplate& record);
// The template in the bytes; none when the channel array's descriptor is not
// one dimension whose elements cover channels 1..20, or when the bytes are
// not exactly as long as the descriptor makes the record.
std::optional<ProjectTemplate> ReadProjectTemplateBytes(std::string_view bytes);

// Reads the whole file; none when it cannot be read or fails the reader's checks.
std::optional<ProjectTemplate> ReadProjectTemplateFile(const std::string& path);
// Writes the file through a temporary beside it, so a failure leaves any old
// file as it was: 0, or the run-time error number.
int32_t WriteProjectTemplateFile(const std::string& path, const ProjectTemplate& record);

// A fixed-length text field: the text cut to the field and blank-padded.
template <size_t N>
void SetTemplateText(char (&field)[N], std::string_view text) {
    const size_t used = std::min(text.size(), N);
    for (size_t i = 0; i < N; ++i) field[i] = i < used ? text[i] : ' ';
}
// A fixed-length text field as its text, trailing and leading blanks and zero bytes dropped.
std::string TemplateText(const char* field, size_t length);
template <size_t N>
std::string TemplateText(const char (&field)[N]) {
    return TemplateText(field, N);
}

} // namespace projects
