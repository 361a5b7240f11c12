// Bringing a long Word document into a document pane: a report of 20
// sections with footnotes, pictures, drawn text boxes and tables of shaded
// and merged cells, some 160 pages, made by python-docx as
// make_long_document.py writes it (LONG_DOCUMENT names the file); and the
// same document stored in the program's own format, as a diagram file holds
// it, loaded back as opening the diagram or recovering its autosave copy
// does. Beside them, where LibreOffice is installed, its headless load and
// conversion of the Word file to plain text, for comparison.
// Run with QT_QPA_PLATFORM=offscreen.

#include "app/documents/text_control/control_page_view.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>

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

// The long document opened whole into a pane of the view mode and saved in
// the own format: what a diagram file hands to the pane; empty on failure.
QString storedLongDocument(const QTemporaryDir& folder, int32_t viewMode) {
    documents::DocumentTextControl control;
    control.SetViewMode(viewMode);
    const QString path = folder.filePath(QStringLiteral("document.tmp"));
    const documents::DocumentFileStatus loaded = control.Load(kLongDocument, 0, documents::kWordXmlFormat);
    if (loaded.number != 0 || control.Save(path, 0, documents::DocumentTextControl::kOwnFormat).number != 0) return {};
    return path;
}

// The stored document loaded into a shown pane of the view mode it was
// saved in (argument 0 normal, 2 page layout), emptied first as a diagram's
// open empties its panes.
void OpenStoredDocument(benchmark::State& state) {
    const int32_t viewMode = int32_t(state.range(0));
    const QTemporaryDir folder;
    const QString stored = storedLongDocument(folder, viewMode);
    if (stored.isEmpty()) state.SkipWithError("the document could not be stored");
    for (auto _ : state) {
        documents::DocumentTextControl control;
        documents::UsePageRenderer(control);
        control.SetViewMode(viewMode);
        control.resize(800, 600);
        control.show();
        control.ResetDocument();
        const documents::DocumentFileStatus loaded =
            control.LoadNamedByCaller(stored, documents::DocumentTextControl::kOwnFormat);
        if (loaded.number != 0) state.SkipWithError("the stored document did not load");
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(control.grab());
        state.counters["pages"] = control.PageCount();
    }
}
BENCHMARK(OpenStoredDocument)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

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
