// The diagram print preview as printing opens it: set up for the whole
// diagram or a block, then shown modally when set up. The window implements
// it and the output window port loads it.
#pragma once

#include <cstdint>
#include <memory>

namespace output {

class DiagramPrintPreview {
public:
    virtual ~DiagramPrintPreview() = default;
    // custom 0 the whole diagram, 1 the block of rungs and columns; 0 when
    // the preview cannot open (it has said why).
    virtual int32_t Setup(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                          int32_t lastColumn) = 0;
    virtual void ShowModal() = 0;
};

// The preview the output window port loads; none while no port is registered.
std::unique_ptr<DiagramPrintPreview> LoadDiagramPrintPreview();

} // namespace output
