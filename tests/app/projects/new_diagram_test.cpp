/*
 * Tests NewDiagram against the real engine and a real main window. The fixture attaches the
 * engine, gives the program state its folders, colours and project template, and builds the
 * window; the tests then change the current template or the engine's diagram, call NewDiagram, and
 * read the outcome back through the engine's GET and ACCESS calls. The template is both input and
 * output, since NewDiagram empties the path of a legend or template file it cannot use. Engine and
 * Program() are shared by the whole process, so anything a test leaves there has to be reset.
 */
#include "app/projects/new_diagram.h"

#include "app/base/color_schemes.h"
#include "app/base/pane_buffers.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/base/file_kind_headers.h"
#include "app/base/symbol_library_index.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/editing/copy_data_writer.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/projects/project_template_file.h"
#include "app/projects/project_templates.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"
#include "tr10.h"
#include "tr10se.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QImage>
#include <QLayout>
#include <QTextDocument>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace projects;
using shell::Program;
using platform::user::MessageBoxRecorder;

// The engine's diagram as a list of named values: what a new diagram must leave the same every time.
std::vector<std::pair<std::string, std::string>> diagramDump() {
    // A list and not a map, because names repeat: "permission" stands for flags 0 to 8 and "legend
    // size" for types 1 to 4. Order therefore matters when two dumps are compared.
    std::vector<std::pair<std::string, std::string>> dump;
    const auto add = [&](const char* name, const auto& value) { dump.emplace_back(name, std::to_string(value)); };
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    add("rungs", size.rungs);
    add("columns", size.columns);
    add("symbols", GETUBLADSYMBOL());
    add("draw records", GETUBLADDRAW());
    add("power points", GETUBPOWERPOINT());
    add("transformers", GETUBXFMR());
    add("descriptions", GETUBDESCRIPTIONTEXT());
    add("fonts", GETUBFONTTABLE());
    add("drawing objects", GETUBDRAWINGOBJECTS(0));
    add("layer-1 objects", GETUBDRAWINGOBJECTS(1));
    add("multi-cell symbols", GETUBMULTICELLSYMBOLS());
    add("legend objects", GETUBLEGENDOBJECTS());
    add("legend texts", GETUBLEGENDTEXT());
    add("legend fonts", GETUBLEGENDFONTTABLE());
    add("legend bitmaps", GETUBBITMAPOBJECTARRAY());
    for (int32_t type = 1; type <= 4; ++type) add("legend size", ACCESSLEGENDSIZE(0, type, 0));
    for (int32_t flag = 0; flag <= 8; ++flag) add("permission", ACCESSPERMISSIONFLAG(0, flag, 0));
    // A first argument of 0 reads and 1 stores, as fillDiagram uses it.
    dump.emplace_back("password", ACCESSPASSWORD(0, 1, ""));
    dump.emplace_back("owner", ACCESSOWNERINFORMATION(0, ""));
    // The whole label page goes in as raw bytes, so a change in any of its fields shows.
    LabelDocument labels{};
    ACCESSLABELDOCUMENT(0, &labels);
    dump.emplace_back("label page", std::string(reinterpret_cast<const char*>(&labels), sizeof labels));
    add("modified", ACCESSDIAGRAMMODIFIEDFLAG(2));
    add("power switch", GETGLBPOWERSWITCH());
    return dump;
}

