// The login state a diagram's password allows, and the documents'
// permissions as the document panes ask for them.

#include "app/projects/diagram_password.h"

#include "app/documents/help/active_help.h"
#include "tr10.h"

#include <QApplication>

namespace projects {

int CheckDiagramPassword(bool askAnyway) {
    if (*ACCESSPASSWORD(0, 1, "") == '\0') return kFullAccess;
    const bool required = ACCESSPERMISSIONFLAG(0, kPasswordRequiredSlot, 0) == 1;
    const bool prompt = askAnyway || ACCESSPERMISSIONFLAG(0, kPromptOnLoadSlot, 0) == 1;
    if (!required && !prompt) return kRestrictedAccess;
    // The window shows the arrow whatever pointer the caller had; the caller's comes back after.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool confirmed = AskDiagramPassword(required ? 1 : 0);
    QApplication::restoreOverrideCursor();
    if (confirmed) return kFullAccess;
    return required ? kRefusedAccess : kRestrictedAccess;
}

void ShowProjectOptionsHelp(int32_t page) {
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kProjectOptionsHelp, 0, page, 0, 0));
}

void ClearDiagramProtection() {
    constexpr int32_t kLastSlot = 8;
    ACCESSOWNERINFORMATION(1, "");
    ACCESSPASSWORD(1, 1, "");
    ACCESSPASSWORD(1, 2, "");
    for (int32_t slot = 0; slot <= kLastSlot; ++slot) ACCESSPERMISSIONFLAG(1, slot, 0);
}

int32_t DocumentPermission(int32_t document, int32_t value) {
    if (document < 0 || document > 3) return 0;
    const int32_t permission = ACCESSPERMISSIONFLAG(0, kFirstDocumentSlot + document, 0);
    if (value == -1) return permission;
    return permission == value ? 1 : 0;
}

} // namespace projects
