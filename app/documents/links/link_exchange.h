// A link's target as files that other programs read give it: addresses as
// they are, local files as file URLs, and the link's data read back from one.
#pragma once

#include <QString>

namespace documents {

struct FieldAttributes;

// The target trimmed, an address starting "www." given "http://" as the
// links of a document open it.
QString TrimmedLinkTarget(const QString& target);
// Whether the target starts with a scheme (two characters or more before a
// ":", the first a letter): an address; any other target is a file's path
// ("C:\..." is a drive, not a scheme).
bool HasLinkScheme(const QString& target);

// The target another program follows for a field: a web or mail address as
// it is, a file's path as a file URL (a relative path, with "/" for "\", as a
// relative reference). Empty for a field that is no link, a link without a
// target and an action link, which only this program follows: their text
// goes as plain text.
QString LinkTargetOfField(const FieldAttributes& attributes);
// A link's data from the target a file gives it: a file URL is the file's
// path, a relative reference its path decoded; an address as it is.
QString LinkDataOfTarget(const QString& target);

} // namespace documents
