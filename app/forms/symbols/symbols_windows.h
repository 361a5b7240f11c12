// The symbol windows as the symbols subsystem opens them: its window port,
// each method defined beside the window it opens.
#pragma once

#include "app/symbols/symbols_window_port.h"

namespace symbols {

class SymbolsWindows : public SymbolsWindowPort {
public:
    void ShowClassColorDescriptions() override;
    void ShowClassPicker() override;
    void ShowSymbolEditor() override;
    SymbolSaveAsAnswer ShowSymbolSaveAs() override;
    void ShowSymbolProperties() override;
    void ShowCreateLibrary(int32_t setupType, const QString& fileName, const QString& description) override;
};

// Makes these windows the symbols subsystem's window port; start-up calls it.
void RegisterSymbolsWindows();

} // namespace symbols
