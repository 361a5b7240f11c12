// The pending project and diagram-file services: each notes its call.

#include "app/projects/projects_pending.h"

#include "app/base/pending_calls.h"

namespace projects {

using shell::NotePendingCall;

void LoadProjectTemplate(const QString&) { NotePendingCall("LoadProjectTemplate"); }
void OpenDiagram(const QString&) { NotePendingCall("OpenDiagram"); }
void UpdateDiagramTitle(const QString&) { NotePendingCall("UpdateDiagramTitle"); }
void ClearDiagramModified() { NotePendingCall("ClearDiagramModified"); }
void LoadDiagramTextStyles() { NotePendingCall("LoadDiagramTextStyles"); }
void RebuildRecentFilesMenu() { NotePendingCall("RebuildRecentFilesMenu"); }
void LoadSymbolLibraryList(const QString&) { NotePendingCall("LoadSymbolLibraryList"); }
void StartAutosaveInterval(double) { NotePendingCall("StartAutosaveInterval"); }
void EnableRungColumnInsertOption() { NotePendingCall("EnableRungColumnInsertOption"); }
void SizeTemplateSoundChannels() { NotePendingCall("SizeTemplateSoundChannels"); }

} // namespace projects
