// Build tool part: the seed diagrams, each a new diagram of a small grid with
// one shape added, saved and copied through the program's own writers.

#include "tools/fuzz_seeds/seed_diagrams.h"

#include "app/base/file_kind_headers.h"
#include "app/base/program_state.h"
#include "app/editing/copy_data_writer.h"
#include "app/projects/diagram_files.h"
#include "app/projects/new_diagram.h"
#include "app/projects/project_template_file.h"
#include "tools/diagram_templates/block_building.h"
#include "tr10.h"

#include <QDir>
#include <array>
#include <fstream>
#include <stdexcept>

namespace fuzz_seeds {
namespace {

std::runtime_error failure(const std::string& what) { return std::runtime_error(what); }

// Which copy-data files a diagram gives besides its diagram file.
enum Copies : int32_t {
    // Each value is a bit of its own so that a shape can ask for several files at once. Cells and
    // objects write to the same file name for the same kind, so one shape should not ask for both
    // as copy data or both as a template: the objects, written later, would replace the cells.
    kNoCopies = 0,
    kCellsAsCopyData = 1,
    kCellsAsTemplate = 2,
    kObjectsAsCopyData = 4,
    kObjectsAsTemplate = 8,
};

// One row of the seed table: the grid and templates a new diagram starts from, what is added to
// it, and which files are made of it.
struct Shape {
    const char* name;  // the files' name without extension
    const char* projectTemplate;
    int32_t rungs;
    int32_t columns;
    const char* diagramTemplate;  // pasted in by the new diagram, or none
    // True puts the build's legend path into the project template; false leaves that path empty.
    bool legend;
    // Runs on the finished new diagram, before copying and saving; null when the templates already
    // give all that the seed needs.
    void (*add)(const BuiltFolders& folders);
    // An OR of Copies values.
    int32_t copies;
    // Whether the diagram is saved with a main document, a workbook and notes.
    bool documents;
};

void addTransformer(const BuiltFolders&) {
    int32_t rung = 0;
    int32_t column = 0;
    constexpr int32_t kTwoSecondaries = 5;
    constexpr int32_t kAlongRung = 1;
    // A result other than 0 stops the tool, so the seed is not written without its transformer.
    // The rung and column handed back are not needed here.
    if (SETXFMR(kTwoSecondaries, 1, 0, 3, kAlongRung, 2, 0, 1, &rung, &column) != 0) {
        throw failure("the transformer finds no cells");
    }
}

// A PLC module and a terminal strip, each from its shipped data file.
void addMultiCellSymbols(const BuiltFolders& folders) {
    const std::array<std::pair<int32_t, const char*>, 2> files{{
        {1, "PLC IO Modules/4 Point DC Input Module.PIO"},
        {2, "Terminal Strips/6 Position Terminal Strip.TIO"},
    }};
    // The module is loaded with start column 1 and the strip with 5, so that the second is not
    // asked to start where the first does.
    int32_t startColumn = 1;
    for (const auto& [kind, file] : files) {
        const QByteArray path = QDir(folders.data).filePath(file).toLocal8Bit();
        int32_t symbol = 0, rung = 0, column = 0;
        if (LOADMULTICELLSYMBOLDATAFILE(path.constData(), kind, 1, startColumn, &symbol, &rung, &column) != 0) {
            throw failure(std::string(file) + " does not load");
        }
        startColumn = 5;
    }
}

// Fills the four corner values, the group and a common look; everything else is zero. Group 0 is
// the default for an object that belongs to no group, and objects given the same other number go
// together.
DrawingObject drawingObject(int32_t kind, std::array<int32_t, 4> corners, int32_t group = 0) {
    DrawingObject object{};
    object.kind = kind;
    object.group = group;
    object.lookFlags = 7;
    for (size_t i = 0; i < corners.size(); ++i) object.values[i] = corners[i];
    object.color1 = 0x800000;
    object.color2 = 0x00C0C0;
    return object;
}

// A rectangle, a text box, a filled rounded rectangle, and an ellipse and a
// line grouped, anchored to the grid.
void addDrawingObjects(const BuiltFolders&) {
    DrawingObject text = drawingObject(tr10::kObjectTextBox, {150, 60, 210, 80});
    text.values[tr10::kValueFont] = 1;
    text.values[tr10::kValueFontSize] = 9;
    // The number of the drawing text, not the text itself: it refers to text 1, which is set
    // further down.
    text.values[tr10::kValueText] = 1;
    const std::array objects{drawingObject(tr10::kObjectRectangle, {20, 20, 140, 130}), text,
                             drawingObject(tr10::kObjectFilledRoundedRectangle, {40, 150, 90, 190}),
                             drawingObject(tr10::kObjectEllipse, {220, 140, 260, 170}, 1),
                             drawingObject(tr10::kObjectLine, {230, 180, 300, 150}, 1)};
    // The array is sized before it is filled. The engine counts objects from 1 and the C++ array
    // from 0, hence objects[n - 1].
    SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size()));
    for (size_t n = 1; n <= objects.size(); ++n) SETDRAWINGOBJECTSTRUCTURE(0, static_cast<int32_t>(n), &objects[n - 1]);
    SIZEDRAWINGTEXTARRAY(0, 1, 0);
    SETDRAWINGTEXT(0, 1, "Panel 2");
    // Comes last, when all five objects are in place for their grid references to be set.
    SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(2);
}

