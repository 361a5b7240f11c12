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

// Tabs of a row share the width; the last of a row takes what division leaves.
QRect TabRows::TabRect(int32_t index) const {
    if (index < 0 || index >= Tabs()) return {};
    const int32_t row = index / m_perRow;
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
        tab.text = m_captions[index];
        tab.shape = QTabBar::RoundedNorth;
        tab.position = QStyleOptionTab::Middle;
        tab.state.setFlag(QStyle::State_Selected, index == m_current);
        tab.state.setFlag(QStyle::State_HasFocus, index == m_current && hasFocus());
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    }
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    for (int32_t index = 0; index < Tabs(); ++index) {
        if (TabRect(index).contains(event->position().toPoint())) choose(index);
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
