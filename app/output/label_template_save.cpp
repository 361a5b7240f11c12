// Saving a wire-label template: the page as a template named by its file.

#include "app/output/label_template_save.h"

#include "app/base/local_path.h"
#include "app/base/template_saving.h"
#include "app/output/label_template_file.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <QFileInfo>

namespace output {

// Saves a page as a template by giving SaveTemplateFile the dialog wording and a callback that
// writes the file once the path is settled.
QString SaveLabelTemplateAs(const QString& folder, const QString& fileName, const LabelDocument& page) {
    const shell::TemplateBrowserUse use{QStringLiteral("Save A Wire Label Template"),
                                        QStringLiteral("Wire Label Template Files [*.twt]|*.twt"), false, true};
    const std::optional<shell::TemplateFileChoice> written =
        shell::SaveTemplateFile(use, folder, fileName, [&page](const QString& path) {
            // The name comes from the final path, not from fileName, because the user may have
            // picked another in the browser. Only the last suffix is dropped, so "Panel.A.twt"
            // gives "Panel.A".
            const std::string name = platform::text::toCp1252(QFileInfo(path).completeBaseName());
            return WriteLabelTemplateFile(shell::localPath(path), LabelTemplateRecord(page, name));
        });
    return written ? written->fileName : QString();
}

} // namespace output