// The diagram's symbols 1..n are entries 1..n of the system library: same names and class types.
void expectSystemSymbols(int32_t count) {
    platform::kernel::ScopedFile library;
    // A failed ASSERT here leaves this helper, not the test that called it.
    ASSERT_EQ(library.open((testing_support::BuiltDataFolder() + "/Library/SYS_LIB.SLB").toStdString(),
                           platform::kernel::FileMode::Read),
              0);
    std::vector<shell::LibraryIndexEntry> entries;
    int32_t entryCount = 0;
    int32_t error = 0;
    shell::ReadLibraryIndex(library.handle(), entries, entryCount, error);
    ASSERT_GE(entryCount, count);
    ASSERT_EQ(GETUBLADSYMBOL(), count);
    for (int32_t n = 1; n <= count; ++n) {
        LadSymbol symbol{};
        GETLADSYMBOLSTRUCTURE(n, &symbol);
        const auto trimmed = [](const char* text, size_t length) {
            return QString::fromLatin1(text, static_cast<qsizetype>(length)).trimmed();
        };
        // Entries and symbols both count from 1. The names are fixed-width fields, so they are
        // read by their size and compared without the padding.
        EXPECT_EQ(trimmed(symbol.name, sizeof symbol.name), trimmed(entries[n].name, sizeof entries[n].name)) << n;
        EXPECT_EQ(int32_t{symbol.classType}, int32_t{entries[n].classType}) << n;
    }
}

class NewDiagramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is made.
        testing_support::ensureWidgetApplication();
        // Attaches the engine as a library load would; reason 1 is process attach.
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        Program().reset();
        shell::ApplicationFolderPaths& folders = Program().ApplicationFolders;
        folders.ApplicationDataFolder = testing_support::BuiltDataFolder();
        folders.SoundLibraryFolder = testing_support::BuiltDataFolder() + "/Sound Effect Libraries";
        folders.TempFolder = QString::fromStdString(m_temp.path());
        Program().fonts.DiagramDefaultFont = "Arial";
        shell::DefaultColorScheme();
        SETDLLSCHEMEINFO(shell::kScreenScheme, &Program().ColorSchemes[shell::kScreenScheme]);
        SETSCREENZOOMVALUE(0, 1.0f);
        SETSCREENZOOMVALUE(1, 1.0f);
        LoadProjectTemplate(QString());
        m_window = std::make_unique<frmMain>();
        // Only a plain pointer; m_window stays the owner, so TearDown destroys the window first
        // and resets the program state after it.
        Program().windows.MainWindow = m_window.get();
        // Code that would end the program must not end the test run.
        Program().seams.EndProcess = [] {};
        m_window->resize(1000, 700);
        m_window->show();
        shell::ClearPendingCalls();
    }
    void TearDown() override {
        m_window.reset();
        Program().reset();
    }

    bool called(const std::string& call) const { return std::ranges::count(shell::PendingCalls(), call) > 0; }
    static PowerPoint powerPoint(int32_t n) {
        PowerPoint point{};
        GETPOWERPOINTSTRUCTURE(n, &point);
        return point;
    }
    // A diagram with something in every kind of table a new diagram empties,
    // and the legend's picture files in the temporary folder.
    void fillDiagram() {
        ACCESSPASSWORD(1, 1, "secret");
        ACCESSPERMISSIONFLAG(1, 1, 1);
        ACCESSOWNERINFORMATION(1, "Someone");
        SIZEDRAWINGOBJECTARRAY(0, 3);
        SIZEMULTICELLSYMBOLARRAY(0, 2);
        SIZELEGENDOBJECTARRAY(4);
        ACCESSLEGENDSIZE(1, 1, 300);
        // A width other than the default's, so that the dump shows whether the label page was
        // reset.
        LabelDocument page = documents::DefaultLabelTemplate();
        page.pageWidth = 9000;
        ACCESSLABELDOCUMENT(1, &page);
        ACCESSDIAGRAMMODIFIEDFLAG(1);
        for (int32_t slot = 1; slot <= 2; ++slot) std::ofstream(m_temp.file(LegendBitmapName(slot))) << "BM";
    }
    static std::string LegendBitmapName(int32_t slot) { return "bitmap_" + std::to_string(slot) + ".tmp"; }

    testing_support::TemporaryFolder m_temp;
    // Catches the message boxes and gives the queued answers, so no test waits for a user.
    MessageBoxRecorder m_messages;
    std::unique_ptr<frmMain> m_window;
};

