// The descriptions of a document text control's error numbers: its own first,
// then the file layer's run-time errors.

#include "app/documents/text_control/document_errors.h"

#include "platform/kernel/errors.h"

#include <array>

namespace documents {
namespace {

// Turns an error number into the text shown for it, and tells which numbers a load announces
// itself. A lookup tries the rows here first, then the file layer's run-time texts, and last a
// generic text with the number in it. Nothing is kept between calls.
struct DocumentErrorRow {
    int32_t number;
    const char* description;
};

// The size must match the rows: too small fails to compile, while a spare element would have
// number 0 and a null description, which a lookup of 0 would match.
constexpr std::array<DocumentErrorRow, 12> kDocumentErrorRows{{
    {kDocumentDamagedFile, "The document file is damaged or is not in the expected format."},
    {kDocumentNoSuchPart, "The header or footer part is not in the document's header and footer set."},
    {kDocumentNoSuchSection, "The section does not exist."},
    {kDocumentBadPage, "The page size or margins leave no room for text."},
    {kDocumentNoSuchPage, "The page does not exist."},
    {kDocumentBadTextFrame, "A text frame cannot be inserted there."},
    {kDocumentFileTooLarge, "The file is too large to be read into a document."},
    {kDocumentFormatNotAvailable, "Microsoft Word 97-2003 documents (.doc) cannot be read or written here; use a .docx, .rtf or .txt file."},
    {kDocumentBadPicture, "The file is not a picture that can be read."},
    {kDocumentBadFont, "The font name or size is not valid."},
    {kDocumentNotText, "The file does not hold text, so it cannot be read as an HTML page."},
    {kDocumentLoadStopped, "The program is ending, so the file was not read."},
}};

} // namespace

// False for the other numbers, such as 20018 for a stopped load, leaves telling the user to the
// caller.
bool ReportedThroughErrorEvent(int32_t number) {
    return number == kDocumentDamagedFile || number == kDocumentFileTooLarge;
}

QString DocumentErrorText(int32_t number) {
    for (const DocumentErrorRow& row : kDocumentErrorRows) {
        if (row.number == number) return QString::fromUtf8(row.description);
    }
    // Numbers without a row arrive here, such as 5 and 53.
    const std::string_view runtime = platform::kernel::runtimeErrorText(number);
    // The size is passed because a string_view need not end in a null character.
    if (!runtime.empty()) return QString::fromUtf8(runtime.data(), static_cast<qsizetype>(runtime.size()));
    return QStringLiteral("Unknown error %1").arg(number);
}

} // namespace documents
