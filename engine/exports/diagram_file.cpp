// Exports: saving and loading the diagram.

#include "tr10/diagram_file.h"

#include "engine/file/diagram_reader.h"
#include "engine/file/diagram_writer.h"
#include "engine/model/text_result.h"
#include "engine/model/text_tables.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace diagram_file_exports {

using namespace tr10::model;
using namespace tr10::file;

// Saves and loads a diagram by converting caller text to engine text, running the file operation
// and copying its outcome back into caller buffers. Outputs are written just when there is
// something to report, so the caller has to initialise them before the call.
TR10_API void SAVEDIAGRAM(const char* diagramPath, const char* mainDocument, const char* labelDocument,
                          const char* workbook, const char* notes, int32_t /*reserved*/, int32_t* status,
                          char* errorText) {
    const SaveOutcome outcome =
        saveDiagram(textArgument(diagramPath), {textArgument(mainDocument), textArgument(labelDocument),
                                                textArgument(workbook), textArgument(notes)});
    // On success neither status nor errorText is touched, so an old value in them stays.
    if (outcome.status == 0) return;
    if (status) *status = outcome.status;
    copyTextToBuffer(outcome.errorText, errorText);
}

TR10_API float LOADDIAGRAM(char* diagramPath, int32_t* fileKind, int32_t /*reserved*/, char* mainDocument,
                           char* /*labelDocument*/, char* workbook, char* notes, int32_t* status, char* errorText) {
    // The trimmed path is copied into its own string first, because the next step overwrites the
    // buffer it came from. The caller sees the trimmed path even if loading fails.
    const std::string path(trimBlanks(textArgument(diagramPath)));
    copyTextToBuffer(path, diagramPath);
    const LoadOutcome outcome = loadDiagram(path);
    if (fileKind && outcome.fileKind != 0) *fileKind = outcome.fileKind;
    if (status && outcome.status != 0) *status = outcome.status;
    if (!outcome.errorText.empty()) copyTextToBuffer(outcome.errorText, errorText);
    // The order has to match outcome.documents: main document, workbook, notes. The label document
    // buffer is not filled.
    char* const documents[kEmbeddedDocuments] = {mainDocument, workbook, notes};
    for (size_t d = 0; d < outcome.documents.size(); ++d) {
        if (!outcome.documents[d].empty()) copyTextToBuffer(outcome.documents[d], documents[d]);
    }
    return outcome.version;
}

} // namespace diagram_file_exports
