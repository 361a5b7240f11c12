#pragma once
#include "app/base/settings.h"
#include "app/shell/startup.h"
