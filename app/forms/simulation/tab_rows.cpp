// The rows of tabs drawn in the style's tab look, with the page frame under them.

#include "app/forms/simulation/tab_rows.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <algorithm>

TabRows::TabRows(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void TabRows::SetTabs(const QStringList& captions, int32_t tabsPerRow) {
    m_captions = captions;
    m_perRow = std::max(tabsPerRow, 1);
    m_current = 0;
    update();
}

void TabRows::SetTabHeight(int32_t pixels) {
    m_tabHeight = std::max(pixels, 1);
    update();
}

int32_t TabRows::Rows() const { return (Tabs() + m_perRow - 1) / m_perRow; }

void TabRows::SetTab(int32_t index) {
    if (index < 0 || index >= Tabs()) return;
    m_current = index;
    update();
}

QString TabRows::TabCaption(int32_t index) const {
    return index >= 0 && index < Tabs() ? m_captions[index] : QString();
}

// Tabs of a row share the width; the last of a row takes what division
// leaves. The row of the current tab stands last, against the page, the
// others above it in their order.
QRect TabRows::TabRect(int32_t index) const {
    if (index < 0 || index >= Tabs()) return {};
    const int32_t currentRow = m_current / m_perRow;
    const int32_t tabRow = index / m_perRow;
    const int32_t row = tabRow == currentRow ? Rows() - 1 : tabRow - (tabRow > currentRow ? 1 : 0);
    const int32_t place = index % m_perRow;
    const int32_t left = width() * place / m_perRow;
    const int32_t right = width() * (place + 1) / m_perRow;
    return {left, row * m_tabHeight, right - left, m_tabHeight};
}

void TabRows::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame page;
    page.initFrom(this);
    page.rect = rect().adjusted(0, Rows() * m_tabHeight, 0, 0);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, page);
    for (int32_t index = 0; index < Tabs(); ++index) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.rect = TabRect(index);
        tab.shape = QTabBar::RoundedNorth;
        tab.position = positionInRow(index);
        tab.state.setFlag(QStyle::State_Selected, index == m_current);
        tab.state.setFlag(QStyle::State_HasFocus, index == m_current && hasFocus());
        // The style joins the current tab to the page by filling on down into
        // it; the fill keeps to the page's top edge under the tab.
        painter.save();
        painter.setClipRect(tab.rect.adjusted(0, 0, 0, kPageJoin));
        painter.drawControl(QStyle::CE_TabBarTabShape, tab);
        painter.restore();
        drawCaption(painter, tab.rect, m_captions[index]);
    }
}

// The last tab of a row ends at the page's right edge, where a middle one
// would reach over into its neighbour.
QStyleOptionTab::TabPosition TabRows::positionInRow(int32_t index) const {
    const int32_t first = index - index % m_perRow;
    const int32_t last = std::min(first + m_perRow, Tabs()) - 1;
    if (first == last) return QStyleOptionTab::OnlyOneTab;
    if (index == first) return QStyleOptionTab::Beginning;
    return index == last ? QStyleOptionTab::End : QStyleOptionTab::Middle;
}

// A caption wider than its tab is drawn condensed, so that it stays whole.
void TabRows::drawCaption(QPainter& painter, const QRect& tab, const QString& caption) const {
    const QRect room = tab.adjusted(kCaptionMargin, 0, -kCaptionMargin, 0);
    QFont face = font();
    const int32_t wanted = QFontMetrics(face).horizontalAdvance(caption);
    if (wanted > room.width()) face.setStretch(std::max(room.width() * 100 / wanted, kLeastStretch));
    painter.setFont(face);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Choosing moves the rows: the tab under the press is found first.
    for (int32_t index = 0; index < Tabs(); ++index) {
        if (!TabRect(index).contains(event->position().toPoint())) continue;
        choose(index);
        return;
    }
}

void TabRows::keyPressEvent(QKeyEvent* event) {
    const int32_t step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    choose(std::clamp(m_current + step, 0, std::max(Tabs() - 1, 0)));
}

void TabRows::choose(int32_t index) {
    if (index < 0 || index >= Tabs()) return;
    SetTab(index);
    emit Clicked(index);
}
