#include "app/forms/shell/frmMain.h"
#include "app/editing/services.h"
#include "app/shell/startup.h"
