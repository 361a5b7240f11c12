// A file browser for tests: it records each setup it is given and answers
// with the results the test scripted, without showing anything. Like the
// real browser, it fills an empty start folder in the caller's variable and
// puts its answer to the caller's check of the chosen name.
#pragma once

#include "app/base/browser_setups.h"
#include "app/base/file_browser.h"
#include "app/base/program_state.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace testing_support {

struct BrowserRun {
    int32_t setupType = 0;
    // The folder it opened in: the caller's, or where the real browser starts without one.
    QString startFolder;
    QString proposedName;
    bool disableWindows = false;
    bool canReturnEmpty = false;
};

struct BrowserScript {
    bool cancel = true;
    QString folder;
    QString name;
    std::vector<BrowserRun> runs;
    // The custom settings given before each setup, in order.
    std::vector<shell::BrowserCustomSettings> customSettings = {};
    // The file-type entry chosen; -1 keeps the one the default filter preselects.
    int32_t fileTypeIndex = -1;
    // The extension of the file type chosen; empty gives the chosen entry's.
    QString defaultExt = {};

    // The browser returns the path: its folder and its name.
    void answer(const QString& path) {
        const qsizetype slash = path.lastIndexOf('/');
        cancel = false;
        folder = path.left(std::max<qsizetype>(slash, 0));
        name = path.mid(slash + 1);
    }
    void answerCancel() { cancel = true; }
};

class ScriptedFileBrowser : public shell::FileBrowser {
public:
    explicit ScriptedFileBrowser(BrowserScript& script) : m_script(script) {}

    void CustomSettings(const shell::BrowserCustomSettings& settings) override {
        m_script.customSettings.push_back(settings);
        m_custom = settings;
    }
    void Setup(int32_t, int32_t setupType, QString& tempPath, const QString& tempName, bool disableWindows,
               bool canReturnEmpty) override {
        tempPath = shell::BrowserStartFolder(tempPath);
        m_script.runs.push_back({setupType, tempPath, tempName, disableWindows, canReturnEmpty});
        PRV_Cancel = m_script.cancel;
        if (!PRV_Cancel) {
            PRV_RetPath = m_script.folder;
            PRV_RetName = m_script.name;
            chooseFileType();
            if (!m_script.defaultExt.isEmpty()) PRV_DefaultExt = m_script.defaultExt;
            checkChosenName();
        }
    }

private:
    // As the real browser, the caller's check may rename the answer; a refused
    // answer, which the real browser would keep open, counts as cancelled.
    void checkChosenName() {
        if (!CheckChosenName) return;
        const std::optional<QString> name = CheckChosenName(PRV_RetPath, PRV_RetName);
        if (name) {
            PRV_RetName = *name;
            return;
        }
        PRV_Cancel = true;
        PRV_RetPath.clear();
        PRV_RetName.clear();
    }
    // As the real browser: the chosen entry of the custom filter and its extension.
    void chooseFileType() {
        if (!m_custom) return;
        const std::vector<shell::BrowserFileType> types = shell::ParseBrowserFilter(m_custom->filterString);
        const int32_t index = m_script.fileTypeIndex >= 0 ? m_script.fileTypeIndex
                                                          : shell::PreselectedFileType(types, m_custom->defaultFilter);
        if (index < 0 || index >= static_cast<int32_t>(types.size())) return;
        PRV_RetFileFormatIndex = index;
        PRV_DefaultExt = types[static_cast<size_t>(index)].extension;
    }

    BrowserScript& m_script;
    std::optional<shell::BrowserCustomSettings> m_custom;
};

// Installs the scripted browser as the one the program loads.
inline void installScriptedFileBrowser(BrowserScript& script) {
    shell::Program().seams.LoadFileBrowser = [&script] { return std::make_unique<ScriptedFileBrowser>(script); };
}

} // namespace testing_support
