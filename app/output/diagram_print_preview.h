// The diagram print preview as printing opens it: set up for the whole
// diagram or a block, then shown modally when set up. Pending: Setup notes
// its call and returns 0, so nothing is shown.
#pragma once

#include <cstdint>
#include <memory>

namespace output {

class frmDiagramPrintPreview {
public:
    virtual ~frmDiagramPrintPreview() = default;
    // custom 0 the whole diagram, 1 the block of rungs and columns; 0 when
    // the preview cannot open (it has said why).
    virtual int32_t Setup(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                          int32_t lastColumn);
    virtual void ShowModal();
};

// The loader's preview (Program().seams.LoadDiagramPrintPreview), else the pending one.
std::unique_ptr<frmDiagramPrintPreview> LoadDiagramPrintPreview();

} // namespace output
