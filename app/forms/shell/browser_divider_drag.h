// Dragging the file browser's divider: a press shows an outline that follows
// the mouse up and down within the divider's limits; the release moves the
// divider by the distance travelled. The divider shows the skin's highlight
// while the mouse is over it.
#pragma once

#include <QObject>
#include <cstdint>

class frmLoad;
class QRubberBand;

class BrowserDividerDrag : public QObject {
public:
    explicit BrowserDividerDrag(frmLoad& window);
    ~BrowserDividerDrag() override;

    // The outline while a drag runs, else null.
    QRubberBand* Outline() const { return m_outline; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(int32_t globalY);
    void move(int32_t globalY);
    void release();
    void colourDivider(size_t skinEntry);

    frmLoad& m_window;
    QRubberBand* m_outline = nullptr;
    int32_t m_pressY = 0;
    int32_t m_outlineTop = 0;
};
