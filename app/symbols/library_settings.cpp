// The class-colour setting of the library browser in the main INI file.

#include "app/symbols/library_settings.h"

#include "app/base/ini_values.h"
#include "app/base/program_state.h"

namespace symbols {
namespace {

constexpr char kSection[] = "Windows";
constexpr char kKey[] = "Symbol Library Show Class Colors";

} // namespace

// Anything but a false value ("False" or 0) shows the colours.
bool ShowClassColorsSetting() {
    int32_t valueType = shell::kIniTextType;
    const QString text =
        shell::IniText(shell::ReadINIValue(shell::Program().ApplicationFolders.MainIniFile, kSection, kKey,
                                           QStringLiteral("True"), valueType))
            .trimmed();
    return text.compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0 && text != QStringLiteral("0");
}

void WriteShowClassColorsSetting(bool shown) {
    shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, kSection, kKey,
                         shown ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace symbols
