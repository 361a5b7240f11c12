// The download wizard's tree nodes, their saved states in "Download
// Wizard.ini" and the counts and sizes of what is selected.

#include "app/forms/documents/download_tree.h"

#include "app/base/drawn_icons.h"
#include "app/base/ini_values.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace documents {

namespace download_tree {

// The section name and the two prefixes, with their trailing spaces, are part of the stored keys.
// Changing one leaves the states already saved under the old keys unread.
constexpr char kSection[] = "Download Wizard";
constexpr char kCheckKind[] = "Node Checkbox ";
constexpr char kExpandKind[] = "Node Expand ";
constexpr int kEntryRole = Qt::UserRole;

// freedesktop names of the three node pictures, in picture order.
constexpr const char* kPictureNames[] = {"folder", "system-software-update", "text-x-generic"};

// True when the node and each ancestor are checked.
bool checkedThroughRoot(const QTreeWidgetItem* node) {
    // The walk ends above the top node, so one unchecked group anywhere on the way rules out
    // everything below it.
    for (; node != nullptr; node = node->parent()) {
        if (!NodeChecked(node)) return false;
    }
    return true;
}

// Runs the action on every node in tree order.
void forEachNode(QTreeWidgetItem* node, const std::function<void(QTreeWidgetItem*)>& action) {
    // The node comes before its children. RestoreNodeStates relies on this, because it looks at
    // whether the parent is already expanded.
    action(node);
    for (int child = 0; child < node->childCount(); ++child) forEachNode(node->child(child), action);
}

void forEachNode(const QTreeWidget& tree, const std::function<void(QTreeWidgetItem*)>& action) {
    for (int top = 0; top < tree.topLevelItemCount(); ++top) forEachNode(tree.topLevelItem(top), action);
}

} // namespace download_tree

DownloadTreeWidget::DownloadTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
}

QRect DownloadTreeWidget::CheckBoxRect(QTreeWidgetItem* node) {
    QStyleOptionViewItem option;
    // This fills in just what holds for the whole widget. The item's rectangle, text, icon and
    // check box must be added by hand, or the style would compute the box for a different layout.
    initViewItemOption(&option);
    option.rect = visualItemRect(node);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    if (!node->icon(0).isNull()) option.features |= QStyleOptionViewItem::HasDecoration;
    option.text = node->text(0);
    option.decorationSize = iconSize().isValid() ? iconSize() : QSize(16, 16);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

void DownloadTreeWidget::mousePressEvent(QMouseEvent* event) {
    QTreeWidgetItem* node = itemAt(event->position().toPoint());
    // Remembers the node whose box was pressed, or clears the memory when the press fell
    // elsewhere, so that the release can be matched with it.
    m_pressedOnCheckBox =
        node != nullptr && CheckBoxRect(node).contains(event->position().toPoint()) ? node : nullptr;
    QTreeWidget::mousePressEvent(event);
}

void DownloadTreeWidget::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidgetItem* node = itemAt(event->position().toPoint());
    // A click counts only when press and release fall on the same node's box, so dragging off the
    // box cancels it.
    const bool onCheckBox = node != nullptr && node == m_pressedOnCheckBox &&
                            CheckBoxRect(node).contains(event->position().toPoint());
    // Cleared before the base class and the signal's handlers run, so no pointer to the node
    // outlasts the click.
    m_pressedOnCheckBox = nullptr;
    QTreeWidget::mouseReleaseEvent(event);
    if (onCheckBox && event->button() == Qt::LeftButton) emit checkClicked(node);
}

void DownloadTreeWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && currentItem() != nullptr) {
        emit checkClicked(currentItem());
        // Space is not passed on to the base class, so the view adds no handling of its own to the
        // reported click.
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

QTreeWidgetItem* AddTreeNode(QTreeWidget& tree, QTreeWidgetItem* parent, const QString& text, bool bold,
                             bool checked, int32_t entryNumber, DownloadNodePicture picture) {
    // Either constructor appends the node as the last one at its level and hands its ownership to
    // the tree.
    auto* node = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    node->setText(0, text);
    QFont font = tree.font();
    font.setBold(bold);
    node->setFont(0, font);
    // Not user-checkable: the view must not turn the box over by itself.
    node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    SetNodeChecked(node, checked);
    node->setData(0, download_tree::kEntryRole, entryNumber);
    // Pictures count from 1, so 1 gives "folder" and 3 gives "text-x-generic"; the value must lie
    // in 1 to 3.
    node->setIcon(0, ThemeIcon(download_tree::kPictureNames[picture - 1]));
    return node;
}

QTreeWidgetItem* FindTreeNode(const QTreeWidget& tree, const QString& text) {
    // Trimming serves just the test for a blank text. The comparison below takes the text with its
    // spaces, and the first top node that matches wins.
    if (text.trimmed().isEmpty()) return nullptr;
    for (int top = 0; top < tree.topLevelItemCount(); ++top) {
        QTreeWidgetItem* node = tree.topLevelItem(top);
        if (node->text(0).compare(text, Qt::CaseInsensitive) == 0) return node;
    }
    return nullptr;
}

// A node without this data reads as 0 as well, and so counts as a group.
int32_t NodeEntryNumber(const QTreeWidgetItem* node) { return node->data(0, download_tree::kEntryRole).toInt(); }

bool NodeChecked(const QTreeWidgetItem* node) { return node->checkState(0) == Qt::Checked; }

void SetNodeChecked(QTreeWidgetItem* node, bool checked) { node->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }

QString NodeKeyPath(const QTreeWidgetItem* node) {
    QString path;
    for (const QTreeWidgetItem* above = node->parent(); above != nullptr; above = above->parent()) {
        // A node "C" under "B" under the top node "A" gets "B_A_", which makes its check key "Node
        // Checkbox B_A_C". Siblings with the same trimmed text share one key.
        path += above->text(0).trimmed() + QLatin1Char('_');
    }
    return path;
}

int32_t CountSelectedItems(const QTreeWidget& tree) {
    int32_t count = 0;
    download_tree::forEachNode(tree, [&count](QTreeWidgetItem* node) {
        // A file whose own box is checked is still left out while a group above it is unchecked.
        if (NodeEntryNumber(node) > 0 && download_tree::checkedThroughRoot(node)) ++count;
    });
    return count;
}

int64_t SelectedDownloadSize(const QTreeWidget& tree, const EntrySize& sizeOf, int64_t& total) {
    int64_t selected = 0;
    total = 0;
    download_tree::forEachNode(tree, [&](QTreeWidgetItem* node) {
        if (NodeEntryNumber(node) <= 0) return;
        const int64_t size = sizeOf(NodeEntryNumber(node));
        // The total takes in each file, checked or not: with files of 100 and 50 where the second
        // one's group is unchecked, total is 150 and the result 100.
        total += size;
        if (download_tree::checkedThroughRoot(node)) selected += size;
    });
    return selected;
}

QString SelectionCountText(int32_t count) {
    return count == 1 ? QStringLiteral("(1) Item Selected For Download")
                      : QStringLiteral("(%1) Items Selected For Download").arg(count);
}

bool DownloadNodeStates::SavedChecked(const QTreeWidgetItem* node) const {
    return savedState(download_tree::kCheckKind, node);
}

bool DownloadNodeStates::SavedExpanded(const QTreeWidgetItem* node) const {
    return savedState(download_tree::kExpandKind, node);
}

void DownloadNodeStates::SaveChecked(const QTreeWidgetItem* node, bool checked) const {
    saveState(download_tree::kCheckKind, node, checked);
}

void DownloadNodeStates::SaveExpanded(const QTreeWidgetItem* node, bool expanded) const {
    saveState(download_tree::kExpandKind, node, expanded);
}

void DownloadNodeStates::RestoreNodeStates(QTreeWidget& tree) const {
    download_tree::forEachNode(tree, [this](QTreeWidgetItem* node) {
        SetNodeChecked(node, SavedChecked(node));
        const bool parentOpen = node->parent() == nullptr || node->parent()->isExpanded();
        // Nodes are only ever expanded here, not collapsed. A node under a closed parent is passed
        // over, and NodeExpanded applies its saved state once the parent is opened.
        if (parentOpen && SavedExpanded(node)) node->setExpanded(true);
    });
}

void DownloadNodeStates::ToggleNodeCheck(QTreeWidgetItem* node) const {
    const bool checked = !NodeChecked(node);
    SetNodeChecked(node, checked);
    SaveChecked(node, checked);
    // Unchecking leaves the nodes below with their own checks. They drop out of the counts through
    // their ancestor and come back as they were when it is checked again.
    if (!checked) return;
    // A file counts only if all its ancestors are checked, so checking a node must check the whole
    // way up, or the click would select nothing.
    for (QTreeWidgetItem* above = node->parent(); above != nullptr; above = above->parent()) {
        SetNodeChecked(above, true);
        SaveChecked(above, true);
    }
}

void DownloadNodeStates::NodeExpanded(QTreeWidgetItem* node) const {
    SaveExpanded(node, true);
    // Only direct children are looked at in this loop.
    for (int child = 0; child < node->childCount(); ++child) {
        if (SavedExpanded(node->child(child))) node->child(child)->setExpanded(true);
    }
}

bool DownloadNodeStates::savedState(const char* kind, const QTreeWidgetItem* node) const {
    int32_t type = shell::kIniNumberType;
    // Must be built exactly as in saveState, or saved states would not be found again. Renaming a
    // node or one of its ancestors changes the key too.
    const QString key = kind + NodeKeyPath(node) + node->text(0).trimmed();
    return shell::IniNumber(shell::ReadINIValue(m_iniFile, download_tree::kSection, key, 1, type)) != 0;
}

void DownloadNodeStates::saveState(const char* kind, const QTreeWidgetItem* node, bool state) const {
    const QString key = kind + NodeKeyPath(node) + node->text(0).trimmed();
    // Written as "1" or "0", which savedState reads back as nonzero or zero.
    shell::WriteINIValue(m_iniFile, download_tree::kSection, key, state ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace documents
