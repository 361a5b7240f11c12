// The divider drag runs on the divider's own mouse events: the poll timer is
// stopped meanwhile and the divider stays inside its limits.

#include "app/forms/shell/divider_drag.h"

#include "app/base/event_handler.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "app/forms/shell/frmMain.h"

#include <QFrame>
#include <QMouseEvent>

namespace {

// Lets the user drag the bar between the two diagram panes, along x when they stand side by side
// and along y otherwise. A left press pauses the poll and records where the bar was grabbed, each
// move places the bar within its limits, and the release stores the position, rebuilds the panes
// and lets the poll run again. Positions are pixels in the central widget until the release turns
// them into twips for the settings. Moves and releases count only after a press has started a
// drag.
constexpr int32_t kLeastDividerLeft = 150;   // pixels
constexpr int32_t kDividerBelowBand = 110;   // pixels
constexpr int32_t kDividerAboveBottom = 120; // pixels
constexpr int32_t kDragColour = 8;

bool sideBySide() { return shell::Program().views.SplitMode == 1; }

} // namespace

DividerDrag::DividerDrag(frmMain& window) : m_window(window) {
    // The drag and skin colours are set as the palette's window colour, which the frame paints
    // only when it fills its own background.
    window.WindowDivider->setAutoFillBackground(true);
    HandleEvents(window.WindowDivider, this, [this](QEvent* event) { return dividerEvent(event); });
}

bool DividerDrag::dividerEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The mouse position is relative to the divider, which itself moves during the drag. Mapping
    // it to the central widget gives a coordinate that stays steady under the moving bar.
    const QPoint cursor = m_window.WindowDivider->mapTo(m_window.centralWidget(), mouse->position().toPoint());
    const int32_t along = sideBySide() ? cursor.x() : cursor.y();
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && !m_dragging) {
        press(along);
        return true;
    }
    if (!m_dragging) return false;
    if (type == QEvent::MouseMove) {
        move(along);
        return true;
    }
    if (type != QEvent::MouseButtonRelease) return false;
    release();
    return true;
}

void DividerDrag::press(int32_t along) {
    QFrame* divider = m_window.WindowDivider;
    m_pollPause.emplace(m_window.Timer2[0]);
    // The palette has to be saved before the drag colour is applied, or the release would restore
    // the drag colour.
    m_paletteBeforeDrag = divider->palette();
    colourDivider(shell::QBColor(kDragColour));
    m_dragPosition = sideBySide() ? divider->x() : divider->y();
    // Keeps the grabbed point under the cursor: a divider at 300 grabbed at 304 gives an offset of
    // -4, so a cursor at 350 puts it at 346 instead of making it jump. The position is already set
    // here, so a release without a move stores the old place.
    m_dragOffset = m_dragPosition - along;
    m_dragging = true;
}

void DividerDrag::move(int32_t along) {
    QFrame* divider = m_window.WindowDivider;
    const QWidget* client = m_window.centralWidget();
    const int32_t wanted = along + m_dragOffset;
    if (sideBySide()) {
        // In a client area 1000 pixels wide the limit is 840: a wanted 900 becomes 840, and a
        // wanted 100 becomes 150.
        const int32_t widest = client->width() - kDividerRightRoom;
        m_dragPosition = wanted < kLeastDividerLeft ? kLeastDividerLeft : std::min(wanted, widest);
        divider->move(m_dragPosition, divider->y());
    } else {
        // Highest means nearest the top, so it is the smaller y. The limit follows the toolbar
        // panel's present height: 30 pixels give 140.
        const int32_t highest = m_window.pnlToolBar[11]->height() + kDividerBelowBand;
        const int32_t lowest = client->height() - kDividerAboveBottom;
        m_dragPosition = wanted < highest ? highest : std::min(wanted, lowest);
        divider->move(divider->x(), m_dragPosition);
    }
    // Paints at once instead of waiting for the event loop, so the bar keeps up with the mouse.
    divider->repaint();
}

void DividerDrag::release() {
    // The new position goes into the settings before the panes are resized, and the poll pause
    // ends last, so that the poll does not run on half-rebuilt panes.
    m_dragging = false;
    shell::ProgramSettings& settings = shell::Program().Settings;
    (sideBySide() ? settings.dividerLeft : settings.dividerTop) = shell::PixelsToTwips(m_dragPosition);
    restoreDividerColour();
    shell::ResizeDiagramWindows(false, false, false);
    shell::RedrawDiagram();
    m_pollPause.reset();
}

void DividerDrag::restoreDividerColour() {
    const shell::SkinState& skin = shell::Program().skin;
    // With a skin loaded the colour is taken from the skin as it is now, and the palette saved at
    // the press is not used.
    if (skin.SkinLoaded) {
        colourDivider(skin.SkinColors[1]);
        return;
    }
    m_window.WindowDivider->setPalette(m_paletteBeforeDrag);
    m_window.WindowDivider->update();
}

void DividerDrag::colourDivider(int32_t colour) {
    QFrame* divider = m_window.WindowDivider;
    // Starts from a copy of the current palette so that only the window colour changes and the
    // other roles stay as they are.
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, shell::QtColour(colour));
    divider->setPalette(palette);
    divider->update();
}
