// A model header that includes the state below it, as it may.
#pragma once

#include "engine/state/tables.h"