TEST_F(NewDiagramTest, FromTheDefaultsAThreePhaseSetOnAFreshGrid) {
    // Filled first, so that the emptying is tested as well as the defaults.
    fillDiagram();
    NewDiagram(false, false);
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    EXPECT_EQ(size.rungs, 50);
    EXPECT_EQ(size.columns, 15);
    expectSystemSymbols(6);
    ASSERT_EQ(GETUBPOWERPOINT(), 3);
    EXPECT_EQ(powerPoint(1).kind, tr10::kSupplyThreePhase);
    EXPECT_EQ(powerPoint(1).rung, 1);
    EXPECT_EQ(powerPoint(1).column, 1);
    EXPECT_EQ(static_cast<QLabel*>(m_window->pnlToolBar[3])->text(), "<No Title>");
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0);
    SoundEffectChannel third{};
    GETSOUNDEFFECTCHANNELSTRUCTURE(3, &third);
    // The length is given because the field is fixed-width; "Standard Library.sel" is exactly 20
    // characters long.
    EXPECT_EQ(std::string(third.libraryName, 20), "Standard Library.sel") << "the template's channels reach the library";
    EXPECT_EQ(+third.recordNumber, 6);
    EXPECT_TRUE(Program().session.CurrentDiagramPath.isEmpty());
    EXPECT_FLOAT_EQ(Program().session.LoadedDiagramVersion, 1.08f);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    EXPECT_EQ(Program().session.DiagramLoginState, 1);
    EXPECT_STREQ(ACCESSPASSWORD(0, 1, ""), "");
    for (int32_t flag = 0; flag <= 8; ++flag) EXPECT_EQ(ACCESSPERMISSIONFLAG(0, flag, 0), 0) << flag;
    EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1);
    EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 1);
    EXPECT_EQ(GETGLBDISPLAYGRIDLAYERLOCK(), 0);
    EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYERLOCK(), 0);
    EXPECT_EQ(GETGLBDISPLAYOUTLINES(), 1);
    EXPECT_EQ(GETGLBPOWERSWITCH(), 0);
    for (const int32_t pane : {0, 1}) {
        FontOptions style{};
        GETDLLDESCRIPTIONSTRUCTURE(pane, &style);
        EXPECT_EQ(style.font, 1) << "the default diagram font, the font table's first entry";
        EXPECT_EQ(style.size, 8.0f);
    }
    EXPECT_EQ(Program().designInput.DrawingTool.FontName, "Arial");
    EXPECT_EQ(Program().designInput.DrawingTool.FontSize, 10);
    EXPECT_FALSE(Program().flags.PaintSuspended);
    EXPECT_TRUE(m_window->isEnabled() && m_window->picwindow[0]->isVisible());
    EXPECT_TRUE(QDir(QString::fromStdString(m_temp.path())).entryList(QDir::Files).isEmpty())
        << "the legend's picture files are gone";
    EXPECT_TRUE(m_messages.requests().empty());

    // From here on nothing is checked: the window is laid out, drawn and saved as a picture to
    // look at.
    Program().flags.ScreenReady = true;
    m_window->BuildMenu();
    m_window->layout()->activate();
    m_window->SetStaticControlPositions();
    m_window->SetToolBarPosition();
    shell::ResizeDiagramWindows(false, false, true);
    shell::RedrawDiagram();
    QDir().mkpath("/tmp/shots");
    m_window->grab().save("/tmp/shots/new-diagram-defaults.png");
}

