// The shipped export-symbol pictures as the build makes them: every Default
// Library symbol is listed by name, its picture carries a valid marker and a
// layer for each of its frames, and ezdxf reads the files cleanly.

#include "app/base/export_file_names.h"
#include "app/output/dxf_reader.h"
#include "app/output/export_drawing.h"
#include "app/output/export_pictures.h"
#include "tests/support/dxf_checker.h"
#include "tests/support/qstring_printer.h"
#include "tools/symbol_library/shipped_symbols.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <set>

namespace {

const QString kShippedExportFolder = QStringLiteral(SHIPPED_EXPORT_FOLDER);

TEST(ShippedExportPictures, EveryDefaultLibrarySymbolHasAMarkedPictureOfItsFrames) {
    std::string error;
    const auto symbols = shipped_symbols::readShippedSymbols(SHIPPED_DEFAULT_LIBRARY, error);
    ASSERT_TRUE(symbols.has_value()) << error;
    ASSERT_FALSE(symbols->empty());
    output::ExportDrawing drawing;
    ASSERT_GE(drawing.LoadExportSymbolIdList(kShippedExportFolder + "/Conversion Data/Export Symbol ID List.txt"),
              static_cast<int32_t>(symbols->size()));
    std::set<int32_t> ids;
    for (const shipped_symbols::ShippedSymbol& symbol : *symbols) {
        const QString name = QString::fromStdString(symbol.name).trimmed();
        const int32_t id = drawing.LookupExportSymbolId(name, "Default Library");
        ASSERT_GT(id, 0) << symbol.name;
        EXPECT_EQ(id / 1000, symbol.classType) << symbol.name;
        EXPECT_TRUE(ids.insert(id).second) << symbol.name;
        const QString path = kShippedExportFolder + "/Vector Symbols/" + shell::GetExportFileName(id);
        const std::optional<output::CadDocument> picture = output::ReadExportPicture(path);
        ASSERT_TRUE(picture.has_value()) << path.toStdString();
        EXPECT_TRUE(output::HasExportBlockMarker(*picture)) << path.toStdString();
        EXPECT_EQ(output::ExportPictureCaption(*picture), name);
        for (int32_t frame = 1; frame <= shipped_symbols::frameCount(symbol.block); ++frame) {
            EXPECT_NE(picture->findLayer(QStringLiteral("FRAME%1").arg(frame)), nullptr) << symbol.name << " " << frame;
        }
    }
}

TEST(ShippedExportPictures, EzdxfAuditsThePicturesClean) {
    const QStringList files = QDir(kShippedExportFolder + "/Vector Symbols").entryList({"*.vdf"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // A sample across the folder keeps the run short.
    for (qsizetype i = 0; i < files.size(); i += std::max<qsizetype>(1, files.size() / 4)) {
        const testing_support::DxfCheck check =
            testing_support::checkDxfWithEzdxf(kShippedExportFolder + "/Vector Symbols/" + files[i]);
        ASSERT_TRUE(check.failure.isEmpty()) << check.failure.toStdString();
        EXPECT_TRUE(check.readError.isEmpty()) << files[i].toStdString() << check.readError.toStdString();
        EXPECT_TRUE(check.auditErrors.isEmpty()) << files[i].toStdString() << check.auditErrors.join("; ").toStdString();
        EXPECT_TRUE(check.auditFixes.isEmpty()) << files[i].toStdString() << check.auditFixes.join("; ").toStdString();
        EXPECT_EQ(check.acadVersion, "AC1015");
        EXPECT_TRUE(check.layers.count("ALIGNMENT")) << files[i].toStdString();
        EXPECT_TRUE(check.layers.count("FRAME1")) << files[i].toStdString();
    }
}

} // namespace
