// The wire-label page window's page styles: templates and the custom page.

#include "app/output/label_page_styles.h"

#include "app/base/ini_values.h"
#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/output/label_template_file.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace output {
namespace label_page_styles {

// Builds the list of page styles from the template files of a folder and one custom page kept as
// INI values. The key table drives loading, saving and comparing alike, so an entry added to it
// takes part in all three. LoadPageStyles puts the custom page last, and FindMatchingPageStyle
// relies on that position.
constexpr char kCustomSection[] = "Label Document Custom Settings";
constexpr int32_t kPortrait = 0;
constexpr int32_t kLandscape = 1;

// One INI value of the custom page: its key, the LabelDocument member it fills, and the default
// and limits handed to ReadINIValue. The member pointer lets one loop reach each field as
// page.*key.field.
struct CustomKey {
    const char* key;
    int32_t LabelDocument::*field;
    int32_t defaultValue;
    int32_t minimum;
    int32_t maximum;
};

// The fifteen values of the custom page in twips, with their defaults and limits.
constexpr CustomKey kCustomKeys[] = {
    {"Page Width", &LabelDocument::pageWidth, 12240, 1440, 31680},
    {"Page Height", &LabelDocument::pageHeight, 15840, 1440, 69120},
    {"Page Orientation", &LabelDocument::orientation, 0, 0, 1},
    {"Left Margin", &LabelDocument::leftMargin, 720, 0, 31680},
    {"Right Margin", &LabelDocument::rightMargin, 720, 0, 31680},
    {"Top Margin", &LabelDocument::topMargin, 720, 0, 69120},
    {"Bottom Margin", &LabelDocument::bottomMargin, 720, 0, 69120},
    {"Label Width", &LabelDocument::labelWidth, 1440, 360, 31680},
    {"Label Height", &LabelDocument::labelHeight, 720, 360, 69120},
    {"Column Space", &LabelDocument::columnSpace, 360, 0, 31680},
    {"Row Space", &LabelDocument::rowSpace, 360, 0, 69120},
    {"Top Tape Height", &LabelDocument::topTape, 0, 0, 69120},
    {"Bottom Tape Height", &LabelDocument::bottomTape, 0, 0, 69120},
    {"Left Tape Width", &LabelDocument::leftTape, 0, 0, 31680},
    {"Right Tape Width", &LabelDocument::rightTape, 0, 0, 31680},
};

int32_t readCustomValue(const CustomKey& key) {
    int32_t type = shell::kIniNumberType;
    const shell::IniValue value = shell::ReadINIValue(QString(), kCustomSection, key.key, key.defaultValue, type,
                                                      key.minimum, key.maximum);
    return static_cast<int32_t>(shell::IniNumber(value));
}

// The templates of the folder, in the listed order.
QFileInfoList templateFiles(const QString& folder) {
    // QDir takes an empty path as the current directory, so without this test a blank folder would
    // list templates from wherever the program happens to run.
    if (folder.trimmed().isEmpty()) return {};
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.twt")});
    // QDir leaves hidden files out unless the filter asks for them.
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QFileInfoList files = dir.entryInfoList();
    // The star in the pattern also matches nothing, so a file called just ".twt" passes it and
    // would become a style with an empty name.
    files.removeIf([](const QFileInfo& file) { return file.fileName().compare(".twt", Qt::CaseInsensitive) == 0; });
    return files;
}

// The comparison is exact, with no tolerance: label widths of 1440 and 1441 twips are already
// different layouts.
bool sameLayout(const LabelDocument& a, const LabelDocument& b) {
    for (const CustomKey& key : kCustomKeys) {
        if (a.*key.field != b.*key.field) return false;
    }
    return true;
}

} // namespace label_page_styles

LabelDocument LoadCustomSettings() {
    LabelDocument page{};
    // Replaces the zero bytes left by page{} with spaces, the padding this field has elsewhere.
    SetLabelPageName(page, QString());
    for (const label_page_styles::CustomKey& key : label_page_styles::kCustomKeys) {
        page.*key.field = label_page_styles::readCustomValue(key);
    }
    page.viewMode = 0;
    return page;
}

// Writes the values as they stand; the limits in the key table belong to the reading side.
void SaveCustomSettings(const LabelDocument& page) {
    const QString& file = shell::Program().ApplicationFolders.MainIniFile;
    for (const label_page_styles::CustomKey& key : label_page_styles::kCustomKeys) {
        shell::WriteINIValue(file, label_page_styles::kCustomSection, key.key, QString::number(page.*key.field));
    }
}

LabelPageStyles LoadPageStyles(const QString& folder, int32_t measurementScale) {
    LabelPageStyles styles;
    for (const QFileInfo& file : label_page_styles::templateFiles(folder)) {
        LabelDocument page{};
        // A file that does not read as a template is passed over and the loop goes on, so one bad
        // file does not cost the user the other styles.
        if (ReadLabelTemplateFile(shell::localPath(file.filePath()), page) != 0) continue;
        if (documents::ValidateLabelPage(measurementScale, page, false) != 1) continue;
        // The window knows two orientations; any other value is read as portrait.
        if (page.orientation != label_page_styles::kLandscape) page.orientation = label_page_styles::kPortrait;
        // Page and name are added together, after the checks, so one index serves both lists.
        styles.pages.push_back(page);
        styles.names.append(file.completeBaseName());
    }
    // The custom page is added whatever the folder held, so the list has at least one style.
    LabelDocument custom = LoadCustomSettings();
    if (documents::ValidateLabelPage(measurementScale, custom, false) != 1) custom = documents::DefaultLabelTemplate();
    styles.pages.push_back(custom);
    styles.names.append(QString::fromLatin1(kCustomPageStyle));
    return styles;
}

int32_t FindMatchingPageStyle(const LabelPageStyles& styles, const LabelDocument& page) {
    // Leaves the custom page out of the search and is also its index. With three templates the
    // list holds four pages: 0 to 2 are compared, and 3 is the answer when none match. This needs
    // a list that ends with the custom page, as LoadPageStyles makes it.
    const auto templates = static_cast<int32_t>(styles.pages.size()) - 1;
    for (int32_t index = 0; index < templates; ++index) {
        if (label_page_styles::sameLayout(styles.pages[static_cast<size_t>(index)], page)) return index;
    }
    return templates;
}

int32_t CheckTypedLabelPage(int32_t measurementScale, const LabelDocument& page) {
    return documents::ValidateLabelPage(measurementScale, page, true);
}

void SetLabelPageName(LabelDocument& page, const QString& name) {
    const std::string bytes = platform::text::toCp1252(name);
    // The blanks go in first, so whatever a short name does not cover is padding. A longer name is
    // cut to the field, which carries no terminating zero.
    std::memset(page.name, ' ', sizeof page.name);
    std::memcpy(page.name, bytes.data(), std::min(bytes.size(), sizeof page.name));
}

QString LabelPageName(const LabelDocument& page) {
    // The view is given the full field size because no zero byte marks the end. Trimming removes
    // the padding, and any blanks at the start of the name as well.
    return platform::text::fromCp1252(std::string_view(page.name, sizeof page.name)).trimmed();
}

} // namespace output