// Sets the access data on the open diagram before it is saved. The shape that uses this makes no
// copies, so only a diagram file comes of it.
void addProtection(const BuiltFolders&) {
    ACCESSPASSWORD(1, 1, "kiln");
    ACCESSPASSWORD(1, 2, "where it is fired");
    ACCESSPERMISSIONFLAG(1, 1, 1);
    ACCESSPERMISSIONFLAG(1, 4, 1);
    ACCESSPERMISSIONFLAG(1, 5, 2);
    ACCESSPERMISSIONFLAG(1, 8, 1);
    ACCESSOWNERINFORMATION(1, "Plant 7, line 3");
}

// Each name becomes a file name in the seed folders, so names must differ. The grid has to leave
// room for what the templates and the add function place in it, or the placing fails and the tool
// stops.
constexpr Shape kShapes[] = {
    {"Rung Numbers", "Single Phase With Rung Numbers", 5, 6, "Motor Starter.TPL", false, nullptr,
     kCellsAsCopyData, false},
    {"Transformer", "Default", 6, 6, "", false, addTransformer, kCellsAsCopyData, false},
    {"Multi-Cell Symbols", "No Power", 8, 8, "", false, addMultiCellSymbols, kCellsAsTemplate, false},
    {"Drawing Objects", "No Power", 4, 5, "", true, addDrawingObjects, kObjectsAsCopyData | kObjectsAsTemplate,
     false},
    {"Documents", "No Power", 3, 4, "Stop Start Station.TPL", false, nullptr, kNoCopies, true},
    {"Password", "Default", 3, 4, "", false, addProtection, kNoCopies, false},
};

// Starts from a shipped project template and replaces its grid size and two paths with the
// shape's. For the shape "Password" it reads Default.tpw and sets 3 rungs and 4 columns.
ProjectTemplate projectTemplate(const BuiltFolders& folders, const Shape& shape) {
    const QString path =
        QDir(folders.documents).filePath(QStringLiteral("Project Wizard Templates/%1.tpw").arg(shape.projectTemplate));
    std::optional<ProjectTemplate> record = projects::ReadProjectTemplateFile(path.toStdString());
    if (!record) throw failure(path.toStdString() + " cannot be read");
    record->grid.rungs = shape.rungs;
    record->grid.columns = shape.columns;
    // Set even when the shape has none: the empty text replaces any path the template file held,
    // so the table alone decides what is pasted in.
    projects::SetTemplateText(record->documents.templatePath, shape.diagramTemplate);
    projects::SetTemplateText(record->documents.legendPath, shape.legend ? folders.legend.toStdString() : "");
    return *record;
}

