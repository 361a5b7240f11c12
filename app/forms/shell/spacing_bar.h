// The spacing toolbar of the band: four auto-repeating buttons that widen or
// narrow the columns and rungs, the two spacing labels and the text-layout
// list, with the repeat timer; and the diagram's size in the top row.
#pragma once

#include "app/base/diagram_spacing.h"

#include <QObject>
#include <QString>
#include <cstdint>

class frmMain;

class SpacingBar : public QObject, public shell::SpacingBarWindow {
public:
    // Connects the buttons, the timer and the list; registered while it lives.
    explicit SpacingBar(frmMain& window);
    ~SpacingBar() override;

    // Buttons 1 horizontal +1, 2 horizontal -1, 3 vertical +1, 4 vertical -1.
    void ribDiagramSpacing_MouseDown(int32_t index);
    void ribDiagramSpacing_MouseUp(int32_t index);
    void timerSizeGrid_Timer();
    void comboDiagramSpacingTextLayout_Click(int32_t index);

    void ShowDiagramSpacingX() override;
    void ShowDiagramSpacingY() override;
    void ShowSpacingTextLayout() override;
    void ShowDiagramSize() override;
    void ShowSpacingTips(int32_t horizontal, int32_t vertical) override;

    // The repeat timer's tag: the button's number, after "0" until its first step.
    const QString& timerSizeGridTag() const { return m_timerTag; }

private:
    frmMain& m_window;
    QString m_timerTag;
};
