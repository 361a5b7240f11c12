// Reads an RTF file's tokens into paragraphs of marked runs, following the
// groups, their destinations, the field and picture groups, the header and
// footer groups and the notes (\footnote), and the tables' cell edges.
#pragma once

#include "app/documents/rtf/rtf_content.h"

#include <QByteArray>
#include <optional>

namespace documents::rtf {

// The content of the file, the paragraph mark that ends each text's last
// paragraph opening none; none when it is not RTF, ends inside a group or
// nests groups deeper than the cap.
std::optional<RtfContent> ParseRtf(const QByteArray& bytes);

// The target of a field's instruction when it is a hyperlink: its address,
// with "#" and the location of a \l switch; empty for any other field.
QString HyperlinkTargetOf(const QString& instruction);

} // namespace documents::rtf
