// Simulation action links in the documents: finding their groups, keeping
// them on their symbols' cells, inserting, sending, editing and clicking them,
// and marking their targets on the diagram.
#pragma once

#include "app/documents/links/action_link_text.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace documents {

class DocumentTextControl;

// One group of one action link found in a document.
struct ActionLinkFieldRef {
    int32_t fieldId = 0;
    QString data;
    int32_t group = 0;
    int32_t action = 0;
    int32_t classType = 0;
    int32_t rung = 0;
    int32_t position = 0;
    int32_t column = 0;
};

// The key that matches any value.
inline constexpr int32_t kAnyKey = -1;

// Appends to the list (element 0 holds nothing) every group of the
// document's links whose rung, position, column, class type and action each
// equal their key or whose key is kAnyKey, link by link in the text's order;
// the list's upper bound, 0 when nothing matched.
int32_t FindDocumentActionLinks(std::vector<ActionLinkFieldRef>& links, int32_t documentKind, int32_t rung,
                                int32_t position, int32_t column, int32_t classType, int32_t action);

// Applies EditActionLinkText's mode (2 gives the group the values, 4 deletes
// it) to the found group of the control's link and makes that field the
// current one; the field's data is written only when it changes.
void RewriteActionLinkGroup(DocumentTextControl& control, const ActionLinkFieldRef& found, int32_t mode,
                            ActionLinkGroup values);

// Keeps the document's links that point at the cell in step with it: mode 4
// deletes their groups, mode 2 points them at the new cell with their class
// type and action. A field is written only when its data changes.
void UpdateDocumentActionLinks(int32_t documentKind, int32_t mode, int32_t rung, int32_t side, int32_t column,
                               int32_t newRung, int32_t newSide, int32_t newColumn);

// Inserts an action link at the caret: the groups text after the marker,
// the label as its text. Blank groups open the action editor for them;
// nothing is inserted when it gives none, nor inside another link.
void InsertDocumentActionLink(int32_t documentKind, const QString& linkData, const QString& label);
// Edits the link at the caret in the action editor, or deletes it keeping its text.
void EditDocumentActionLink(int32_t documentKind);
// Inserts into the workbook a link of one group for the symbol's cell and
// action (0 toggle, 1 deactivate or previous position, 2 activate, press or
// next position), labelled with what it does.
void SendActionLinkToWorkbook(int32_t classType, int32_t rung, int32_t side, int32_t column, int32_t action);

// A link field of the document was clicked; the data is the field's. A
// hyperlink opens; an action link runs its actions while the power is on,
// and marks its targets.
void DocumentLinkClicked(int32_t documentKind, const QString& fieldData);

// Marks on diagram pane 0 each target of the link whose cell still holds a
// symbol of the group's class type, with a marching border; the marks shown
// before go first.
void ShowActionLinkTargets(const QString& linkData);
// Whether diagram pane 0, where the marks go, is on screen: shown, and no document in front of it.
bool ActionLinkTargetsInSight();
// Removes every target mark.
void ClearActionLinkTargets();

} // namespace documents
