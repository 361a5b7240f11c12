// The pending printing and export services: each notes its call.

#include "app/output/output_pending.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

namespace output {

void ShowExportWindow() { shell::NotePendingCall("ShowExportWindow"); }

ExportPictureChoice SelectExportPicture(int32_t classType, int32_t idValue) {
    shell::NotePendingCall("frmExportFileSelect.Setup", classType, idValue);
    return {};
}

namespace output_pending {

class ExportPictureWindow final : public symbols::ExportPictureSelection {
public:
    ExportPictureChoice SelectExportPicture(int32_t classType, int32_t idValue) const override {
        return output::SelectExportPicture(classType, idValue);
    }
};

// Stateless, so one constant serves the whole run.
constexpr ExportPictureWindow kExportPictureWindow;

} // namespace output_pending

void RegisterExportPictureSelection() { shell::Program().links.ExportPictures = &output_pending::kExportPictureWindow; }

} // namespace output
