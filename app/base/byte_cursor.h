// Reading a stored file field by field from its bytes in memory: every read
// checks the bytes left, so a short or damaged file is refused whole before
// anything of it is used.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace shell {

// The file does not hold what its layout asks for.
class DamagedFile : public std::runtime_error {
public:
    explicit DamagedFile(const char* what) : std::runtime_error(what) {}
};

class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes) : m_bytes(bytes) {}

    size_t left() const { return m_bytes.size() - m_at; }
    bool atEnd() const { return m_at == m_bytes.size(); }

    template <class Record>
    Record read() {
        static_assert(std::is_trivially_copyable_v<Record>);
        Record record{};
        std::memcpy(&record, take(sizeof(Record)), sizeof(Record));
        return record;
    }
    // count records; refused before reading when the file cannot hold them.
    template <class Record>
    std::vector<Record> readMany(int64_t count) {
        if (count < 0 || static_cast<uint64_t>(count) > left() / sizeof(Record)) throw DamagedFile("table past the end");
        std::vector<Record> records(static_cast<size_t>(count));
        if (count > 0) std::memcpy(records.data(), take(sizeof(Record) * records.size()), sizeof(Record) * records.size());
        return records;
    }
    // An Int16 upper bound n (at least 0), then records 0..n.
    template <class Record>
    std::vector<Record> readCounted() {
        return readMany<Record>(int64_t{readUpperBound()} + 1);
    }
    int16_t readUpperBound() {
        const auto bound = read<int16_t>();
        if (bound < 0) throw DamagedFile("negative upper bound");
        return bound;
    }
    // A text: an Int16 length and that many bytes.
    std::string readText() {
        const auto length = read<int16_t>();
        if (length < 0) throw DamagedFile("negative text length");
        const char* start = take(static_cast<size_t>(length));
        return std::string(start, static_cast<size_t>(length));
    }
    // Texts 0..upper bound; each takes at least two bytes.
    std::vector<std::string> readTexts(int64_t upperBound) {
        if (upperBound < 0 || static_cast<uint64_t>(upperBound) >= left() / 2 + 1) throw DamagedFile("text table past the end");
        std::vector<std::string> texts;
        texts.reserve(static_cast<size_t>(upperBound) + 1);
        for (int64_t n = 0; n <= upperBound; ++n) texts.push_back(readText());
        return texts;
    }
    // An Int16 table (0..rows, 1..Columns) stored column by column, as rows.
    template <size_t Columns>
    std::vector<std::array<int16_t, Columns>> readColumns(size_t rows) {
        if (rows > left() / (2 * Columns)) throw DamagedFile("table past the end");
        std::vector<std::array<int16_t, Columns>> table(rows);
        for (size_t column = 0; column < Columns; ++column) {
            for (auto& row : table) row[column] = read<int16_t>();
        }
        return table;
    }

private:
    const char* take(size_t count) {
        if (count > left()) throw DamagedFile("past the end of the file");
        const char* start = m_bytes.data() + m_at;
        m_at += count;
        return start;
    }

    std::string_view m_bytes;
    size_t m_at = 0;
};

}  // namespace shell
