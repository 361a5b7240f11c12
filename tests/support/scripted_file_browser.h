// A file browser for tests: it records each setup it is given and answers
// with the results the test scripted, without showing anything.
#pragma once

#include "app/base/file_browser.h"
#include "app/base/program_state.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace testing_support {

struct BrowserRun {
    int32_t setupType = 0;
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
    // The extension of the file type chosen.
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
    }
    void Setup(int32_t, int32_t setupType, QString& tempPath, const QString& tempName, bool disableWindows,
               bool canReturnEmpty) override {
        m_script.runs.push_back({setupType, tempPath, tempName, disableWindows, canReturnEmpty});
        PRV_Cancel = m_script.cancel;
        if (!PRV_Cancel) {
            PRV_RetPath = m_script.folder;
            PRV_RetName = m_script.name;
            PRV_DefaultExt = m_script.defaultExt;
        }
    }

private:
    BrowserScript& m_script;
};

// Installs the scripted browser as the one the program loads.
inline void installScriptedFileBrowser(BrowserScript& script) {
    shell::Program().seams.LoadFileBrowser = [&script] { return std::make_unique<ScriptedFileBrowser>(script); };
}

} // namespace testing_support
