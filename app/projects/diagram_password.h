// The diagram's password and permissions as the program obeys them: the
// question for the password when a protected diagram is loaded or a user logs
// in, the documents' permissions, and the window that edits the protection.
#pragma once

#include <cstdint>

namespace projects {

// The login states of a diagram.
inline constexpr int32_t kFullAccess = 1;
inline constexpr int32_t kRestrictedAccess = -1;
inline constexpr int32_t kRefusedAccess = -2;

// The permission slots of the diagram's protection.
inline constexpr int32_t kSavingSlot = 0;
inline constexpr int32_t kDiagramLockSlot = 1;
inline constexpr int32_t kFirstDocumentSlot = 2;
inline constexpr int32_t kSimulationSlot = 6;
inline constexpr int32_t kPasswordRequiredSlot = 7;
inline constexpr int32_t kPromptOnLoadSlot = 8;

// The longest password and hint the diagram keeps.
inline constexpr int kPasswordLength = 20;
inline constexpr int kHintLength = 40;

// The login state the diagram's password allows: 1 without a password or
// once the right one was given; with a password the window frmPassword asks
// for it when the file requires it (slot 7), prompts on load (slot 8) or
// askAnyway is set; cancelled, -2 when the file requires it, else -1.
int CheckDiagramPassword(bool askAnyway);

// Removes the owner text, password, hint and every permission of the diagram.
void ClearDiagramProtection();

// With value -1 the permission of the document (0 main document, 1 wire
// labels, 2 workbook, 3 notes: slot document + 2); with any other value 1
// when the permission equals it, else 0. A document outside 0..3 gives 0.
int32_t DocumentPermission(int32_t document, int32_t value);

// The window frmPassword of the mode (1 the file cannot be loaded without the
// password, 0 the permissions apply without it), modal: true when the right
// password was confirmed, false when cancelled.
bool AskDiagramPassword(int32_t mode);

// The window frmProjectOptions, modal; Ok applies its settings to the diagram.
// Both windows open through the projects window port.
void ShowProjectOptionsWindow();
// The context-help topic of the window's page 1..3.
void ShowProjectOptionsHelp(int32_t page);

} // namespace projects
