// The drawing layer's objects, the multi-cell symbols' pictures and the legend
// in the exported drawing: kinds, text boxes, legend bitmaps and their errors.

#include "app/base/program_state.h"
#include "app/output/diagram_export.h"
#include "app/output/export_drawing.h"
#include "app/projects/legend_files.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/surfaces.h"
#include "platform/handles/handle_registry.h"
#include "platform/kernel/errors.h"
#include "platform/user/format_text_window.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/legend_samples.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace export_objects_test {

// Fills the drawing layer, a multi-cell symbol or the legend through the library's table
// functions, runs the matching export step and checks the CAD entities it leaves. The library's
// tables, the legend and shell::Program are shared by the whole process, so startOver empties them
// before each test and between the cases of a table. Fonts and texts are added first, because a
// text box stores their indices. Then come the objects, then exportSet, and last the results are
// read from m_drawing through document or entitiesOf. Expected y values are 1000 less the
// diagram's y, since the export flips them.
constexpr double kTotalHeight = 1000;
// Multi-cell objects with look 3 stay out, and those with 4 or 7 are exported. The drawing layer
// and the legend are exported even with look 0.
constexpr int32_t kPrintedLook = 4;

enum class ObjectSet { DrawingLayer, MultiCell, Legend };

struct SetCase {
    const char* name;
    ObjectSet set;
    const char* layer;
};

// Some tests pick rows by number, as in kSets[1] for the multi-cell symbol, so the order of the
// rows matters. The layer is the one the export must put on each entity of the set.
constexpr SetCase kSets[] = {
    {"drawing layer", ObjectSet::DrawingLayer, "DrawingObjects"},
    {"multi-cell symbol", ObjectSet::MultiCell, "Grid"},
    {"legend", ObjectSet::Legend, "Legend"},
};

// The default look of 7 contains the bit of kPrintedLook, so a multi-cell object is exported
// unless a test asks for another look.
DrawingObject shape(int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t look = 7) {
    DrawingObject object = testing_support::legendObject(kind, x1, y1, x2, y2);
    object.lookFlags = look;
    return object;
}

// A text box of 10-point text in font `font` with the style bits.
DrawingObject textBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t font, int32_t text,
                      int32_t style = 0) {
    DrawingObject object = shape(tr10::kObjectTextBox, x1, y1, x2, y2);
    // Font and text are indices into the tables of the set the box is added to. An index from
    // another set's addFont or addText may point to a different entry.
    object.values[tr10::kValueFont] = font;
    object.values[tr10::kValueFontSize] = 10;
    object.values[tr10::kValueTextStyle] = style;
    object.values[tr10::kValueText] = text;
    return object;
}

// A legend-bitmap record holding the picture, released with the legend.
BitmapObject legendBitmap(const QImage& picture) {
    namespace gdi = platform::gdi;
    const platform::Handle bitmap = gdi::createCompatibleBitmap(0, picture.width(), picture.height());
    // The picture replaces the image behind the handle. The bitmap was created with the same width
    // and height, so handle and pixels agree.
    platform::handles().find<gdi::Bitmap>(bitmap)->image = picture;
    const platform::Handle context = gdi::createCompatibleDC(0);
    // The third value is the bitmap that was selected before. It has to be kept, because GDI needs
    // it selected back before the new bitmap can be deleted.
    return BitmapObject{bitmap, context, gdi::selectObject(context, bitmap)};
}

class ExportObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        // The library must have started before startOver calls into its tables. If this fails, the
        // test body is skipped but TearDown still runs.
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        startOver();
    }
    void TearDown() override {
        // The build is released while the drawing it writes to still exists. ClearLegend then
        // releases the bitmaps that tests placed in the legend.
        m_build.reset();
        projects::ClearLegend();
        shell::Program().reset();
    }

    // A new diagram with an empty legend and an empty drawing, for each case
    // of a table.
    void startOver() {
        // The old build goes first, because it draws into m_drawing, which is replaced further
        // down.
        m_build.reset();
        shell::Program().reset();
        // The reset above also clears the folders, so the temporary folder has to be set after it.
        // Legend bitmaps pass through this folder on export.
        shell::Program().ApplicationFolders.TempFolder = QString::fromStdString(m_temp.path());
        testing_support::BuildNewDiagram();
        projects::ClearLegend();
        // These calls return the highest index in use, and entries count from 1, so 0 means an
        // empty table. A failed ASSERT leaves only startOver and not the test that called it.
        ASSERT_EQ(GETUBDRAWINGOBJECTS(1), 0);
        ASSERT_EQ(GETUBMULTICELLSYMBOLS(), 0);
        m_drawing = output::ExportDrawing();
        // The assignment above gives a drawing without this height, so it must be set again before
        // anything is exported.
        m_drawing.setTotalHeight(kTotalHeight);
        output::ExportPane pane;
        // Display and symbol sizes are read once the new diagram is in place. The picture item
        // test computes its expected positions from these same structures.
        GETDLLDISPLAYSTRUCTURE(&pane.display, 2);
        GETDLLSYMBOLSIZESTRUCTURE(&pane.sizes, 2);
        m_build.reset(new output::ExportBuild{m_drawing, pane, {}, {}});
    }

    // The object added to the set; a multi-cell object belongs to the body
    // of the symbol exportSet makes.
    void add(ObjectSet set, const DrawingObject& object) {
        // The helper stores the kind and the first four values. The record is then read back,
        // completed with the remaining values, look and colours, and written again, so what else
        // the helper set is kept.
        if (set == ObjectSet::DrawingLayer) {
            const int32_t n = testing_support::addDrawingObject(object.kind, object.values[0], object.values[1],
                                                                object.values[2], object.values[3]);
            DrawingObject stored{};
            GETDRAWINGOBJECTSTRUCTURE(0, n, &stored);
            std::copy(object.values + 4, std::end(object.values), stored.values + 4);
            stored.lookFlags = object.lookFlags;
            stored.color1 = object.color1;
            stored.color2 = object.color2;
            SETDRAWINGOBJECTSTRUCTURE(0, n, &stored);
        } else if (set == ObjectSet::MultiCell) {
            // Set 1 holds the objects of multi-cell symbols and set 0 those of the drawing layer.
            // The array is enlarged before the new last entry is written.
            const int32_t n = GETUBDRAWINGOBJECTS(1) + 1;
            RESIZEDRAWINGOBJECTARRAYPROCEDURE(1, n);
            SETDRAWINGOBJECTSTRUCTURE(1, n, &object);
        } else {
            const int32_t n = GETUBLEGENDOBJECTS() + 1;
            RESIZELEGENDOBJECTARRAY(n);
            SETLEGENDOBJECTSTRUCTURE(n, &object);
        }
    }

    // The text's index in the set's text table.
    static int32_t addText(ObjectSet set, const char* text) {
        // The legend keeps its own text table. The other two sets use the same functions with
        // table 0 for the drawing layer and table 1 for multi-cell symbols. The returned index is
        // the old upper bound plus one.
        if (set == ObjectSet::Legend) {
            const int32_t n = GETUBLEGENDTEXT() + 1;
            RESIZELEGENDTEXTARRAY(n);
            SETLEGENDTEXT(n, text);
            return n;
        }
        const int32_t table = set == ObjectSet::MultiCell ? 1 : 0;
        const int32_t n = GETUBDRAWINGTEXT(table) + 1;
        SIZEDRAWINGTEXTARRAY(table, n, 1);
        SETDRAWINGTEXT(table, n, text);
        return n;
    }

    // The font's index in the set's font table (the legend has its own).
    static int32_t addFont(ObjectSet set, const char* name) {
        if (set == ObjectSet::Legend) {
            const int32_t n = GETUBLEGENDFONTTABLE() + 1;
            RESIZELEGENDFONTTABLEARRAY(n);
            SETLEGENDFONTNAME(n, name);
            return n;
        }
        // The drawing layer and the multi-cell symbols share this one font table. A name is
        // appended even if it is there already, so each call returns a new index.
        const int32_t n = GETUBFONTTABLE() + 1;
        RESIZEFONTTABLEARRAY(n);
        SETFONTNAME(n, name);
        return n;
    }

    // A multi-cell symbol whose body is every object of set 1.
    static void addBodySymbol() {
        const int32_t symbol = testing_support::addMultiCellSymbol(2, 2, 2, 1);
        MultiCellSymbol record{};
        GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
        // Range 0 is the symbol's body, given as first and last object, both included. The upper
        // bound is read at this moment, so objects added afterwards would not belong to the body.
        record.objectRanges[0] = {1, GETUBDRAWINGOBJECTS(1)};
        SETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    }

    // For the multi-cell set, the symbol is made here, so all its objects must have been added
    // before, and a second call would add a second symbol. The offset reaches only the legend.
    void exportSet(ObjectSet set, int32_t dx = 0, int32_t dy = 0) {
        if (set == ObjectSet::DrawingLayer) output::ExportDrawingObjects(*m_build);
        if (set == ObjectSet::MultiCell) {
            addBodySymbol();
            output::ExportMultiCellSymbols(*m_build);
        }
        if (set == ObjectSet::Legend) output::ExportLegend(*m_build, dx, dy);
    }

    const output::CadDocument& document() const { return m_drawing.VDPro1; }

    // Returns copies in drawing order and passes over other kinds of entity. An index into the
    // result can therefore differ from the index in document().
    template <class Geometry>
    std::vector<Geometry> entitiesOf() const {
        std::vector<Geometry> found;
        for (const output::CadEntity& entity : document().entities()) {
            if (const auto* geometry = std::get_if<Geometry>(&entity.geometry)) found.push_back(*geometry);
        }
        return found;
    }

    // Looks up the hidden window that the export lays text out in. After exportSet it still has
    // the size of the last text box written.
    const platform::user::FormatTextWindow& hiddenBox() const {
        return *platform::handles().find<platform::user::FormatTextWindow>(m_build->textBox.window());
    }

    testing_support::TemporaryFolder m_temp;
    output::ExportDrawing m_drawing;
    // Declared after m_drawing and so destroyed before it, which keeps the drawing alive as long
    // as the build refers to it.
    std::unique_ptr<output::ExportBuild> m_build;
};

