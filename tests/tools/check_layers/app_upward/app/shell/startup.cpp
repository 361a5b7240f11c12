#include "app/forms/symbols/frmLibrary.h"
#include "app/widgets/thing.h"
#include "engine/state/engine_state.h"
#include "tr10.h"
