// The delay settings window: the two times of a timing relay under a picture
// of its timing, each explained in words, stored in the relay cell's two
// properties on Ok.
#pragma once

#include "app/base/form_dialog.h"

#include <array>
#include <cstdint>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TimeEntryRow;
struct DelaySetupType;

class frmDelaySetting : public FormDialog {
    Q_OBJECT
public:
    frmDelaySetting();
    ~frmDelaySetting() override;

    // Reads the relay cell's times and starting cycle into the window, then
    // shows the setup type's caption, picture and texts (a type without a
    // row leaves them as they are).
    void Setup(int32_t setupType, int32_t rung, int32_t side, int32_t column);
    // Stores both times in the cell: the first negated while "Begin with ON
    // cycle" is chosen.
    void SetDelayProcedure(int32_t rung, int32_t side, int32_t column);
    // 1 clears the first time, any other value the second.
    void ClearDelayProcedure(int32_t which);
    void ApplySkin() override;

    int32_t PRV_FormLoaded = 0;

    // The picture area and the timing picture centred in it.
    QFrame* Picture2 = nullptr;
    QLabel* Image1 = nullptr;
    // 0 the second time, 1 the first time, 2 the starting cycle.
    std::array<QGroupBox*, 3> SSFrame1{};
    // The first time's boxes and the second time's: hours, minutes, seconds, hundredths.
    std::array<QLineEdit*, 4> Text1{};
    std::array<QLineEdit*, 4> Text2{};
    // The explanations of the first and of the second time.
    std::array<QLabel*, 2> SSPanel1{};
    // "Begin with OFF cycle", "Begin with ON cycle".
    std::array<QRadioButton*, 2> SSOption1{};
    // Ok, Cancel, (none), the first time's Clear, the second time's Clear.
    std::array<QPushButton*, 5> Command1{};

    // The client area's width, in twips.
    static constexpr int32_t kWidthTwips = 8310;

protected:
    void QueryUnloadByCloseBox() override {}
    void done(int result) override;

private:
    enum Button : int32_t { kOk = 0, kCancel = 1, kClearFirst = 3, kClearSecond = 4 };
    enum Frame : size_t { kSecondFrame = 0, kFirstFrame = 1, kCycleFrame = 2 };
    enum Cycle : size_t { kBeginOff = 0, kBeginOn = 1 };

    void buildControls();
    TimeEntryRow* buildTimeFrame(size_t frame, size_t explanation, const QString& boxesName,
                                 const QString& headerName, const QString& clearName);
    void buildCycleOptions();
    void buildButtons();
    void applySetupType(const DelaySetupType& row, int32_t symbolClass);
    // Places the controls for the window's height and picture area (twips).
    void layOut(int32_t heightTwips, int32_t pictureAreaTwips);
    void showPicture(int32_t pictureId);
    void SSOption1_Click(int32_t index);
    void Command1_Click(int32_t index);

    // The first time, the second time.
    std::array<TimeEntryRow*, 2> m_times{};
    // The cell of Setup, which Ok stores into.
    int32_t m_rung = 0;
    int32_t m_side = 0;
    int32_t m_column = 0;
    // The pictures of "Begin with OFF cycle" and "Begin with ON cycle"; 0
    // while the setup type has no choice of its starting cycle.
    std::array<int32_t, 2> m_cyclePictures{};
};
