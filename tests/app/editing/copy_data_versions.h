// A test-side writer of diagram copy-data files in the older layouts 1.0 to
// 1.4, from a current file read by the test reader: each older version's
// cell, highlight and transformer forms and the tables it lacks are written
// out here from the layout, not taken from the program.
#pragma once

#include "tests/app/editing/copy_data_reading.h"

#include <cstring>
#include <string>
#include <vector>

namespace copy_data_versions {

using copy_data_reading::CopyDataFile;
using copy_data_reading::byteAt;
using copy_data_reading::field;
using copy_data_reading::int16At;
using copy_data_reading::int32At;

// Counterpart of the reader's Cursor: values are appended to one buffer, so the order of the calls
// is the layout of the file.
class Out {
public:
    template <class Value>
    void put(Value value) {
        // The type of the argument sets the width of the field, which is why callers cast
        // explicitly: an int passed by mistake would take four bytes and shift what follows.
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }
    void raw(const std::string& bytes) { m_bytes += bytes; }
    void rawAll(const std::vector<std::string>& records) {
        for (const std::string& record : records) raw(record);
    }
    void counted(const std::vector<std::string>& records) {
        // Writes the last index, as the reader expects. An empty list gives -1, which reads back
        // as no records.
        put(static_cast<int16_t>(records.size() - 1));
        rawAll(records);
    }
    // Writes no count. The caller puts the bound first, since in the object block other data lies
    // between the bound and the texts.
    void texts(const std::vector<std::string>& list) {
        for (const std::string& text : list) {
            put(static_cast<int16_t>(text.size()));
            raw(text);
        }
    }
    void columns(const std::vector<std::vector<int16_t>>& table) {
        // The width is taken from row 0, so an empty table has to leave before that; nothing is
        // written for it.
        if (table.empty()) return;
        for (size_t column = 0; column < table[0].size(); ++column) {
            for (const auto& row : table) put(row[column]);
        }
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Builds the 133 bytes that the reader takes as header: 70 + 3 + 2 + 4 + 4 + 4 + 42 + 4.
inline std::string header(int16_t kind, float version) {
    std::string title = kind == 7 ? "The Trellisande Template File, by VEK Software"
                                  : "The Trellisande Diagram Copy Data, by VEK Software";
    // Padding to a fixed 70 keeps the kind at offset 73 whichever title was chosen.
    title.resize(70, ' ');
    Out out;
    out.raw(title);
    out.raw(std::string("\r\n\x1a", 3));
    out.put(kind);
    out.put(version);
    out.put(int32_t{0});
    out.put(int32_t{0});
    out.raw(std::string(42, ' '));
    out.put(12345.543f);
    return out.bytes();
}

// The 33-byte cell of 1.0 (rotation 1 stored as 255) and the 42-byte one of 1.1 to 1.3.
inline std::string oldCell(const std::string& c, float version) {
    Out out;
    out.raw(c.substr(0, 4));
    // The limit lies between 1.0 and 1.1, so the choice does not hang on an exact float
    // comparison.
    if (version < 1.01f) {
        out.put(uint8_t{0});
        out.raw(c.substr(13, 12));                    // wire ids, terminal ids, description, assignment
        out.raw(c.substr(27, 1));
        out.put(uint8_t{byteAt(c, 28) == 1 ? uint8_t{255} : byteAt(c, 28)});
        out.put(static_cast<int16_t>(int32At(c, 29)));
        out.raw(c.substr(33, 3));
        out.raw(c.substr(38, 1));
        out.raw(c.substr(41, 8));
    } else {
        out.raw(std::string(8, '\0'));
        out.raw(c.substr(13, 12));
        out.raw(c.substr(27, 2));
        out.put(static_cast<int16_t>(int32At(c, 29)));
        out.raw(c.substr(33, 3));
        out.put(int16_t{0});
        out.raw(c.substr(38, 1));
        out.raw(c.substr(41, 8));
    }
    return out.bytes();
}

// The 82-byte selection record before 1.4.
inline std::string oldHighlight(const std::array<int32_t, 38>& a) {
    Out out;
    for (int n = 0; n < 3; ++n) out.put(static_cast<int16_t>(a[static_cast<size_t>(n)]));
    out.put(static_cast<uint8_t>(a[3]));
    out.put(static_cast<uint8_t>(a[4]));
    for (int n = 5; n < 10; ++n) out.put(static_cast<int16_t>(a[static_cast<size_t>(n)]));
    out.put(static_cast<uint8_t>(a[10]));
    out.put(static_cast<uint8_t>(a[11]));
    out.put(int16_t{0});
    // Rectangles 0, 1 the area, 3, 4 the outlines, 6 the extension; 2 and 5 unused.
    const int rectangles[7] = {12, 16, -1, 20, 24, -1, 28};
    for (const int first : rectangles) {
        for (int k = 0; k < 4; ++k) out.put(static_cast<int16_t>(first < 0 ? 0 : a[static_cast<size_t>(first + k)]));
    }
    out.put(static_cast<int16_t>(a[36]));
    out.put(static_cast<int16_t>(a[37]));
    return out.bytes();
}

// The 9-byte transformer of 1.0: its middle cell.
inline std::string oldTransformer(const std::string& t) {
    const uint8_t run = byteAt(t, 2);
    Out out;
    out.put(static_cast<int16_t>(int16At(t, 0) + (run == 0 ? 1 : 0)));
    out.put(static_cast<uint8_t>(1 - run));
    out.put(static_cast<int16_t>(int16At(t, 3) + (run == 1 ? 1 : 0)));
    out.raw(t.substr(5, 1));
    out.raw(t.substr(7, 3));
    return out.bytes();
}

// Objects before 1.4 lie relative to the block's first cell of the 100 % geometry.
inline std::string relativeObject(std::string object, int32_t dx, int32_t dy) {
    for (size_t k = 0; k < 4; ++k) {
        const int16_t value = static_cast<int16_t>(int16At(object, 8 + 2 * k) - (k % 2 == 0 ? dx : dy));
        std::memcpy(object.data() + 8 + 2 * k, &value, 2);
    }
    return object;
}

// The file as the version wrote it; cellWidth and cellHeight are those of the 100 % geometry.
inline std::string writeVersion(const CopyDataFile& f, float version, int32_t cellWidth, int32_t cellHeight) {
    Out out;
    out.raw(header(f.kind, version));
    out.raw(f.name);
    // These 50 zero bytes are the 25 reserved Int16 values that the reader checks.
    out.raw(std::string(50, '\0'));
    out.put(f.cellsFlag);
    out.put(f.objectCount);
    out.put(f.horizontalLine);
    out.put(f.verticalLine);
    out.raw(std::string(50, '\0'));
    if (f.cellsFlag != 0) {
        if (version >= 1.4f) {
            for (const int32_t value : f.area) out.put(value);
        } else {
            out.raw(oldHighlight(f.area));
        }
        for (const std::string& cell : f.cells) out.raw(version >= 1.4f ? cell : oldCell(cell, version));
        out.counted(f.symbols);
        out.counted(f.drawRanges);
        out.counted(f.draws);
        out.put(static_cast<int16_t>(f.cellTexts.size() - 1));
        out.texts(f.cellTexts);
        out.raw(f.crossovers);
        out.counted(f.assignments);
        out.counted(f.assignmentRanges);
        out.counted(f.commonPoints);
        out.counted(f.commonPointRanges);
        // The switch tables are left out entirely before 1.4, without even an empty bound.
        if (version >= 1.4f) {
            out.counted(f.switchMembers);
            out.counted(f.switchRanges);
        }
        out.counted(f.powerPoints);
        out.columns(f.powerPointLines);
        // Styles are written from 1.5 on, so none of the versions up to 1.4 gets them, here or
        // after the transformer colours.
        if (version >= 1.5f) out.columns(f.powerPointStyles);
        if (version >= 1.01f) {
            out.counted(f.transformers);
        } else {
            // The bound is written by hand because the records are converted one at a time and
            // cannot go through counted().
            out.put(static_cast<int16_t>(f.transformers.size() - 1));
            for (const std::string& t : f.transformers) out.raw(oldTransformer(t));
        }
        out.columns(f.transformerColours);
        if (version >= 1.5f) out.columns(f.transformerStyles);
    }
    if (f.objectCount != 0) {
        out.put(static_cast<int16_t>(f.objects.size() - 1));
        out.put(static_cast<int16_t>(f.objectTexts.size() - 1));
        // The comparison is strict, so 1.1f itself writes no reserved field and the objects follow
        // the two bounds directly.
        if (version > 1.1f) out.put(f.objectReserved);
        // Columns and rungs count from 1, so a block starting at column 1 gives dx 0. With first
        // column 3 and a width of 40, dx is 80 and x 100 becomes 20. Without cells the offset is
        // minus one cell, which moves the objects right and down by that much.
        const int32_t dx = f.cellsFlag != 0 ? (f.area[2] - 1) * cellWidth : -cellWidth;
        const int32_t dy = f.cellsFlag != 0 ? (f.area[1] - 1) * cellHeight : -cellHeight;
        for (size_t n = 0; n < f.objects.size(); ++n) {
            // Slot 0 holds no object proper and is passed through unshifted in older versions too.
            out.raw(version >= 1.4f || n == 0 ? f.objects[n] : relativeObject(f.objects[n], dx, dy));
        }
        if (version >= 1.4f) out.rawAll(f.references);
        out.texts(f.objectTexts);
    }
    // Version 1.0 ends after the object block, without even a font bound.
    if (version >= 1.01f) {
        out.put(static_cast<int16_t>(f.fontNames.size() - 1));
        out.texts(f.fontNames);
    }
    // Below 1.3 there is not even a zero count for multi-cell symbols.
    if (version >= 1.3f) {
        out.put(static_cast<int32_t>(f.multiCellSymbols.size()));
        out.rawAll(f.multiCellSymbols);
        if (!f.multiCellSymbols.empty()) {
            // An absent list is written as bound 0, not -1, because the reader takes 0 here as no
            // records.
            out.put(static_cast<int16_t>(f.multiCellObjects.empty() ? 0 : f.multiCellObjects.size() - 1));
            out.put(static_cast<int16_t>(f.multiCellTexts.empty() ? 0 : f.multiCellTexts.size() - 1));
            out.rawAll(f.multiCellObjects);
            out.rawAll(f.multiCellInfos);
            // A bound of 0 promises no texts, so a list of slot 0 alone must not be written
            // either.
            if (f.multiCellTexts.size() > 1) out.texts(f.multiCellTexts);
        }
    }
    return out.bytes();
}

} // namespace copy_data_versions
