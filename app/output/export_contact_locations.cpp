// The contact-location list of a contact-location symbol: 6-character items
// written one after another, wrapped, cut short with "..." and underlined.

#include "app/output/diagram_export.h"
#include "app/output/export_text_setup.h"

#include <optional>
#include <vector>

namespace output {

namespace export_contact_locations {

constexpr int32_t kItemLength = 6;
constexpr int32_t kLineGap = 3;
constexpr int32_t kItemGap = 2;
// A later underline on a line starts this far in, leaving its item's blank bare.
constexpr int32_t kLaterUnderlineIndent = 3;
const QString kGridLayer = QStringLiteral("Grid");

// Item i (from 1) of n as written, and whether it is underlined.
struct ListItem {
    QString text;
    bool underlined = false;
};

ListItem itemOf(const QString& list, int32_t i, int32_t n) {
    QString item = list.mid(static_cast<qsizetype>(kItemLength) * (i - 1), kItemLength);
    ListItem made;
    made.underlined = item.startsWith(QLatin1Char('_'));
    if (made.underlined) item[0] = QLatin1Char(' ');
    made.text = item.trimmed();
    if (i > 1) made.text.prepend(QLatin1Char(' '));
    if (i < n) made.text.append(QLatin1Char(','));
    return made;
}

CadText& textAt(ExportDrawing& drawing, int32_t entity) {
    return std::get<CadText>(drawing.VDPro1.at(entity).geometry);
}

// Where the next item goes, in diagram coordinates.
struct Pen {
    double left = 0;
    double top = 0;
};

// Moves the text just written to the start of the next line, or, with no
// room for one, makes it "..."; false when nothing more is written.
bool wrapLastText(ExportDrawing& drawing, const PaneRect& list, double ascent, Pen& pen, CadBox& written) {
    const int32_t entity = drawing.VDPro1.count() - 1;
    CadText& text = textAt(drawing, entity);
    if (list.bottom < pen.top + ascent + kLineGap) {
        text.text = QStringLiteral("...");
        return false;
    }
    pen = {static_cast<double>(list.left), pen.top + ascent + kLineGap};
    text.insertion = {pen.left, drawing.FlipExportY(pen.top)};
    text.text = text.text.trimmed();
    written = drawing.VDPro1.boundingBox(entity);
    return true;
}

// From x1 for the first underline on a line (told by the text box's y1),
// x1 + 3 for later ones; in drawing coordinates.
void underline(ExportDrawing& drawing, int32_t firstEntity, const std::vector<bool>& underlined) {
    std::optional<double> lineY;
    for (size_t j = 0; j < underlined.size(); ++j) {
        if (!underlined[j]) continue;
        const CadBox box = drawing.VDPro1.boundingBox(firstEntity + static_cast<int32_t>(j));
        const double from = lineY == box.y1 ? box.x1 + kLaterUnderlineIndent : box.x1;
        lineY = box.y1;
        drawing.AddVDLine(from, box.y1 + 2, box.x2 - 3, box.y1 + 2, kGridLayer, 0, 0, 0, false);
    }
}

} // namespace export_contact_locations

void ExportContactLocationText(ExportBuild& build, const PaneRect& box, const ContactLocationRect& display,
                               const QString& text) {
    ExportDrawing& drawing = build.drawing;
    const ExportTextFont font = ExportTextFontOf(drawing, QStringLiteral("Arial"), 8, 0);
    const PaneRect list{box.left - 1, box.top + 1, box.left + display.right - 1, box.top + display.bottom - 1};
    const auto n = static_cast<int32_t>(text.size() / export_contact_locations::kItemLength);
    const int32_t firstEntity = drawing.VDPro1.count();
    std::vector<bool> underlined;
    export_contact_locations::Pen pen{static_cast<double>(list.left), static_cast<double>(list.top)};
    for (int32_t i = 1; i <= n; ++i) {
        const export_contact_locations::ListItem item = export_contact_locations::itemOf(text, i, n);
        underlined.push_back(item.underlined);
        CadBox written;
        drawing.AddVDText(pen.left, pen.top, item.text, font.metrics.ascent, font.widthFactor, font.style, 0,
                          export_contact_locations::kGridLayer, 0, 0, written, 8);
        if (written.x2 > list.right &&
            !export_contact_locations::wrapLastText(drawing, list, font.metrics.ascent, pen, written)) {
            underlined.back() = false;
            break;
        }
        pen.left = written.x2 + export_contact_locations::kItemGap;
    }
    export_contact_locations::underline(drawing, firstEntity, underlined);
}

} // namespace output