// All 16 kinds go into each set at once. Points, arcs and legend texts draw nothing, which leaves
// 13 entities.
TEST_F(ExportObjectsTest, EveryKindBecomesItsEntityInEverySetFilledKindsFilled) {
    // Geometry: 0 nothing, 1 line, 2 rectangle, 3 ellipse, 4 rounded outline.
    const struct {
        int32_t kind;
        int geometry;
        bool filled;
    } kinds[] = {
        {tr10::kObjectPoint, 0, false},
        {tr10::kObjectLine, 1, false},
        {tr10::kObjectRectangle, 2, false},
        {tr10::kObjectFilledRectangle, 2, true},
        {tr10::kObjectEllipse, 3, false},
        {tr10::kObjectFilledEllipse, 3, true},
        {tr10::kObjectArc, 0, false},
        {tr10::kObjectRoundedRectangle, 4, false},
        {tr10::kObjectFilledRoundedRectangle, 4, true},
        {tr10::kObjectLegendText, 0, false},
        {tr10::kObjectSquareBox, 2, false},
        {tr10::kObjectFilledSquareBox, 2, true},
        {tr10::kObjectCircle, 3, false},
        {tr10::kObjectFilledCircle, 3, true},
        {tr10::kObjectRoundedSquareBox, 4, false},
        {tr10::kObjectFilledRoundedSquareBox, 4, true},
    };
    // Turns the table's small numbers into the variant's own indices, so the test does not depend
    // on the order of types in CadGeometry. Entry 0 only fills the place of kinds that draw
    // nothing.
    const size_t geometries[] = {0, output::CadGeometry(output::CadLine{}).index(),
                                 output::CadGeometry(output::CadRectangle{}).index(),
                                 output::CadGeometry(output::CadEllipse{}).index(),
                                 output::CadGeometry(output::CadPolyline{}).index()};
    for (const SetCase& set : kSets) {
        SCOPED_TRACE(set.name);
        startOver();
        for (const auto& row : kinds) {
            DrawingObject object = shape(row.kind, 40, 60, 90, 100);
            // The objects hold colours with red in the low byte, so this is red and the pen must
            // come out as 0xFF0000. Green reads the same in both orders.
            object.color1 = 0x0000FF;
            object.color2 = 0x00FF00;
            object.values[tr10::kValueLineStyle] = 2;
            add(set.set, object);
        }
        exportSet(set.set);
        std::vector<size_t> expected;
        for (const auto& row : kinds) {
            if (row.geometry != 0) expected.push_back(geometries[row.geometry]);
        }
        // This must be an ASSERT, because the loop below reads entities up to the expected count.
        ASSERT_EQ(document().count(), static_cast<int32_t>(expected.size())) << "points, arcs, legend texts absent";
        int32_t i = 0;
        for (const auto& row : kinds) {
            if (row.geometry == 0) continue;
            // The counter moves on only for kinds that draw, which keeps it in step with the
            // entities while the loop passes over the others.
            const output::CadEntity& entity = document().at(i++);
            SCOPED_TRACE(row.kind);
            EXPECT_EQ(entity.geometry.index(), geometries[row.geometry]);
            EXPECT_EQ(entity.layer, set.layer);
            EXPECT_EQ(entity.pen, output::CadColour::fromRgb(0xFF0000));
            EXPECT_EQ(entity.lineType, output::CadLineType::Dotted);
            EXPECT_DOUBLE_EQ(entity.lineWeight, 0);
            EXPECT_EQ(entity.fill.filled, row.filled);
            if (row.filled) {
                EXPECT_EQ(entity.fill.rgb, 0x00FF00u);
            }
        }
    }
}

