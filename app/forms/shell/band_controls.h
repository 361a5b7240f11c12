// The band's own kinds of control: the ribbon button, a two-state button
// that knows its index in its control array and carries a tag, and whose
// Click comes alike from a press and from the program setting its pressed
// state; and the list-only combo that carries a tag and tells when its list
// drops down.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QComboBox>
#include <QString>
#include <QToolButton>
#include <cstdint>

class RibbonButton : public QToolButton {
    Q_OBJECT
public:
    RibbonButton(int32_t index, QWidget* parent);
    ~RibbonButton() override;

    int32_t Index() const { return m_index; }
    // The pressed state; setting a new one raises Click as a press does.
    bool Value() const { return isChecked(); }
    void setValue(bool pressed) { setChecked(pressed); }
    // The button's window, registered so that others can name it by its handle.
    platform::Handle hWnd() const { return m_window; }

    // Marks a change the program makes itself; what it means is the handler's.
    QString Tag;

signals:
    void Click(int32_t index, bool value);

private:
    int32_t m_index;
    platform::Handle m_window = 0;
};

class ListComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListComboBox(QWidget* parent);

    // Marks a change the program makes itself; what it means is the handler's.
    QString Tag;

    void showPopup() override;

signals:
    // The list is about to drop down.
    void DropDown();
};
