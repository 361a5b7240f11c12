// Building the Wire Labels document: 2500 labels in 100 entries on "Generic
// Labels" (53 pages), each entry fitted once, every label a frame record.
// Run with QT_QPA_PLATFORM=offscreen; the sheet stands alone, without the main window.

#include "app/base/program_state.h"
#include "app/documents/document_files.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/documents/wire_labels/label_sheet.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "tr10.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

namespace {

// Multiplied by the 25 labels of an entry this gives the 2,500 of the benchmark's name; changing
// either constant makes that name and the page count above stale.
constexpr int32_t kEntries = 100;
constexpr int32_t kLabelsAnEntry = 25;

// The label sheet as the main window's only document pane.
class SheetPane final : public documents::DocumentPaneWindow {
public:
    // Every kind but the wire label sheet gets null, so code that asks this pane for another
    // document's control must cope with that.
    documents::DocumentTextControl* TextControl(int32_t kind) const override {
        return kind == documents::kWireLabelSheet ? &m_sheet : nullptr;
    }
    QWidget* Owner() const override { return &m_sheet; }
    bool ToolbarButtonEnabled(int32_t) const override { return false; }
    void SetToolbarButtonDown(int32_t, bool) override {}
    void UpdateDocumentUndoCommands(int32_t) override {}
    void UpdateDocumentClipboardCommands(int32_t) override {}
    void PaintColourSwatch(int32_t, int32_t) override {}

private:
    // Mutable because the const overrides above hand out non-const pointers to it. The pane owns
    // the sheet by value, so those pointers die with the pane.
    mutable documents::LabelSheet m_sheet;
};

void storeLabelList() {
    ACCESSWIRENUMBERLABELCOUNTARRAY(-1, 0, nullptr);
    for (int32_t n = 1; n <= kEntries; ++n) {
        WireNumberLabelCount entry{};
        // Blanks fill the whole name and no terminating null is written: entry 1 becomes W101
        // followed by spaces, entry 100 W200.
        std::memset(entry.name, ' ', sizeof entry.name);
        const QByteArray text = "W" + QByteArray::number(100 + n);
        std::memcpy(entry.name, text.constData(), static_cast<size_t>(text.size()));
        entry.count = kLabelsAnEntry;
        ACCESSWIRENUMBERLABELCOUNTARRAY(1, n, &entry);
    }
}

void build2500Labels(benchmark::State& state) {
    LIBMAIN(0, 1, 0);
    SheetPane pane;
    // The global points at a local object, so it is set back to null before the function returns.
    shell::Program().windows.DocumentPanes = &pane;
    LabelDocument page = documents::DefaultLabelTemplate();
    LabelDocumentFontInfo font = documents::DefaultLabelFont();
    for (auto _ : state) {
        // The list is stored again with the timer stopped, so each timed build starts from the
        // same 100 entries.
        state.PauseTiming();
        storeLabelList();
        state.ResumeTiming();
        benchmark::DoNotOptimize(documents::BuildWireLabelDocument(page, font, 1, 1, false));
    }
    shell::Program().windows.DocumentPanes = nullptr;
}

BENCHMARK(build2500Labels)->Unit(benchmark::kMillisecond);

} // namespace
