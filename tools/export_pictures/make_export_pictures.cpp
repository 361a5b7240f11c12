// Build tool: writes the shipped export-symbol pictures of the Default
// Library's symbols and the system library's transformer cells, the id list
// that names them, and a sheet of them as the export preview draws them.
// Usage: make_export_pictures <Default Library.SLB> <SYS_LIB.SLB> <export folder> <sheet.png>

#include "app/base/export_file_names.h"
#include "app/output/cad_painter.h"
#include "app/output/dxf_writer.h"
#include "app/output/export_pictures.h"
#include "tools/export_pictures/symbol_cad_picture.h"
#include "tools/symbol_library/export_picture_ids.h"
#include "tools/symbol_library/shipped_symbols.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using export_picture_ids::ExportPictureIds;
using shipped_symbols::ShippedSymbol;

constexpr int32_t kDxf2000 = 7;
// With 36 units across 96 pixels a pixel is 0.375 units, so the 31-unit picture square covers
// about 83 pixels and the rest is margin. The label strip below adds 40 pixels, which makes each
// row of the sheet 136 pixels high.
constexpr int kSheetCell = 96;
constexpr int kSheetLabel = 40;
// The picture square of 31 units with a margin fills a cell.
constexpr double kUnitsPerPixel = 36.0 / kSheetCell;
constexpr int kSheetColumns = 8;

// One symbol on its way to the DXF file, the id list and the sheet. An empty library leaves the
// library tag out of its list line.
struct ExportPicture {
    int32_t id = 0;
    QString name;
    QString library;
    output::CadDocument drawing;
};

// Appends the symbols of one library to pictures. The caller passes the same ids to each call, so
// the order of the libraries and of the symbols in them is the order in which ids are drawn.
bool readInto(const std::string& path, bool transformersOnly, const QString& library, ExportPictureIds& ids,
              std::vector<ExportPicture>& pictures) {
    std::string error;
    const auto symbols = shipped_symbols::readShippedSymbols(path, error);
    if (!symbols) {
        std::fprintf(stderr, "make_export_pictures: %s\n", error.c_str());
        return false;
    }
    for (const ShippedSymbol& symbol : *symbols) {
        const QString name = QString::fromStdString(symbol.name).trimmed();
        // Skipped before ids.next is called, so a system symbol that is left out uses up no id.
        // The match is case-sensitive.
        if (transformersOnly && !name.contains(QStringLiteral("Transformer"))) continue;
        const auto frames = shipped_symbols::framePictures(symbol.block, shipped_symbols::frameCount(symbol.block));
        pictures.push_back(
            {ids.next(symbol.classType), name, library, export_pictures_tool::SymbolCadPicture(frames, name)});
    }
    return true;
}

bool writePictures(const std::vector<ExportPicture>& pictures, const QDir& exportFolder) {
    const QString symbolsFolder = exportFolder.filePath(QStringLiteral("Vector Symbols"));
    const QString dataFolder = exportFolder.filePath(QStringLiteral("Conversion Data"));
    if (!QDir().mkpath(symbolsFolder) || !QDir().mkpath(dataFolder)) return false;
    QByteArray list;
    for (const ExportPicture& picture : pictures) {
        const QString path = QDir(symbolsFolder).filePath(shell::GetExportFileName(picture.id));
        // The file name comes from the id alone, so two pictures with the same id would overwrite
        // each other.
        if (output::WriteDxfFile(picture.drawing, kDxf2000, path) != 0) {
            std::fprintf(stderr, "make_export_pictures: cannot write %s\n", qPrintable(path));
            return false;
        }
        // The name is filled in last, so a percent sign in it is not taken for a placeholder. Id
        // 12 named Lamp from the Default Library gives <ID>12<NAME>Lamp<LIBRARY>Default Library.
        QString line = QStringLiteral("<ID>%1<NAME>%2").arg(picture.id).arg(picture.name);
        if (!picture.library.isEmpty()) line += QStringLiteral("<LIBRARY>") + picture.library;
        list += line.toLatin1() + "\r\n";
    }
    QFile file(QDir(dataFolder).filePath(QStringLiteral("Export Symbol ID List.txt")));
    // Comparing the byte count makes a short write count as a failure, just as a file that does
    // not open does.
    return file.open(QIODevice::WriteOnly) && file.write(list) == list.size();
}

// Every picture as the preview shows it (marker and alignment hidden), with its
// id and caption.
bool writeSheet(const std::vector<ExportPicture>& pictures, const QString& path) {
    // Rounds up to whole rows: 17 pictures give (17 + 7) / 8 = 3. With no pictures the sheet still
    // gets one row, since an image of height 0 would be null and could not be painted or saved.
    const int rows = static_cast<int>((pictures.size() + kSheetColumns - 1) / kSheetColumns);
    QImage sheet(kSheetColumns * kSheetCell, std::max(rows, 1) * (kSheetCell + kSheetLabel), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Pictures fill the sheet row by row: index 10 lands in column 2 of row 1, at left 192 and
        // top 136.
        const int left = static_cast<int>(i % kSheetColumns) * kSheetCell;
        const int top = static_cast<int>(i / kSheetColumns) * (kSheetCell + kSheetLabel);
        // A copy, so that hiding layers for the preview leaves the picture itself unchanged.
        output::CadDocument shown = pictures[i].drawing;
        for (const QStringView hidden : {output::kExportPropertiesLayer, output::kExportAlignmentLayer}) {
            if (output::CadLayer* layer = shown.findLayer(hidden.toString())) layer->hidden = true;
        }
        QImage cell(kSheetCell, kSheetCell, QImage::Format_RGB32);
        QPainter cellPainter(&cell);
        const QSizeF size(kSheetCell, kSheetCell);
        // The point {15, 15} is the middle of the alignment square, which runs from 0 to 30, so
        // the picture sits centred in its cell.
        output::PaintCadDocument(cellPainter, shown, output::CadDeviceTransform({15, 15}, kUnitsPerPixel, size), size);
        cellPainter.end();
        painter.drawImage(left, top, cell);
        // One less in each direction because a one-pixel outline is drawn at left plus width; the
        // full size would put the right and bottom edges in the neighbouring cells.
        painter.drawRect(left, top, kSheetCell - 1, kSheetCell + kSheetLabel - 1);
        painter.drawText(QRect(left + 2, top + kSheetCell, kSheetCell - 4, kSheetLabel), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("%1\n%2").arg(pictures[i].id).arg(pictures[i].name));
    }
    // Painting has to end before the image is saved.
    painter.end();
    return sheet.save(path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_export_pictures <Default Library.SLB> <SYS_LIB.SLB> <export folder> <sheet.png>\n");
        return 2;
    }
    // Must be set before the application object is built, which reads it then. The application
    // itself is needed for the fonts of the sheet's labels.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ExportPictureIds ids;
    std::vector<ExportPicture> pictures;
    // The Default Library goes first and takes its ids first; if it cannot be read, the system
    // library is not tried.
    if (!readInto(argv[1], false, QStringLiteral("Default Library"), ids, pictures) ||
        !readInto(argv[2], true, QString(), ids, pictures)) {
        return 1;
    }
    if (!writePictures(pictures, QDir(QString::fromLocal8Bit(argv[3]))) ||
        !writeSheet(pictures, QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "make_export_pictures: cannot write the pictures\n");
        return 1;
    }
    std::printf("make_export_pictures: %zu pictures\n", pictures.size());
    return 0;
}
