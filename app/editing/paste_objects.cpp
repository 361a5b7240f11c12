// A pasted block's drawing objects: files before 1.4 keep absolute places,
// which are moved and anchored first; a legend-only object is left out with
// its notice; the multi-cell symbols' objects go to their own set.

#include "app/editing/paste_objects.h"

#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/edit_step.h"
#include "app/editing/object_selection.h"
#include "app/editing/paste_reader.h"

#include <algorithm>
#include <limits>
#include <set>

namespace editing::paste {

using shell::Program;

namespace {

// Adds a block's drawing objects to the diagram by moving their grid references to the landing
// place and letting the coordinates be worked out from those. File objects are copied, anchored
// and checked for size first, then shifted, given fonts, texts and fresh group numbers, and left
// selected. Text boxes made from old wire ids join them but do not count as pasted objects in the
// result. Multi-cell symbols follow, with their objects in a separate set. Tables from the file
// start at index 1, so a size above 2 means several objects.
constexpr int32_t kPictureBox = tr10::kObjectBitmap;
constexpr int32_t kPageCount = tr10::kObjectLegendText;

constexpr char kObjectsTooLarge[] = "The objects you are trying to paste are larger then the current work area.";
constexpr char kPictureBoxes[] =
    "The information being pasted contains one or more picture box objects. The picture box object can only be used "
    "in legends. The picture box objects will not be included during the pasting.";
constexpr char kPageCounts[] =
    "The information being pasted contains one or more page count objects. A page count object can only be used in "
    "a legend. The page count objects will not be included during the pasting.";

void moveObject(DrawingObjectShort& object, int32_t dx, int32_t dy) {
    object.values[0] = static_cast<int16_t>(object.values[0] + dx);
    object.values[1] = static_cast<int16_t>(object.values[1] + dy);
    object.values[2] = static_cast<int16_t>(object.values[2] + dx);
    object.values[3] = static_cast<int16_t>(object.values[3] + dy);
}

void anchor(const DrawingObjectShort& object, GridReference& reference) {
    for (size_t point = 0; point < 2; ++point) {
        const bool ownCell = point == 0 || (object.optionBits & kOwnCellBit) != 0;
        const int16_t x = object.values[2 * point];
        const int16_t y = object.values[2 * point + 1];
        // Both passes start from point 1's cell. For point 2 that is the cell the first pass has
        // just written, so point 1 must be done first.
        int32_t rung = reference.rungs[0], side = reference.sides[0], column = reference.columns[0];
        int32_t xOffset = 0, yOffset = 0;
        GETSYMBOLGRIDREFERENCEFROMPOINT(ownCell ? 0 : 1, kFullSizePane, x, y, 0, 0, &rung, &side, &column, &xOffset,
                                        &yOffset);
        reference.rungs[point] = rung;
        reference.sides[point] = side;
        reference.columns[point] = column;
        reference.xOffsets[point] = xOffset;
        reference.yOffsets[point] = yOffset;
    }
}

int32_t appendText(int32_t set, const std::string& text) {
    // Texts count from 1, and the returned index is what the text box stores.
    const int32_t n = std::max(GETUBDRAWINGTEXT(set), 0) + 1;
    SIZEDRAWINGTEXTARRAY(set, n, 1);
    SETDRAWINGTEXT(set, n, text.c_str());
    return n;
}

// Each negative (pasted) group number becomes one that nothing uses yet.
void renumberGroups() {
    // The numbers are collected first, each one once: groups -3, -3 and -5 give two entries, and
    // both objects of -3 stay together.
    std::set<int32_t> pasted;
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(kObjectSet); ++n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(kObjectSet, n, &object);
        if (object.group < 0) pasted.insert(object.group);
    }
    // The unused number is asked for again after each change, so that two pasted groups do not get
    // the same one.
    for (const int32_t group : pasted) CHANGEDRAWINGOBJECTGROUPNUMBER(group, GETUNUSEDGROUPNUMBER());
}

} // namespace

int32_t ObjectPaster::paste(int32_t result) {
    // Objects that do not fit end the paste here: the result so far is returned, and wire id boxes
    // and multi-cell symbols are left out as well. Without file objects the boxes and symbols are
    // still handled.
    if (m_c.fixed.objectCount != 0 && !placeObjects()) return result;
    result = addObjects(result);
    if (m_c.version >= copy_data::kMultiCellBlockFrom && m_c.hasCells) pasteMultiCellSymbols();
    return result;
}

