// The documents' links' services of the layers above them, registered in the
// program state at start-up.
#pragma once

namespace shell {

// Registers the shell's implementation of documents::LinkServices.
void RegisterDocumentLinkServices();

} // namespace shell
