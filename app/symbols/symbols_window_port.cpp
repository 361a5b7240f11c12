// The symbol routines that open windows, passed on to the registered port.

#include "app/symbols/symbols_window_port.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"

namespace symbols {

namespace symbols_port {

// Each public routine looks up the registered port at the moment of its call and hands its
// arguments to the method of the same name, so a port registered later is picked up without
// further setup. The pointer is only borrowed from the program state.
SymbolsWindowPort* symbolsWindows() { return shell::Program().windows.SymbolsWindows.get(); }

void ShowCreateLibrary(int32_t setupType, const QString& fileName, const QString& description) {
    shell::CallPort<&SymbolsWindowPort::ShowCreateLibrary>(symbols_port::symbolsWindows(), setupType, fileName,
                                                           description);
}

} // namespace symbols_port

void ShowClassColorDescriptions() {
    shell::CallPort<&SymbolsWindowPort::ShowClassColorDescriptions>(symbols_port::symbolsWindows());
}

void ShowClassPicker() {
    // Set before the call because the answer comes back through this flag; with no port to write
    // it, a false left by an earlier pick would pass for a new choice.
    shell::Program().symbols.ClassPickerCancelled = true;
    shell::CallPort<&SymbolsWindowPort::ShowClassPicker>(symbols_port::symbolsWindows());
}

void ShowSymbolEditor() { shell::CallPort<&SymbolsWindowPort::ShowSymbolEditor>(symbols_port::symbolsWindows()); }

SymbolSaveAsAnswer ShowSymbolSaveAs() {
    // A default answer has setup 0, the same as a dialog that was shown, so saveCanceled must be
    // checked too before the name is used.
    return shell::CallPort<&SymbolsWindowPort::ShowSymbolSaveAs>(symbols_port::symbolsWindows());
}

void ShowSymbolProperties() {
    shell::CallPort<&SymbolsWindowPort::ShowSymbolProperties>(symbols_port::symbolsWindows());
}

void ShowCreateLibrary(int32_t setupType, const QString& fileName, const QString& description) {
    shell::CallPort<&SymbolsWindowPort::ShowCreateLibrary>(symbols_port::symbolsWindows(), setupType, fileName,
                                                           description);
}

} // namespace symbols
