// The DXF reader's input: the file's group code and value pairs with their
// line numbers, cut into records at each code 0, and the first error met.
#pragma once

#include "app/output/cad_document.h"

#include <QString>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace output {

struct DxfGroup {
    int32_t code = 0;
    std::string_view value;
    int64_t line = 0;  // of the code, 1-based
};

// One record: a code 0 group (its type) and the groups up to the next one.
struct DxfRecord {
    std::span<const DxfGroup> groups;

    std::string_view type() const { return groups.front().value; }
    int64_t line() const { return groups.front().line; }
    // The first group of the code before any extended data, or none.
    const DxfGroup* find(int32_t code) const;
};

class DxfInput {
public:
    // False, with the error, when the bytes are no text DXF.
    bool split(std::string_view bytes);
    const std::vector<DxfRecord>& records() const { return m_records; }

    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // Keeps the first error only.
    void fail(const QString& message, int64_t line);

    // A group's value as a number, an integer or a text; a bad value fails
    // the input and gives the fallback.
    double number(const DxfGroup& group);
    int64_t integer(const DxfGroup& group);
    double number(const DxfRecord& record, int32_t code, double fallback);
    int64_t integer(const DxfRecord& record, int32_t code, int64_t fallback);
    QString text(const DxfRecord& record, int32_t code) const;

    // A value read from the file, narrowed to the type once it is whole and
    // within low..high; any other fails the input at the line and gives 0.
    template <std::integral To, typename From>
    To narrowed(From value, int64_t line, To low = std::numeric_limits<To>::min(),
                To high = std::numeric_limits<To>::max()) {
        bool fits = false;
        if constexpr (std::floating_point<From>)
            fits = value == std::trunc(value) && value >= static_cast<From>(low) && value <= static_cast<From>(high);
        else
            fits = std::cmp_greater_equal(value, low) && std::cmp_less_equal(value, high);
        if (fits) return static_cast<To>(value);
        fail(QStringLiteral("a value is out of its range"), line);
        return 0;
    }

private:
    std::vector<DxfGroup> m_groups;
    std::vector<DxfRecord> m_records;
    QString m_error;
};

// Our extended data of a record: marker, caption, and the kind and values
// that restore what the file's own entity cannot say.
struct DxfNote {
    QString marker;
    QString caption;
    int32_t kind = 0;
    std::vector<double> values;
};
DxfNote ReadDxfNote(DxfInput& input, const DxfRecord& record);

// Reads the entity records from index `at` until a record that is no entity
// (ENDSEC, ENDBLK, ...), which it leaves `at` on; image entities hold their
// definition's handle as image name until the objects are read.
void ReadDxfEntities(DxfInput& input, size_t& at, std::vector<CadEntity>& entities);

} // namespace output
