// One time entry of the delay windows: four two-character boxes for hours,
// minutes, seconds and hundredths under their header, and a Clear button.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TimeEntryRow : public QWidget {
    Q_OBJECT
public:
    // The boxes are named boxesName + "(0)" .. "(3)"; the header and the
    // Clear button take their names as given. The row's top left corner goes
    // to the point of the parent, in twips.
    TimeEntryRow(const QString& boxesName, const QString& headerName, const QString& clearName, int32_t leftTwips,
                 int32_t topTwips, QWidget* parent);

    // Shows a number of seconds (not negative) split up; hundredths that
    // round to 100 are carried into the seconds, so that a box never gets
    // "100" cut to "10".
    void ShowSeconds(float seconds);
    // The entry in seconds: hours x 3600 + minutes x 60 + seconds +
    // hundredths / 100 of the boxes' numbers, in single precision.
    float Seconds() const;
    // Every box "0" and the focus on the first: the row's part of
    // ClearDelayProcedure.
    void Clear();
    // What Enter in the last box does; Enter in the others moves to the next box.
    void SetAfterLastBox(std::function<void()> next);
    // Runs the leave check of the row's box that has the focus, as leaving it
    // would: false when its entry was refused and put back.
    bool CheckFocusedBox();

    // Hours, minutes, seconds, hundredths.
    std::array<QLineEdit*, 4> Boxes{};
    QLabel* Header = nullptr;
    QPushButton* ClearButton = nullptr;

    // The room the row takes in its parent.
    static constexpr int32_t kWidthTwips = 3240;
    static constexpr int32_t kHeightTwips = 690;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls(const QString& boxesName, const QString& headerName, const QString& clearName);
    // Each box goes under its word of the header, wherever the row's font
    // puts the word; Clear keeps to the row's right end.
    void placeControls();
    void enterPressed(size_t box);
    // The leave check of a box: an empty, zero or negative entry becomes "0";
    // one above its limit is refused. False when refused.
    bool leaveBox(size_t box);
    void refuse(size_t box);

    static constexpr size_t kNoBox = 4;

    std::function<void()> m_afterLastBox;
    // The box the focus entered last and has not left, kNoBox for none.
    size_t m_enteredBox = kNoBox;
    // Each box's text as it was when the box got the focus.
    std::array<QString, 4> m_textOnEntry;
    // Set while a refusal is told, so that the focus the message takes does
    // not check the box again.
    bool m_telling = false;
};

// The delay windows' ClearDelayProcedure: 1 clears the first row, any other
// value the second.
void ClearDelayProcedure(int32_t which, TimeEntryRow& first, TimeEntryRow& second);
