// libFuzzer target: every input is read as a DXF file. The reader must
// refuse it with an error or give a document that the writer writes as 2000
// and the reader reads again; it must never crash, loop or read outside the
// bytes, which the sanitizers built into the fuzzer catch. Its seeds are
// drawings of every entity kind written by our writer in two versions.

#include "app/output/dxf_reader.h"
#include "app/output/dxf_writer.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Text boxes measure fonts, which need a GUI application; the offscreen
// platform has no display.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const output::DxfReadResult read = output::ReadDxfBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.document) {
        if (read.error.isEmpty()) std::abort();
        return 0;
    }
    const std::optional<std::string> written = output::DxfFileBytes(*read.document, 7);
    if (!written || !output::ReadDxfBytes(*written).document) std::abort();
    return 0;
}
