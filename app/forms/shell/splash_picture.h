// The splash window's picture: the program's name over a relay ladder, drawn
// in code at the window's design size.
#pragma once

#include <QPixmap>

// 9000 by 6750 twips: 600 by 450 pixels.
QPixmap MakeSplashPicture();
