// Where each text of a window is drawn and whether it is cut: the labels,
// buttons, check boxes, option buttons, group-box titles and tabs, measured
// in their own fonts against the room their style gives them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace testing_support {

// One line per shown text that its control, or a window part around the
// control, cuts: the window, the control's objectName, the text and the
// sizes that do not fit.
QStringList CutControlTexts(QWidget* window);

} // namespace testing_support
