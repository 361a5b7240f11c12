// Fitting a path into a width by shortening its folders.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace shell {

// The path fitted to the width in pixels, measured in the window's font:
// folders give way from the second on, then the first, then the last, each
// shortened one ending "..."; with withFileName the file name is kept at the
// end (cut only when the folders cannot give way), else the whole text is a folder.
QString ShortenPath(const QWidget& form, const QString& path, int32_t width, bool withFileName);
// The texts between consecutive "/" of the folder; with fewer than two "/"
// one empty part. Returns the number of parts (0 or 1 in that case: the
// number of "/").
int32_t SplitFolderParts(const QString& folder, QStringList& parts);

} // namespace shell
