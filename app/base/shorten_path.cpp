// Fitting a path into a width by dropping characters from its folders, the
// middle ones first, so the start and the file name stay readable.

#include "app/base/shorten_path.h"

#include "app/base/form_helpers.h"
#include "app/base/paths.h"

#include <QWidget>
#include <vector>

namespace shell {
namespace {

constexpr QLatin1StringView kEllipsis("...");

struct FolderPart {
    QString text;
    bool shortened = false;
};

QString joinParts(const std::vector<FolderPart>& parts) {
    QString text;
    for (const FolderPart& part : parts) text += "/" + part.text + (part.shortened ? QString(kEllipsis) : QString());
    if (!text.endsWith('/')) text += '/';
    return text;
}

// The second part to the second-last, then the first, then the last.
std::vector<size_t> shorteningOrder(size_t count) {
    std::vector<size_t> order;
    for (size_t n = 1; n + 1 < count; ++n) order.push_back(n);
    order.push_back(0);
    if (count > 1) order.push_back(count - 1);
    return order;
}

bool anyLongerThanOne(const std::vector<FolderPart>& parts) {
    for (const FolderPart& part : parts) {
        if (part.text.size() > 1) return true;
    }
    return false;
}

int32_t widthOf(const QWidget& form, const QString& text) { return form.fontMetrics().horizontalAdvance(text); }

// The folders shortened until text and file name fit, or until no folder can give way.
QString shortenFolders(const QWidget& form, const QString& folder, const QString& fileName, int32_t width) {
    QStringList texts;
    if (SplitFolderParts(folder, texts) == 0 || texts.front().isEmpty()) return folder;
    std::vector<FolderPart> parts;
    for (const QString& text : texts) parts.push_back({text});
    QString text = folder;
    const std::vector<size_t> order = shorteningOrder(parts.size());
    size_t current = 0;
    while (anyLongerThanOne(parts) && widthOf(form, text + fileName) > width && current < order.size()) {
        FolderPart& part = parts[order[current]];
        if (part.text.size() < 2) {
            ++current;
            continue;
        }
        part.text.chop(1);
        part.shortened = true;
        text = joinParts(parts);
    }
    return text;
}

// The file name cut after the folders; when not even that fits, every folder gives way to "...".
QString fitFileName(const QWidget& form, const QString& text, const QString& fileName, int32_t width) {
    const QString cut = FitTextToWidth(&form, fileName, width - widthOf(form, text));
    if (widthOf(form, text + cut) <= width) return text + cut;
    const QString folded = "/.../.../.../";
    return folded + FitTextToWidth(&form, fileName, width - widthOf(form, folded));
}

} // namespace

QString ShortenPath(const QWidget& form, const QString& path, int32_t width, bool withFileName) {
    QString whole = path;
    if (!withFileName && !whole.endsWith('/')) whole += '/';
    const QString folder = FolderPartOfPath(whole);
    const QString fileName = withFileName ? FileNameOfPath(whole) : QString();
    if (widthOf(form, folder + fileName) <= width) return folder + fileName;
    const QString text = shortenFolders(form, folder, fileName, width);
    if (!withFileName || fileName.isEmpty()) return text;
    if (widthOf(form, text + fileName) <= width) return text + fileName;
    return fitFileName(form, text, fileName, width);
}

int32_t SplitFolderParts(const QString& folder, QStringList& parts) {
    parts.clear();
    const qsizetype separators = folder.count('/');
    if (separators < 2) {
        parts.append(QString());
        return static_cast<int32_t>(separators);
    }
    // The texts between the first and the last separator.
    const qsizetype first = folder.indexOf('/');
    const qsizetype last = folder.lastIndexOf('/');
    parts = folder.mid(first + 1, last - first - 1).split('/');
    return static_cast<int32_t>(parts.size());
}

} // namespace shell
