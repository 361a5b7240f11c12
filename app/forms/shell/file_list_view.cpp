// The file list: one model with the folder's files shown by an icon view or
// a details view that share its selection.

#include "app/forms/shell/file_list_view.h"

#include "app/base/file_io.h"

#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QStackedLayout>
#include <QTreeView>
#include <array>

namespace {

// Lists a folder's matching files as rows of a single item model that the icon view and the
// details view share, along with one selection model. Setting the folder or the pattern rebuilds
// the rows, and setting the view only chooses which widget is on top and how the icons look.
// In-place edits come back as item changes and rename the file on disk. A filling flag marks the
// model changes made by the code itself, so that they are neither reported as selections nor taken
// for renames.
enum Column { kName, kSize, kModified, kColumns };

constexpr int32_t kDetailsView = 1;
// Must stay the last index of kLooks, since SetView clamps to it and then uses the result as an
// index.
constexpr int32_t kLastView = 4;

struct IconLook {
    QListView::ViewMode mode;
    int iconSide;
};

// Large icons, details (unused here), small icons, list, thumbnails.
constexpr std::array<IconLook, 5> kLooks = {{{QListView::IconMode, 32},
                                             {QListView::ListMode, 16},
                                             {QListView::IconMode, 16},
                                             {QListView::ListMode, 16},
                                             {QListView::IconMode, 96}}};

// The items have no owner until appendRow hands them to the model. The name item carries the full
// path under UserRole, which Path and renameEdited read.
QList<QStandardItem*> rowOf(const QFileInfo& file, const QFileIconProvider& icons) {
    auto* name = new QStandardItem(icons.icon(file), file.fileName());
    name->setData(file.absoluteFilePath(), Qt::UserRole);
    auto* size = new QStandardItem(QLocale().formattedDataSize(file.size()));
    auto* modified = new QStandardItem(QLocale().toString(file.lastModified(), QLocale::ShortFormat));
    // Standard items are editable by default; only the name stays so, because an edit there means
    // a rename.
    for (QStandardItem* item : {size, modified}) item->setEditable(false);
    return {name, size, modified};
}

} // namespace

FileListView::FileListView(QWidget* parent)
    : QWidget(parent),
      m_selection(new QItemSelectionModel(&m_model, this)),
      m_icons(new QListView(this)),
      m_details(new QTreeView(this)),
      m_stack(new QStackedLayout(this)) {
    m_model.setHorizontalHeaderLabels({tr("Name"), tr("Size"), tr("Modified")});
    m_details->setRootIsDecorated(false);
    m_details->setUniformRowHeights(true);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_icons), static_cast<QAbstractItemView*>(m_details)}) {
        // The model must be set first: setModel gives the view a selection model of its own, which
        // the shared one then replaces.
        view->setModel(&m_model);
        view->setSelectionModel(m_selection);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_stack->addWidget(view);
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& index) { emit DoubleClicked(index.row()); });
    }
    // The names take the width that the size and the date leave.
    m_details->header()->setStretchLastSection(false);
    m_details->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
    for (const Column column : {kSize, kModified}) {
        m_details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setWrapping(true);
    connect(m_selection, &QItemSelectionModel::selectionChanged, this, [this] {
        // Without a current item the index is invalid and its row is -1, the value the signal uses
        // for none.
        if (!m_filling) emit SelectionChanged(m_selection->currentIndex().row());
    });
    connect(&m_model, &QStandardItemModel::itemChanged, this, &FileListView::renameEdited);
    SetUserActions(false);
    // Applies the initial value of m_view, so the details view is on top from the start.
    SetView(m_view);
}

// Lists at once with the pattern then in force, so changing both folder and pattern reads the
// folder twice.
void FileListView::SetFolder(const QString& folder) {
    m_folder = folder;
    refill();
}

void FileListView::SetPattern(const QString& pattern) {
    m_pattern = pattern;
    refill();
}

void FileListView::refill() {
    m_filling = true;
    // Removing the rows, rather than clearing the model, keeps the column headings.
    m_model.removeRows(0, m_model.rowCount());
    const QFileIconProvider icons;
    const QDir folder(m_folder);
    // An empty folder name leaves the list empty instead of listing the current directory.
    if (!m_folder.isEmpty()) {
        for (const QString& name : shell::folderEntriesMatching(m_folder, m_pattern, false)) {
            m_model.appendRow(rowOf(QFileInfo(folder, name), icons));
        }
    }
    // Lowered before the signal, so that a listener which selects an item in response has that
    // selection reported. The single -1 stands for all the selection changes held back during the
    // filling.
    m_filling = false;
    emit SelectionChanged(-1);
}