// Absolute coordinates for files before 1.4, then anchors for objects
// without one; false after the notice when they do not fit the diagram.
bool ObjectPaster::placeObjects() {
    const DisplayStructure display = fullSizeDisplay();
    m_objects = m_c.objects.objects;
    m_references = m_c.objects.references;
    if (m_c.version < copy_data::kCurrentFormsFrom) {
        // The old coordinates are relative to the block, so the stored position is added: stored
        // column 4 and a cell width of 100 move them by 300. Without cells they move back by one
        // cell.
        const int32_t dx = (m_c.hasCells ? m_block.storedColumn - 1 : -1) * display.cellWidth;
        const int32_t dy = (m_c.hasCells ? m_block.storedRung - 1 : -1) * display.cellHeight;
        for (size_t n = 1; n < m_objects.size(); ++n) moveObject(m_objects[n], dx, dy);
    }
    int32_t left = std::numeric_limits<int32_t>::max(), top = left, right = std::numeric_limits<int32_t>::min(), bottom = right;
    for (size_t n = 1; n < m_objects.size(); ++n) {
        const int16_t* v = m_objects[n].values;
        left = std::min({left, int32_t{v[0]}, int32_t{v[2]}});
        top = std::min({top, int32_t{v[1]}, int32_t{v[3]}});
        right = std::max({right, int32_t{v[0]}, int32_t{v[2]}});
        bottom = std::max({bottom, int32_t{v[1]}, int32_t{v[3]}});
        // The anchor is taken from the coordinates after the move above, so the order of the two
        // loops matters.
        if ((m_objects[n].optionBits & kAnchoredBit) == 0) anchor(m_objects[n], m_references[n]);
    }
    // The overlap is taken off at both ends: a total of 2000 with an overlap of 50 admits a width
    // of 1900 but not 1901.
    if (right - left > display.totalWidth - 2 * display.overlap || bottom - top > display.totalHeight - 2 * display.overlap) {
        notice(kObjectsTooLarge);
        return false;
    }
    return true;
}

// Without cells the block goes to the pane's first shown cell plus one,
// pulled back where it would pass the diagram's last rung or column.
void ObjectPaster::placeWithoutCells() {
    DisplayStartStop shown{};
    GETDISPLAYSTARTSTOPSTRUCTURE(m_block.pane, &shown);
    int32_t widest = 0, tallest = 0;
    for (size_t n = 1; n < m_references.size(); ++n) {
        for (size_t point = 0; point < 2; ++point) {
            widest = std::max(widest, m_references[n].columns[point]);
            tallest = std::max(tallest, m_references[n].rungs[point]);
        }
    }
    // With 10 columns, a widest reference of 4 and column 6 shown first, 10 is less than 12 and
    // the block goes back by 2. The references then grow by 5 and the widest lands in column 9,
    // one before the last.
    const int32_t columnBack = diagramColumns() < widest + shown.firstColumn + 2 ? widest + shown.firstColumn - diagramColumns() + 2 : 0;
    const int32_t rungBack = diagramRungs() < tallest + shown.firstRung + 2 ? tallest + shown.firstRung - diagramRungs() + 2 : 0;
    for (size_t n = 1; n < m_references.size(); ++n) {
        for (size_t point = 0; point < 2; ++point) {
            m_references[n].columns[point] += shown.firstColumn - columnBack + 1;
            m_references[n].rungs[point] += shown.firstRung - rungBack + 1;
        }
    }
}

void ObjectPaster::shiftWithCells() {
    for (size_t n = 1; n < m_references.size(); ++n) {
        for (size_t point = 0; point < 4; ++point) {
            // Zero names no cell and stays zero. With a shift of -7, a reference to rung 4 becomes
            // 11, in step with the cells.
            if (m_references[n].rungs[point] > 0) m_references[n].rungs[point] -= m_block.rungShift;
            if (m_references[n].columns[point] > 0) m_references[n].columns[point] -= m_block.columnShift;
        }
    }
}

int32_t ObjectPaster::fontOf(int32_t index) const {
    // In files that keep names the index points into the file's font list, and the name is entered
    // in the diagram's table. Otherwise the index is used directly, with font 1 for one beyond the
    // table.
    if (copy_data::FontsByName(m_block.kind, m_c.version)) {
        const std::string& stored = m_c.fontNames[static_cast<size_t>(index)];
        return ADDFONTNAMETOFONTTABLE(trimmedText(stored.data(), stored.size()).c_str());
    }
    return index > GETUBFONTTABLE() ? 1 : index;
}

// A text box's font by name and its text appended to the set's texts.
void ObjectPaster::prepareText(DrawingObject& object, int32_t set, const std::vector<std::string>& texts) const {
    if (object.kind != tr10::kObjectTextBox) return;
    object.values[tr10::kValueFont] = fontOf(object.values[tr10::kValueFont]);
    // The index refers to the file's texts, so it is replaced by that of the appended copy;
    // without a text it stays as it is.
    const int32_t text = object.values[tr10::kValueText];
    if (text > 0) object.values[tr10::kValueText] = appendText(set, texts[static_cast<size_t>(text)]);
}

// The object prepared; false for a legend-only object, which is left out
// with its notice.
bool ObjectPaster::prepare(DrawingObject& object, int32_t set, const std::vector<std::string>& texts) {
    // Only a flag is set here, so that several such objects bring a single notice.
    if (object.kind == kPictureBox) m_pictureBoxes = true;
    if (object.kind == kPageCount) m_pageCounts = true;
    if (object.kind == kPictureBox || object.kind == kPageCount) return false;
    prepareText(object, set, texts);
    return true;
}