TEST_F(NewDiagramTest, RungNumbersGoDownColumnOneAndThePowerSetBesideThem) {
    ProjectTemplate& current = Program().CurrentProjectTemplate;
    current.grid.rungNumbers = 1;
    current.grid.powerType = tr10::kSupplySinglePhaseTwoWire;
    current.grid.rungs = 4;
    NewDiagram(false, false);
    // Rung numbers bring in a seventh symbol; without them there are six, even with power type 0.
    expectSystemSymbols(7);
    for (int32_t rung = 1; rung <= 4; ++rung) {
        // The arguments are rung, side and column, so this is side 1 of the first column.
        LadIndexCell cell{};
        GETLADINDEX(rung, 1, 1, &cell);
        EXPECT_EQ(cell.symbolPointer, 7) << rung;
    }
    ASSERT_EQ(GETUBPOWERPOINT(), 3);
    // The numbers take column 1, which pushes the power set from column 1 to 2.
    EXPECT_EQ(powerPoint(1).column, 2);

    // The second run starts from the first one's diagram and must take away its rung numbers and
    // power points.
    current.grid.rungNumbers = 0;
    current.grid.powerType = 0;
    NewDiagram(false, false);
    EXPECT_EQ(GETUBLADSYMBOL(), 6);
    EXPECT_EQ(GETUBPOWERPOINT(), 0) << "power type 0 places no power points";
}

TEST_F(NewDiagramTest, AZoomedPaneIsBuiltAtFullSizeAndGetsItsZoomBack) {
    m_window->ZoomDiagram(0, 0.5f, true, 0, true, true, false);
    float zoomDuringBuild = 0;
    // Sampled when the main document is emptied.
    documents::DocumentTextControl& mainDocument = *m_window->Documents->txMainDocument[0];
    // Some text is put in so that emptying the document is a real change. It is set before the
    // connection, so setting it is not sampled itself.
    mainDocument.setPlainText("notes");
    QObject::connect(mainDocument.document(), &QTextDocument::contentsChanged,
                     [&zoomDuringBuild] { zoomDuringBuild = GETSCREENZOOMVALUE(0); });
    NewDiagram(false, true);
    // The pane stands at 1 while the diagram is built and is back at 0.5 afterwards.
    EXPECT_EQ(zoomDuringBuild, 1.0f);
    EXPECT_EQ(GETSCREENZOOMVALUE(0), 0.5f);
}

TEST_F(NewDiagramTest, CancelAtTheSaveQuestionKeepsTheDiagramAndAFullDiagramEmptiesToAFreshOne) {
    NewDiagram(false, false);
    const auto fresh = diagramDump();
    fillDiagram();
    const auto filled = diagramDump();
    // The answer is queued before the call, because the question comes up inside NewDiagram. Its
    // first argument asks for that question; with false a changed diagram is replaced without one.
    m_messages.answerNext(platform::user::IDCANCEL);
    NewDiagram(true, true);
    EXPECT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(diagramDump(), filled) << "Cancel keeps the diagram";
    m_messages.answerNext(platform::user::IDNO);
    NewDiagram(true, true);
    // The fresh dump was taken before the diagram was filled, so equality means nothing of the
    // filling is left in the dumped values.
    EXPECT_EQ(diagramDump(), fresh);
    EXPECT_TRUE(QDir(QString::fromStdString(m_temp.path())).entryList(QDir::Files).isEmpty());
}

TEST_F(NewDiagramTest, StartingDocumentsAreLoadedFromTheDocumentsFolderByTheirType) {
    testing_support::TemporaryFolder documentsFolder;
    Program().ApplicationFolders.DocumentsDataFolder = QString::fromStdString(documentsFolder.path());
    // The type goes by the file name's ending: .xyz is refused as a type, and the message says
    // nothing of whether the file exists.
    EXPECT_EQ(LoadDocumentFile(0, "/x/Plan.xyz"), -2);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "The document specified for the Main Document is not a supported file type.");
    EXPECT_EQ(m_messages.requests()[0].caption, "File Type Not Supported");

    const std::string notes = documentsFolder.file("Notes.txt");
    // The literal is split because an e right after \xDF would be read as part of the hex escape.
    std::ofstream(notes) << "Gr\xFC\xDF" "e";
    EXPECT_EQ(LoadDocumentFile(3, QString::fromStdString(notes)), 0);
    EXPECT_EQ(m_window->Documents->txMainDocument[3]->toPlainText(), QString::fromUtf8("Grüße")) << "code page 1252";

    // A .doc is taken as format 9, which the control refuses with its own description.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(documentsFolder.file("Documents"))));
    const std::string book = documentsFolder.file("Documents/Book.doc");
    std::ofstream(book) << "not a document";
    // A bare name is looked for in the Documents folder under the documents data folder.
    SetTemplateText(Program().CurrentProjectTemplate.documents.workbook.documentPath, "Book.doc");
    NewDiagram(false, false);
    ASSERT_EQ(m_messages.requests().size(), 2u);
    EXPECT_EQ(m_messages.requests()[1].text,
              "The following error has occured while tring to load the Workbook Document:\r\n\r\n'" +
                  book + "':\r\n\r\n" +
                  documents::DocumentErrorText(documents::kDocumentFormatNotAvailable).toStdString() + ".");
}

