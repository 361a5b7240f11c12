// Pending: the diagram-editing services behind the Edit, Insert and Options
// commands: pasting and inserting templates. Until that
// subsystem is built each routine notes its call (shell::NotePendingCall)
// and does nothing else; one that answers gives the value a test set, else
// the one that says nothing was done.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>

namespace editing {

// Inserts a template file at the cell (0, 0: where there is room); status
// -1 when nothing was inserted.
void InsertTemplate(int32_t& status, const QString& folder, const QString& name, int32_t rung, int32_t column,
                    int32_t mode);
// Pastes a copy-data file of the kind; non-zero when something was pasted. Pending: 0.
int32_t PasteFromFile(const QString& path, int32_t kind, int32_t rung, int32_t column, int32_t mode, int32_t force);
// The diagram size window frmPreviewSize, modal; it applies its own changes.
void ShowDiagramSizeWindow();

} // namespace editing