void FileListView::SetView(int32_t view) {
    // Out-of-range views go to the nearest valid one: 7 becomes 4 and -3 becomes 0.
    m_view = std::clamp(view, 0, kLastView);
    if (m_view == kDetailsView) {
        m_stack->setCurrentWidget(m_details);
        return;
    }
    const IconLook& look = kLooks[static_cast<size_t>(m_view)];
    m_icons->setViewMode(look.mode);
    m_icons->setFlow(look.mode == QListView::ListMode ? QListView::TopToBottom : QListView::LeftToRight);
    m_icons->setIconSize(QSize(look.iconSide, look.iconSide));
    // The grid leaves room for the name around the icon: a side of 32 gives cells of 96 by 68, one
    // of 96 gives 160 by 132. The empty size in list mode switches the grid off.
    m_icons->setGridSize(look.mode == QListView::IconMode ? QSize(look.iconSide + 64, look.iconSide + 36) : QSize());
    m_stack->setCurrentWidget(m_icons);
}

// F2 renames; a click on the selected file only selects it.
void FileListView::SetUserActions(bool allowed) {
    const auto triggers = allowed ? QAbstractItemView::EditKeyPressed : QAbstractItemView::NoEditTriggers;
    m_icons->setEditTriggers(triggers);
    m_details->setEditTriggers(triggers);
}

// A name edited in place renames the file; a name that cannot be used goes back.
void FileListView::renameEdited(QStandardItem* item) {
    // itemChanged is raised for any change to an item, including those made by refill and by the
    // end of this method.
    if (m_filling || item->column() != kName) return;
    const QString oldPath = item->data(Qt::UserRole).toString();
    const QString newName = item->text().trimmed();
    const QString newPath = QDir(m_folder).filePath(newName);
    // The rename comes last, so it is tried only with a non-empty name without a slash that is not
    // yet taken. An unchanged name already exists, so it takes the failure path and simply gets
    // its old text back.
    const bool renamed = !newName.isEmpty() && !newName.contains(QLatin1Char('/')) && !QFileInfo::exists(newPath) &&
                         QFile::rename(oldPath, newPath);
    // Both changes below raise itemChanged again; the flag stops them from starting another
    // rename.
    m_filling = true;
    if (renamed) {
        // Later renames start from this path, so it has to follow the file. The row keeps its
        // place until the next refill, even if the new name sorts elsewhere.
        item->setData(newPath, Qt::UserRole);
    } else {
        item->setText(QFileInfo(oldPath).fileName());
    }
    m_filling = false;
}

// An index out of range gives an invalid model index, for which Name and Path return an empty
// string.
QModelIndex FileListView::indexAt(int32_t index) const { return m_model.index(index, kName); }

int32_t FileListView::Count() const { return m_model.rowCount(); }
QString FileListView::Name(int32_t index) const { return indexAt(index).data().toString(); }
QString FileListView::Path(int32_t index) const { return indexAt(index).data(Qt::UserRole).toString(); }
bool FileListView::Selected(int32_t index) const { return m_selection->isRowSelected(index); }

void FileListView::SetSelected(int32_t index, bool selected) {
    // The Rows flag extends the change to all three columns; isRowSelected and selectedRows count
    // a row only when it is selected throughout.
    const auto command = (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                         QItemSelectionModel::Rows;
    m_selection->select(indexAt(index), command);
}

int32_t FileListView::SelectedCount() const { return static_cast<int32_t>(m_selection->selectedRows().size()); }
void FileListView::ClearSelection() { m_selection->clearSelection(); }
void FileListView::ScrollIntoView(int32_t index) { ShownView()->scrollTo(indexAt(index)); }

QAbstractItemView* FileListView::ShownView() const {
    // The cast gives both branches a common type, as the two view classes are not convertible to
    // each other.
    return m_view == kDetailsView ? static_cast<QAbstractItemView*>(m_details) : m_icons;
}
