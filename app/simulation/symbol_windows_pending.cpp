// The pending windows of the symbol commands: each notes its Setup calls.

#include "app/simulation/symbol_windows_pending.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/editing/symbol_setting_windows.h"

namespace simulation {
namespace {

using shell::NotePendingCall;

// Records each request for a setting window under that window's method name, with its arguments in
// the order received. Registration puts the address of one constant object into the program's
// links, and calls made through editing::SymbolSettingWindows then arrive here. The class has no
// fields and its methods are const, so no request affects a later one through this object.
class PendingSymbolSettingWindows final : public editing::SymbolSettingWindows {
public:
    void ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType, int32_t symbolClass,
                              int32_t setType) const override {
        NotePendingCall("frmAssignment.Setup", rung, side, column, classType, symbolClass, setType);
        // The tab row is noted after Setup, so one request leaves two notes in that order.
        NotePendingCall("frmAssignment.SetTabRow", classType, setType);
    }
    void ShowDelaySettingWindow(int32_t setupType, int32_t rung, int32_t side, int32_t column) const override {
        NotePendingCall("frmDelaySetting.Setup", setupType, rung, side, column);
    }
    void ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column) const override {
        NotePendingCall("frmMPContactLogic.Setup", rung, side, column);
    }
    editing::SoundEffectChoice SelectSoundEffect(int32_t classType, int32_t currentChannel) const override {
        NotePendingCall("frmSoundEffectSelect.Setup", classType, currentChannel);
        // No choice is made, so the caller gets a value-initialised result whatever channel it
        // passed.
        return {};
    }
};

// Stateless, so one constant serves the whole run.
constexpr PendingSymbolSettingWindows kSymbolSettingWindows;

} // namespace

// The link keeps a bare pointer, which stays valid because the constant has static storage;
// registering again stores the same address.
void RegisterSymbolSettingWindows() { shell::Program().links.SymbolSettings = &kSymbolSettingWindows; }

} // namespace simulation
