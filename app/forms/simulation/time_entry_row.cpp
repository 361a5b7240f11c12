// The time-entry row: its boxes' key filter, Enter order and leave checks,
// and the split and join of a time in seconds.

#include "app/forms/simulation/time_entry_row.h"

#include "app/base/app_message_box.h"
#include "app/base/form_dialog.h"
#include "app/base/form_helpers.h"
#include "app/base/key_state.h"
#include "tr10.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kBoxLength = 2;
constexpr size_t kHundredthsBox = 3;
// The largest entry of the hours, minutes and seconds boxes; hundredths are
// held to 99 by the box's length alone.
constexpr std::array<double, 3> kLargestEntry = {23, 59, 59};
constexpr std::array<const char*, 3> kTooLarge = {"Maximum hours is 23", "Maximum minutes is 59",
                                                  "Maximum seconds is 59"};
constexpr std::array<int32_t, 4> kBoxLeftTwips = {0, 555, 1110, 1665};

// Focus that comes and goes with the window's activation, or with a box's
// own menu, is no entering or leaving of the box; only the window's first
// activation enters the box it focuses.
bool movesBetweenControls(const QEvent* event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Keys that give a text box no character: they edit or move as they always do.
bool typesNoCharacter(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return key.text().isEmpty();
    }
}

} // namespace

TimeEntryRow::TimeEntryRow(const QString& boxesName, const QString& headerName, const QString& clearName,
                           int32_t leftTwips, int32_t topTwips, QWidget* parent)
    : QWidget(parent) {
    setGeometry(TwipsRect(leftTwips, topTwips, kWidthTwips, kHeightTwips));
    buildControls(boxesName, headerName, clearName);
}

void TimeEntryRow::buildControls(const QString& boxesName, const QString& headerName, const QString& clearName) {
    Header = new QLabel(QStringLiteral("Hours     Min      Sec    100th's"), this);
    Header->setObjectName(headerName);
    Header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Header->setGeometry(TwipsRect(0, 0, 2070, 255));
    for (size_t i = 0; i < Boxes.size(); ++i) {
        Boxes[i] = new QLineEdit(QStringLiteral("0"), this);
        Boxes[i]->setObjectName(QStringLiteral("%1(%2)").arg(boxesName).arg(i));
        Boxes[i]->setMaxLength(kBoxLength);
        Boxes[i]->setAlignment(Qt::AlignCenter);
        Boxes[i]->setGeometry(TwipsRect(kBoxLeftTwips[i], 315, 405, 315));
        Boxes[i]->installEventFilter(this);
    }
    ClearButton = new QPushButton(QStringLiteral("Clear"), this);
    ClearButton->setObjectName(clearName);
    QFont bold = ClearButton->font();
    bold.setBold(true);
    ClearButton->setFont(bold);
    ClearButton->setAutoDefault(false);
    ClearButton->setGeometry(TwipsRect(2190, 285, 735, 375));
}

void TimeEntryRow::ShowSeconds(float seconds) {
    TimeParts parts{};
    GETFULLTIMEFROMSECONDS(seconds, &parts);
    std::array<int32_t, 4> shown = {parts.hours, parts.minutes, parts.seconds, parts.hundredths};
    constexpr std::array<int32_t, 4> kWrapsAt = {0, 60, 60, 100};
    for (size_t i = shown.size() - 1; i > 0; --i) {
        if (shown[i] < kWrapsAt[i]) continue;
        shown[i] -= kWrapsAt[i];
        ++shown[i - 1];
    }
    for (size_t i = 0; i < Boxes.size(); ++i) Boxes[i]->setText(QString::number(shown[i]));
}

float TimeEntryRow::Seconds() const {
    const auto value = [this](size_t box) { return shell::TextValue(Boxes[box]->text()); };
    return static_cast<float>(value(0) * 3600 + value(1) * 60 + value(2) + value(3) / 100);
}

void TimeEntryRow::Clear() {
    for (QLineEdit* box : Boxes) box->setText(QStringLiteral("0"));
    Boxes[0]->setFocus();
}

void TimeEntryRow::SetAfterLastBox(std::function<void()> next) { m_afterLastBox = std::move(next); }

bool TimeEntryRow::CheckFocusedBox() {
    for (size_t i = 0; i < Boxes.size(); ++i) {
        if (Boxes[i]->hasFocus()) return leaveBox(i);
    }
    return true;
}

bool TimeEntryRow::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(Boxes.begin(), Boxes.end(), watched);
    if (found == Boxes.end()) return false;
    const auto box = static_cast<size_t>(found - Boxes.begin());
    switch (event->type()) {
    case QEvent::FocusIn:
        if (movesBetweenControls(event) || m_enteredBox != box) {
            m_enteredBox = box;
            m_textOnEntry[box] = Boxes[box]->text();
        }
        return false;
    case QEvent::FocusOut:
        if (!movesBetweenControls(event) || m_telling || !isVisible()) return false;
        // The box lets go of the focus first, so that a refusal's focus and
        // selection are not undone by its own handling afterwards.
        static_cast<QObject*>(watched)->event(event);
        m_enteredBox = kNoBox;
        leaveBox(box);
        return true;
    case QEvent::KeyPress:
        return keyDropped(box, *static_cast<const QKeyEvent*>(event));
    default:
        return false;
    }
}

// Enter moves on; the box takes a typed character only when the numeric
// key test accepts its code, so that "." (a decimal point to the number
// reading), "%" and "'" pass as the codes of keys it was written for.
bool TimeEntryRow::keyDropped(size_t box, const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (box + 1 < Boxes.size()) {
            Boxes[box + 1]->setFocus();
        } else if (m_afterLastBox) {
            m_afterLastBox();
        }
        return true;
    }
    if (typesNoCharacter(key)) return false;
    return shell::IsNumericEditKey(key.text().front().unicode()) == 0;
}

bool TimeEntryRow::leaveBox(size_t box) {
    QLineEdit* entry = Boxes[box];
    const double value = shell::TextValue(entry->text());
    if (value <= 0) {
        entry->setText(QStringLiteral("0"));
        return true;
    }
    if (box == kHundredthsBox || value <= kLargestEntry[box]) return true;
    refuse(box);
    return false;
}

void TimeEntryRow::refuse(size_t box) {
    m_telling = true;
    shell::AppMsgBox(kTooLarge[box], platform::user::MB_OK | platform::user::MB_ICONASTERISK);
    m_telling = false;
    QLineEdit* entry = Boxes[box];
    entry->setText(m_textOnEntry[box]);
    entry->setFocus();
    entry->selectAll();
}

void ClearDelayProcedure(int32_t which, TimeEntryRow& first, TimeEntryRow& second) {
    (which == 1 ? first : second).Clear();
}
