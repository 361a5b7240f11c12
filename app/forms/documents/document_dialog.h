// What the text control's dialogs share: labelled fields one under another,
// lengths in the control's ruler unit, and Ok and Cancel under them. Ok runs
// the dialog's apply step, which may refuse and keep the dialog open; Cancel
// and the close box change nothing.
#pragma once

#include "app/base/form_dialog.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

class QLabel;
class QPushButton;
class QTextFormat;

namespace documents {

class RulerMeasureBox;

// Drops from the chosen format each property the dialog first showed as it
// stands, so that applying it leaves a selection's mixed formats their own.
void DropUnchangedProperties(QTextFormat& chosen, const QTextFormat& shown);

// Where the value stands in the list of a dialog's choices; the fallback
// when it is none of them.
template <class Value, size_t N>
int ChoiceIndex(const Value (&choices)[N], const Value& value, int fallback = 0) {
    const auto* found = std::find(std::begin(choices), std::end(choices), value);
    return found == std::end(choices) ? fallback : static_cast<int>(found - std::begin(choices));
}

class DocumentDialog : public FormDialog {
    Q_OBJECT
public:
    // 1 once the dialog was closed without applying.
    int32_t PRV_Cancel = 0;

    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void ApplySkin() override;

protected:
    DocumentDialog(const QString& name, const QString& caption, int32_t rulerUnit);

    // Puts the field on the next row beside a label of the caption, both
    // named; the field is reparented to the dialog.
    template <class Field>
    Field* AddRow(const QString& name, const QString& caption, Field* field) {
        placeRow(name, caption, field, 1);
        return field;
    }
    // A field of several rows' height, such as a list.
    template <class Field>
    Field* AddTallRow(const QString& name, const QString& caption, Field* field, int32_t rows) {
        placeRow(name, caption, field, rows);
        return field;
    }
    // A length field on the next row, at most the twips.
    RulerMeasureBox* AddMeasure(const QString& name, const QString& caption, int32_t mostTwips);
    // A button on the next row, under the labels' column.
    QPushButton* AddButtonRow(const QString& name, const QString& caption);
    // Adds Ok (or the caption given) and Cancel under the rows and sizes the
    // window; the last step of a dialog's construction.
    void FinishRows(const QString& okCaption = QStringLiteral("OK"),
                    const QString& cancelCaption = QStringLiteral("Cancel"));

    // The choices go to the control; false keeps the dialog open.
    virtual bool Apply() = 0;

    void QueryUnloadByCloseBox() override { PRV_Cancel = 1; }

    int32_t m_rulerUnit;

private:
    void placeRow(const QString& name, const QString& caption, QWidget* field, int32_t rows);

    int32_t m_nextTop;
};

} // namespace documents
