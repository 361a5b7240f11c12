// The help pane's topics: showing the topic of an id, following the cursor,
// and the upkeep of the help folder (its index and topic files).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace documents {

// The id that empties the pane.
inline constexpr int32_t kClearHelpTopic = -1;
// The pane's text control shows a topic as wide as the pane (its view mode).
inline constexpr int32_t kHelpTopicViewMode = 3;

// The kinds of things that have help topics, as the engine turns a kind with
// an index into a topic id (GETACTIVEHELPID).
enum HelpItemKind : int32_t {
    kCellHelp = 1,
    kTransformerHelp = 2,
    kPowerPointHelp = 3,
    kMainMenuHelp = 4,
    kToolChosenHelp = 5,
    kMainToolbarHelp = 6,
    kWireToolbarHelp = 7,
    kSpacingHelp = 8,
    kDrawingObjectHelp = 9,
    kSelectedObjectHelp = 10,
    kLineStyleHelp = 11,
    kLayerHelp = 12,
    kPowerSwitchHelp = 13,
    kZoomHelp = 14,
    kSymbolPictureHelp = 15,
    kTabToolbarHelp = 16,
    kLibraryMenuHelp = 17,
    kLibraryWindowHelp = 18,
    kDrawingOptionsHelp = 19,
    kBlockSelectionHelp = 20,
    kCellTextHelp = 21,
    kPanelButtonsHelp = 22,
    kProjectWizardHelp = 23,
    kMultiCellSymbolHelp = 24,
    kContextMenuHelp = 25,
    kAssignmentHelp = 26,
    kStartHelp = 27,
    kProjectOptionsHelp = 28,
    kWireNumbersHelp = 29,
    kEnvironmentOptionsHelp = 30,
    kDiagramOptionsHelp = 31,
};

// Shows the topic of the id in the help pane: -1 empties the pane; an id
// without an index entry changes nothing; a topic is loaded only when its
// name differs from the last one's, and a topic file that cannot be loaded
// leaves the pane as it was (its name is still remembered).
void ShowActiveHelpTopic(int32_t topicId);
// True while the pane may follow the cursor: no drawing tool is chosen and
// no drawing object is being moved or resized.
bool ActiveHelpMayUpdate();
// Shows the topic of the thing under the cursor; a place that names nothing
// leaves the pane as it was.
void UpdateActiveHelpFromCursor();

// The names of the help index file's entries (id above 0, name not blank),
// trimmed, in file order; none when the file cannot be read. The index of
// the user's help folder is read when there is one, else the shipped one.
struct ActiveHelpIndexNames {
    bool read = false;
    QStringList names;
};
ActiveHelpIndexNames ReadActiveHelpIndexNames();
// The count of those names, or -1 when the index cannot be read.
int32_t ReadActiveHelpIndex();
// The topic files of the user's help folder whose names no index entry has
// (letter case ignored): shown one message each when reportOnly is
// non-zero, else deleted; the shipped folder is never changed. Nothing
// happens without index names.
void RemoveUnusedActiveHelpFiles(int32_t reportOnly);
// Shows "Unresolved: " and the name for every index name without a topic
// file, inside a print job on the default printer when there is one.
void ListUnresolvedActiveHelpEntries();

} // namespace documents
