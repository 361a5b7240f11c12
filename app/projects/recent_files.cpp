// The four most recent diagrams with their File-menu commands, the diagram's
// name in the main window's title panel, and the modified flags a load, a
// save or a new diagram clears.

#include "app/base/command_bar.h"
#include "app/base/diagram_title.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/shorten_path.h"
#include "app/projects/diagram_file_window.h"
#include "app/projects/diagram_files.h"
#include "tr10.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <array>

namespace projects {
namespace {

using shell::Program;

constexpr int32_t kFirstFileCommand = 122;
constexpr int32_t kFirstDocumentFileCommand = 1106;
// 180 pixels of 8-point Arial at 96 dots per inch.
constexpr int32_t kCaptionWidth = 180;
constexpr int32_t kCaptionFontPixels = 11;

std::array<QString, 4>& recentFiles() { return Program().Settings.recentDiagrams; }

// The entries from `from` down to `to` move down one place, and `to` takes the path.
void moveToTop(qsizetype from, const QString& path) {
    std::array<QString, 4>& entries = recentFiles();
    for (qsizetype n = from; n > 0; --n) entries[static_cast<size_t>(n)] = entries[static_cast<size_t>(n - 1)];
    entries[0] = path;
}

} // namespace

DiagramFileWindow* FileWindow() { return Program().windows.DiagramFiles; }

// Paths name files exactly: two spellings are two files.
void AddRecentFile(const QString& path) {
    const QString trimmed = path.trimmed();
    std::array<QString, 4>& entries = recentFiles();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&trimmed](const QString& entry) { return entry.trimmed() == trimmed; });
    if (found == entries.begin()) return;
    if (found != entries.end()) {
        const QString stored = *found;
        moveToTop(found - entries.begin(), stored);
    } else {
        moveToTop(static_cast<qsizetype>(entries.size()) - 1, trimmed);
    }
    RebuildRecentFilesMenu();
}

void CompactRecentFiles() {
    std::array<QString, 4>& entries = recentFiles();
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t n = 0; n + 1 < entries.size(); ++n) {
            if (!entries[n].isEmpty() || entries[n + 1].isEmpty()) continue;
            entries[n] = entries[n + 1];
            entries[n + 1].clear();
            moved = true;
        }
    }
}

// The commands of an empty entry keep their state.
void RebuildRecentFilesMenu() {
    CompactRecentFiles();
    const CommandBar* bar = Program().windows.MainMenu;
    const std::array<QString, 4>& entries = recentFiles();
    for (int32_t entry = 0; entry < static_cast<int32_t>(entries.size()); ++entry) {
        const QString& path = entries[static_cast<size_t>(entry)];
        if (path.isEmpty() || bar == nullptr) continue;
        const QString caption = RecentFileCaption(entry + 1, path);
        for (const int32_t id : {kFirstFileCommand + entry, kFirstDocumentFileCommand + entry}) {
            bar->setCaption(id, caption);
            bar->show(id, !caption.isEmpty());
        }
    }
}

QString RecentFileCaption(int32_t number, const QString& path) {
    QWidget measure;
    QFont font("Arial");
    font.setPixelSize(kCaptionFontPixels);
    font.setBold(false);
    measure.setFont(font);
    return "&" + QString::number(number) + " " + shell::ShortenPath(measure, path, kCaptionWidth, true).toUpper();
}

void UpdateDiagramTitle(const QString& name) {
    DiagramFileWindow* window = FileWindow();
    QLabel* panel = window != nullptr ? window->TitlePanel() : nullptr;
    if (panel == nullptr) return;
    const QString title = shell::DiagramTitle(name);
    if (title == shell::kNoDiagramTitle) {
        panel->setText(title);
        panel->setToolTip("File has not been saved yet.");
        return;
    }
    panel->setToolTip(title);
    FitCaptionToPanel(*panel, title);
}

void RefitDiagramTitle(QLabel& panel) {
    if (panel.text() == shell::kNoDiagramTitle || panel.toolTip().isEmpty()) return;
    FitCaptionToPanel(panel, panel.toolTip());
}

// When not even the first character and "..." fit, the caption stays as it was.
void FitCaptionToPanel(QLabel& panel, const QString& text) {
    const int32_t width = panel.contentsRect().width() - 1;
    const QString fitted = shell::FitTextToWidth(&panel, text, width);
    if (panel.fontMetrics().horizontalAdvance(fitted) <= width) panel.setText(fitted);
}

void ClearDiagramModified() {
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
}

} // namespace projects
