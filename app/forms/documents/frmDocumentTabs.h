// The text control's "Tabs" dialog: the tab stops of the caret's paragraph
// as a list; Set adds a stop at the position with the alignment (or changes
// the one there), Clear and Clear All remove stops, Ok gives the list to the
// selected paragraphs.
#pragma once

#include "app/forms/documents/document_dialog.h"

#include <QList>
#include <QTextOption>
#include <array>
#include <vector>

class QListWidget;
class QRadioButton;
class QTextEdit;

namespace documents {

class frmDocumentTabs : public DocumentDialog {
    Q_OBJECT
public:
    frmDocumentTabs(QTextEdit& control, int32_t rulerUnit);

    // The stops in twips from the left indent, in order, with their alignment.
    struct TabStop {
        int32_t position = 0;
        QTextOption::TabType type = QTextOption::LeftTab;
        friend bool operator==(const TabStop&, const TabStop&) = default;
    };
    const std::vector<TabStop>& Stops() const { return m_stops; }

    QListWidget* lstTabs = nullptr;
    RulerMeasureBox* txtPosition = nullptr;
    // Left, Center, Right, Decimal.
    std::array<QRadioButton*, 4> optAlignment{};
    QPushButton* cmdSet = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClearAll = nullptr;

private:
    void buildRows();
    void setStop();
    void clearStop();
    void showStops();
    bool Apply() override;

    QTextEdit& m_control;
    std::vector<TabStop> m_stops;
};

} // namespace documents
