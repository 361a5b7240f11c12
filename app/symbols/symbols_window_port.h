// The windows the symbol routines open, as the symbols subsystem reaches
// them: one method per window routine, named as the routine. The symbol
// windows implement it and start-up registers them; each routine of the same
// name passes its call on, doing nothing while no port is registered.
#pragma once

#include <QString>
#include <cstdint>

namespace symbols {

// The save-as dialog's answer: whether it could be set up (0, else -1 after
// its message, and it was not shown), whether the user cancelled, the name.
struct SymbolSaveAsAnswer {
    int32_t setup = 0;
    bool saveCanceled = true;
    QString symbolName;
};

class SymbolsWindowPort {
public:
    virtual ~SymbolsWindowPort() = default;

    // The class colour key, shown modally.
    virtual void ShowClassColorDescriptions() = 0;
    // The class picker, shown modally; its answer is in the program's symbol
    // handover: the class and class type, or ClassPickerCancelled.
    virtual void ShowClassPicker() = 0;
    // The symbol editor, shown modally for the symbol the program's symbol
    // handover names.
    virtual void ShowSymbolEditor() = 0;
    // The save-as dialog for the editor's symbol in the current library.
    virtual SymbolSaveAsAnswer ShowSymbolSaveAs() = 0;
    // The symbol properties dialog, shown modally; it edits the handover's
    // CurrentSymbolProperties in place.
    virtual void ShowSymbolProperties() = 0;
    // The create-library dialog, shown modally: setup type 1 renames the
    // current library (its file name without extension and description
    // given), any other creates one. The dialog itself creates or renames the
    // library and has the browser show it.
    virtual void ShowCreateLibrary(int32_t setupType, const QString& fileName, const QString& description) = 0;
};

// The class colour key, shown modally.
void ShowClassColorDescriptions();
// The class picker for a new symbol. Until a port answers, the picker counts
// as cancelled.
void ShowClassPicker();
// The symbol editor for the handover's symbol; nothing while no port answers.
void ShowSymbolEditor();
// The save-as dialog; while no port answers it counts as cancelled.
SymbolSaveAsAnswer ShowSymbolSaveAs();
// The symbol properties dialog for the handover's symbol; nothing while no
// port answers.
void ShowSymbolProperties();
// The create-library dialog; nothing while no port answers.
void ShowCreateLibrary(int32_t setupType, const QString& fileName, const QString& description);

} // namespace symbols
