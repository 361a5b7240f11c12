// A test-side reader of diagram copy-data files, written from the file's
// byte layout (offsets and table order) rather than from the program's writer.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace copy_data_reading {

// Reads the file strictly forward: the typed readers all end in raw(), which moves the single
// position m_at, so calls must follow the table order of the file. The byte string is held by
// reference and has to outlive the cursor.
class Cursor {
public:
    explicit Cursor(const std::string& bytes) : m_bytes(bytes) {}
    // The bounds check comes before the position moves, so a read past the end throws and leaves
    // the cursor where it was.
    std::string raw(size_t count) {
        if (m_at + count > m_bytes.size()) throw std::out_of_range("past the end of the file");
        std::string taken = m_bytes.substr(m_at, count);
        m_at += count;
        return taken;
    }
    template <class Value>
    Value value() {
        // The bytes are copied rather than cast because a value may start at an odd position.
        // Value must be trivially copyable, and the file's byte order is taken to be the
        // machine's.
        Value v{};
        const std::string bytes = raw(sizeof(Value));
        std::memcpy(&v, bytes.data(), sizeof(Value));
        return v;
    }
    int16_t int16() { return value<int16_t>(); }
    int32_t int32() { return value<int32_t>(); }
    // An Int16 length comes first, then that many bytes without a terminator; length 0 gives an
    // empty string.
    std::string text() { return raw(static_cast<size_t>(int16())); }
    // upperBound is the last index, not a count: 4 reads five texts, 0 reads one and -1 reads
    // none.
    std::vector<std::string> texts(int32_t upperBound) {
        std::vector<std::string> list;
        for (int32_t n = 0; n <= upperBound; ++n) list.push_back(text());
        return list;
    }
    // The stored Int16 is the last index, so a prefix of 3 is followed by four records, 0 to 3.
    // The loop counter is wider than the prefix so that a bound of 32767 still ends the loop.
    std::vector<std::string> counted(size_t recordSize) {
        const int16_t upperBound = int16();
        std::vector<std::string> list;
        for (int32_t n = 0; n <= upperBound; ++n) list.push_back(raw(recordSize));
        return list;
    }
    // An Int16 table (0..rows, 1..columns) stored column by column, as [row][column - 1].
    std::vector<std::vector<int16_t>> columns(int32_t rows, int32_t count) {
        // rows is a last index like the other bounds, hence the extra row; -1 gives an empty table
        // and reads nothing.
        std::vector<std::vector<int16_t>> table(static_cast<size_t>(rows) + 1,
                                                std::vector<int16_t>(static_cast<size_t>(count)));
        for (int32_t column = 0; column < count; ++column) {
            // With rows 2 and count 2 the file holds column 1 of rows 0, 1, 2 and then column 2 of
            // rows 0, 1, 2.
            for (int32_t row = 0; row <= rows; ++row) table[static_cast<size_t>(row)][static_cast<size_t>(column)] = int16();
        }
        return table;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    const std::string& m_bytes;
    size_t m_at = 0;
};

// A field of a stored record at its byte offset.
template <class Value>
Value field(const std::string& record, size_t offset) {
    // The caller keeps offset + sizeof(Value) within the record. Copying the bytes allows odd
    // offsets such as 13 or 75.
    Value v{};
    std::memcpy(&v, record.data() + offset, sizeof(Value));
    return v;
}
inline int16_t int16At(const std::string& record, size_t offset) { return field<int16_t>(record, offset); }
inline int32_t int32At(const std::string& record, size_t offset) { return field<int32_t>(record, offset); }
inline uint8_t byteAt(const std::string& record, size_t offset) { return field<uint8_t>(record, offset); }

// Records stay raw byte strings, to be read with field() at their offsets. Tables of a block that
// the file does not contain stay empty. Lists read with an upper bound keep slot 0, so their
// entries proper start at index 1.
struct CopyDataFile {
    int16_t kind = 0;
    float version = 0;
    std::string name;
    int16_t cellsFlag = 0;
    int16_t objectCount = 0;
    int16_t horizontalLine = 0;
    int16_t verticalLine = 0;
    // Turns false as soon as one of the 50 reserved Int16 values, 25 before and 25 after the
    // flags, is not zero.
    bool reservedZero = true;
    // Cell block.
    std::array<int32_t, 38> area{};
    // Last indices, copied from area[5] and area[6]. Row 0 and column 0 are stored too, so the
    // grids measure columns + 1 by rungs + 1.
    int32_t columns = 0;  // C
    int32_t rungs = 0;    // R
    std::vector<std::string> cells;  // 57 bytes each, column fastest, then side, then rung
    std::vector<std::string> symbols;
    std::vector<std::string> drawRanges;
    std::vector<std::string> draws;
    std::vector<std::string> cellTexts;
    // One byte per grid point, without a count in the file; its length follows from columns and
    // rungs.
    std::string crossovers;
    std::vector<std::string> assignments;
    std::vector<std::string> assignmentRanges;
    std::vector<std::string> commonPoints;
    std::vector<std::string> commonPointRanges;
    std::vector<std::string> switchMembers;
    std::vector<std::string> switchRanges;
    std::vector<std::string> powerPoints;
    std::vector<std::vector<int16_t>> powerPointLines;
    std::vector<std::vector<int16_t>> powerPointStyles;
    std::vector<std::string> transformers;
    std::vector<std::vector<int16_t>> transformerColours;
    std::vector<std::vector<int16_t>> transformerStyles;
    // Object block.
    int16_t objectReserved = 0;
    std::vector<std::string> objects;     // 36 bytes
    std::vector<std::string> references;  // 80 bytes
    std::vector<std::string> objectTexts;
    std::vector<std::string> fontNames;
    // Multi-cell block.
    std::vector<std::string> multiCellSymbols;  // 376 bytes
    std::vector<std::string> multiCellObjects;
    std::vector<std::string> multiCellInfos;
    std::vector<std::string> multiCellTexts;
    // True when the last table ends exactly at the last byte. A wrong record size that happens not
    // to run past the end shows up here.
    bool endsThere = false;

