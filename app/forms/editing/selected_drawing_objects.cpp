// Reading the drawing layer's objects for the Drawing Tool Options window.

#include "app/forms/editing/selected_drawing_objects.h"

#include "app/base/fonts.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <algorithm>
#include <string>

namespace drawing_options {

namespace {

// Reads fonts, texts and objects of the drawing layer through the library's calls, and renews the
// stored heights of selected text boxes. Fonts, texts and objects are all numbered from 1.
constexpr int32_t kDiagramObjects = 0;
constexpr int32_t kSelectedStatus = tr10::kObjectSelectedWithHandles | tr10::kObjectOneOfSeveralSelected;

} // namespace

int32_t LayerObjectTable() { return GETDRAWINGOBJECTARRAYPTR(kDiagramObjects); }
int32_t LayerObjectCount() { return GETUBDRAWINGOBJECTS(kDiagramObjects); }

QString FontTableName(int32_t index) {
    if (index < 1) return QString();
    // The buffer must have the reported length before the call fills it; a negative length counts
    // as 0. Spaces left over at the ends are trimmed off.
    std::string name(static_cast<size_t>(std::max(GETFONTNAMELENGTH(index), 0)), ' ');
    GETFONTNAME(index, name.data());
    return platform::text::fromCp1252(name).trimmed();
}

QString LayerText(int32_t index) {
    if (index < 1) return QString();
    std::string text(static_cast<size_t>(std::max(GETDRAWINGTEXTLENGTH(kDiagramObjects, index), 0)), ' ');
    GETDRAWINGTEXT(kDiagramObjects, index, text.data());
    return platform::text::fromCp1252(text).trimmed();
}

void RefreshSelectedTextHeights() {
    for (int32_t n = 1; n <= LayerObjectCount(); ++n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, n, &object);
        // Either of the two selection bits is enough, so a text box counts whether selected alone
        // or with others.
        if (object.kind != tr10::kObjectTextBox || (object.status & kSelectedStatus) == 0) continue;
        // For a text box, the line-style slot holds the text height, worked out from its font,
        // size and style.
        object.values[tr10::kValueLineStyle] =
            shell::FontTextHeight(FontTableName(object.values[tr10::kValueFont]),
                                  static_cast<float>(object.values[tr10::kValueFontSize]),
                                  object.values[tr10::kValueTextStyle]);
        // The whole record is written back, so it has to be read in full first to keep its other
        // fields.
        SETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, n, &object);
    }
}

} // namespace drawing_options