TEST_F(NewDiagramTest, ATemplateOrLegendThatCannotBeUsedIsDroppedFromTheTemplate) {
    testing_support::TemporaryFolder documentsFolder;
    Program().ApplicationFolders.DocumentsDataFolder = QString::fromStdString(documentsFolder.path());
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(documentsFolder.file("Templates"))));
    const QString templateFile = QString::fromStdString(documentsFolder.file("Templates/Motor.TPL"));
    // The template: one wire, copied from a plain diagram.
    NewDiagram(false, false);
    // A symbol pointer of -1 is a wire; this puts one at rung 2, side 1, column 2.
    SETLADINDEXSYMBOLPTR(2, 1, 2, -1);
    HighlightArea& area = Program().CurrentHighlightArea;
    // The area covers just that cell: every extent is 1, and cells per row are given for side 1
    // only.
    area = HighlightArea{};
    area.set = 1;
    area.firstRung = area.firstColumn = 2;
    area.firstSide = 1;
    area.width = area.height = area.side1CellsPerRow = area.rows = 1;
    ASSERT_EQ(editing::CopyAreaToFile(templateFile, shell::FileKindHeaderOf(shell::kTemplateFile)), 2);

    // A reference into the current template, so it shows the paths as NewDiagram leaves them.
    ProjectTemplateDocuments& documents = Program().CurrentProjectTemplate.documents;
    SetTemplateText(documents.templatePath, "Motor.TPL");
    SetTemplateText(documents.legendPath, "/l/Plant.LEG");
    NewDiagram(false, false);
    // A path that worked stays in the template and one that failed is emptied; the legend's
    // failure does not undo the pasting.
    EXPECT_EQ(TemplateText(documents.templatePath), "Motor.TPL") << "pasted";
    EXPECT_EQ(TemplateText(documents.legendPath), "") << "no such legend file";
    ASSERT_FALSE(m_messages.requests().empty());
    EXPECT_EQ(m_messages.requests().back().text, "The file '/l/Plant.LEG' could not be found.");
    int32_t wires = 0;
    // Counts over side 1 of the whole grid, so a wire too many or in a second place would show.
    for (int32_t rung = 1; rung <= GETUBLADINDEX(1); ++rung) {
        for (int32_t column = 1; column <= GETUBLADINDEX(3); ++column) {
            wires += GETLADINDEXSYMBOLPTR(rung, 1, column) == -1 ? 1 : 0;
            EXPECT_EQ(GETLADINDEXHIGHLIGHT(rung, 1, column), 0) << "a new diagram highlights nothing";
        }
    }
    EXPECT_EQ(wires, 1) << "the template's wire";
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0);

    // The file is still there but no longer readable as a template. The legend path is empty by
    // now, so only the template can fail.
    std::ofstream(templateFile.toStdString(), std::ios::binary | std::ios::trunc) << "damaged";
    NewDiagram(false, false);
    EXPECT_EQ(TemplateText(documents.templatePath), "");
}

} // namespace