// The stream is a temporary that closes at the end of its statement, so the file is complete when
// its path is returned. Binary mode keeps the bytes as given.
std::string writeText(const std::string& folder, const std::string& name, const std::string& text) {
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The documents the program would hand the engine: a main document, a
// workbook and notes in their temporary files; no wire-label document.
projects::DocumentTempFiles documentFiles(const Shape& shape) {
    // With no documents all paths stay empty. Otherwise the files go to the program's temporary
    // folder, which must have been set before the seeds are written.
    if (!shape.documents) return {};
    const std::string temp = shell::Program().ApplicationFolders.TempFolder.toStdString();
    return {QString::fromStdString(writeText(temp, "main.tmp", "{\\rtf1\\ansi Motor control: main document\\par}")),
            QString(),
            QString::fromStdString(writeText(temp, "workbook.tmp", "{\\rtf1\\ansi Workbook\\par Step 1\\par}")),
            QString::fromStdString(writeText(temp, "notes.tmp", "Notes: check the overloads."))};
}

void saveDiagram(const Shape& shape, const std::string& folder) {
    const QString path = QString::fromStdString(folder + "/" + shape.name + ".lad");
    QString error;
    if (projects::WriteDiagramFile(path, documentFiles(shape), error) != 0) {
        throw failure(path.toStdString() + " was not written: " + error.toStdString());
    }
}

// CopyAreaToFile reports what it copied, cells or objects. Comparing that with expected also
// catches the case where it wrote a file of the wrong kind of content.
void copyTo(const std::string& path, int16_t kind, int32_t expected) {
    const int32_t result = editing::CopyAreaToFile(QString::fromStdString(path), shell::FileKindHeaderOf(kind));
    if (result != expected) throw failure(path + " was not written (" + std::to_string(result) + ")");
}

void copyCells(const Shape& shape, const std::string& folder) {
    if ((shape.copies & (kCellsAsCopyData | kCellsAsTemplate)) == 0) return;
    // The highlight covers the shape's whole grid, and the copy takes its cells from there.
    shell::Program().CurrentHighlightArea = tool_diagrams::HighlightBlock(shape.rungs, shape.columns);
    const std::string base = folder + "/" + shape.name;
    if (shape.copies & kCellsAsCopyData) copyTo(base + ".cpy", shell::kDiagramCopyDataFile, editing::kCopiedCells);
    if (shape.copies & kCellsAsTemplate) copyTo(base + ".TPL", shell::kTemplateFile, editing::kCopiedCells);
    // Cleared so that the highlighted cells do not carry over into copyObjects or the next shape.
    shell::Program().CurrentHighlightArea = HighlightArea{};
}

void copyObjects(const Shape& shape, const std::string& folder) {
    if ((shape.copies & (kObjectsAsCopyData | kObjectsAsTemplate)) == 0) return;
    // Objects count from 1, so the array's upper bound is also their number; with none, the loop
    // does nothing.
    const int32_t objects = GETUBDRAWINGOBJECTS(0);
    for (int32_t n = 1; n <= objects; ++n) {
        // Selects every object, which is what makes the copy take objects instead of cells. The
        // first gets the handles and the others are marked as part of a multiple selection.
        SETDRAWINGOBJECTSTATUS(0, n, n == 1 ? tr10::kObjectSelectedWithHandles : tr10::kObjectOneOfSeveralSelected);
    }
    const std::string base = folder + "/" + shape.name;
    if (shape.copies & kObjectsAsCopyData) copyTo(base + ".cpy", shell::kDiagramCopyDataFile, editing::kCopiedObjects);
    if (shape.copies & kObjectsAsTemplate) copyTo(base + ".TPL", shell::kTemplateFile, editing::kCopiedObjects);
}

} // namespace

void WriteSeedDiagrams(const BuiltFolders& folders, const std::string& diagramFolder,
                       const std::string& copyDataFolder) {
    shell::ProgramState& program = shell::Program();
    for (const Shape& shape : kShapes) {
        // NewDiagram is not handed a template, so the shape's must be in the program's state
        // before the call.
        program.CurrentProjectTemplate = projectTemplate(folders, shape);
        projects::NewDiagram(false, false);
        if (shape.add != nullptr) shape.add(folders);
        // Copies are made while the shape's diagram is still the open one, and the next pass
        // replaces it. Any failure throws out of the loop, so later shapes are not written.
        copyCells(shape, copyDataFolder);
        copyObjects(shape, copyDataFolder);
        saveDiagram(shape, diagramFolder);
    }
}

} // namespace fuzz_seeds
