// Building the tree of offered files from the index and the local files:
// upgrades newer than the program, then each category's subfolders and files.

#include "app/documents/downloads/download_list.h"

#include "app/base/data_folders.h"
#include "app/base/program_state.h"
#include "app/base/program_version.h"
#include "app/documents/downloads/download_compare.h"
#include "app/documents/downloads/download_paths.h"
#include "app/documents/downloads/download_selection.h"

#include <QFileInfo>
#include <optional>
#include <set>
#include <tuple>

namespace documents {
namespace list_building {

// What one build keeps while it walks the index.
struct ListBuild {
    const std::vector<DownloadIndexEntry>& entries;
    const DownloadRoots& roots;
    DownloadList list;
    std::set<int32_t> refused;

    const DownloadIndexEntry& entry(int32_t number) const { return entries[static_cast<size_t>(number - 1)]; }

    // False, with the entry logged once, when a part of its place is no local name.
    bool acceptable(int32_t number, const QString& subfolder) {
        const auto& file = entry(number);
        if (IsSafeDownloadPathPart(file.FileName) && (subfolder.isEmpty() || IsSafeDownloadPathPart(subfolder))) {
            return true;
        }
        if (refused.insert(number).second) {
            list.RefusedLines.append(QStringLiteral("Not offered: \"%1\" in \"%2\" cannot be a local file name.")
                                         .arg(file.FileName, file.RemoteFolder));
        }
        return false;
    }
};

QString remoteFolder(const char* category, const QString& subfolder = QString()) {
    QString folder = QString::fromLatin1(category) + u'\\' + QString::fromLatin1(kDownloadVersionFolder);
    return subfolder.isEmpty() ? folder : folder + u'\\' + subfolder;
}

std::vector<DownloadListItem> directFiles(const std::vector<DownloadIndexEntry>& entries, const QString& folder) {
    std::vector<DownloadListItem> items;
    SelectDownloadEntries(entries, folder, items, kSelectDirectFiles, false, -1, QString());
    return items;
}

DownloadListNode groupNode(const QString& text) { return {text, 0, kGroupPicture, false, {}}; }

DownloadListNode fileNode(const DownloadListItem& item, int32_t picture) {
    return {item.DisplayName, item.EntryNumber, picture, picture == kUpgradePicture, {}};
}

// The version of an upgrade named Upgrade_<major>_<minor>_<revision>; none for other names.
std::optional<ProgramVersionNumbers> upgradeVersion(const QString& displayName) {
    const QStringList parts = displayName.split(u'_');
    if (parts.size() != 4 || parts[0].compare(u"Upgrade", Qt::CaseInsensitive) != 0) return std::nullopt;
    ProgramVersionNumbers version;
    bool majorRead = false, minorRead = false, revisionRead = false;
    version.Major = parts[1].toInt(&majorRead);
    version.Minor = parts[2].toInt(&minorRead);
    version.Revision = parts[3].toInt(&revisionRead);
    if (!majorRead || !minorRead || !revisionRead) return std::nullopt;
    return version;
}

bool isNewer(const ProgramVersionNumbers& upgrade, const ProgramVersionNumbers& program) {
    return std::tie(upgrade.Major, upgrade.Minor, upgrade.Revision) >
           std::tie(program.Major, program.Minor, program.Revision);
}

void addUpgrades(ListBuild& build, const ProgramVersionNumbers& program, QString& upgradePath) {
    DownloadListNode top = groupNode(QString::fromLatin1(kUpgradeCategory.Name));
    for (const auto& item : directFiles(build.entries, remoteFolder(kUpgradeCategory.Name))) {
        const auto version = upgradeVersion(item.DisplayName);
        if (!version || !isNewer(*version, program) || !build.acceptable(item.EntryNumber, QString())) continue;
        const QString local = build.roots.PresentFile(kUpgradeCategory.Root, top.Text + u'/' + item.Name);
        const auto comparison = CompareDownloadEntry(build.entry(item.EntryNumber), local);
        if (IsOfferedComparison(comparison)) top.Children.push_back(fileNode(item, kUpgradePicture));
        if (comparison == kLocalFileCurrent) upgradePath = local;
    }
    if (!top.Children.empty()) build.list.TopNodes.push_back(std::move(top));
}

// The offered files of the category's remote folder or subfolder as nodes,
// each compared with its present local file.
std::vector<DownloadListNode> offeredFiles(ListBuild& build, const DownloadCategory& category,
                                           const QString& subfolder) {
    const QString name = QString::fromLatin1(category.Name);
    const QString folder = subfolder.isEmpty() ? name : name + u'/' + subfolder;
    std::vector<DownloadListNode> nodes;
    for (const auto& item : directFiles(build.entries, remoteFolder(category.Name, subfolder))) {
        if (!build.acceptable(item.EntryNumber, subfolder)) continue;
        const QString local = build.roots.PresentFile(category.Root, folder + u'/' + item.Name);
        const auto comparison = CompareDownloadEntry(build.entry(item.EntryNumber), local);
        if (IsOfferedComparison(comparison)) nodes.push_back(fileNode(item, kFilePicture));
    }
    return nodes;
}

void addCategory(ListBuild& build, const DownloadCategory& category) {
    DownloadListNode top = groupNode(QString::fromLatin1(category.Name));
    std::vector<DownloadListItem> subfolders;
    SelectDownloadEntries(build.entries, remoteFolder(category.Name) + u'\\', subfolders, kSelectSubfolders, false,
                          -1, QString());
    for (const auto& subfolder : subfolders) {
        DownloadListNode node = groupNode(subfolder.Name);
        node.Children = offeredFiles(build, category, subfolder.Name);
        if (!node.Children.empty()) top.Children.push_back(std::move(node));
    }
    for (auto& file : offeredFiles(build, category, QString())) top.Children.push_back(std::move(file));
    if (!top.Children.empty()) build.list.TopNodes.push_back(std::move(top));
}

} // namespace list_building

const QString& DownloadRoots::Folder(DownloadRoot root) const {
    return root == DownloadRoot::DocumentsData ? DocumentsData : ApplicationData;
}

QString DownloadRoots::PresentFile(DownloadRoot root, const QString& relative) const {
    const QString own = Folder(root) + u'/' + relative;
    if (root != DownloadRoot::ApplicationData || ShippedData.isEmpty() || QFileInfo::exists(own)) return own;
    const QString shipped = ShippedData + u'/' + relative;
    return QFileInfo::exists(shipped) ? shipped : own;
}

DownloadRoots ProgramDownloadRoots() {
    const auto& folders = shell::Program().ApplicationFolders;
    return {shell::UserDataPath(folders.ApplicationDataFolder), folders.DocumentsDataFolder,
            folders.ApplicationDataFolder};
}

ProgramVersionNumbers ProgramDownloadVersion() {
    const QStringList parts = shell::ProgramVersionText().split(u'.');
    return {parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt()};
}

const DownloadCategory* FindDownloadCategory(const QString& name) {
    const QString wanted = name.trimmed();
    for (const auto& category : kDownloadGroups) {
        if (wanted.compare(QLatin1String(category.Name), Qt::CaseInsensitive) == 0) return &category;
    }
    return nullptr;
}

DownloadList BuildDownloadList(const std::vector<DownloadIndexEntry>& entries, const DownloadRoots& roots,
                               const ProgramVersionNumbers& version, QString& upgradePath) {
    list_building::ListBuild build{entries, roots, {}, {}};
    list_building::addUpgrades(build, version, upgradePath);
    for (const auto& category : kDownloadCategories) list_building::addCategory(build, category);
    return std::move(build.list);
}

DownloadList BuildDownloadList(const std::vector<DownloadIndexEntry>& entries, QString& upgradePath) {
    return BuildDownloadList(entries, ProgramDownloadRoots(), ProgramDownloadVersion(), upgradePath);
}

} // namespace documents
