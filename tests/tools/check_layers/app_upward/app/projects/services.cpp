#include "app/projects/services.h"
#include "app/editing/tools.h"
#include "app/documents/pages.h"
