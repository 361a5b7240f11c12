// The panels and swatches of the placed-symbol dialogs.

#include "app/forms/editing/placed_symbol_dialog.h"

#include "app/base/program_state.h"
#include "app/base/twips.h"

#include <QLabel>
#include <algorithm>

// Gives the placed-symbol dialogs their scheme colours, caption panels, swatches and shared Ok and
// Cancel handling. Colours come from the first colour scheme, and the entry is not range-checked.
int32_t ScreenSchemeColour(int32_t entry) { return shell::Program().ColorSchemes[0].colors[entry]; }

QLabel* PlacedSymbolDialog::MakePanel(const QString& name, const QString& caption, int32_t left, int32_t top,
                                      int32_t width, int32_t height, QWidget* parent) {
    auto* panel = new QLabel(caption, parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setIndent(2);
    panel->setGeometry(TwipsRect(left, top, width, height));
    // Our faces are wider than the design's: the caption gets the room it needs.
    panel->resize(std::max(panel->width(), panel->sizeHint().width()), panel->height());
    return panel;
}

void PlacedSymbolDialog::PlaceBeside(QWidget* swatch, const QWidget* panel, int32_t gapTwips) {
    // QRect's right() is the last column inside the panel, so 1 is added: a panel at 10 that is 50
    // wide has right() 59, and the gap starts at 60.
    const int32_t left = panel->geometry().right() + 1 + shell::TwipsToPixels(gapTwips);
    // Keeping the bottom right corner makes the swatch narrower when a long caption has widened
    // its panel.
    swatch->setGeometry(QRect(QPoint(left, swatch->y()), swatch->geometry().bottomRight()));
}

QLabel* PlacedSymbolDialog::MakeSwatch(const QString& name, int32_t left, int32_t top, int32_t width, int32_t height,
                                       QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setObjectName(name);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setGeometry(TwipsRect(left, top, width, height));
    return swatch;
}

void PlacedSymbolDialog::Command1_Click(int32_t index) {
    if (index == 1) {
        // The flag is set before the dialog closes, so a caller reading it after exec can tell
        // Cancel from Ok. Any index but 1 accepts.
        Form_Canceled = 1;
        reject();
    } else {
        accept();
    }
}
