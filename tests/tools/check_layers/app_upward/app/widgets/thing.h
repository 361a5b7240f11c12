#pragma once
#include "app/base/settings.h"
