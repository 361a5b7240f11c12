// The rows, lengths and Ok and Cancel buttons of the text control's dialogs.

#include "app/forms/documents/document_dialog.h"

#include "app/base/dialog_keys.h"
#include "app/base/number_box.h"
#include "app/forms/documents/ruler_measure.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTextFormat>

namespace documents {
namespace document_dialog_layout {

// Twips.
constexpr int32_t kMargin = 120;
constexpr int32_t kLabelWidth = 1800;
constexpr int32_t kFieldLeft = kMargin + kLabelWidth + kMargin;
constexpr int32_t kFieldWidth = 3000;
// The field column starts at 120 + 1800 + 120 = 2040 twips, so the dialog is 2040 + 3000 + 120 =
// 5160 wide.
constexpr int32_t kWidth = kFieldLeft + kFieldWidth + kMargin;
constexpr int32_t kRowHeight = 315;
constexpr int32_t kRowStep = 375;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;

} // namespace document_dialog_layout

namespace layout = document_dialog_layout;

void DropUnchangedProperties(QTextFormat& chosen, const QTextFormat& shown) {
    // The keys come as a list of their own, so clearing properties inside the loop does not
    // disturb it. A property the shown format lacks reads as an invalid value there and so stays
    // in the chosen one.
    for (const int property : chosen.properties().keys()) {
        if (shown.property(property) == chosen.property(property)) chosen.clearProperty(property);
    }
}

DocumentDialog::DocumentDialog(const QString& name, const QString& caption, int32_t rulerUnit)
    : FormDialog(name, caption, layout::kWidth, layout::kMargin), m_rulerUnit(rulerUnit), m_nextTop(layout::kMargin) {}

void DocumentDialog::placeRow(const QString& name, const QString& caption, QWidget* field, int32_t rows) {
    // Without a caption the label column stays blank, and the field keeps its place in the field
    // column.
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("lbl") + name);
        label->setGeometry(TwipsRect(layout::kMargin, m_nextTop, layout::kLabelWidth, layout::kRowHeight));
        label->setBuddy(field);
    }
    field->setParent(this);
    field->setObjectName(name);
    if (auto* number = qobject_cast<QAbstractSpinBox*>(field)) shell::MakeNumberBox(number);
    // A field of 3 rows is 315 + 2 * 375 = 1065 twips high and moves the next row down by 1125,
    // which keeps the usual gap of 60.
    const int32_t height = layout::kRowHeight + (rows - 1) * layout::kRowStep;
    field->setGeometry(TwipsRect(layout::kFieldLeft, m_nextTop, layout::kFieldWidth, height));
    m_nextTop += rows * layout::kRowStep;
}

RulerMeasureBox* DocumentDialog::AddMeasure(const QString& name, const QString& caption, int32_t mostTwips) {
    return AddRow(name, caption, new RulerMeasureBox(m_rulerUnit, mostTwips, this));
}

QPushButton* DocumentDialog::AddButtonRow(const QString& name, const QString& caption) {
    QPushButton* button =
        MakeButton(name, caption, layout::kFieldLeft, m_nextTop, layout::kButtonWidth, layout::kButtonHeight, this);
    // The button is as high as a row step, so the next row begins right at its lower edge.
    m_nextTop += layout::kRowStep;
    return button;
}

// Needs the final m_nextTop, since both the buttons and the window height follow from it. After a
// single row of one step, m_nextTop is 495, the buttons stand at 615 and the client height is 615
// + 375 + 120 = 1110.
void DocumentDialog::FinishRows(const QString& okCaption, const QString& cancelCaption) {
    const int32_t top = m_nextTop + layout::kMargin;
    // Laid out from the right edge: Cancel starts at 5160 - 120 - 1215 = 3825 and Ok at 2490.
    const int32_t cancelLeft = layout::kWidth - layout::kMargin - layout::kButtonWidth;
    cmdOk = MakeButton("cmdOk", okCaption, cancelLeft - layout::kMargin - layout::kButtonWidth, top,
                       layout::kButtonWidth, layout::kButtonHeight, this);
    cmdCancel =
        MakeButton("cmdCancel", cancelCaption, cancelLeft, top, layout::kButtonWidth, layout::kButtonHeight, this);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        if (Apply()) accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        PRV_Cancel = 1;
        reject();
    });
    shell::SetDialogKeyButtons(this, cmdOk, cmdCancel);
    SetClientTwips(layout::kWidth, top + layout::kButtonHeight + layout::kMargin);
    FinishLoad();
}

void DocumentDialog::ApplySkin() { shell::SkinWindow(this); }

} // namespace documents
