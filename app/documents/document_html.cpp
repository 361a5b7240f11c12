// Reading and writing a document as an HTML page through the file layer, so
// failures come back as the program's run-time error numbers.

#include "app/documents/document_html.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <QByteArray>
#include <QFile>
#include <QTextDocument>
#include <string>

namespace documents {
namespace {

namespace kernel = platform::kernel;

DocumentFileStatus statusOf(int32_t number) {
    return {number, QString::fromUtf8(kernel::runtimeErrorText(number))};
}

// Closes the file whatever happened; the first failure is the one reported.
int32_t closeAfter(kernel::FileHandle handle, int32_t number) {
    const int32_t closed = kernel::closeFile(handle);
    return number != 0 ? number : closed;
}

} // namespace

DocumentFileStatus WriteDocumentHtml(const QTextDocument& document, const QString& path) {
    kernel::FileHandle handle = 0;
    if (const int32_t opened = kernel::openFile(QFile::encodeName(path).toStdString(), kernel::FileMode::Replace, handle)) {
        return statusOf(opened);
    }
    const QByteArray page = document.toHtml().toUtf8();
    return statusOf(closeAfter(handle, kernel::writeFile(handle, page.constData(), page.size())));
}

DocumentFileStatus ReadDocumentHtml(QTextDocument& document, const QString& path) {
    kernel::FileHandle handle = 0;
    if (const int32_t opened = kernel::openFile(QFile::encodeName(path).toStdString(), kernel::FileMode::Read, handle)) {
        return statusOf(opened);
    }
    QByteArray page(static_cast<qsizetype>(kernel::fileLength(handle)), '\0');
    const int32_t read = closeAfter(handle, kernel::readFile(handle, page.data(), page.size()));
    if (read == 0) document.setHtml(QString::fromUtf8(page));
    return statusOf(read);
}

} // namespace documents
