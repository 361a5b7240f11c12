// The program's files under names in any language: each file operation
// writes its file under the name the user typed, in a folder named so too,
// and reads it back from there; a file that stores its own name as
// Windows-1252 refuses a name that encoding cannot hold.

#include "app/base/file_kind_headers.h"
#include "app/base/fonts.h"
#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_files.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/output/export_drawing.h"
#include "app/output/export_save.h"
#include "app/output/label_template_file.h"
#include "app/output/label_template_save.h"
#include "app/projects/diagram_files.h"
#include "app/projects/new_diagram.h"
#include "app/projects/project_template_file.h"
#include "app/projects/project_templates.h"
#include "app/projects/simulation_log_files.h"
#include "app/symbols/library_loading.h"
#include "platform/text/cp1252.h"
#include "platform/user/windows.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using shell::Program;

// Names as users type them: a German umlaut, Cyrillic and Chinese letters.
const QString kNames[] = {QStringLiteral(u"Träfo"), QStringLiteral(u"Трансформатор"),
                          QStringLiteral(u"变压器 Träfo")};

// Sets up what the file operations share: a target folder and a temporary folder with non-ASCII
// names, the tables and paths the writers read, a scripted file browser and a small drawing to
// export. Both folders lie under m_root, apart from each other, so that listing m_folder does not
// show temporary files.
class FileNamesTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base SetUp does not end this function by itself.
        if (HasFatalFailure()) return;
        m_folder = QString::fromStdString(m_root.path()) + QStringLiteral(u"/Schaltpläne Схемы 图纸");
        // The temporary folder carries the documents to and from the engine.
        const QString temp = QString::fromStdString(m_root.path()) + QStringLiteral(u"/Temp-ä");
        // QDir creates the folders from Unicode names before a narrow path is handed to the
        // library.
        ASSERT_TRUE(QDir().mkpath(m_folder));
        ASSERT_TRUE(QDir().mkpath(temp));
        Program().ApplicationFolders.TempFolder = temp;
        Program().ApplicationFolders.MainIniFile = m_folder + "/Trellisande.ini";
        // The library takes narrow text, so the path goes through localPath. The converted strings
        // are temporaries that live until the end of this call.
        SETDLLPATHS(shell::localPath(temp).c_str(), shell::localPath(temp).c_str());
        shell::FillFileKindHeaders(Program().tables.FileKindHeaders);
        shell::BuildFontList();
        Program().fonts.DiagramDefaultFont = "Arial";
        // A template's sounds are checked against the shipped sound library.
        Program().ApplicationFolders.SoundLibraryFolder = testing_support::BuiltDataFolder() + "/Sound Effect Libraries";
        testing_support::installScriptedFileBrowser(m_browser);
        // Height 200 and a rectangle of 300 by 200 give the exports something to draw. The picture
        // export later asks for a height of 120, so a file written at the drawing's own size would
        // be noticed.
        m_drawing.setTotalHeight(200);
        m_drawing.AddVDRect(0, 0, 300, 200, "0", 0, 0, 0, 1, 0, false);
    }
    void TearDown() override {
        // The seam in Program() would otherwise outlive m_browser.
        Program().seams.LoadFileBrowser = nullptr;
        DesignInputTest::TearDown();
    }

    documents::DocumentTextControl& document(int32_t kind) const {
        return *m_window->Documents->txMainDocument[static_cast<size_t>(kind)];
    }
    // The cast is unchecked, so panel 3 of the toolbar must stay a QLabel.
    QString title() const { return static_cast<QLabel*>(m_window->pnlToolBar[3])->text(); }

    testing_support::TemporaryFolder m_root;
    QString m_folder;
    testing_support::BrowserScript m_browser;
    output::ExportDrawing m_drawing;
};

// One file operation: the extension of its file, its write and the check of
// what it reads back.
struct Operation {
    const char* name;
    // Without the dot, which the test adds, and in the letter case in which the operation writes
    // it.
    const char* extension;
    // Writes the file and, where the program keeps the same data in memory, changes or clears it
    // afterwards, so that readBack cannot pass on leftovers.
    std::function<void(const QString& folder, const QString& fileName)> write;
    // Loads the file from its full path and checks one value that write put into it.
    std::function<void(const QString& path)> readBack;
    // The file stores its own name as Windows-1252: a name with a letter that
    // encoding cannot hold is refused with a message and nothing is written.
    bool storesItsName = false;
};