    // With columns 4, the cell at column 2, side 1, rung 2 is at index 2 + 5 * (1 + 4) = 27. A
    // column above columns does not throw by itself but lands in the next side or rung, so callers
    // keep column within 0..columns.
    const std::string& cell(int32_t column, int32_t side, int32_t rung) const {
        return cells.at(static_cast<size_t>(column + (columns + 1) * (side + 2 * rung)));
    }
    // Same order as cell() without the side: with columns 4, column 2 of rung 3 is byte 17.
    uint8_t crossover(int32_t column, int32_t rung) const {
        return static_cast<uint8_t>(crossovers.at(static_cast<size_t>(column + (columns + 1) * rung)));
    }
};

// Cell fields.
inline int16_t cellSymbol(const std::string& cell) { return int16At(cell, 0); }
inline int16_t cellLeftWireId(const std::string& cell) { return int16At(cell, 13); }
inline int16_t cellLeftTerminal(const std::string& cell) { return int16At(cell, 17); }
inline int16_t cellRightTerminal(const std::string& cell) { return int16At(cell, 19); }
inline int16_t cellDescription(const std::string& cell) { return int16At(cell, 21); }
inline int16_t cellAssignment(const std::string& cell) { return int16At(cell, 23); }
inline int16_t cellSecondAssignment(const std::string& cell) { return int16At(cell, 25); }

// The area record has to be read first: the cell grid and the crossover bytes carry no count and
// are sized from it.
inline void readCellBlock(Cursor& in, CopyDataFile& file) {
    for (int32_t& value : file.area) value = in.int32();
    file.columns = file.area[5];
    file.rungs = file.area[6];
    // Columns 4 and rungs 2 give 5 * 2 * 3 = 30 cells.
    const size_t cellCount = static_cast<size_t>(file.columns + 1) * 2 * static_cast<size_t>(file.rungs + 1);
    for (size_t n = 0; n < cellCount; ++n) file.cells.push_back(in.raw(57));
    file.symbols = in.counted(186);
    file.drawRanges = in.counted(4);
    file.draws = in.counted(26);
    file.cellTexts = in.texts(in.int16());
    file.crossovers = in.raw(static_cast<size_t>(file.columns + 1) * static_cast<size_t>(file.rungs + 1));
    file.assignments = in.counted(20);
    file.assignmentRanges = in.counted(4);
    file.commonPoints = in.counted(5);
    file.commonPointRanges = in.counted(4);
    file.switchMembers = in.counted(16);
    file.switchRanges = in.counted(4);
    file.powerPoints = in.counted(19);
    // The line and style tables have no count of their own. They share the bound of the power
    // points, which is regained here from the list size.
    const auto points = static_cast<int32_t>(file.powerPoints.size()) - 1;
    file.powerPointLines = in.columns(points, 2);
    file.powerPointStyles = in.columns(points, 2);
    file.transformers = in.counted(24);
    const auto transformers = static_cast<int32_t>(file.transformers.size()) - 1;
    // Three colours and six styles per transformer, again with the bound of the table before them.
    file.transformerColours = in.columns(transformers, 3);
    file.transformerStyles = in.columns(transformers, 6);
}

// Both bounds stand ahead of the data. The first serves the objects and their references alike;
// the second is needed only after both tables have been read.
inline void readObjectBlock(Cursor& in, CopyDataFile& file) {
    const int16_t objects = in.int16();
    const int16_t texts = in.int16();
    file.objectReserved = in.int16();
    for (int32_t n = 0; n <= objects; ++n) file.objects.push_back(in.raw(36));
    for (int32_t n = 0; n <= objects; ++n) file.references.push_back(in.raw(80));
    file.objectTexts = in.texts(texts);
}

inline void readMultiCellBlock(Cursor& in, CopyDataFile& file) {
    // A true count here, not a last index, so 0 means no symbols; the block then ends without the
    // two bounds below.
    const int32_t count = in.int32();
    for (int32_t n = 0; n < count; ++n) file.multiCellSymbols.push_back(in.raw(376));
    if (count == 0) return;
    const int16_t objects = in.int16();
    const int16_t texts = in.int16();
    // Bound 0 means that nothing follows, not even slot 0, unlike the tables read by counted().
    if (objects > 0) {
        for (int32_t n = 0; n <= objects; ++n) file.multiCellObjects.push_back(in.raw(36));
        for (int32_t n = 0; n <= objects; ++n) file.multiCellInfos.push_back(in.raw(52));
    }
    if (texts > 0) file.multiCellTexts = in.texts(texts);
}

// A current-version file read whole; throws when it ends early.
inline CopyDataFile readCopyData(const std::string& bytes) {
    Cursor in(bytes);
    CopyDataFile file;
    // 70 bytes of title and 3 of line end and marker put the kind at 73 and the version at 75.
    const std::string header = in.raw(133);
    file.kind = int16At(header, 73);
    file.version = field<float>(header, 75);
    file.name = in.raw(50);
    for (int n = 0; n < 25; ++n) file.reservedZero = file.reservedZero && in.int16() == 0;
    file.cellsFlag = in.int16();
    file.objectCount = in.int16();
    file.horizontalLine = in.int16();
    file.verticalLine = in.int16();
    for (int n = 0; n < 25; ++n) file.reservedZero = file.reservedZero && in.int16() == 0;
    // The two flags decide whether a block is present at all, while the font names and the
    // multi-cell count are read in either case.
    if (file.cellsFlag != 0) readCellBlock(in, file);
    if (file.objectCount != 0) readObjectBlock(in, file);
    file.fontNames = in.texts(in.int16());
    readMultiCellBlock(in, file);
    file.endsThere = in.atEnd();
    return file;
}

}  // namespace copy_data_reading
