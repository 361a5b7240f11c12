// An internal that reaches the exports through the aggregate header: the
// check must refuse it.
#pragma once

#include "tr10.h"