TEST_F(ExportObjectsTest, OnlyMultiCellObjectsHiddenWhenPrintingStayOut) {
    // Look 3 lacks the printing bit and removes the object in the multi-cell set alone. The same
    // look in the drawing layer, and look 0 there and in the legend, still give one entity.
    const struct {
        SetCase set;
        int32_t look;
        int32_t entities;
    } rows[] = {
        {kSets[0], 3, 1}, {kSets[0], 0, 1}, {kSets[1], 3, 0},
        {kSets[1], kPrintedLook, 1}, {kSets[2], 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.set.name << ", look " << row.look);
        startOver();
        add(row.set.set, shape(tr10::kObjectRectangle, 10, 20, 30, 40, row.look));
        exportSet(row.set.set);
        EXPECT_EQ(document().count(), row.entities);
        // EXPECT_EQ above lets the test go on after a failure, so the entity is read only if there
        // is one.
        if (document().count() == 1) {
            EXPECT_EQ(document().at(0).layer, row.set.layer);
        }
    }
}

TEST_F(ExportObjectsTest, ACentredMultiCellTextBoxStandsTwoUnitsFurtherRight) {
    for (const ObjectSet set : {ObjectSet::DrawingLayer, ObjectSet::MultiCell}) {
        // Both boxes have the same coordinates and go into one diagram. The text area runs from
        // 100 + 2 to 201 + 1, with its middle at 152. The multi-cell text must stand at 154.
        add(set, textBox(100, 100, 201, 140, addFont(set, "Arial"), addText(set, "Motor"), 1));
    }
    // The order of these two calls decides that texts[0] is the drawing layer's text and texts[1]
    // the symbol's.
    exportSet(ObjectSet::DrawingLayer);
    exportSet(ObjectSet::MultiCell);
    const std::vector<output::CadText> texts = entitiesOf<output::CadText>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Motor");
    EXPECT_EQ(texts[0].horizontal, output::CadHorizontal::Centre);
    EXPECT_DOUBLE_EQ(texts[0].insertion.x, 102 + (202 - 102) / 2) << "the box x1 + 2 to x2 + 1, centred";
    EXPECT_DOUBLE_EQ(texts[1].insertion.x - texts[0].insertion.x, 2);
    EXPECT_DOUBLE_EQ(texts[1].insertion.y, texts[0].insertion.y);
    EXPECT_EQ(document().at(1).layer, "Grid");
}

