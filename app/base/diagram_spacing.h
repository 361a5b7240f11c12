// The diagram's cell spacing and size as the main window's toolbar shows them.
#pragma once

namespace shell {

// Pending: the horizontal and vertical spacing labels from the engine's
// 100 % sizes, and the text-layout choice. Each placeholder shows nothing.
void ShowDiagramSpacingX();
void ShowDiagramSpacingY();
void ShowSpacingTextLayout();

} // namespace shell
