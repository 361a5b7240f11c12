// The skin file: the style sheets a skin dresses windows with and its colour
// reference picture "ColorRef", in one checked text file.
//
// Layout (UTF-8 text):
//   line 1  "TRELLISANDE SKIN 1"
//   line 2  "SHA-256 " and the 64 lower-case hex digits of the SHA-256 of
//           every byte after this line's line feed
//   rest    a JSON object with exactly these members:
//           "name"      the skin's name, a text of 1 to 64 characters;
//           "sheets"    the skin's elements: element name (a letter, then
//                       letters and digits) -> Qt style sheet; "Form" (the
//                       elements of windows) and "Control" (of controls)
//                       must be there, others ("Form2", "button2") may be;
//           "ColorRef"  a PNG picture in base 64, 1 to 1024 pixels each
//                       way; pixel (x, 0) is the skin's colour x.
// A sheet selects what it dresses by the dynamic property "skin", which the
// skin service gives every widget that wears the skin: the element's name
// (QPushButton[skin="Control"], *[skin="Form2"]). Colours in sheets are
// written #RRGGBB: the hue level turns exactly those. A sheet leaves the
// backgrounds of panels, labels and tool buttons alone, as the windows paint
// those from the colour row and a sheet's rule would override them.
// A file that is cut, altered, too large or not so built is refused.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace shell {

inline constexpr char kSkinWindowElement[] = "Form";
inline constexpr char kSkinControlElement[] = "Control";

struct SkinFile {
    QString name;
    // Style sheets by element name.
    std::map<QString, QString> sheets;
    QImage colorRef;
};

struct SkinFileResult {
    std::optional<SkinFile> skin;
    // Why the file was refused; empty when it was read.
    QString error;
};

SkinFileResult ReadSkinFile(const std::string& path);
// The same check and reading of a skin file's bytes held in memory.
SkinFileResult ReadSkinBytes(const QByteArray& bytes);

// The file's bytes for a JSON body: the first line and the body's checksum before it.
QByteArray SealSkinBody(const QByteArray& body);

// Writes the skin through a temporary file renamed over the target; 0 or the
// error number (a skin the reader would refuse gives 5, invalid call).
int32_t WriteSkinFile(const std::string& path, const SkinFile& skin);

} // namespace shell