TEST_F(ExportObjectsTest, TheHiddenBoxTakesTheTextBoxSizeAtLeastOnePixelWide) {
    // In the drawing layer the hidden box is one pixel narrower than the text box but never below
    // 1, so widths 1, 2 and 41 give 1, 1 and 40. The legend adds 4 instead, which turns 1 into 5
    // and 41 into 45.
    const struct {
        SetCase set;
        int32_t width;
        int32_t hidden;
    } rows[] = {
        {kSets[0], 1, 1}, {kSets[0], 2, 1}, {kSets[0], 41, 40},
        {kSets[1], 1, 1}, {kSets[2], 1, 5}, {kSets[2], 41, 45},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.set.name << ", " << row.width << " wide");
        startOver();
        add(row.set.set, textBox(50, 60, 50 + row.width, 90, addFont(row.set.set, "Arial"),
                                 addText(row.set.set, "A")));
        // Counted after the fonts, texts and objects are in place, so a difference afterwards can
        // only come from the export itself.
        const size_t handles = platform::handles().size();
        exportSet(row.set.set);
        EXPECT_EQ(hiddenBox().width(), row.hidden);
        EXPECT_EQ(hiddenBox().height(), 30);
        EXPECT_EQ(entitiesOf<output::CadText>().size(), 1u);
        EXPECT_EQ(platform::handles().size(), handles) << "the box's font given back and deleted";
    }
}

TEST_F(ExportObjectsTest, TextBoxesWithoutTextWriteNothing) {
    for (const SetCase& set : kSets) {
        SCOPED_TRACE(set.name);
        startOver();
        const int32_t font = addFont(set.set, "Arial");
        // One box has text index 0 and the next has an index that was just added with an empty
        // text. Neither may leave an entity behind, not even an empty text.
        add(set.set, textBox(10, 10, 90, 40, font, 0));
        add(set.set, textBox(10, 10, 90, 40, font, addText(set.set, "")));
        exportSet(set.set);
        EXPECT_EQ(document().count(), 0);
    }
}

TEST_F(ExportObjectsTest, ALegendFontPastTheLegendFontTableWritesWithAnEmptyName) {
    // The blank after the name is intended: the style must carry the trimmed name.
    const int32_t font = addFont(ObjectSet::Legend, "Arial ");
    add(ObjectSet::Legend, textBox(10, 10, 200, 40, font, addText(ObjectSet::Legend, "Drawn by")));
    // addFont returned the last index, so font + 1 lies just past the table. The text must still
    // be written, only without a font name.
    add(ObjectSet::Legend, textBox(10, 50, 200, 80, font + 1, addText(ObjectSet::Legend, "Checked")));
    exportSet(ObjectSet::Legend);
    const std::vector<output::CadText> texts = entitiesOf<output::CadText>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(document().findTextStyle(texts[0].style)->fontName, "Arial");
    EXPECT_EQ(texts[1].text, "Checked");
    EXPECT_EQ(document().findTextStyle(texts[1].style)->fontName, "");
}

TEST_F(ExportObjectsTest, TheLegendMovesByItsOffsetAndALineKeepsItsDirection) {
    // With the offset, the line runs from (110, 250) to (160, 220), which flips to y 750 and 780.
    // Its ends must not be sorted, or the line would slope the other way.
    add(ObjectSet::Legend, shape(tr10::kObjectLine, 10, 50, 60, 20));
    // The same two x values in reverse order. A rectangle does get its corners sorted, so it
    // starts at the left, 110, on its lower edge, and its side points right.
    add(ObjectSet::Legend, shape(tr10::kObjectRectangle, 60, 50, 10, 20));
    exportSet(ObjectSet::Legend, 100, 200);
    const std::vector<output::CadLine> lines = entitiesOf<output::CadLine>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].start, (output::CadPoint{110, kTotalHeight - 250}));
    EXPECT_EQ(lines[0].end, (output::CadPoint{160, kTotalHeight - 220}));
    const std::vector<output::CadRectangle> boxes = entitiesOf<output::CadRectangle>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].corner, (output::CadPoint{110, kTotalHeight - 250}));
    EXPECT_EQ(boxes[0].side, (output::CadPoint{50, 0}));
}

