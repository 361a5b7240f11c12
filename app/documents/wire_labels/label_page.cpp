// The label grid walk and the page and font checks. Lengths come from files
// and the engine, so the arithmetic is 64-bit: huge values fail, never wrap.

#include "app/documents/wire_labels/label_page.h"

#include "app/base/app_message_box.h"
#include "app/base/arrays.h"
#include "app/documents/wire_labels/label_page_defaults.h"

#include <QString>
#include <array>
#include <cstring>

namespace documents {
namespace label_page {

// The page's lengths, widened once.
struct Lengths {
    // lengthsOf fills these fields by position, so their order and its list have to change
    // together; all are int64_t, and a swapped pair would still compile.
    int64_t pageWidth, pageHeight;
    int64_t left, right, top, bottom;
    int64_t labelWidth, labelHeight;
    int64_t columnSpace, rowSpace;
    int64_t topTape, bottomTape, leftTape, rightTape;

    // Goes negative when the margins exceed the page, which the signed checks then catch as too
    // small. The default page gives 12240 - 881 - 720 = 10639.
    int64_t insideWidth() const { return pageWidth - left - right; }
    int64_t insideHeight() const { return pageHeight - top - bottom; }
    int64_t cellWidth() const { return leftTape + labelWidth + rightTape; }
    // The default page has 0 + 720 + 720 = 1440: its bottom tape is as high as the label.
    int64_t cellHeight() const { return topTape + labelHeight + bottomTape; }
};

Lengths lengthsOf(const LabelDocument& page) {
    return {page.pageWidth,   page.pageHeight, page.leftMargin, page.rightMargin, page.topMargin,
            page.bottomMargin, page.labelWidth, page.labelHeight, page.columnSpace, page.rowSpace,
            page.topTape,     page.bottomTape, page.leftTape,   page.rightTape};
}

// One check: the failing condition, its code and title, the message in
// inches, and for a limit worded in millimetres the text around the limit.
struct PageCheck {
    // A plain function pointer, so a check can capture nothing and judges by the lengths alone.
    bool (*fails)(const Lengths&);
    int32_t code;
    const char* title;
    const char* inches;
    // Null where the message names no limit; messageOf then uses the text in `inches` for both
    // scales.
    const char* metricLead = nullptr;
    float limitInches = 0;
    const char* metricTail = " millimeters.";
};

// Lengths are in twips, 1440 to the inch. The limits below repeat the numbers worded in the
// messages, so a changed limit needs its texts and limitInches changed too.
constexpr int64_t kInch = 1440;
constexpr int64_t kQuarterInch = 360;
constexpr int64_t kTwoInches = 2880;
constexpr int64_t kWidest = 31680;   // 22 inches
constexpr int64_t kTallest = 69120;  // 48 inches

constexpr char kTapeBelowZeroTitle[] = "Invalid Tape Height Setting";
constexpr char kTooTallTitle[] = "Invalid Height Setting";
constexpr char kTapeWidthBelowZero[] = "The tape width cannot be less than zero.";
constexpr char kTapeWidthTooLarge[] = "The width of the tape cannot exceed 22 inches.";
constexpr char kTapeWidthTooLargeMetric[] = "The width of the tape cannot exceed ";
constexpr char kTapeHeightBelowZero[] = "The tape height cannot be less than zero.";
constexpr char kTapeHeightTooLarge[] = "The height of the tape cannot exceed 48 inches.";
constexpr char kTapeHeightTooLargeMetric[] = "The height of the tape cannot exceed ";

// In the order they are made; the first failure decides.
const std::array<PageCheck, 28> kPageChecks = {{
    {[](const Lengths& p) { return p.pageWidth < kInch; }, -1, "Invalid Width Setting",
     "The width of the paper must be a minimum of 1 inch.", "The width of the paper must be a minimum of ", 1.0f},
    {[](const Lengths& p) { return p.pageWidth > kWidest; }, -2, "Invalid Width Setting",
     "The width of the paper cannot exceed 22 inches.", "The width of the paper cannot exceed than ", 22.0f},
    {[](const Lengths& p) { return p.pageHeight < kInch; }, -3, "Invalid Height Setting",
     "The height of the paper must be a minimum of 1 inch.", "The height of the paper must be a minimum of ", 1.0f},
    {[](const Lengths& p) { return p.pageHeight > kTallest; }, -4, kTooTallTitle,
     "The height of the paper cannot exceed 48 inches.", "The height of the paper cannot exceed ", 48.0f},
    {[](const Lengths& p) { return p.left < 0; }, -5, "Invalid Left Margin Setting",
     "The left margin cannot be less than zero."},
    {[](const Lengths& p) { return p.right < 0; }, -6, "Invalid Right Margin Setting",
     "The right margin cannot be less than zero."},
    {[](const Lengths& p) { return p.top < 0; }, -7, "Invalid Top Margin Setting",
     "The top margin cannot be less than zero."},
    {[](const Lengths& p) { return p.bottom < 0; }, -8, "Invalid Bottom Margin Setting",
     "The bottom margin cannot be less than zero."},
    {[](const Lengths& p) { return p.insideWidth() < kQuarterInch; }, -9, "Invalid Margin Setting",
     "The combined total of the left and right margins is too large for the current width of the paper. You must "
     "increase the width of the paper or reduce one or both margin values."},
    {[](const Lengths& p) { return p.insideHeight() < kQuarterInch; }, -10, "Invalid Margin Setting",
     "The combined total of the top and bottom margins is too large for the current height of the paper. You must "
     "increase the height of the paper or reduce one or both margin values."},
    {[](const Lengths& p) { return p.labelWidth < kQuarterInch; }, -11, "Invalid Label Width",
     "The width of the label must be a minimum of .25 inches.", "The width of the label must be a minimum of ", 0.25f},
    {[](const Lengths& p) { return p.labelWidth > kTwoInches; }, -12, "Invalid Label Width",
     "The width of the label cannot be larger than 2 inches.", "The width of the label cannot be larger than ", 2.0f},
    {[](const Lengths& p) { return p.leftTape < 0; }, -15, kTapeBelowZeroTitle, kTapeWidthBelowZero},
    {[](const Lengths& p) { return p.leftTape > kWidest; }, -4, kTooTallTitle, kTapeWidthTooLarge,
     kTapeWidthTooLargeMetric, 22.0f},
    {[](const Lengths& p) { return p.rightTape < 0; }, -15, kTapeBelowZeroTitle, kTapeWidthBelowZero},
    {[](const Lengths& p) { return p.rightTape > kWidest; }, -4, kTooTallTitle, kTapeWidthTooLarge,
     kTapeWidthTooLargeMetric, 22.0f},
    {[](const Lengths& p) { return p.labelHeight < kQuarterInch; }, -13, "Invalid Label Height",
     "The height of the label must be a minimum of .25 inches.", "The height of the label must be a minimum of ",
     0.25f},
    {[](const Lengths& p) { return p.labelHeight > kTwoInches; }, -14, "Invalid Label Height",
     "The height of the label cannot be larger than 2 inches.", "The height of the label cannot be larger than ",
     2.0f},
    {[](const Lengths& p) { return p.topTape < 0; }, -15, kTapeBelowZeroTitle, kTapeHeightBelowZero},
    {[](const Lengths& p) { return p.topTape > kTallest; }, -4, kTooTallTitle, kTapeHeightTooLarge,
     kTapeHeightTooLargeMetric, 48.0f},
    {[](const Lengths& p) { return p.bottomTape < 0; }, -15, kTapeBelowZeroTitle, kTapeHeightBelowZero},
    {[](const Lengths& p) { return p.bottomTape > kTallest; }, -4, kTooTallTitle, kTapeHeightTooLarge,
     kTapeHeightTooLargeMetric, 48.0f},
    {[](const Lengths& p) { return p.insideWidth() < p.cellWidth(); }, -16, "Invalid Label Width",
     "The width of the label is too large for the current width of the paper. You must increase the width of the "
     "paper or reduce the width of the label."},
    {[](const Lengths& p) { return p.insideHeight() < p.cellHeight(); }, -17, "Invalid Label Height",
     "The height of the label and the height of the tape combined is too large for the current height of the paper. "
     "You must increase the height of the paper or reduce the height of the label."},
    {[](const Lengths& p) { return p.columnSpace < 0; }, -18, "Invalid Column Space Setting",
     "The column space cannot be less than zero."},
    {[](const Lengths& p) { return p.rowSpace < 0; }, -19, "Invalid Row Space Setting",
     "The row space cannot be less than zero."},
    {[](const Lengths& p) { return p.insideWidth() - p.cellWidth() < p.columnSpace; }, -20, "Invalid Column Space",
     "The column space is too large for the current width of the paper and the width of thelabel. You must increase "
     "the width of the paper or reduce the width of the label."},
    {[](const Lengths& p) { return p.insideHeight() - p.cellHeight() < p.rowSpace; }, -21, "Invalid Row Space",
     "The row space is too large for the current height of the paper and the height of the label. You must increase "
     "the height of the paper or reduce the height of the label or reduce the height of the tape."},
}};

QString messageOf(const PageCheck& check, bool metric) {
    // The metric wording needs both the metric scale and a lead text; otherwise the fixed inch
    // sentence is returned as it stands.
    if (!metric || check.metricLead == nullptr) return QString::fromLatin1(check.inches);
    const double limit = static_cast<double>(shell::InchesToMillimeters(check.limitInches));
    return QString::fromLatin1(check.metricLead) + QString::number(limit, 'f', 1) +
           QString::fromLatin1(check.metricTail);
}

// Reads the whole fixed-size buffer and needs no terminator. Spaces and NULs both count as blank,
// so a zeroed name and a space-filled one are blank alike, but a letter after a NUL makes the name
// count as filled.
bool isBlank(const char* text, size_t size) {
    for (size_t n = 0; n < size; ++n) {
        if (text[n] != ' ' && text[n] != '\0') return false;
    }
    return true;
}

bool within(int32_t value, int32_t least, int32_t most) { return value >= least && value <= most; }
// Set is -1, not 1: a flag of 1 makes ValidateLabelFont refuse the font.
bool isFlag(int32_t value) { return value == 0 || value == -1; }

} // namespace label_page

void LabelGrid(const LabelDocument& page, const std::function<void(const LabelCell&)>& visit) {
    const label_page::Lengths p = label_page::lengthsOf(page);
    // The loop ends only because x and y grow. With a column step of 0 or less the right margin
    // might never be passed, and with such a row step the foot never reached. The page need not
    // have passed ValidateLabelPage, so this is tested here.
    if (p.cellWidth() + p.columnSpace <= 0 || p.cellHeight() + p.rowSpace <= 0) return;
    LabelCell cell;
    cell.width = p.cellWidth();
    cell.height = p.cellHeight();
    cell.labelWidth = p.labelWidth;
    cell.labelHeight = p.labelHeight;
    cell.x = p.left;
    cell.y = p.top;
    // A cell may overshoot the bottom margin by up to 14 twips and still start a row. On the
    // default page the limit is 15840 - 720 = 15120 and rows step by 1440 + 360 = 1800: the eighth
    // ends at 14760 and is visited, a ninth would end at 16560 and stops the walk.
    while (p.pageHeight - p.bottom > cell.y + cell.height - kLabelGridPixelTwips) {
        cell.labelX = cell.x + p.leftTape;
        cell.labelY = cell.y + p.topTape;
        // The same cell object is changed after each call, so a visitor that wants to keep a cell
        // has to copy it, not hold the reference.
        visit(cell);
        cell.x += cell.width + p.columnSpace;
        ++cell.column;
        // Tested after the step, so the first cell of a row is visited even if it is wider than
        // the space inside the margins. There is no tolerance across, but a cell ending exactly on
        // the margin fits. On the default page the limit is 11520: the sixth cell ends at 881 + 5
        // * 1800 + 1440 = 11321, and a seventh would end at 13121, so the row wraps after six.
        if (p.pageWidth - p.right < cell.x + cell.width) {
            cell.x = p.left;
            cell.y += cell.height + p.rowSpace;
            cell.column = 0;
            ++cell.row;
        }
    }
}

void CountLabelsOnPage(const LabelDocument& page, int32_t& labelsPerRow, int32_t& rowsPerPage) {
    // Zeroed before the walk, because a page that yields no cells never calls the visitor and has
    // to report 0 and 0.
    labelsPerRow = 0;
    rowsPerPage = 0;
    LabelGrid(page, [&labelsPerRow, &rowsPerPage](const LabelCell& cell) {
        if (cell.row == 0) ++labelsPerRow;
        // Rows come in rising order, so the value left by the last cell is the row count; the
        // default page ends with 6 per row and 8 rows.
        rowsPerPage = cell.row + 1;
    });
}

int32_t ValidateLabelPage(int32_t measurementScale, const LabelDocument& page, bool showMessages) {
    const label_page::Lengths lengths = label_page::lengthsOf(page);
    // The order carries meaning: the paper and its margins are judged before the label, and single
    // lengths before the sums that use them. Each entry is called without a null test, so the
    // array's size has to match its entries; a spare one would hold a null function pointer.
    for (const label_page::PageCheck& check : label_page::kPageChecks) {
        if (!check.fails(lengths)) continue;
        if (showMessages) {
            // The scale changes only the wording here, never which check fails or the code
            // returned.
            shell::AppMsgBox(label_page::messageOf(check, measurementScale == 1), platform::user::MB_OK | platform::user::MB_ICONASTERISK,
                             QString::fromLatin1(check.title));
        }
        // A code does not always name one check: -4 covers paper that is too high and any tape
        // that is too large, -15 any tape below zero. Only the message tells width from height.
        return check.code;
    }
    // Success is 1, not 0, and failures are negative, so callers have to compare with 1; a plain
    // truth test would accept every failure.
    return 1;
}

bool ValidateLabelFont(const LabelDocumentFontInfo& font) {
    using label_page::within;
    if (label_page::isBlank(font.fontName, sizeof font.fontName)) return false;
    // Both ends of each range are allowed. A negative colour is refused, as is one with bits above
    // the lowest 24.
    if (!within(font.size, 1, 199) || !within(font.alignment, 0, 2) || !within(font.color, 0, 0xFFFFFF)) return false;
    if (!label_page::isFlag(font.bold) || !label_page::isFlag(font.italic) || !label_page::isFlag(font.underline) ||
        !label_page::isFlag(font.strikethrough)) {
        return false;
    }
    for (const int32_t offset : font.offsets) {
        // One offset out of range rejects the whole font; values are not clamped.
        if (!within(offset, 0, 1440)) return false;
    }
    return within(font.lineSpacing, 90, 200) && within(font.reserved1, 0, 99) && within(font.reserved2, 0, 10);
}

LabelDocumentFontInfo DefaultLabelFont() {
    // Zeroing gives the colour, flags, offsets and reserved fields values that ValidateLabelFont
    // accepts, so only the name, size, alignment and line spacing need setting.
    LabelDocumentFontInfo font{};
    constexpr char kName[] = "Arial";
    std::memset(font.fontName, ' ', sizeof font.fontName);
    // sizeof kName is 6 with its terminator, so 5 letters are copied and the rest of the field
    // stays spaces, with no NUL after the name.
    std::memcpy(font.fontName, kName, sizeof kName - 1);
    font.size = 8;
    font.alignment = 2;
    font.lineSpacing = 125;
    return font;
}

LabelDocumentFontInfo ReadLabelFont() {
    // Zeroed first, so if the engine fills in nothing the name is blank, the check fails and the
    // default font is returned.
    LabelDocumentFontInfo font{};
    ACCESSLABELDOCUMENTFONTINFO(0, &font);
    return ValidateLabelFont(font) ? font : DefaultLabelFont();
}

LabelDocument ReadLabelPage(int32_t measurementScale) {
    LabelDocument page{};
    ACCESSLABELDOCUMENT(0, &page);
    // Checked silently, with no message box. A page left all zero fails at once with -1, its width
    // being under 1440, and the default page takes its place.
    return ValidateLabelPage(measurementScale, page, false) == 1 ? page : DefaultLabelTemplate();
}

} // namespace documents
