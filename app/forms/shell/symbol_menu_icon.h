// The symbol menu icon and its shadow: timer 2 shows them, timers 0 and 1
// hide them, and a left press on the icon opens the context menu of the cell
// the icon was shown for, as a right click on the cell would.
#pragma once

#include "app/base/cell_records.h"
#include "app/base/symbol_menu_icon.h"
#include "tr10.h"

#include <QObject>
#include <cstdint>

class frmMain;

// Which context menu the icon opens for its cell: the first that holds of a
// rung-number symbol (class type 12, menu 160), a transformer (120), a
// contact location (class type 13, 170), the left or top line (area -5: 20
// on a rung, 35 between rungs), the right or bottom line (-6: 28, 43), a wire
// cell (195), a description box (-7: 196), a power point (180), a symbol (50);
// 0 for none.
int32_t SymbolIconMenuKind(int32_t classType, int32_t symbolNumber, int32_t areaCode, int32_t side,
                           bool partOfTransformer);

class SymbolMenuIcon : public QObject, public shell::SymbolMenuIconWindow {
public:
    // Connects the three timers and watches presses on the icon; registered while it lives.
    explicit SymbolMenuIcon(frmMain& window);
    ~SymbolMenuIcon() override;

    // 2 shows the icon over its shadow and starts timer 0; 0 and 1 hide it.
    void timerSymbolPopupIcons_Timer(int32_t index);
    // A left press opens the menu of the icon's cell; the input poll pauses meanwhile.
    void picSymbolPopupIcons_MouseDown(int32_t index, Qt::MouseButton button);
    void HideSymbolMenuIcon() override;
    void StartSymbolMenuIconHideDelay() override;
    void StopSymbolMenuIconHideTimers() override;
    void PlaceSymbolMenuIcon(int32_t x, int32_t y) override;
    int32_t SymbolMenuIconHeight() const override;
    bool IsSymbolMenuIcon(const QWidget* window) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenu(const shell::HoverCell& cell, const LadIndexCellShort& packed);

    frmMain& m_window;
};
