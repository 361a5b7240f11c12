// Opening and saving diagram files, the text styles and fonts a loaded
// diagram is repaired with, the recent-file list with its commands, and the
// diagram's title in the main window.
#pragma once

#include "platform/gdi/objects.h"
#include "tr10.h"

#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QWidget;

namespace projects {

// Opens the diagram file in place of the current diagram and brings the main
// window into line with it. A file the engine refuses leaves everything as it
// was but for its message.
void OpenDiagram(const QString& path);

// The temporary files that carry the four documents (main, wire labels,
// workbook, notes) to and from the engine.
using DocumentTempFiles = std::array<QString, 4>;
// Each document saved by its text control into a new temporary file in the
// temporary folder; the first failure's text, or "" when all were written.
QString SaveDocumentsToTempFiles(DocumentTempFiles& paths);
// The engine's save of the diagram with the documents' files; its status
// (0 when the file was written) and error text. The drawing objects are
// placed for the panes again afterwards.
int32_t WriteDiagramFile(const QString& path, const DocumentTempFiles& documents, QString& errorText);

// Saves the diagram as folder/name, asking for both in the file browser when
// either is empty; true when the diagram was NOT saved.
bool SaveCurrentDiagram(const QString& folder, const QString& name);
// Asks to save the changes of a modified diagram: 0 nothing to save or "No",
// 1 saved, -1 "Cancel" or the save failed. Callers stop on -1.
int32_t PromptSaveChanges();

// The font repair after a load: font-table entries whose font is not
// installed take the default diagram font; the three text styles are checked
// and measured and stored at 100 % and for both panes.
void SubstituteMissingFonts();
void LoadDiagramTextStyles();
// An index past the font table becomes 1 and a size below 6 becomes 8, each
// setting errors to 1; then the style's line height, average and widest
// character are measured (widths[2] and widths[3]).
void ValidateTextStyle(int32_t& errors, FontOptions& style);
// The style's font: its font-table name and size, bold, italic and underline from style bits 4 to 6.
platform::gdi::FontSpec SelectTextStyleFont(const FontOptions& style);

// The recent diagrams (Settings.recentDiagrams, newest first) and their
// commands 122..125 and 1106..1109.
void AddRecentFile(const QString& path);
void RebuildRecentFilesMenu();
void CompactRecentFiles();
// "&n " and the path shortened to 180 pixels of 8-point Arial, in capitals.
QString RecentFileCaption(int32_t number, const QString& path);

// The title panel: the name's title (shell::DiagramTitle), cut to fit, or
// "<No Title>" with its tip when it is blank.
void UpdateDiagramTitle(const QString& name);
void FitCaptionToPanel(QLabel& panel, const QString& text);
// The name fitted again to the title panel after its room changed: the name
// is the panel's tool tip while the diagram has one.
void RefitDiagramTitle(QLabel& panel);
// Both engine modified flags cleared: the diagram's and the autosave's.
void ClearDiagramModified();

} // namespace projects
