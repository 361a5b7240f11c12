// The library browser's "Show Class Colors" setting, which it reads at every
// full redraw and writes as soon as the user changes it.
#pragma once

namespace symbols {

bool ShowClassColorsSetting();
void WriteShowClassColorsSetting(bool shown);

} // namespace symbols