TEST_F(ExportObjectsTest, ALegendBitmapBecomesOneImageAsWideAsItsObjectAndNoFileStays) {
    const QImage picture = testing_support::legendTestPicture(20, 10, 1);
    const BitmapObject bitmap = legendBitmap(picture);
    // The object refers to the bitmap by this slot number, so the two have to match. TearDown
    // clears the legend and with it the bitmap.
    SETDLLBITMAPOBJECTARRAY(3, &bitmap);
    DrawingObject object = shape(tr10::kObjectBitmap, 210, 6, 250, 26);
    object.values[tr10::kValueBitmapSlot] = 3;
    add(ObjectSet::Legend, object);
    // This object's slot is left as the helper made it, so it refers to no bitmap.
    add(ObjectSet::Legend, shape(tr10::kObjectBitmap, 10, 6, 50, 26));
    exportSet(ObjectSet::Legend, 5, 7);
    const std::vector<output::CadImage> images = entitiesOf<output::CadImage>();
    ASSERT_EQ(images.size(), 1u) << "a bitmap object without a bitmap number draws nothing";
    EXPECT_EQ(document().count(), 1);
    EXPECT_EQ(document().at(0).layer, "Legend");
    // The left edge is 210 + 5 = 215. The bottom edge is 26 + 7 = 33, counted from the top, and
    // flips to 967.
    EXPECT_EQ(images[0].corner, (output::CadPoint{215, kTotalHeight - 33})) << "on the object's bottom edge";
    EXPECT_EQ(images[0].side, (output::CadPoint{40, 0}));
    // The picture is 20 by 10 and the object 40 wide, so the height follows as 40 * 10 / 20 = 20.
    EXPECT_EQ(images[0].up, (output::CadPoint{0, 20})) << "the picture's aspect kept";
    const output::CadImageEntry* pixels = document().findImage(images[0].imageName);
    ASSERT_NE(pixels, nullptr);
    // Both sides are compared in one pixel format, because QImage can treat equal pictures in
    // different formats as unequal.
    EXPECT_EQ(pixels->pixels.convertToFormat(QImage::Format_RGB32), picture) << "kept after the file is gone";
    // rfind with start 0 returns 0 exactly when the name begins with the prefix, so the check
    // fails for any temporary bitmap left in the folder.
    for (const std::string& name : m_temp.entries()) EXPECT_NE(name.rfind("_temp_export_bitmap_", 0), 0u) << name;
}

TEST_F(ExportObjectsTest, ATemporaryFolderThatIsAFileStopsTheLegendWithTheFileError) {
    const std::string plain = m_temp.file("plain");
    // The stream is a temporary object, so the file is written and closed at the end of this
    // statement. A path that runs through a plain file cannot be opened.
    std::ofstream(plain) << "in the way";
    // startOver would set the folder back, so it must not be called again in this test.
    shell::Program().ApplicationFolders.TempFolder = QString::fromStdString(plain);
    const BitmapObject bitmap = legendBitmap(testing_support::legendTestPicture(12, 8, 2));
    SETDLLBITMAPOBJECTARRAY(1, &bitmap);
    // The failing bitmap stands between a rectangle and a line. One rectangle in the result then
    // shows that the export kept what came before and did not go on to the line.
    add(ObjectSet::Legend, shape(tr10::kObjectRectangle, 5, 6, 300, 120));
    DrawingObject object = shape(tr10::kObjectBitmap, 210, 6, 222, 14);
    object.values[tr10::kValueBitmapSlot] = 1;
    add(ObjectSet::Legend, object);
    add(ObjectSet::Legend, shape(tr10::kObjectLine, 5, 6, 300, 120));
    try {
        exportSet(ObjectSet::Legend);
        ADD_FAILURE() << "no error";
    } catch (const output::ExportBuildError& error) {
        EXPECT_EQ(error.number, platform::kernel::kPathNotFound);
        EXPECT_TRUE(error.description.contains("_temp_export_bitmap_1.bmp")) << error.description.toStdString();
    }
    ASSERT_EQ(document().count(), 1) << "what was drawn before stays; nothing after";
    EXPECT_TRUE(std::holds_alternative<output::CadRectangle>(document().at(0).geometry));
}

