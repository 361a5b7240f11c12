// The headers most test units parse, precompiled once per test program (see
// trellisande_test): each part only where the program's include path has it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#if __has_include("tr10.h")
#include "tr10.h"
#endif

#if __has_include(<QImage>)
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#endif

#if __has_include(<QWidget>)
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#endif
