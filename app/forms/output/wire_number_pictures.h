// The wire-number generator's three illustrations: a wire with a connection
// point between three contacts, and where the generator puts its labels.
#pragma once

#include <QPixmap>
#include <cstdint>

namespace output {

// The illustrations, by picture index.
enum WireNumberPicture : int32_t {
    kLabelsAtWireEnds = 0,
    kLabelsAtConnectionPoints = 1,
    kSeparateWires = 2,
};

// The picture of the index, drawn without antialiasing on white.
QPixmap DrawWireNumberPicture(int32_t picture);

} // namespace output
