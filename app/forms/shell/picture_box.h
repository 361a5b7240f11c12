// The shell's windows reach the picture box under its old place.
#pragma once

#include "app/base/picture_box.h"
