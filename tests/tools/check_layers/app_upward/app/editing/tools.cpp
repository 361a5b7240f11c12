#include "app/editing/tools.h"
#include "app/symbols/library.h"
#include "app/projects/services.h"
#include "app/forms/editing/frmTool.h"
