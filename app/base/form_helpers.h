// Small helpers on windows and their controls: placing a window, finding a
// loaded one, fitting a text to a width, reading list controls and setting a
// picture box's pointer.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QString>
#include <cstdint>
#include <vector>

class QComboBox;
class QListWidget;
class QWidget;

namespace shell {

// Centres the window on its screen's work area, a caption's height lower.
void CenterFormOnScreen(QWidget* window);

// The top-level window of that object name (trimmed, case ignored); null when none is loaded.
QWidget* LoadedForm(const QString& name);
// True when a top-level window of that object name exists.
bool FormIsLoaded(const QString& name);

// The text, or the longest start of it followed by "..." that fits the width
// in the window's font (at the shortest its first character and "...").
QString FitTextToWidth(const QWidget* window, const QString& text, int32_t width);

// A number as a text box gives it: the leading whole or decimal number of
// the text, 0 for none ("" is 0).
double TextValue(const QString& text);

// Entries 1..count of values receive the items read as numbers (the number at
// the start of each item, 0 when none), and count is returned; an empty list
// gives -1 and values holding only entry 0.
int32_t ListItemsToArray(const QListWidget* list, std::vector<int32_t>& values);
int32_t ListItemsToArray(const QComboBox* list, std::vector<int32_t>& values);

// The 0-based index of the first item equal to the text (both trimmed, case
// ignored); -1 when none.
int32_t FindListItem(const QListWidget* list, const QString& text);
int32_t FindListItem(const QComboBox* list, const QString& text);

// Gives the box the arrow pointer for state 1 or 2, else its default pointer;
// returns whether it shows the arrow.
bool SetPictureArrowPointer(QWidget* pictureBox, int32_t state);

// Names the widget by its registry id, so that the window with the focus can
// be told by its id.
void SetWidgetWindowHandle(QWidget* widget, platform::Handle window);
// The registry id of the widget with the focus; 0 when none has one.
platform::Handle FocusedWindowHandle();

} // namespace shell