TEST_F(ExportObjectsTest, PictureItemsStandAtTheirCellsBoxPlusItsFineOffsets) {
    // The two objects end at different points, (10, 4) and (20, 8), so the exported line tells
    // which item was drawn.
    add(ObjectSet::MultiCell, shape(tr10::kObjectLine, 0, 0, 10, 4));
    add(ObjectSet::MultiCell, shape(tr10::kObjectLine, 0, 0, 20, 8));
    const int32_t symbol = testing_support::addMultiCellSymbol(3, 2, 2, 1);
    MultiCellSymbol record{};
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    // Ranges from 1 on are the picture items, here with one object each. Range 0, the body, is not
    // changed.
    record.objectRanges[1] = {1, 1};
    record.objectRanges[2] = {2, 2};
    SETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    // Item 1 on the first rung's horizontal cell; item 2 on its vertical cell,
    // which the block does not walk, and on a cell of no block.
    const struct {
        int32_t rung, side, column, symbolPointer, item;
        float dx, dy;
    } cells[] = {
        {3, 1, 3, tr10::kCellMultiCellSymbol, 1, 2.5f, -1.5f},
        {3, 0, 2, tr10::kCellMultiCellSymbol, 2, 0, 0},
        {4, 1, 3, -1, 2, 0, 0},
    };
    for (const auto& c : cells) {
        // The cell is read first and only four fields are changed, so the rest of what the new
        // diagram put there is kept. The two properties are the fine offsets in x and y.
        LadIndexCell cell{};
        GETLADINDEX(c.rung, c.side, c.column, &cell);
        cell.symbolPointer = c.symbolPointer;
        cell.testPointPointers[0] = c.item;
        cell.property1 = c.dx;
        cell.property2 = c.dy;
        SETLADINDEX(c.rung, c.side, c.column, &cell);
    }
    output::ExportMultiCellSymbols(*m_build);
    const std::vector<output::CadLine> lines = entitiesOf<output::CadLine>();
    ASSERT_EQ(lines.size(), 1u);
    const output::ExportPane& pane = m_build->pane;
    // Half to even: x + 2.5 and y - 1.5 of whole numbers.
    const int32_t left = GETSYMBOLLC(&pane.display, &pane.sizes, 3, 1);
    const int32_t top = GETSYMBOLUR(&pane.display, &pane.sizes, 3, 1);
    // nearbyint rounds halves to the even neighbour in the default rounding mode. 100 + 2.5 gives
    // 102 and 101 + 2.5 gives 104, whereas std::round would turn the first into 103.
    const double x = std::nearbyint(left + 2.5), y = std::nearbyint(top - 1.5);
    EXPECT_EQ(lines[0].start, (output::CadPoint{x, kTotalHeight - y}));
    // The end lies 10 to the right and 4 further down, which is 4 less after the flip. Item 2
    // would have ended at 20 and 8.
    EXPECT_EQ(lines[0].end, (output::CadPoint{x + 10, kTotalHeight - y - 4}));
}

TEST_F(ExportObjectsTest, ATerminalStripIsDrawnAtFullSizeWhateverPaneZeroLastShowed) {
    const std::string strip = TRELLISANDE_DATA_FOLDER "/Terminal Strips/6 Position Terminal Strip.TIO";
    std::vector<output::CadBox> extents;
    for (const float zoom : {1.0f, 0.5f}) {
        SCOPED_TRACE(zoom);
        // Each zoom starts with a new diagram and an empty drawing, otherwise the second extents
        // would include the first strip.
        startOver();
        int32_t symbol = 0, rung = 0, column = 0;
        ASSERT_EQ(LOADMULTICELLSYMBOLDATAFILE(strip.c_str(), 2, 2, 2, &symbol, &rung, &column), 0);
        // The points pane 0 leaves in the objects when it draws at that zoom.
        ZOOMDISPLAYSTRUCTURE(0, zoom);
        // This has to come after loading and zooming and before the export. It leaves points for
        // the zoomed display in the objects, and the export must not take its sizes from them.
        SETALLMULTICELLSYMBOLOBJECTVALUES();
        output::ExportMultiCellSymbols(*m_build);
        // The zoom is put back before the ASSERT, which may leave the test, so that later tests do
        // not find pane 0 at half size.
        ZOOMDISPLAYSTRUCTURE(0, 1.0f);
        ASSERT_GT(document().count(), 0);
        extents.push_back(document().extents());
    }
    // Index 0 holds the extents at full zoom and index 1 those at half zoom. Points taken over
    // from pane 0 would make the second strip differ from the first.
    EXPECT_DOUBLE_EQ(extents[1].x1, extents[0].x1);
    EXPECT_DOUBLE_EQ(extents[1].y1, extents[0].y1);
    EXPECT_DOUBLE_EQ(extents[1].x2, extents[0].x2);
    EXPECT_DOUBLE_EQ(extents[1].y2, extents[0].y2);
}

} // namespace export_objects_test

