// The shipped export-symbol pictures as the build makes them: every Default
// Library symbol is listed by name, its picture carries a valid marker and a
// layer for each of its frames, and ezdxf reads the files cleanly; the
// symbols a new library starts with export with the same pictures.

#include "app/base/application_folders.h"
#include "app/base/export_file_names.h"
#include "app/base/global_tables.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_extract.h"
#include "app/base/symbol_library_files.h"
#include "app/output/diagram_export.h"
#include "app/output/dxf_reader.h"
#include "app/output/export_drawing.h"
#include "app/output/export_pictures.h"
#include "platform/user/message_box.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/dxf_checker.h"
#include "tests/support/program_window.h"
#include "tests/support/qstring_printer.h"
#include "tools/symbol_library/shipped_symbols.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <algorithm>
#include <set>
#include <variant>

namespace {

const QString kShippedExportFolder = QStringLiteral(SHIPPED_EXPORT_FOLDER);

TEST(ShippedExportPictures, EveryDefaultLibrarySymbolHasAMarkedPictureOfItsFrames) {
    std::string error;
    const auto symbols = shipped_symbols::readShippedSymbols(SHIPPED_DEFAULT_LIBRARY, error);
    ASSERT_TRUE(symbols.has_value()) << error;
    ASSERT_FALSE(symbols->empty());
    output::ExportDrawing drawing;
    // The list may hold more names than the library has symbols, but not fewer. Loading it must
    // come before the lookups below, which search what was loaded.
    ASSERT_GE(drawing.LoadExportSymbolIdList(kShippedExportFolder + "/Conversion Data/Export Symbol ID List.txt"),
              static_cast<int32_t>(symbols->size()));
    // An id may belong to one symbol only. Inserting a repeated id reports false, and the test
    // names the second symbol that uses it.
    std::set<int32_t> ids;
    for (const shipped_symbols::ShippedSymbol& symbol : *symbols) {
        const QString name = QString::fromStdString(symbol.name).trimmed();
        const int32_t id = drawing.LookupExportSymbolId(name, "Default Library");
        // An id of zero or less ends the test here, because the picture's file name is made from
        // the id.
        ASSERT_GT(id, 0) << symbol.name;
        // The thousands of an id carry the symbol's class type: by integer division an id of 4012
        // would belong to class type 4.
        EXPECT_EQ(id / 1000, symbol.classType) << symbol.name;
        EXPECT_TRUE(ids.insert(id).second) << symbol.name;
        const QString path = kShippedExportFolder + "/Vector Symbols/" + shell::GetExportFileName(id);
        const std::optional<output::CadDocument> picture = output::ReadExportPicture(path);
        ASSERT_TRUE(picture.has_value()) << path.toStdString();
        EXPECT_TRUE(output::HasExportBlockMarker(*picture)) << path.toStdString();
        EXPECT_EQ(output::ExportPictureCaption(*picture), name);
        // Frames count from 1, so a symbol with three frames needs the layers FRAME1, FRAME2 and
        // FRAME3. Further layers in the picture do no harm to this check.
        for (int32_t frame = 1; frame <= shipped_symbols::frameCount(symbol.block); ++frame) {
            EXPECT_NE(picture->findLayer(QStringLiteral("FRAME%1").arg(frame)), nullptr) << symbol.name << " " << frame;
        }
    }
}

TEST(ShippedExportPictures, EzdxfAuditsThePicturesClean) {
    const QStringList files = QDir(kShippedExportFolder + "/Vector Symbols").entryList({"*.vdf"}, QDir::Files);
    // The step is a quarter of the file count, rounded down. With 100 files it is 25 and four are
    // checked; with 10 it is 2 and five are checked. Below four files the division gives 0, and
    // the lower bound of 1 keeps the loop moving.
    ASSERT_FALSE(files.isEmpty());
    // A sample across the folder keeps the run short.
    for (qsizetype i = 0; i < files.size(); i += std::max<qsizetype>(1, files.size() / 4)) {
        const testing_support::DxfCheck check =
            testing_support::checkDxfWithEzdxf(kShippedExportFolder + "/Vector Symbols/" + files[i]);
        ASSERT_TRUE(check.failure.isEmpty()) << check.failure.toStdString();
        EXPECT_TRUE(check.readError.isEmpty()) << files[i].toStdString() << check.readError.toStdString();
        EXPECT_TRUE(check.auditErrors.isEmpty()) << files[i].toStdString() << check.auditErrors.join("; ").toStdString();
        // Repairs made by the audit count as failures too, so a picture that is readable only
        // after mending does not pass.
        EXPECT_TRUE(check.auditFixes.isEmpty()) << files[i].toStdString() << check.auditFixes.join("; ").toStdString();
        EXPECT_EQ(check.acadVersion, "AC1015");
        EXPECT_TRUE(check.layers.count("ALIGNMENT")) << files[i].toStdString();
        EXPECT_TRUE(check.layers.count("FRAME1")) << files[i].toStdString();
    }
}

// File > New Library's library, made by the program's store with the
// default symbols, each placed in a diagram: every one is drawn in the export
// by its picture, and nothing is said of a symbol without one.
class NewLibraryExportTest : public testing_support::ProgramWindowTest {};

// Runs the whole way from a new library to the export: the library file is created, its symbols
// are read back and extracted one by one, each is placed in the diagram, and the drawing is built.
// The export folders must be set before the drawing is built, since the pictures come from there.
TEST_F(NewLibraryExportTest, EveryDefaultSymbolIsDrawnByItsPicture) {
    SETGLBDISPLAYGRIDLAYER(1);
    shell::ApplicationFolderPaths& folders = shell::Program().ApplicationFolders;
    folders.ApplicationDataFolder = QStringLiteral(SHIPPED_DATA_FOLDER);
    folders.VectorSymbolsFolder = kShippedExportFolder + "/Vector Symbols";
    const QString libraryFolder = QString::fromStdString(m_programTempFolder.file("Symbol Libraries"));
    ASSERT_TRUE(QDir().mkpath(libraryFolder));
    // The umlaut takes the description beyond ASCII, so the library is made with a text that needs
    // proper decoding.
    const QString description = QString::fromUtf8("Motoren Schütze");
    ASSERT_TRUE(shell::CreateLibraryFile(libraryFolder, "MOTOREN", ".SLB", description, true));
    shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"MOTOREN.SLB", libraryFolder, description};
    const QString library = libraryFolder + "/MOTOREN.SLB";
    std::string error;
    const auto symbols = shipped_symbols::readShippedSymbols(library.toStdString(), error);
    ASSERT_TRUE(symbols.has_value()) << error;
    // The fixed count guards the comparison at the end: with an empty library, zero symbols would
    // match zero insertions and the test would prove nothing.
    ASSERT_EQ(symbols->size(), 6u);
    // Library entries are numbered from 1, not 0. The doubled entry number gives the symbols the
    // separate positions 2, 4 and so on up to 12.
    for (int32_t entry = 1; entry <= static_cast<int32_t>(symbols->size()); ++entry) {
        int32_t symbol = 0;
        ASSERT_EQ(shell::ExtractLibrarySymbol(library, entry, symbol), 0) << entry;
        testing_support::putSymbol(2 * entry, 1, 2, symbol);
    }

    output::ExportDrawing drawing;
    drawing.LoadExportSymbolIdList(kShippedExportFolder + "/Conversion Data/Export Symbol ID List.txt");
    // The recorder starts only now, so that it holds what the export says and nothing from
    // creating the library or extracting its symbols.
    platform::user::MessageBoxRecorder messages;
    ASSERT_EQ(output::BuildExportDrawing(drawing), 0);
    // The text after the check is evaluated only on failure, when there is at least one request,
    // so front() is not called on an empty list.
    EXPECT_TRUE(messages.requests().empty()) << messages.requests().front().text;
    // Only insertions are counted, as a symbol drawn by its picture appears as one. Other entities
    // may be in the drawing without upsetting the comparison.
    size_t drawn = 0;
    for (const output::CadEntity& entity : drawing.VDPro1.entities()) {
        drawn += std::holds_alternative<output::CadInsertion>(entity.geometry) ? 1 : 0;
    }
    EXPECT_EQ(drawn, symbols->size());
}

} // namespace
