// A tab control whose tabs stand in rows of a fixed number (Qt's tab bar has
// one row): the rows above a framed page, one current index for all of them,
// the current tab's row against the page as a multi-row tab control has it.
#pragma once

#include <QStringList>
#include <QStyleOptionTab>
#include <QWidget>
#include <cstdint>

class QPainter;

class TabRows : public QWidget {
    Q_OBJECT
public:
    explicit TabRows(QWidget* parent = nullptr);

    // New tabs, the first row at the top; the first tab current.
    void SetTabs(const QStringList& captions, int32_t tabsPerRow);
    // The height of a row of tabs in pixels.
    void SetTabHeight(int32_t pixels);

    int32_t Tabs() const { return static_cast<int32_t>(m_captions.size()); }
    int32_t Rows() const;
    int32_t Tab() const { return m_current; }
    // Makes the tab current without telling (an index out of range does nothing).
    void SetTab(int32_t index);
    QString TabCaption(int32_t index) const;
    // Where the tab is drawn; empty for an index out of range.
    QRect TabRect(int32_t index) const;

signals:
    // The user clicked the tab, or moved to it with an arrow key; it is current.
    void Clicked(int32_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int32_t index);
    void drawCaption(QPainter& painter, const QRect& tab, const QString& caption) const;
    QStyleOptionTab::TabPosition positionInRow(int32_t index) const;

    static constexpr int32_t kCaptionMargin = 3;
    // The rows under a tab that its join to the page may cover: the page's frame line.
    static constexpr int32_t kPageJoin = 2;
    static constexpr int32_t kLeastStretch = 70;

    QStringList m_captions;
    int32_t m_perRow = 1;
    int32_t m_current = 0;
    int32_t m_tabHeight = 22;
};
