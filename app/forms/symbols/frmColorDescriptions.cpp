// The class colour key window.

#include "app/forms/symbols/frmColorDescriptions.h"

#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/forms/symbols/symbols_windows.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace color_descriptions {

// Shows a modal colour key with a coloured circle and a text for each of thirteen class types. The
// rows come from one fixed table, which gives each row its place on the screen, its control index
// and the class type whose colour is looked up in the program's class-type table. The constructor
// reads the colours once, so a later change to that table shows when the window is next opened.
// Nothing is handed back: the one button just closes the window.
constexpr int32_t kWindowWidth = 4545;
constexpr int32_t kWindowHeight = 5640;
constexpr int32_t kFirstRowTop = 150;
// The thirteenth row starts at 150 + 12 * 375 = 4650 twips and ends at 4965, just above the button
// at 5070; another row would run into it.
constexpr int32_t kRowHeight = 375;

// The rows top to bottom: the panel (and circle) index, the text and the
// class type whose colour the circle shows.
struct KeyRow {
    int32_t index;
    const char* text;
    int32_t classType;
};
// Each index from 0 to 12 must occur exactly once: it picks the slot in Shape1 and SSPanel1, and
// ApplySkin walks through every panel slot.
constexpr std::array<KeyRow, frmColorDescriptions::kRows> kKeyRows = {{
    {10, "=  System Symbol", 12},
    {0, "=  Inactive", 1},
    {1, "=  Switch", 2},
    {6, "=  Contact", 10},
    {2, "=  Horn/Buzzer", 3},
    {3, "=  Indicator Light", 4},
    {5, "=  Relay Coil", 7},
    {8, "=  Motor", 18},
    {7, "=  Pushbutton Control Head", 14},
    {9, "=  Multi-Position Switch Control Head", 19},
    {4, "=  Common Point", 5},
    {11, "=  Counter", 20},
    {12, "=  Phase Monitors", 21},
}};

// A filled circle with a black outline, as the shape control draws one.
class ColourCircle : public QWidget {
public:
    ColourCircle(int32_t colour, QWidget* parent) : QWidget(parent), m_colour(colour) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(shell::QtColour(m_colour));
        // The outline reaches one pixel past the rectangle at the right and bottom, so the
        // rectangle is made smaller to keep it from being cut off.
        painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }

private:
    int32_t m_colour;
};

// The standard colour of the class type in the class-type table.
int32_t classTypeColour(int32_t classType) {
    // The class type is used directly as the table index, so the table must reach at least type
    // 21, the highest in kKeyRows.
    const int32_t index = shell::Program().tables.ClassTypeTable[static_cast<size_t>(classType)].backgroundColor;
    // The standard colours run from 0 to 15; an index outside them, such as 16 or -1, falls back
    // to colour 0.
    return shell::QBColor(index >= 0 && index < 16 ? index : 0);
}

} // namespace color_descriptions

frmColorDescriptions::frmColorDescriptions()
    : FormDialog("frmColorDescriptions", "Class Color Descriptions", color_descriptions::kWindowWidth,
                 color_descriptions::kWindowHeight) {
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    for (size_t row = 0; row < color_descriptions::kKeyRows.size(); ++row) {
        const color_descriptions::KeyRow& key = color_descriptions::kKeyRows[row];
        const auto index = static_cast<size_t>(key.index);
        // Row 3, "Contact", starts at 150 + 3 * 375 = 1275. Its circle starts 30 lower and is 255
        // high, which centres it on the 315-high text.
        const int32_t top = color_descriptions::kFirstRowTop + static_cast<int32_t>(row) * color_descriptions::kRowHeight;
        Shape1[index] =
            new color_descriptions::ColourCircle(color_descriptions::classTypeColour(key.classType), Picture1);
        Shape1[index]->setObjectName(QStringLiteral("Shape1_%1").arg(key.index));
        Shape1[index]->setGeometry(TwipsRect(240, top + 30, 255, 255));
        SSPanel1[index] = MakeLabel(QStringLiteral("SSPanel1_%1").arg(key.index), key.text,
                                    TwipsRect(600, top, 3705, 315), Picture1);
    }
    Command1 = MakeButton("Command1", "Ok", 1515, 5070, 1515, 435, Picture1);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    // The single button takes both key roles, that of Ok and that of Cancel.
    shell::SetDialogKeyButtons(this, Command1, Command1);
    FinishLoad();
    shell::CenterFormOnScreen(this);
}

void frmColorDescriptions::ApplySkin() {
    shell::SkinWindow(this);
    const int32_t background = shell::Program().skin.SkinColors[0];
    PaintBackground(Picture1, background);
    // The circles are left out, so they keep their class colours whatever the skin.
    for (QLabel* panel : SSPanel1) PaintBackground(panel, background);
}

void frmColorDescriptions::resizeEvent(QResizeEvent*) { Picture1->setGeometry(rect()); }

namespace symbols {

void SymbolsWindows::ShowClassColorDescriptions() {
    frmColorDescriptions window;
    window.exec();
}

} // namespace symbols
