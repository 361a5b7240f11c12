#include "app/forms/symbols/frmLibrary.h"
#include "app/symbols/library.h"
#include "app/editing/services.h"
#include "app/forms/shell/frmMain.h"
