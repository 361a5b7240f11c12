// The download wizard's tree of offered files: nodes with check boxes and
// three pictures, the saved check and expand states, and the selection sums.
#pragma once

#include "app/documents/downloads/download_list.h"

#include <QString>
#include <QTreeWidget>
#include <cstdint>
#include <functional>

namespace documents {

// The tree control. A click on a node's check box (or Space on the current
// node) only reports the node: the window's handler alone changes checks.
class DownloadTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit DownloadTreeWidget(QWidget* parent = nullptr);
    // The node's check box in viewport coordinates.
    QRect CheckBoxRect(QTreeWidgetItem* node);

signals:
    void checkClicked(QTreeWidgetItem* node);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* m_pressedOnCheckBox = nullptr;
};

// A child of the parent (a top node without one) with the text, weight,
// check, entry number as its data and picture.
QTreeWidgetItem* AddTreeNode(QTreeWidget& tree, QTreeWidgetItem* parent, const QString& text, bool bold,
                             bool checked, int32_t entryNumber, DownloadNodePicture picture);
// The top node with the text (letter case ignored); none for a blank text.
QTreeWidgetItem* FindTreeNode(const QTreeWidget& tree, const QString& text);
// The node's entry number: 0 for a group node.
int32_t NodeEntryNumber(const QTreeWidgetItem* node);
bool NodeChecked(const QTreeWidgetItem* node);
void SetNodeChecked(QTreeWidgetItem* node, bool checked);
// The trimmed texts of the node's ancestors below the root, nearest first,
// each followed by "_"; empty for a top node.
QString NodeKeyPath(const QTreeWidgetItem* node);

// The size of an index entry by its number.
using EntrySize = std::function<int64_t(int32_t entryNumber)>;
// The file nodes checked together with all their ancestors.
int32_t CountSelectedItems(const QTreeWidget& tree);
// Their summed sizes; total gets the sizes of all file nodes.
int64_t SelectedDownloadSize(const QTreeWidget& tree, const EntrySize& sizeOf, int64_t& total);
// "(1) Item Selected For Download", else "(n) Items Selected For Download".
QString SelectionCountText(int32_t count);

// The check and expand states kept in the settings file, by node.
class DownloadNodeStates {
public:
    explicit DownloadNodeStates(QString iniFile) : m_iniFile(std::move(iniFile)) {}
    bool SavedChecked(const QTreeWidgetItem* node) const;
    bool SavedExpanded(const QTreeWidgetItem* node) const;
    void SaveChecked(const QTreeWidgetItem* node, bool checked) const;
    void SaveExpanded(const QTreeWidgetItem* node, bool expanded) const;

    // Every node in tree order takes its saved check; a node whose parent is
    // expanded is expanded when its saved state says so.
    void RestoreNodeStates(QTreeWidget& tree) const;
    // The user's click on a check box: the node turns over; checked, it and
    // its ancestors are checked and saved, unchecked it alone is saved.
    void ToggleNodeCheck(QTreeWidgetItem* node) const;
    // The user expanded the node: its children expand by their saved state.
    void NodeExpanded(QTreeWidgetItem* node) const;

private:
    bool savedState(const char* kind, const QTreeWidgetItem* node) const;
    void saveState(const char* kind, const QTreeWidgetItem* node, bool state) const;

    QString m_iniFile;
};

} // namespace documents
