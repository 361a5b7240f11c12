// A state header that reaches up into the model: the check must refuse it.
#pragma once

#include "engine/model/operations.h"
