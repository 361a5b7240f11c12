// The file browser's file list: the files of one folder that match a name
// pattern (without regard to case, in name order), listed at once when the
// folder or the pattern changes, in one of five views: 0 large icons, 1
// details, 2 small icons, 3 list, 4 thumbnails. With the user's own
// operations allowed F2 renames a file in place.
#pragma once

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QString>
#include <QWidget>
#include <cstdint>

class QAbstractItemView;
class QListView;
class QStackedLayout;
class QTreeView;

class FileListView : public QWidget {
    Q_OBJECT
public:
    explicit FileListView(QWidget* parent = nullptr);

    void SetFolder(const QString& folder);
    QString Folder() const { return m_folder; }
    // "*.LAD", "*.*".
    void SetPattern(const QString& pattern);
    void SetView(int32_t view);
    int32_t View() const { return m_view; }
    void SetUserActions(bool allowed);

    int32_t Count() const;
    QString Name(int32_t index) const;
    QString Path(int32_t index) const;
    bool Selected(int32_t index) const;
    void SetSelected(int32_t index, bool selected);
    int32_t SelectedCount() const;
    void ClearSelection();
    void ScrollIntoView(int32_t index);
    // The view now shown, for tests and pictures.
    QAbstractItemView* ShownView() const;

signals:
    // The selection changed; current is the item the user moved to, -1 for none.
    void SelectionChanged(int32_t current);
    void DoubleClicked(int32_t index);

private:
    void refill();
    void renameEdited(QStandardItem* item);
    QModelIndex indexAt(int32_t index) const;

    QStandardItemModel m_model;
    QItemSelectionModel* m_selection;
    QListView* m_icons;
    QTreeView* m_details;
    QStackedLayout* m_stack;
    QString m_folder;
    QString m_pattern = QStringLiteral("*.*");
    int32_t m_view = 1;
    bool m_filling = false;
};
