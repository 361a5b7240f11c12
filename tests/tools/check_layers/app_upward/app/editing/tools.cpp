#include "app/editing/tools.h"
#include "app/projects/services.h"
#include "app/forms/editing/frmTool.h"
