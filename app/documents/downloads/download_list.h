// The list of offered files: the categories with their local roots and the
// tree of files that are missing locally or newer on the server. Widget-free:
// the window turns the tree into its nodes.
#pragma once

#include "app/documents/downloads/download_index.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace documents {

enum class DownloadRoot : int32_t { ApplicationData, DocumentsData };

struct DownloadCategory {
    const char* Name;
    DownloadRoot Root;
};

// The groups of downloaded files with their local roots: "Upgrade" (files of
// "Upgrade\Version 10.0", kept in <user's data folder>/Upgrade), then the
// categories in the order the list shows them.
inline constexpr std::array<DownloadCategory, 17> kDownloadGroups{{
    {"Upgrade", DownloadRoot::ApplicationData},
    {"Program Files", DownloadRoot::ApplicationData},
    {"Export", DownloadRoot::ApplicationData},
    {"Sound Effect Libraries", DownloadRoot::ApplicationData},
    {"Library", DownloadRoot::ApplicationData},
    {"Skins", DownloadRoot::ApplicationData},
    {"Active Help", DownloadRoot::ApplicationData},
    {"Documents", DownloadRoot::DocumentsData},
    {"Wire Label Templates", DownloadRoot::DocumentsData},
    {"Symbol Libraries", DownloadRoot::DocumentsData},
    {"Ladder Diagrams", DownloadRoot::DocumentsData},
    {"Legends", DownloadRoot::DocumentsData},
    {"Templates", DownloadRoot::DocumentsData},
    {"PLC IO Modules", DownloadRoot::DocumentsData},
    {"Variable Speed Drive Modules", DownloadRoot::DocumentsData},
    {"Soft Starter Modules", DownloadRoot::DocumentsData},
    {"Terminal Strips", DownloadRoot::DocumentsData},
}};
inline constexpr const DownloadCategory& kUpgradeCategory = kDownloadGroups[0];
inline constexpr std::span<const DownloadCategory> kDownloadCategories{kDownloadGroups.data() + 1,
                                                                       kDownloadGroups.size() - 1};

// The version folder below each category on the server.
inline constexpr char kDownloadVersionFolder[] = "Version 10.0";

// The two local roots, and the shipped data folder that the install put in
// place and the program only reads: a file there counts as present for the
// ApplicationData root while that root has no file of the name.
struct DownloadRoots {
    QString ApplicationData;
    QString DocumentsData;
    QString ShippedData;

    const QString& Folder(DownloadRoot root) const;
    // The local file that root/relative is compared with: the root's own
    // when it is there, else the shipped copy when there is one, else the
    // root's (missing) path.
    QString PresentFile(DownloadRoot root, const QString& relative) const;
};
// The program's own folders: the user's data folder takes the data
// downloads, the shared data folder is the shipped one.
DownloadRoots ProgramDownloadRoots();

// The program version that upgrades are compared with.
struct ProgramVersionNumbers {
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Revision = 0;
};
ProgramVersionNumbers ProgramDownloadVersion();

// The group or category of the name ("Upgrade" included, without regard to
// case); nullptr for another name.
const DownloadCategory* FindDownloadCategory(const QString& name);

// Node pictures: 1 a group, 2 an upgrade file, 3 another file.
enum DownloadNodePicture : int32_t {
    kGroupPicture = 1,
    kUpgradePicture = 2,
    kFilePicture = 3,
};

// One node of the tree: a group ("Upgrade", a category, a subfolder; bold,
// entry number 0) or a file (its display name, entry number from 1).
struct DownloadListNode {
    QString Text;
    int32_t EntryNumber = 0;
    int32_t Picture = kGroupPicture;
    bool Checked = false;  // upgrade files start checked, all else unchecked
    std::vector<DownloadListNode> Children;

    bool IsGroup() const { return EntryNumber == 0; }
};

struct DownloadList {
    // "Upgrade" first when any upgrade is offered, then the categories that
    // offer something, in the table's order.
    std::vector<DownloadListNode> TopNodes;
    // One log line for each entry that is not offered because a part of its
    // remote folder or its file name cannot be a local name.
    QStringList RefusedLines;
};

// The tree of offered files (comparison -1 or -5 with the present file):
// upgrades named Upgrade_<major>_<minor>_<revision> newer than the program's
// version, then each category's subfolders and direct files. An upgrade that
// is already present and current sets upgradePath to its local file.
DownloadList BuildDownloadList(const std::vector<DownloadIndexEntry>& entries, const DownloadRoots& roots,
                               const ProgramVersionNumbers& version, QString& upgradePath);
// The same with the program's folders and version.
DownloadList BuildDownloadList(const std::vector<DownloadIndexEntry>& entries, QString& upgradePath);

} // namespace documents
