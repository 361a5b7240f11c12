// Exports: start-up, version, folders and the two file helpers.

#include "engine/state/pane_tables.h"
#include "tr10/constants.h"
#include "tr10/startup.h"

#include "engine/file/file_copy.h"
#include "engine/model/text_result.h"
#include "engine/render/power_view.h"
#include "engine/simulation/engine_power_view.h"
#include "engine/state/startup.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace startup_exports {

using namespace tr10::model;
using namespace tr10::state;
using namespace tr10::file;

namespace {

constexpr int32_t kAttachToProcess = 1;

// The engine initialises itself when the library is loaded into a process.
__attribute__((constructor)) void attachEngine() { LIBMAIN(0, kAttachToProcess, 0); }

} // namespace

TR10_API int32_t LIBMAIN(int32_t /*instance*/, int32_t reason, int32_t /*reserved*/) {
    if (reason != kAttachToProcess) return 0;
    initialiseEngine();
    tr10::render::connectEnginePowerView(&tr10::sim::enginePowerView());
    return 1;
}

TR10_API int32_t GETDLLVERSION(void) { return tr10::kEngineVersion; }

TR10_API const char* DEBUGGETVALUE(void) {
    return returnText(std::to_string(panes().terminalIdStyle100.font));
}

TR10_API void SETDLLPATHS(const char* baseFolder, const char* tempFolder) {
    setEnginePaths(textArgument(baseFolder), textArgument(tempFolder));
}

TR10_API const char* MAKEFULLPATH(const char* folder, const char* fileName) {
    return returnText(makeFullPath(textArgument(folder), textArgument(fileName)));
}

TR10_API void COPYFILEDATADLL(int32_t* errorResult, int32_t sourceFile, int32_t destinationFile,
                              int64_t byteCount, int32_t showMessage) {
    const int32_t error = copyFileData(sourceFile, destinationFile, byteCount, showMessage != 0);
    if (error != 0 && errorResult) *errorResult = error;
}

} // namespace startup_exports
