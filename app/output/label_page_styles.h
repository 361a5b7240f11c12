// The page styles the wire-label page window offers: the templates of the
// templates folder and the custom page kept in the main INI file.
#pragma once

#include "tr10.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace output {

// The name of the last style, the page the user typed.
inline constexpr char kCustomPageStyle[] = "Custom";

// One page per name, the templates first and "Custom" last.
struct LabelPageStyles {
    std::vector<LabelDocument> pages;
    QStringList names;
};

// The custom page of section "Label Document Custom Settings", each value
// held to its limits; blank name, view mode 0.
LabelDocument LoadCustomSettings();
// Writes the custom page's fifteen values as plain decimals.
void SaveCustomSettings(const LabelDocument& page);

// The "*.twt" files of the folder (any letter case, ".twt" itself left out)
// that read as templates and pass the page check, sorted by name without
// regard to case, then "Custom" with the custom page, or "Generic Labels"'
// page when the custom page fails the check.
LabelPageStyles LoadPageStyles(const QString& folder, int32_t measurementScale);

// The first template whose fourteen lengths and orientation equal the
// page's (names and view modes are not compared), else the last style.
int32_t FindMatchingPageStyle(const LabelPageStyles& styles, const LabelDocument& page);

// The page check of a page typed into the window: 1, or the failing check's
// code after its message was shown.
int32_t CheckTypedLabelPage(int32_t measurementScale, const LabelDocument& page);

// The name as a page's blank-padded single-byte field, and back, trimmed.
void SetLabelPageName(LabelDocument& page, const QString& name);
QString LabelPageName(const LabelDocument& page);

} // namespace output
