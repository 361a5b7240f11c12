// Exports: saving the diagram.

#include "tr10/diagram_file.h"

#include "engine/model/diagram_writer.h"
#include "engine/model/text_result.h"
#include "engine/model/text_tables.h"

using namespace tr10::model;

// Converts the caller's C strings to text arguments, saves the diagram through saveDiagram and
// reports a failure in status and errorText. On success neither output is written, so a caller
// that tests status must set it to 0 before the call.
TR10_API void SAVEDIAGRAM(const char* diagramPath, const char* mainDocument, const char* labelDocument,
                          const char* workbook, const char* notes, int32_t /*reserved*/, int32_t* status,
                          char* errorText) {
    const SaveOutcome outcome =
        saveDiagram(textArgument(diagramPath), {textArgument(mainDocument), textArgument(labelDocument),
                                                textArgument(workbook), textArgument(notes)});
    if (outcome.status == 0) return;
    if (status) *status = outcome.status;
    copyTextToBuffer(outcome.errorText, errorText);
}
