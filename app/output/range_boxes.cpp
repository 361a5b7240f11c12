// The checks of the preview's four range boxes when one loses the focus: the
// value kept within the diagram, a first value never after the last.

#include "app/base/app_message_box.h"
#include "app/base/form_helpers.h"
#include "app/output/page_layout.h"

#include <algorithm>

namespace output {
namespace {

// Checks one of the preview's range boxes as it loses the focus and either stores its value in the
// requested range or puts the stored one back. The helpers map a box to its field, its partner at
// the other end of the range and its message, so one routine serves rungs and columns alike. An
// accepted value is stored first; the pages are recalculated and the hook called only if the shown
// text differs from the text at focus.
bool isRungBox(RangeBox box) { return box == RangeBox::FirstRung || box == RangeBox::LastRung; }
bool isFirstBox(RangeBox box) { return box == RangeBox::FirstRung || box == RangeBox::FirstColumn; }

// Returns a reference into the range, so the caller can both read the field and write the accepted
// value through it.
int32_t& requestedValue(PrintRange& range, RangeBox box) {
    switch (box) {
    case RangeBox::FirstRung: return range.firstRung;
    case RangeBox::LastRung: return range.lastRung;
    case RangeBox::FirstColumn: return range.firstColumn;
    case RangeBox::LastColumn: break;
    }
    return range.lastColumn;
}

const char* pairMessage(RangeBox box) {
    switch (box) {
    case RangeBox::FirstRung:
        return "The starting rung number must be equal to or smaller then the ending rung number.";
    case RangeBox::LastRung: return "The ending rung number must be equal to or larger then the starting rung number.";
    case RangeBox::FirstColumn:
        return "The starting column number must be equal to or smaller then the ending column number.";
    case RangeBox::LastColumn: break;
    }
    return "The ending column number must be equal to or larger then the starting column number.";
}

RangeBox partnerOf(RangeBox box) {
    switch (box) {
    case RangeBox::FirstRung: return RangeBox::LastRung;
    case RangeBox::LastRung: return RangeBox::FirstRung;
    case RangeBox::FirstColumn: return RangeBox::LastColumn;
    case RangeBox::LastColumn: break;
    }
    return RangeBox::FirstColumn;
}

} // namespace

RangeBoxOutcome PageLayout::LeaveRangeBox(RangeBox box, const QString& text, const QString& textOnFocus) {
    const int32_t limit = isRungBox(box) ? m_inputs.lastRung : m_inputs.lastColumn;
    const double typed = shell::TextValue(text.trimmed());
    // The limit is applied while the number is still a double, so a huge entry cannot overflow the
    // cast. With a limit of 120, 500 becomes 120, 0 becomes 1 and 3.9 becomes 3. The lower bound
    // is applied last, so even a limit of 0 gives 1.
    const int32_t value = static_cast<int32_t>(std::max(1.0, std::min(typed, static_cast<double>(limit))));
    const int32_t partner = requestedValue(m_inputs.requested, partnerOf(box));
    // Equal values are in order, which allows a range of a single rung or column.
    const bool outOfOrder = isFirstBox(box) ? value > partner : partner > value;
    int32_t& stored = requestedValue(m_inputs.requested, box);
    if (outOfOrder) {
        shell::AppMsgBox(QString::fromLatin1(pairMessage(box)), platform::user::MB_ICONASTERISK);
        // The range still holds the old value here. With 3 to 5 stored, typing 8 as the first rung
        // is refused and the box shows 3 again, with no recalculation.
        m_boxTexts[static_cast<size_t>(box)] = QString::number(stored);
        return RangeBoxOutcome{QString::number(stored), true};
    }
    stored = value;
    const QString shown = QString::number(value);
    m_boxTexts[static_cast<size_t>(box)] = shown;
    // Leaving a box unchanged costs no recalculation.
    if (shown != textOnFocus) {
        SetPRVStartEndValues();
        RecalculatePages();
        // The hook may be unset, and it runs last so that it sees the recalculated pages.
        if (m_hooks.pagesRecomputed) m_hooks.pagesRecomputed();
    }
    return RangeBoxOutcome{shown, false};
}

} // namespace output
