// The tabs dialog: the list of stops it edits and the paragraphs it gives
// them to.

#include "app/forms/documents/frmDocumentTabs.h"

#include "app/forms/documents/ruler_measure.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace documents {
namespace tabs_dialog {

// Edits the tab stops of the caret's paragraph in m_stops, a list in twips sorted by position. The
// constructor loads and sorts the stops; Set, Clear and Clear All change m_stops and then call
// showStops, which fills the list box from it again. Row n of the list box thus stands for
// m_stops[n], and both picking and clearing a stop rely on this. The text itself changes only in
// Apply, which converts the stops to layout pixels and merges them into the selected paragraphs.
constexpr QTextOption::TabType kTypes[] = {QTextOption::LeftTab, QTextOption::CenterTab, QTextOption::RightTab,
                                           QTextOption::DelimiterTab};
// Runs parallel to kTypes and to the optAlignment buttons: one index means the same alignment in
// all three.
constexpr const char* kTypeNames[] = {"Left", "Center", "Right", "Decimal"};
constexpr int32_t kMostPosition = 22 * 1440;  // twips
constexpr int kListRows = 4;

size_t typeIndex(QTextOption::TabType type) { return static_cast<size_t>(ChoiceIndex(kTypes, type)); }

} // namespace tabs_dialog

frmDocumentTabs::frmDocumentTabs(QTextEdit& control, int32_t rulerUnit)
    : DocumentDialog("frmDocumentTabs", "Tabs", rulerUnit), m_control(control) {
    buildRows();
    FinishRows();
    for (const QTextOption::Tab& tab : m_control.textCursor().blockFormat().tabPositions()) {
        m_stops.push_back({LayoutPixelsInTwips(tab.position), tab.type});
    }
    // setStop searches with lower_bound, which needs the stops in order of position.
    std::sort(m_stops.begin(), m_stops.end(),
              [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
    showStops();
}

void frmDocumentTabs::buildRows() {
    lstTabs = AddTallRow("lstTabs", "Tab stops:", new QListWidget, tabs_dialog::kListRows);
    txtPosition = AddMeasure("txtPosition", "Position:", tabs_dialog::kMostPosition);
    for (size_t i = 0; i < optAlignment.size(); ++i) {
        optAlignment[i] = AddRow(QStringLiteral("optAlignment(%1)").arg(i), i == 0 ? "Alignment:" : "",
                                 new QRadioButton(tabs_dialog::kTypeNames[i]));
    }
    optAlignment[0]->setChecked(true);
    cmdSet = AddButtonRow("cmdSet", "Set");
    cmdClear = AddButtonRow("cmdClear", "Clear");
    cmdClearAll = AddButtonRow("cmdClearAll", "Clear All");
    connect(cmdSet, &QPushButton::clicked, this, [this] { setStop(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { clearStop(); });
    connect(cmdClearAll, &QPushButton::clicked, this, [this] {
        m_stops.clear();
        showStops();
    });
    // Picking a stop shows it for changing or clearing.
    connect(lstTabs, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item.
        if (row < 0 || static_cast<size_t>(row) >= m_stops.size()) return;
        const TabStop& stop = m_stops[static_cast<size_t>(row)];
        txtPosition->setTwips(stop.position);
        optAlignment[tabs_dialog::typeIndex(stop.type)]->setChecked(true);
    });
}

// A stop at a position already set takes the new alignment.
void frmDocumentTabs::setStop() {
    TabStop stop{txtPosition->twips(), QTextOption::LeftTab};
    for (size_t i = 0; i < optAlignment.size(); ++i) {
        if (optAlignment[i]->isChecked()) stop.type = tabs_dialog::kTypes[i];
    }
    // With stops at 720, 1440 and 2880, setting 2160 finds 2880 and inserts before it, which keeps
    // the order; setting 1440 finds that stop and changes only its type. Positions are compared to
    // the twip, so two stops can look alike in the list, which shows two decimals.
    const auto at = std::lower_bound(m_stops.begin(), m_stops.end(), stop,
                                     [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
    if (at != m_stops.end() && at->position == stop.position) {
        at->type = stop.type;
    } else {
        m_stops.insert(at, stop);
    }
    showStops();
}

void frmDocumentTabs::clearStop() {
    const int row = lstTabs->currentRow();
    // Clear is enabled whenever there are stops, even with no row picked; then nothing is removed.
    if (row < 0 || static_cast<size_t>(row) >= m_stops.size()) return;
    m_stops.erase(m_stops.begin() + row);
    showStops();
}

void frmDocumentTabs::showStops() {
    // Emptying the list changes its current row. With the signal blocked, the rebuild cannot
    // overwrite the position and alignment the user has entered.
    const QSignalBlocker quiet(lstTabs);
    lstTabs->clear();
    for (const TabStop& stop : m_stops) {
        const QString position = QString::number(TwipsInRulerUnit(stop.position, m_rulerUnit), 'f', 2) +
                                 txtPosition->suffix();
        lstTabs->addItem(position + "  " + tabs_dialog::kTypeNames[tabs_dialog::typeIndex(stop.type)]);
    }
    cmdClear->setEnabled(!m_stops.empty());
    cmdClearAll->setEnabled(!m_stops.empty());
}

bool frmDocumentTabs::Apply() {
    QList<QTextOption::Tab> tabs;
    for (const TabStop& stop : m_stops) {
        // A decimal stop lines the text up at its first full stop; the other types take no
        // delimiter.
        const QChar delimiter = stop.type == QTextOption::DelimiterTab ? QChar('.') : QChar();
        tabs.append(QTextOption::Tab(TwipsInLayoutPixels(stop.position), stop.type, delimiter));
    }
    QTextBlockFormat format;
    // The list is one property, so it replaces all the stops of each selected paragraph, whatever
    // they had before. An empty list is set too, so Clear All followed by Ok removes them.
    format.setTabPositions(tabs);
    QTextCursor cursor = m_control.textCursor();
    cursor.mergeBlockFormat(format);
    m_control.setTextCursor(cursor);
    return true;
}

} // namespace documents
