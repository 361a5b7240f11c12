// The ids of the shipped export-symbol pictures: a symbol's class type times
// 1000 plus its place among the symbols of that class type, counted in the
// order the pictures are made (the Default Library's symbols in library
// order, then the system library's transformers).
#pragma once

#include <cstdint>
#include <map>

namespace export_picture_ids {

inline constexpr int32_t kIdsPerClassType = 1000;

class ExportPictureIds {
public:
    // The id of the next picture of the class type.
    int32_t next(int16_t classType) { return classType * kIdsPerClassType + ++m_counts[classType]; }

private:
    std::map<int16_t, int32_t> m_counts;
};

} // namespace export_picture_ids
