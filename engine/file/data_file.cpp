// Reader and writer of the engine data file. Layout, little-endian:
//   0  version (single), then the test-spot bounds A, B, C (32-bit each)
//  16  test-spot pairs (16-bit x, 16-bit y), pane 0..A outermost, side 0..B,
//      point 1..C innermost
//      n, then ClassStructure 0..n (64 bytes each)
//      m, then the kept 16-bit values 0..m
//      t, then SymbolLineCode 0..t (24 bytes each)
//      the check value (single), 12345.54321 rounded to single precision

#include "engine/file/data_file.h"

#include "engine/state/data_file_tables.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <cmath>
#include <initializer_list>

namespace tr10::file {
namespace {

namespace kernel = platform::kernel;

// The check value passes when it rounds, halves to even, to this number.
constexpr double kRoundedCheckValue = 12346.0;

class DataFileReader {
public:
    explicit DataFileReader(kernel::FileHandle file) : m_file(file) {}

    template <class Value>
    int32_t read(Value& value) {
        return kernel::readFile(m_file, &value, sizeof value);
    }

    // The number of entries of a table whose dimensions have these sizes, or
    // -1 when a size is negative or the entries would not fit in the bytes
    // left in the file. No product can overflow: each step stays below the
    // bytes that remain.
    int64_t entriesThatFit(std::initializer_list<int64_t> sizes, int64_t entrySize) const {
        const int64_t limit = (kernel::fileLength(m_file) - kernel::filePosition(m_file)) / entrySize;
        int64_t entries = 1;
        for (const int64_t size : sizes) {
            if (size < 0 || (size != 0 && entries > limit / size)) return -1;
            entries *= size;
        }
        return entries;
    }

    template <class Record>
    int32_t readTable(std::vector<Record>& table, int64_t entries) {
        table.assign(static_cast<size_t>(entries), Record{});
        return kernel::readFile(m_file, table.data(), entries * static_cast<int64_t>(sizeof(Record)));
    }

private:
    kernel::FileHandle m_file;
};

int32_t readTestSpots(DataFileReader& in, state::TestSpotTable& table) {
    int32_t lastPane = 0;
    int32_t lastSide = 0;
    int32_t lastPoint = 0;
    if (int32_t error = in.read(lastPane); error != kernel::kNoError) return error;
    if (int32_t error = in.read(lastSide); error != kernel::kNoError) return error;
    if (int32_t error = in.read(lastPoint); error != kernel::kNoError) return error;
    const int64_t entries =
        in.entriesThatFit({int64_t{lastPane} + 1, int64_t{lastSide} + 1, int64_t{lastPoint}}, sizeof(TestSpotPair));
    if (lastPane < 0 || lastSide < 0 || entries < 0) return kernel::kInputPastEnd;
    table.lastPane = lastPane;
    table.lastSide = lastSide;
    table.lastPoint = lastPoint;
    return in.readTable(table.pairs, entries);
}

// A table stored as its upper bound followed by entries 0..bound.
template <class Record>
int32_t readBoundedTable(DataFileReader& in, std::vector<Record>& table) {
    int32_t upperBound = 0;
    if (int32_t error = in.read(upperBound); error != kernel::kNoError) return error;
    const int64_t entries = in.entriesThatFit({int64_t{upperBound} + 1}, sizeof(Record));
    if (upperBound < 0 || entries < 0) return kernel::kInputPastEnd;
    return in.readTable(table, entries);
}

int32_t readTables(DataFileReader& in, std::vector<ClassStructure>& classes, state::DataFileTables& tables,
                   float& checkValue) {
    float version = 0.0f;  // checked by the program before it calls the reader
    if (int32_t error = in.read(version); error != kernel::kNoError) return error;
    if (int32_t error = readTestSpots(in, tables.testSpots); error != kernel::kNoError) return error;
    if (int32_t error = readBoundedTable(in, classes); error != kernel::kNoError) return error;
    if (int32_t error = readBoundedTable(in, tables.keptValues); error != kernel::kNoError) return error;
    if (int32_t error = readBoundedTable(in, tables.lineCodes); error != kernel::kNoError) return error;
    return in.read(checkValue);
}

// Collects the first write error; later writes do nothing.
class DataFileWriter {
public:
    explicit DataFileWriter(kernel::FileHandle file) : m_file(file) {}

    template <class Value>
    void write(const Value& value) {
        writeBytes(&value, sizeof value);
    }

    template <class Record>
    void writeBoundedTable(const std::vector<Record>& table) {
        write(static_cast<int32_t>(table.size()) - 1);
        writeTable(table);
    }

    template <class Record>
    void writeTable(const std::vector<Record>& table) {
        writeBytes(table.data(), static_cast<int64_t>(table.size() * sizeof(Record)));
    }

    int32_t error() const { return m_error; }

private:
    void writeBytes(const void* bytes, int64_t count) {
        if (m_error == kernel::kNoError) m_error = kernel::writeFile(m_file, bytes, count);
    }

    kernel::FileHandle m_file;
    int32_t m_error = kernel::kNoError;
};

bool canBeWritten(const std::vector<ClassStructure>& classes, const state::DataFileTables& tables) {
    const state::TestSpotTable& spots = tables.testSpots;
    if (spots.lastPane < 0 || spots.lastSide < 0 || spots.lastPoint < 0) return false;
    const size_t pairs = static_cast<size_t>(spots.lastPane + 1) * static_cast<size_t>(spots.lastSide + 1) *
                         static_cast<size_t>(spots.lastPoint);
    return pairs == spots.pairs.size() && !classes.empty() && !tables.keptValues.empty() && !tables.lineCodes.empty();
}

} // namespace

int32_t readEngineDataFile(const std::string& path, std::vector<ClassStructure>& classes,
                           state::DataFileTables& tables) {
    kernel::ScopedFile file;
    if (int32_t error = file.open(path, kernel::FileMode::Read); error != kernel::kNoError) return error;
    DataFileReader in(file.handle());
    float checkValue = 0.0f;
    if (int32_t error = readTables(in, classes, tables, checkValue); error != kernel::kNoError) return error;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return std::nearbyint(static_cast<double>(checkValue)) == kRoundedCheckValue ? kDataFileLoaded
                                                                                : kDataFileWrongCheckValue;
}

int32_t loadEngineDataFile(const std::string& path) {
    return readEngineDataFile(path, state::classTable(), state::dataFile());
}

int32_t writeEngineDataFile(const std::string& path, const std::vector<ClassStructure>& classes,
                            const state::DataFileTables& tables, float checkValue) {
    if (!canBeWritten(classes, tables)) return kernel::kIllegalFunctionCall;
    kernel::ReplacingFile file(path);
    if (int32_t error = file.open(); error != kernel::kNoError) return error;
    DataFileWriter out(file.handle());
    out.write(kEngineDataFileVersion);
    out.write(tables.testSpots.lastPane);
    out.write(tables.testSpots.lastSide);
    out.write(tables.testSpots.lastPoint);
    out.writeTable(tables.testSpots.pairs);
    out.writeBoundedTable(classes);
    out.writeBoundedTable(tables.keptValues);
    out.writeBoundedTable(tables.lineCodes);
    out.write(checkValue);
    if (out.error() != kernel::kNoError) return out.error();
    return file.commit();
}

} // namespace tr10::file