void ObjectPaster::store(DrawingObject& object, const GridReference& reference) {
    const int32_t index = INCREASEDRAWINGOBJECTARRAYPROCEDURE(kObjectSet, object.kind);
    // Index 0 means that no room was made; the object is dropped and does not count as added.
    if (index == 0) {
        m_objectLimit = true;
        return;
    }
    SETDRAWINGOBJECTSTRUCTURE(kObjectSet, index, &object);
    SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(index, &reference);
    if (m_added++ == 0) m_firstAdded = index;
}

int32_t ObjectPaster::addObjects(int32_t result) {
    if (m_objects.size() > 1) {
        if (m_c.hasCells) shiftWithCells();
        else placeWithoutCells();
    }
    for (size_t n = 1; n < m_objects.size(); ++n) {
        DrawingObject object = shell::UnpackDrawingObject(m_objects[n]);
        if (object.kind == 0 || !prepare(object, kObjectSet, m_c.objects.texts)) continue;
        // The negative sign marks a pasted group until renumberGroups runs. Without it, group 2 of
        // the file would merge with a group 2 of the diagram.
        if (object.group > 0) object.group = -object.group;
        // placeObjects has already read both bits from the packed records.
        object.optionBits &= ~(kAnchoredBit | kOwnCellBit);
        // Several objects are selected together inside the group container.
        object.status = m_objects.size() > 2 ? kInContainer : kSelected;
        // Object and reference share the file's index, so objects skipped above do not put the
        // pairs out of step.
        store(object, m_references[n]);
    }
    // The count is taken before the wire id boxes are added, because boxes alone leave the result
    // and the selection as they were.
    const int32_t fromFile = m_added;
    for (WireIdBox& box : m_wireIdBoxes) {
        box.object.values[tr10::kValueFont] = ADDFONTNAMETOFONTTABLE(kWireIdFont);
        box.object.values[tr10::kValueText] = appendText(kObjectSet, box.text);
        store(box.object, box.reference);
    }
    // The notices come before the returns below, so they appear even when every object was left
    // out.
    showLegendNotices();
    if (m_added == 0) return result;
    // The stored coordinates still belong to the old place; only the grid references were moved.
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(m_block.pane);
    renumberGroups();
    if (fromFile == 0) return result;
    if (m_objects.size() > 2) CREATEDOGROUPCONTAINER(m_block.pane);
    if (!m_c.hasCells) {
        ShowDrawingToolOptions(1, -1, -1);
        return kPastedObjects;
    }
    HighlightArea& area = Program().CurrentHighlightArea;
    // With several objects the frame is fitted around the container just made, taken as the last
    // object of the set; otherwise around the single object added.
    FitHighlightAreaToObject(m_block.pane, area, m_objects.size() > 2 ? GETUBDRAWINGOBJECTS(kObjectSet) : m_firstAdded);
    return kPastedBoth;
}

void ObjectPaster::showLegendNotices() {
    if (m_pictureBoxes) notice(kPictureBoxes);
    if (m_pageCounts) notice(kPageCounts);
    m_pictureBoxes = m_pageCounts = false;
}

void ObjectPaster::pasteMultiCellSymbols() {
    const copy_data::MultiCellBlock& m = m_c.multiCell;
    if (m.symbols.empty()) return;
    // The bound is read before anything is added. Symbols and their objects must use the same
    // base: behind 12 objects, the range 1 to 3 becomes 13 to 15.
    const int32_t objectBase = std::max(GETUBDRAWINGOBJECTS(kMultiCellSet), 0);
    for (MultiCellSymbol symbol : m.symbols) {
        // Positions in the file count from 1 within the block: rung 2 of a block at rung 10
        // becomes 11.
        symbol.firstRung += m_block.area.firstRung - 1;
        symbol.firstColumn += m_block.area.firstColumn - 1;
        for (MultiCellObjectRange& range : symbol.objectRanges) {
            // An empty range is not moved, so it still reads as empty.
            if (range.first > 0 && range.last >= range.first) range = {range.first + objectBase, range.last + objectBase};
        }
        const int32_t n = std::max(GETUBMULTICELLSYMBOLS(), 0) + 1;
        SIZEMULTICELLSYMBOLARRAY(n, 1);
        SETMULTICELLSYMBOLSTRUCTURE(n, &symbol);
    }
    // Slot 0 is not an object. An empty table gives -1, and then nothing is sized or copied.
    const auto count = static_cast<int32_t>(m.objects.size()) - 1;
    if (count > 0) {
        RESIZEDRAWINGOBJECTARRAYPROCEDURE(kMultiCellSet, objectBase + count);
        SIZEMULTICELLSYMBOLOBJECTINFOARRAY(objectBase + count, 1);
    }
    for (int32_t k = 1; k <= count; ++k) {
        DrawingObject object = shell::UnpackDrawingObject(m.objects[static_cast<size_t>(k)]);
        prepareText(object, kMultiCellSet, m.texts);
        SETDRAWINGOBJECTSTRUCTURE(kMultiCellSet, objectBase + k, &object);
        SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(objectBase + k, &m.infos[static_cast<size_t>(k)]);
    }
    // The pictures are refreshed only when the symbols, their objects and the objects' infos are
    // all stored.
    RefreshMultiCellSymbolPictures();
}

} // namespace editing::paste
