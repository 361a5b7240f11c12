// The fields of RTF files that stand for text of their own: a SYMBOL field's
// letter and an EQ field's ruby, shown as the Word reader shows them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace documents::rtf {

// The instruction's words, a quoted one whole without its quotes.
QStringList InstructionWords(const QString& instruction);

// The text the field shows in place of its result: a SYMBOL field's letter
// (through the symbol fonts' letters), a ruby's base text with its reading
// after it in brackets; none for any other field, or one this cannot read.
std::optional<QString> ShownTextOfField(const QString& instruction);

} // namespace documents::rtf
