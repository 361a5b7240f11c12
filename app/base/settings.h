// The program's settings: read once at start from the main and general INI
// files (LoadAllSettings) and written back at exit (SaveSettings). Values go
// to the settings record below, to the tool-window placements and recent-file
// slots, to the engine and to the screen colour scheme.
#pragma once

#include "app/base/twips.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>

namespace shell {

// Settings the windows and options take their values from. Where no window
// holds a value yet, it waits here and is written back from here.
struct ProgramSettings {
    // The main window in twips; state 0 normal, 2 maximised.
    int32_t mainFormState = 2;
    int32_t mainFormLeft = 0;
    int32_t mainFormTop = 0;
    int32_t mainFormWidth = 14460;
    int32_t mainFormHeight = 9000;

    int32_t measurementScale = 0;  // 0 inches, 1 millimetres
    int32_t rulerUnit = 2;         // the document rulers' unit for the scale
    int32_t hueLevel = 170;

    int32_t splitMode = 1;
    int32_t secondPaneView = 1;
    int32_t dividerLeft = 0;  // twips
    int32_t dividerTop = 0;   // twips

    bool zoomWindowEnabled = true;
    int32_t zoomWindowDelay = 1000;
    int32_t zoomWindowDisplaySize = 1;

    int32_t lastWireStyle = 1;          // 1-based position in the wire-style list
    bool wireColorsButtonDown = false;  // the main window's wire-colour button: down for the scheme colours
    int32_t powerIndicatorType = 0;     // -1..0 flag
    int32_t powerLabelType = 0;         // -1..0 flag
    int32_t toolBarDisplay = 1;

    bool loadLastDiagram = false;
    QString diagramFileExtension = QStringLiteral("LAD");
    QString lastDiagramName;  // as read, for start-up; the exit writes the current diagram's path

    int32_t simulationLogEnabled = -1;  // the log tool bar's running (on) or paused (off) button
    int32_t simulationLogClear = -1;    // the log tool bar's button 10
    int32_t logMaxLines = 5000;

    bool symbolLibraryVisible = false;  // shown at start; the exit writes the window's own visibility
    float symbolLibraryZoom = 1.0f;
    int32_t symbolLibraryDisplayFilter = 1;
    int32_t symbolLibraryMultipleFilters = 0;

    int32_t autoSaveEnabled = 1;  // -1..1 flag
    int32_t autoSaveDelay = 5;    // minutes

    // View modes of the main document, the workbook and the notes.
    int32_t mainDocumentViewMode = 2;
    int32_t workbookViewMode = 3;
    int32_t notesViewMode = 3;

    // The recent-diagram list, most recent first.
    std::array<QString, 4> recentDiagrams;

    // Each key's text as its file held it when it was read (or as this copy
    // last wrote it), by "section/key"; for a key its file lacked, the value
    // the copy took instead, spelt as it is written.
    std::map<QString, QString> asRead;
};

// LoadSettings, then LoadRecentPaths.
void LoadAllSettings(const ScreenTwips& screen = CurrentScreenTwips());

// Reads the main INI file and "Auto Save" of the general INI file key by key,
// each value stored before the next key is read, and loads the screen scheme.
// A number too large for the value it goes to takes the key's default.
void LoadSettings(const ScreenTwips& screen = CurrentScreenTwips());

// Reads the recent folders and the recent-diagram list of the general INI file.
void LoadRecentPaths();

// Start-up reads these two itself: the last diagram's path and the three
// document view modes.
void ReadLastDiagramName();
void ReadDocumentViewModes();

// Writes every setting back except the ones that are only read, plus the
// last diagram's path and the document view modes. A file that cannot be
// written is left alone. A key whose value is still the one this copy of the
// program read (for a key its file lacked then, the value it took instead)
// stays as the file holds it now, so that what another running copy wrote
// meanwhile survives; a key the file lacks now is written all the same.
void SaveSettings();

// Writes one key of the settings from where the program keeps its value, at
// once: the keys the windows store as they change. The exit writes the key
// again only when its value changes once more.
void SaveSetting(const char* section, const char* key);

// The key's value in hand counts as the one read: the exit writes it only
// when it changes again (or the file lacks the key).
void KeepAsRead(const char* section, const char* key);

// The sound library last chosen in the sound-effect browser, "" when none.
QString ReadSoundLibraryName();
void WriteSoundLibraryName(const QString& name);

// Whether UserInstall.dat in the program folder installs for all users: its
// "Install"/"Name" is "All Users" (any case) or absent.
bool IsAllUsersInstall();

} // namespace shell
