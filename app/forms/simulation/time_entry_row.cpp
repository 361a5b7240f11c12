// The time-entry row: its boxes' characters, Enter order and leave checks,
// and the split and join of a time in seconds.

#include "app/forms/simulation/time_entry_row.h"

#include "app/base/app_message_box.h"
#include "app/base/form_dialog.h"
#include "app/base/form_helpers.h"
#include "app/base/key_state.h"
#include "app/base/number_box.h"
#include "app/base/twips.h"
#include "tr10.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace time_entry {

constexpr int kBoxLength = 2;
constexpr size_t kHundredthsBox = 3;
// The largest entry of the hours, minutes and seconds boxes; hundredths are
// held to 99 by the box's length alone.
constexpr std::array<double, 3> kLargestEntry = {23, 59, 59};
constexpr std::array<const char*, 3> kTooLarge = {"Maximum hours is 23", "Maximum minutes is 59",
                                                  "Maximum seconds is 59"};
constexpr int32_t kBoxWidthTwips = 405;
constexpr int32_t kBoxTopTwips = 315;
constexpr int32_t kBoxHeightTwips = 315;
constexpr int32_t kHeaderHeightTwips = 255;
constexpr int32_t kClearWidthTwips = 735;
constexpr int32_t kClearHeightTwips = 375;
// The header's text starts this far (pixels) inside its frame.
constexpr int kHeaderIndent = 3;

// Focus that comes and goes with the window's activation, or with a box's
// own menu, is no entering or leaving of the box; only the window's first
// activation enters the box it focuses.
bool movesBetweenControls(const QEvent* event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Besides the digits, the characters whose codes the numeric key test
// accepts: "." (a decimal point to the number reading), "%" and "'" pass as
// the codes of keys it was written for.
QString numericKeyCharacters() {
    QString characters;
    for (char16_t code = u' '; code <= u'~'; ++code) {
        if (!QChar(code).isDigit() && shell::IsNumericEditKey(code) != 0) characters += QChar(code);
    }
    return characters;
}

} // namespace time_entry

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
    Header->setIndent(time_entry::kHeaderIndent);
    for (size_t i = 0; i < Boxes.size(); ++i) {
        Boxes[i] = new shell::NumberBox(this, {time_entry::numericKeyCharacters(), {}}, [this, i] { enterPressed(i); });
        Boxes[i]->setText(QStringLiteral("0"));
        Boxes[i]->setObjectName(QStringLiteral("%1(%2)").arg(boxesName).arg(i));
        Boxes[i]->setMaxLength(time_entry::kBoxLength);
        Boxes[i]->setAlignment(Qt::AlignCenter);
        Boxes[i]->installEventFilter(this);
    }
    ClearButton = new QPushButton(QStringLiteral("Clear"), this);
    ClearButton->setObjectName(clearName);
    QFont bold = ClearButton->font();
    bold.setBold(true);
    ClearButton->setFont(bold);
    ClearButton->setAutoDefault(false);
    placeControls();
}

void TimeEntryRow::placeControls() {
    using namespace time_entry;
    const QRect clear = TwipsRect(kWidthTwips - kClearWidthTwips, kBoxTopTwips - 30, kClearWidthTwips,
                                  kClearHeightTwips);
    ClearButton->setGeometry(clear);
    const QString text = Header->text();
    const QFontMetrics metrics(Header->font());
    const int textLeft = Header->frameWidth() + kHeaderIndent;
    const int headerWidth = std::min(textLeft * 2 + metrics.horizontalAdvance(text), clear.left() - 6);
    Header->setGeometry(0, 0, headerWidth, shell::TwipsToPixels(kHeaderHeightTwips));
    const int boxWidth = shell::TwipsToPixels(kBoxWidthTwips);
    QRegularExpressionMatchIterator words = QRegularExpression(QStringLiteral("\\S+")).globalMatch(text);
    for (QLineEdit* box : Boxes) {
        if (!words.hasNext()) break;
        const QRegularExpressionMatch word = words.next();
        const int middle = textLeft + metrics.horizontalAdvance(text.left(word.capturedStart())) +
                           metrics.horizontalAdvance(word.captured()) / 2;
        const int left = std::clamp(middle - boxWidth / 2, 0, headerWidth - boxWidth);
        box->setGeometry(left, shell::TwipsToPixels(kBoxTopTwips), boxWidth, shell::TwipsToPixels(kBoxHeightTwips));
    }
}

void TimeEntryRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) placeControls();
    QWidget::changeEvent(event);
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
        if (time_entry::movesBetweenControls(event) || m_enteredBox != box) {
            m_enteredBox = box;
            m_textOnEntry[box] = Boxes[box]->text();
        }
        return false;
    case QEvent::FocusOut:
        if (!time_entry::movesBetweenControls(event) || m_telling || !isVisible()) return false;
        // The box lets go of the focus first, so that a refusal's focus and
        // selection are not undone by its own handling afterwards.
        static_cast<QObject*>(watched)->event(event);
        m_enteredBox = kNoBox;
        leaveBox(box);
        return true;
    default:
        return false;
    }
}

// Enter moves on to the next box, from the last to what follows the row.
void TimeEntryRow::enterPressed(size_t box) {
    if (box + 1 < Boxes.size()) {
        Boxes[box + 1]->setFocus();
    } else if (m_afterLastBox) {
        m_afterLastBox();
    }
}

bool TimeEntryRow::leaveBox(size_t box) {
    QLineEdit* entry = Boxes[box];
    const double value = shell::TextValue(entry->text());
    if (value <= 0) {
        entry->setText(QStringLiteral("0"));
        return true;
    }
    if (box == time_entry::kHundredthsBox || value <= time_entry::kLargestEntry[box]) return true;
    refuse(box);
    return false;
}

void TimeEntryRow::refuse(size_t box) {
    m_telling = true;
    shell::AppMsgBox(time_entry::kTooLarge[box], platform::user::MB_OK | platform::user::MB_ICONASTERISK);
    m_telling = false;
    QLineEdit* entry = Boxes[box];
    entry->setText(m_textOnEntry[box]);
    entry->setFocus();
    entry->selectAll();
}

void ClearDelayProcedure(int32_t which, TimeEntryRow& first, TimeEntryRow& second) {
    (which == 1 ? first : second).Clear();
}
