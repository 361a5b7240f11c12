// The pending refill of a wire-style list.

#include "app/base/pending_calls.h"
#include "app/base/wire_style_lists.h"

#include <QComboBox>

namespace shell {

void RefillWireStyleCombo(QComboBox& list) { NotePendingCall("RefillWireStyleCombo", &list); }

} // namespace shell
