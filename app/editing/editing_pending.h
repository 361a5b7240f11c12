// Pending: the services of the diagram-editing subsystem that the shell calls.
// Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else. None is pending now.
#pragma once

#include "app/base/cell_records.h"
#include "app/editing/text_edits.h"
#include "tr10.h"

#include <QString>
#include <cstdint>

