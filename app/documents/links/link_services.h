// What the documents' links reach of the layers above them: the action editor
// a simulation action link is edited in, the simulation's run of its actions,
// the names of the actions, and opening a ladder diagram a hyperlink names.
// The shell implements it; start-up registers it (Program().links.DocumentLinks).
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace documents {

// The action editor's answer: its button (0 Ok, 1 Cancel or closed, 2 Delete
// Link) and, after Ok, the label as returned and the trimmed groups text.
struct WorkbookActionChoice {
    int32_t buttonIndex = 1;
    QString label;
    QString groups;
};

class LinkServices {
public:
    // The action editor set up for the link's text and data, modal.
    virtual WorkbookActionChoice EditWorkbookAction(const QString& linkText, const QString& linkData) const = 0;
    // The action's name for the class type; empty for a pair that names none.
    virtual QString PanelActionName(int32_t classType, int32_t actionCode) const = 0;
    // Runs the record's actions on the running circuit, and again while the
    // right mouse button stays down; afterEachRun follows every run of them.
    virtual void RunLinkActions(const PanelButtonStructure& record, const std::function<void()>& afterEachRun) const = 0;
    // Offers to save the changes of the current diagram, then opens the
    // diagram file in its place; nothing when the user cancels.
    virtual void OpenDiagramFile(const QString& path) const = 0;

protected:
    // Registered, never owned through the interface.
    ~LinkServices() = default;
};

} // namespace documents
