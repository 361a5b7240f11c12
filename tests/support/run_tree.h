// The build's run tree made afresh in a temporary folder, so that tests
// can start the program (or its start-up in process) on data and documents
// folders of their own, and change or break any of their files without
// touching the build or the home folder: bin/ (program, libraries, data
// files), data/ and documents/ (the all-users folders), home/; all of them in
// a folder of the name given, when one is. The program and its libraries may
// be the build's own files, linked: a test may remove them, never change them.
#pragma once

#include "tests/support/temporary_folder.h"

#include <QProcessEnvironment>
#include <QString>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

class RunTree {
public:
    explicit RunTree(const QString& folderName = {})
        : m_root(folderName.isEmpty() ? m_folder.path() : m_folder.path() + '/' + folderName.toStdString()) {
        namespace fs = std::filesystem;
        const fs::path root(m_root);
        fs::create_directories(root / "bin");
        // The program and its libraries, some hundred megabytes under the
        // sanitizers, are linked rather than copied where the file system
        // allows it: no test changes them, and a tree is made for nearly
        // every start. The data files, which tests change, are copies.
        for (const auto& entry : fs::directory_iterator(TRELLISANDE_BIN_FOLDER)) {
            const std::string name = entry.path().filename().string();
            if (name == "trellisande" || name.ends_with(".so")) {
                std::error_code unlinked;
                fs::create_hard_link(entry.path(), root / "bin" / name, unlinked);
                if (!unlinked) continue;
            }
            if (name == "trellisande" || name.ends_with(".so") || name.ends_with(".DAT")) {
                fs::copy_file(entry.path(), root / "bin" / name);
            }
        }
        // The build's data, not its run tree, which runs of the program change.
        const fs::path data = root / "data" / "VEK Software" / "Trellisande";
        fs::create_directories(data);
        fs::copy(fs::path(TRELLISANDE_DATA_FOLDER), data, fs::copy_options::recursive);
        fs::copy(fs::path(TRELLISANDE_DOCUMENTS_FOLDER), data / "Shipped Documents", fs::copy_options::recursive);
        const fs::path documents = root / "documents" / "VEK Software" / "Trellisande";
        fs::create_directories(documents);
        fs::copy(fs::path(TRELLISANDE_DOCUMENTS_FOLDER), documents, fs::copy_options::recursive);
        for (const char* folder :
             {"Program Files", "Symbol Libraries", "Project Wizard Templates", "Wire Label Templates"}) {
            fs::create_directories(documents / folder);
        }
        fs::create_directories(root / "home");
    }

    QString path(const QString& relative = {}) const {
        return QString::fromStdString(m_root) + (relative.isEmpty() ? QString() : '/' + relative);
    }
    QString dataFolder() const { return path("data/VEK Software/Trellisande"); }
    QString documentsFolder() const { return path("documents/VEK Software/Trellisande"); }
    // The folder of the running copies' folders, in the home folder's state.
    QString instancesFolder() const { return path("home/.local/state/VEK Software/Trellisande/Temp"); }
    QString program() const { return path("bin/trellisande"); }

    // The environment that points the program's folders at this tree.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_DIRS", path("data"));
        environment.insert("XDG_DOCUMENTS_DIR", path("documents"));
        environment.insert("HOME", path("home"));
        environment.remove("XDG_DATA_HOME");
        environment.remove("XDG_STATE_HOME");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        return environment;
    }

private:
    TemporaryFolder m_folder;
    std::string m_root;
};

} // namespace testing_support