// Runs nine operations under three names each, one file at a time in the same folder. Each round
// writes, looks for the exact name in the folder, reads back and deletes. Where a name cannot be
// stored, the round ends after checking the refusal.
TEST_F(FileNamesTest, EveryFileIsWrittenUnderTheNameTypedAndReadBack) {
    const Operation operations[] = {
        {"diagram, saved as and opened", "lad",
         [this](const QString& folder, const QString& fileName) {
             // The first value is the number of rungs, which readBack expects to be 7 again.
             const DiagramSize size{7, 9};
             SETDLLDIAGRAMSIZESTRUCTURE(&size);
             document(0).setPlainText(QStringLiteral("Start the pump first."));
             // The save gets neither folder nor name, so it takes the path from this queued
             // answer.
             m_browser.answer(folder + '/' + fileName);
             ASSERT_FALSE(projects::SaveCurrentDiagram({}, {}));
             // The new diagram replaces the size in the library and the text is cleared as well,
             // so both must come back from the file.
             projects::NewDiagram(false, false);
             document(0).setPlainText({});
         },
         [this](const QString& path) {
             projects::OpenDiagram(path);
             DiagramSize size{};
             GETDLLDIAGRAMSIZESTRUCTURE(&size);
             EXPECT_EQ(size.rungs, 7);
             EXPECT_EQ(document(0).toPlainText(), "Start the pump first.");
             // The title has to show the name in full, including letters outside Windows-1252.
             EXPECT_EQ(title(), QFileInfo(path).fileName());
         }},
        {"diagram, saved under its name", "lad",
         [](const QString& folder, const QString& fileName) {
             // Eight rungs rather than seven, because the operation before this one leaves a
             // diagram with seven rungs open.
             const DiagramSize size{8, 9};
             SETDLLDIAGRAMSIZESTRUCTURE(&size);
             // Folder and name are given here, so no answer is queued for the file browser.
             ASSERT_FALSE(projects::SaveCurrentDiagram(folder, fileName));
             projects::NewDiagram(false, false);
         },
         [](const QString& path) {
             projects::OpenDiagram(path);
             DiagramSize size{};
             GETDLLDIAGRAMSIZESTRUCTURE(&size);
             EXPECT_EQ(size.rungs, 8);
         }},
        {"document, exported and inserted", "txt",
         [this](const QString& folder, const QString& fileName) {
             // Written from document 2 and read into document 3, so the text cannot simply have
             // stayed in the same control.
             document(2).setPlainText(QStringLiteral("Workbook page"));
             ASSERT_EQ(document(2).Save(folder + '/' + fileName, 0, documents::kPlainTextFormat).number, 0);
         },
         [this](const QString& path) {
             // Loading with the Selection scope inserts into the existing text, so the document
             // has to be empty for the comparison of the whole text to hold.
             document(3).setPlainText({});
             ASSERT_EQ(document(3)
                           .Load(path, 0, documents::kPlainTextFormat,
                                 documents::DocumentTextControl::FileScope::Selection)
                           .number,
                       0);
             EXPECT_EQ(document(3).toPlainText(), "Workbook page");
         }},
        {"project template", "tpw",
         [](const QString& folder, const QString& fileName) {
             Program().CurrentProjectTemplate = projects::ProjectTemplateDefaults();
             Program().CurrentProjectTemplate.grid.rungs = 33;
             ASSERT_EQ(projects::SaveProjectTemplate(folder, fileName), fileName);
             // 33 is in the file and 50 in memory, so reading 33 later proves that the template
             // was loaded.
             Program().CurrentProjectTemplate.grid.rungs = 50;
         },
         [](const QString& path) {
             projects::LoadProjectTemplate(path);
             EXPECT_EQ(Program().CurrentProjectTemplate.grid.rungs, 33);
         }},
        {"symbol library", "SLB",
         [](const QString& folder, const QString& fileName) {
             // The function takes base name and extension separately: "Träfo.SLB" is passed as
             // "Träfo" and ".SLB".
             shell::CreateLibraryFile(folder, QFileInfo(fileName).completeBaseName(), ".SLB", "Plant Library", false);
         },
         [](const QString& path) {
             symbols::LibraryBrowserState state;
             EXPECT_EQ(symbols::ReadLibraryFileForBrowser(path, state, -1, 0), symbols::LibraryLoadFailure::None);
         }},
        {"wire-label template", "twt",
         [](const QString& folder, const QString& fileName) {
             LabelDocument page = documents::DefaultLabelTemplate();
             page.labelWidth = 2345;
             // The search yields a value as soon as one letter has no Windows-1252 code. "Träfo"
             // is held, whereas the Cyrillic name and the one mixing Chinese letters with "Träfo"
             // are not.
             const bool held = !platform::text::firstWithoutCp1252Code(QFileInfo(fileName).completeBaseName());
             // A refused save returns an empty name, and a successful one returns the name it was
             // given.
             ASSERT_EQ(output::SaveLabelTemplateAs(folder, fileName, page), held ? fileName : QString());
         },
         [](const QString& path) {
             LabelDocument page{};
             ASSERT_EQ(output::ReadLabelTemplateFile(shell::localPath(path), page), 0);
             EXPECT_EQ(page.labelWidth, 2345);
         },
         true},
        {"picture export", "png",
         [this](const QString& folder, const QString& fileName) {
             // The last value is the height in pixels that the reader expects. The empty function
             // takes the place of a callback the test has no use for.
             ASSERT_TRUE(output::SaveExportFile(m_drawing, {folder, fileName, "png", 0, 120}, [] {}));
         },
         [](const QString& path) {
             QImageReader reader(path);
             // An unreadable file yields a null image of height 0, so this one comparison also
             // covers a failed decode.
             EXPECT_EQ(reader.read().height(), 120) << reader.errorString().toStdString();
         }},
        {"drawing export", "dxf",
         [this](const QString& folder, const QString& fileName) {
             ASSERT_TRUE(output::SaveExportFile(m_drawing, {folder, fileName, "dxf", 7}, [] {}));
         },
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             // ENTITIES names the DXF section that holds the drawn objects, so finding it shows
             // more than that a file exists.
             EXPECT_TRUE(file.readAll().contains("ENTITIES"));
         }},
        {"simulation log", "LOG",
         [](const QString& folder, const QString& fileName) {
             // The log is written from the list box itself. It is emptied first, because lines
             // already in it would end up in the file and break the count of 1 on reading.
             const platform::Handle log = Program().windows.SimulationLogList;
             while (platform::user::listBoxLineCount(log) > 0) platform::user::listBoxDeleteLine(log, 0);
             // Index -1 appends at the end of a list box.
             platform::user::listBoxInsertLine(log, -1, "Coil CR1 energised");
             ASSERT_EQ(projects::WriteSimulationLogFile(folder + '/' + fileName), 0);
             // Empties the list again, so the line found by readBack comes from the file.
             platform::user::listBoxDeleteLine(log, 0);
         },
         [this](const QString& path) {
             ASSERT_EQ(projects::ReadSimulationLogFile(path), 0);
             // item(0) is null for an empty list, so the count has to stop the check first.
             ASSERT_EQ(m_window->listSimulationLog->count(), 1);
             EXPECT_EQ(m_window->listSimulationLog->item(0)->text(), "Coil CR1 energised");
         }},
    };
    for (const Operation& operation : operations) {
        for (const QString& name : kNames) {
            const QString fileName = name + '.' + operation.extension;
            SCOPED_TRACE(std::string(operation.name) + ": " + fileName.toStdString());
            // The recorder gathers messages over all rounds, so each round compares with the count
            // at its own start.
            const size_t messagesBefore = m_messages.requests().size();
            // A failed ASSERT inside the operation returns only from its function. The loop
            // carries on, and the checks below still run for this file.
            operation.write(m_folder, fileName);
            // Applies only to the wire-label template. The other operations have to cope with all
            // three names.
            if (operation.storesItsName && platform::text::firstWithoutCp1252Code(name)) {
                EXPECT_FALSE(QFile::exists(m_folder + '/' + fileName));
                EXPECT_EQ(m_messages.requests().size(), messagesBefore + 1);
                // There is no file to read back or delete after a refusal.
                continue;
            }
            // The folder listing gives the name as stored on disk, so a file written under a
            // garbled name fails here and the listing is printed.
            EXPECT_TRUE(QDir(m_folder).entryList(QDir::Files).contains(fileName))
                << QDir(m_folder).entryList(QDir::Files).join(", ").toStdString();
            operation.readBack(m_folder + '/' + fileName);
            // The text after << is evaluated only on failure. The count can only have grown then,
            // so back() has a message to show.
            EXPECT_EQ(m_messages.requests().size(), messagesBefore) << m_messages.requests().back().text;
            // Both diagram operations write the same names with the same extension, so the second
            // must not find the first one's file.
            QFile::remove(m_folder + '/' + fileName);
        }
    }
}

} // namespace
