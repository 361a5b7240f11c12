// The options windows of the diagram and the program as the shell opens them:
// Ladder Diagram Options (frmDiagramOptions) and Environment Options
// (frmSetup), through the projects window port.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

namespace projects {

// The ladder diagram options window, modal, on the page its option button
// Option1(page) selects: 1 "Fonts", 2 "Legend".
void ShowDiagramOptionsWindow(int32_t page);
// The environment options window loaded (it reads the settings), not shown.
std::unique_ptr<QDialog> LoadEnvironmentOptionsWindow();
// Shows the loaded window modally, centred on the screen.
void ShowEnvironmentOptionsWindow(QDialog& window);

} // namespace projects
