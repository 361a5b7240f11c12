// Saving a template file: the folder and name, asked for with the file
// browser's custom use when either is blank, the write with the hourglass
// pointer, and the report of a failed write.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace shell {

struct TemplateFileChoice {
    QString folder;
    QString fileName;
};

// The browser's custom use that asks for the file (its caption and filter),
// and whether the tool windows are disabled while it is open.
struct TemplateBrowserUse {
    QString caption;
    QString filter;
    bool disableToolWindows = false;
    // Whether the file stores its own name, as Windows-1252: a name with a
    // letter that encoding cannot hold is then refused with a message.
    bool storesItsName = false;
};

// Writes the file the folder and name give, asking for them with the browser
// when either is blank; the folder is made when missing. The writer returns 0
// or a run-time error number, which is reported with the file's path. The
// folder and name written; none when cancelled, refused or failed.
std::optional<TemplateFileChoice> SaveTemplateFile(const TemplateBrowserUse& use, const QString& folder,
                                                   const QString& fileName,
                                                   const std::function<int32_t(const QString& path)>& write);

} // namespace shell
