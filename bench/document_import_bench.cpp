// Bringing a long Word document into a document pane: a report of 20
// sections with footnotes, pictures, drawn text boxes and tables of shaded
// and merged cells, some 160 pages, made by python-docx as
// make_long_document.py writes it (LONG_DOCUMENT names the file). Beside it,
// where LibreOffice is installed, its headless load and conversion of the
// same file to plain text, for comparison.
// Run with QT_QPA_PLATFORM=offscreen.

#include "app/documents/text_control/control_page_view.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kLongDocument = QStringLiteral(LONG_DOCUMENT);

// Opened whole (first argument 0), or inserted at the caret of a pane
// holding a line (1), as Insert > Text File... does; laid out as the pane
// shows it in the normal view (second argument 0) or the page layout (2).
void LoadIntoPane(benchmark::State& state) {
    using Scope = documents::DocumentTextControl::FileScope;
    const Scope scope = state.range(0) == 0 ? Scope::Whole : Scope::Selection;
    for (auto _ : state) {
        documents::DocumentTextControl control;
        documents::UsePageRenderer(control);
        control.SetViewMode(int32_t(state.range(1)));
        control.resize(800, 600);
        control.show();
        control.setPlainText(QStringLiteral("Before the insert."));
        const documents::DocumentFileStatus loaded = control.Load(kLongDocument, 0, documents::kWordXmlFormat, scope);
        if (loaded.number != 0) state.SkipWithError("the document did not load");
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(control.grab());
    }
}
BENCHMARK(LoadIntoPane)->ArgsProduct({{0, 1}, {0, 2}})->Unit(benchmark::kMillisecond)->Iterations(2);

void LibreOfficeLoad(benchmark::State& state) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        return;
    }
    for (auto _ : state) {
        const QTemporaryDir folder;
        QProcess office;
        office.start(soffice, {"-env:UserInstallation=file://" + folder.path() + "/profile", "--headless",
                               "--convert-to", "txt", "--outdir", folder.path(), kLongDocument});
        if (!office.waitForFinished(300000) || office.exitCode() != 0) state.SkipWithError("LibreOffice failed");
    }
}
BENCHMARK(LibreOfficeLoad)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
