// Simulation action links as fields of a document: finding their groups,
// rewriting them when symbols move or go, inserting, sending and editing them,
// and the click on a link.

#include "app/documents/links/action_links.h"

#include "app/base/app_message_box.h"
#include "app/base/events.h"
#include "app/base/program_state.h"
#include "app/documents/links/action_link_text.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/links/hyperlinks.h"
#include "app/documents/links/link_services.h"
#include "app/documents/links/marked_fields.h"
#include "tr10.h"

#include <QString>
#include <QStringList>
#include <algorithm>

namespace documents {
namespace action_links {

// Finds, rewrites, inserts, edits and runs the action links kept as marked fields in a document's
// text control. The field getters and setters work on the control's current field, so a caller
// must choose that field first. A lookup collects matching groups, and an update passes them to
// the rewrite one at a time. Sending to the workbook builds one group and its label, then takes
// the ordinary insert path. A click goes to the hyperlink opener, to marking the targets, or to
// running the actions, depending on the field's data and the power switch.
constexpr int32_t kWorkbook = 2;
constexpr char kDefaultLabel[] = "<Simulation_Action_Link> ";
constexpr char kInsideLinkRefusal[] =
    "An action link cannot be inserted inside another link. Please move the cursor outside the link.";
constexpr char kSendInsideLinkRefusal[] =
    "The cursor position in the workbook is currently set on a link. Please move the cursor outside of the link "
    "area before sending the action link to the workbook.";
constexpr char kSendInsideLinkReason[] = "A simulation action link cannot be placed inside another link.";
constexpr char kSendTitle[] = "Sending Action Link To Workbook";
constexpr char kPowerOffReason[] = "The power is off";
constexpr char kTrippedReason[] = "The main breaker has tripped";
constexpr char kNothingRunsClick[] =
    ": a simulation action link runs its actions only while the power is on. Its targets are marked on the ladder "
    "diagram.";

const LinkServices* linkServices() { return shell::Program().links.DocumentLinks; }

// Zero is an ordinary key that matches only zero, since position 0 and action 0 are real values;
// only kAnyKey lets everything through.
bool matches(int32_t key, int32_t value) { return key == kAnyKey || key == value; }

bool matchesKeys(const ActionLinkGroup& g, const ActionLinkFieldRef& keys) {
    return matches(keys.rung, g.rung) && matches(keys.position, g.position) && matches(keys.column, g.column) &&
           matches(keys.classType, g.classType) && matches(keys.action, g.action);
}

// Appends the matching groups of the current field of the control.
void appendMatches(std::vector<ActionLinkFieldRef>& links, const DocumentTextControl& control,
                   const ActionLinkFieldRef& keys) {
    QString data = control.FieldData();
    ActionLinkGroup g;
    // Data that is no valid link gives -1, which becomes 0 here so that the loop is skipped.
    const int32_t count = std::max(EditActionLinkText(data, kCountGroups, 0, g), 0);
    for (int32_t group = 1; group <= count; ++group) {
        // Groups are numbered from 1, and a successful read returns 0; a group that cannot be read
        // is passed over like one that does not match.
        if (EditActionLinkText(data, kReadGroup, group, g) != 0 || !matchesKeys(g, keys)) continue;
        // The order here is that of ActionLinkFieldRef, action first, which differs from the order
        // in ActionLinkGroup.
        links.push_back({control.CurrentField(), data, group, g.action, g.classType, g.rung, g.position, g.column});
    }
}

QString classTypeName(int32_t classType) {
    const auto& table = shell::Program().tables.ClassTypeTable;
    // A class type outside the table gives an empty name rather than a read beyond its end.
    if (classType < 0 || size_t(classType) >= table.size()) return {};
    return table[size_t(classType)].name.trimmed();
}

QString actionName(int32_t classType, int32_t action) {
    const LinkServices* services = linkServices();
    return services ? services->PanelActionName(classType, action) : QString();
}

QString sentLabel(int32_t classType, int32_t rung, int32_t side, int32_t column, int32_t action) {
    // Only side 1 reads as Horizontal; every other value reads as Vertical. The closing blank
    // belongs to the label and is inserted with it.
    return "<ACTION LINK - " + classTypeName(classType) + ", Rung: " + QString::number(rung) +
           ", Column: " + QString::number(column) + ", Position: " + (side == 1 ? "Horizontal" : "Vertical") +
           ", Action: " + actionName(classType, action) + "> ";
}

// The groups and label the action editor gives for a new link; none after a cancel.
WorkbookActionChoice chosenInEditor() {
    const LinkServices* services = linkServices();
    if (!services) return {};
    WorkbookActionChoice choice = services->EditWorkbookAction({}, {});
    // Cancel and Delete Link both end here, because a link not yet inserted has nothing to delete;
    // callers recognise this by the empty groups.
    if (choice.buttonIndex != 0) return {};
    return {0, choice.label.trimmed(), choice.groups.trimmed()};
}

void insertLink(DocumentTextControl& control, const QString& groups, const QString& label) {
    // A successful insert makes the new field current, which the setters below rely on. Going on
    // after a 0 would change whichever field was current before.
    if (control.InsertField(label) == 0) return;
    control.SetFieldEditAttribute(1);
    control.SetFieldType(kLinkFieldType);
    // The groups arrive without the marker, so it is put in front exactly once.
    control.SetFieldData(QLatin1String(kActionLinkMarker) + groups);
    ShowCurrentFieldAsLink(control, false);
}

// Why a clicked link ran nothing: the power is off, or the breaker tripped.
QString nothingRunsMessage() {
    // Called only while the power is not on, so whatever is not a trip is reported as power off.
    const char* reason = GETGLBPOWERSWITCH() == tr10::kPowerTripped ? kTrippedReason : kPowerOffReason;
    return QString(reason) + kNothingRunsClick;
}

void runActions(const QString& data) {
    const PanelButtonStructure record = ParseActionLinkText(data);
    const LinkServices* services = linkServices();
    // Data that is no valid link parses to a record with no actions, so nothing is run or marked
    // for it.
    if (record.actionCount == 0 || !services) return;
    shell::ProcessPendingEvents();
    // The callback keeps its own copy of the data, so marking the targets after each run does not
    // depend on the caller's string.
    services->RunLinkActions(record, [data] { ShowActionLinkTargets(data); });
    shell::ProcessPendingEvents();
}

} // namespace action_links

int32_t FindDocumentActionLinks(std::vector<ActionLinkFieldRef>& links, int32_t documentKind, int32_t rung,
                                int32_t position, int32_t column, int32_t classType, int32_t action) {
    using namespace action_links;
    // Element 0 is a blank placeholder, so matches start at 1 and size minus 1 is the upper bound.
    // Matches already in the list stay: with two of them and three new ones the result is 5.
    if (links.empty()) links.emplace_back();
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (!control) return static_cast<int32_t>(links.size()) - 1;
    const ActionLinkFieldRef keys{0, {}, 0, action, classType, rung, position, column};
    // FieldData reads only the current field, so the walk has to move it; the earlier one is
    // remembered and put back afterwards.
    const int32_t current = control->CurrentField();
    // NextField takes 0 to mean the start of the text and returns 0 after the last field.
    for (int32_t id = control->NextField(0); id != 0; id = control->NextField(id)) {
        control->SetCurrentField(id);
        appendMatches(links, *control, keys);
    }
    control->SetCurrentField(current);
    return static_cast<int32_t>(links.size()) - 1;
}

void RewriteActionLinkGroup(DocumentTextControl& control, const ActionLinkFieldRef& found, int32_t mode,
                            ActionLinkGroup values) {
    control.SetCurrentField(found.fieldId);
    // The data is read afresh instead of taken from found.data, because an earlier rewrite of
    // another group in the same field may have changed it.
    const QString current = control.FieldData();
    QString data = current;
    // Replace and delete return 0 on success. The comparison is on the text, so a link spelled
    // with blanks counts as changed even when its numbers stay the same.
    if (EditActionLinkText(data, mode, found.group, values) == 0 && data != current) control.SetFieldData(data);
}

// Deleting a group renumbers the later groups of its field, so the found
// groups are handled from the last back: each field's highest group first.
void UpdateDocumentActionLinks(int32_t documentKind, int32_t mode, int32_t rung, int32_t side, int32_t column,
                               int32_t newRung, int32_t newSide, int32_t newColumn) {
    using namespace action_links;
    std::vector<ActionLinkFieldRef> found(1);
    FindDocumentActionLinks(found, documentKind, rung, side, column, kAnyKey, kAnyKey);
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (!control) return;
    // If groups 1 and 3 of a field match, deleting 3 first leaves 1 in place, whereas deleting 1
    // first would turn 3 into 2. With no match the size is 1 and the loop does not start; stopping
    // at 1 also keeps the unsigned index from wrapping.
    for (size_t n = found.size() - 1; n >= 1; --n) {
        const ActionLinkFieldRef& each = found[n];
        // The values follow ActionLinkGroup, with column before side, unlike this function's
        // parameters.
        RewriteActionLinkGroup(*control, each, mode, {each.classType, newRung, newColumn, newSide, each.action});
        // Relies on the rewrite having left this field current.
        if (control->FieldEditAttribute() != 1) control->SetFieldEditAttribute(1);
    }
}

void InsertDocumentActionLink(int32_t documentKind, const QString& linkData, const QString& label) {
    using namespace action_links;
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (!control) return;
    // Checked before the editor opens, so the user does not fill in a link that would then be
    // refused.
    if (control->FieldIdAtCaret() != 0) {
        shell::AppMsgBox(kInsideLinkRefusal, platform::user::MB_ICONASTERISK);
        return;
    }
    WorkbookActionChoice link{0, label, linkData.trimmed()};
    // The editor's answer replaces the label as well, so a label passed with blank groups is
    // dropped.
    if (link.groups.isEmpty()) link = chosenInEditor();
    if (link.groups.isEmpty()) return;
    // Trimming only decides whether the label is blank; a label that is not keeps its own blanks.
    insertLink(*control, link.groups, link.label.trimmed().isEmpty() ? QString(kDefaultLabel) : link.label);
}

void EditDocumentActionLink(int32_t documentKind) {
    using namespace action_links;
    DocumentTextControl* control = DocumentControlOf(documentKind);
    const LinkServices* services = linkServices();
    if (!control || !services || control->FieldIdAtCaret() == 0) return;
    // The texts read for the editor, the setters and DeleteField all act on the current field,
    // which need not be the one at the caret.
    control->SetCurrentField(control->FieldIdAtCaret());
    const WorkbookActionChoice choice = services->EditWorkbookAction(control->FieldText(), control->FieldData());
    // Button 1 matches neither branch, so a cancel leaves the link as it was.
    if (choice.buttonIndex == 0) {
        control->SetFieldText(choice.label);
        control->SetFieldEditAttribute(1);
        control->SetFieldData(QLatin1String(kActionLinkMarker) + choice.groups.trimmed());
    } else if (choice.buttonIndex == 2) {
        control->DeleteField();
    }
}

void SendActionLinkToWorkbook(int32_t classType, int32_t rung, int32_t side, int32_t column, int32_t action) {
    using namespace action_links;
    const DocumentTextControl* workbook = DocumentControlOf(kWorkbook);
    if (!workbook) return;
    // Tested here as well as in the insert so that the message can speak of the workbook, where
    // the user may not be looking.
    if (workbook->FieldIdAtCaret() != 0) {
        shell::AppMsgBox(QString(kSendInsideLinkRefusal) + shell::CrLf2 + kSendInsideLinkReason,
                         platform::user::MB_ICONASTERISK, kSendTitle);
        return;
    }
    QStringList numbers;
    // The link text puts column before side, the reverse of the parameters: class type 5, rung 3,
    // side 1, column 2, action 0 gives "5,3,2,1,0".
    for (const int32_t value : {classType, rung, column, side, action}) numbers << QString::number(value);
    InsertDocumentActionLink(kWorkbook, numbers.join(u','), sentLabel(classType, rung, side, column, action));
}

void DocumentLinkClicked(int32_t, const QString& fieldData) {
    using namespace action_links;
    // The data alone decides the kind of link; the field's type is not consulted.
    if (!IsActionLinkData(fieldData)) {
        OpenClickedHyperlink(fieldData);
    } else if (GETGLBPOWERSWITCH() != tr10::kPowerOn) {
        ShowActionLinkTargets(fieldData);
        // Out of sight of the diagram the marks show nothing: the user is told why nothing ran.
        if (!ActionLinkTargetsInSight()) shell::AppMsgBox(nothingRunsMessage(), platform::user::MB_ICONASTERISK);
    } else {
        runActions(fieldData);
    }
}

} // namespace documents
