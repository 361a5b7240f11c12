// An adapter that names a folder that is no layer: the check must refuse it.
#include "engine/model/operations.h"
#include "engine/widgets/window.h"
