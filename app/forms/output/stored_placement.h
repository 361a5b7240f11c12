// A resizable window's place as its section of the main INI file keeps it:
// the five "Form" keys with their defaults and limits, applied on loading,
// remembered from the normal state, written on unloading.
#pragma once

#include <cstdint>

class QWidget;

class StoredFormPlacement {
public:
    explicit StoredFormPlacement(const char* section) : m_section(section) {}

    // Reads the keys and places the window; state 2 (and a stored 1) opens it maximised.
    void readAndApply(QWidget& window);
    void write() const;
    // The state always; the place and size only while the window is shown normally.
    void remember(const QWidget& window);
    // Keeps the shown, normal window at least the size (pixels) and reachable on the screen.
    void keepOnScreen(QWidget& window, int32_t leastWidth, int32_t leastHeight);

private:
    const char* m_section;
    // State, left, top, width and height (twips).
    int32_t m_state = 2;
    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    bool m_keeping = false;
};
