// The symbol library's hover tip: a small borderless black window over the
// library with an enlarged picture of the symbol under the mouse and two text
// panels. The library decides when and where it shows and what it shows; the
// tip only hides itself as soon as the mouse leaves the library's symbols or
// touches the tip.
#pragma once

#include "app/base/symbol_tool_tip.h"

#include <QWidget>
#include <array>
#include <optional>

class PictureBox;
class QLabel;
class QTimer;

class frmToolTip : public QWidget, public shell::SymbolToolTip {
    Q_OBJECT
public:
    // The window's load: hidden, the interface font, its handle and itself
    // registered as the program's tool tip.
    explicit frmToolTip(QWidget* parent = nullptr);
    // The window's unload: the handle goes back to 0.
    ~frmToolTip() override;

    void ShowTip(const QRect& place) override;
    void ClearPicture(int32_t backColor) override;
    platform::Handle PictureDc() const override;
    void SetPanelTexts(const QString& first, const QString& second) override;
    void HideTip() override;
    void LayOutTip(const shell::SymbolTipLayout& layout) override;
    bool TipShown() const override { return isVisible(); }

    // A tick of HiTime1: the library's ResetToolTip unless the library is
    // shown and enabled with the cursor over its symbol picture or selection box.
    void HiTime1_Timer();

    // SSPanel1(0) the frame panel that fills the window, holding picDisplay
    // (grey, in pixels, keeping its drawing) and the text panels SSPanel1(1)
    // and SSPanel1(2).
    std::array<QLabel*, 3> SSPanel1{};
    PictureBox* picDisplay = nullptr;
    // 100 ms, started by ShowTip.
    QTimer* HiTime1 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeParts();
    platform::Handle m_handle = 0;
    // The colour the picture is cleared to.
    int32_t m_pictureBackColor = 0;
    // The parts' places once the library gave them; until then they follow the window's size.
    std::optional<shell::SymbolTipLayout> m_layout;
};
