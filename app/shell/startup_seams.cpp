// The message log and the pictures saved after start-up.

#include "app/shell/startup_seams.h"

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/message_presenter.h"
#include "app/shell/startup.h"
#include "platform/gdi/surfaces.h"
#include "platform/user/message_box.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <string>

namespace shell {
namespace {

// The scripted answer that leaves the box to the user.
constexpr int32_t kUsersAnswer = 0;

// An unset variable and one set to nothing both give an empty string, so callers test only for
// emptiness.
QString environmentValue(const char* name) { return qEnvironmentVariable(name); }

// Line breaks become visible two-character marks, which keeps each logged request on a single line
// of the file.
QString escaped(const std::string& text) {
    QString shown = QString::fromStdString(text);
    return shown.replace("\r", "\\r").replace("\n", "\\n");
}

// Appends one line and flushes it, since a failed check ends the program at once.
void appendLine(const QString& path, const QString& line) {
    QFile log(path);
    // A log that cannot be opened loses the line silently, and the message box is still answered.
    if (!log.open(QIODevice::Append | QIODevice::Text)) return;
    log.write((line + '\n').toUtf8());
}

} // namespace

void InstallMessageLogFromEnvironment() {
    const QString path = environmentValue("TRELLISANDE_MESSAGE_LOG");
    // Without a log path the presenter is not replaced, so a list of answers on its own has no
    // effect.
    if (path.isEmpty()) return;
    // Shared because the presenter outlives this function and may be copied: every copy takes its
    // answers from the same queue, and none is given twice.
    auto answers = std::make_shared<std::deque<int32_t>>();
    for (const QString& code : environmentValue("TRELLISANDE_MESSAGE_ANSWERS").split(',', Qt::SkipEmptyParts)) {
        // Text that is not a number converts to 0, which is kUsersAnswer, so such an entry leaves
        // its box to the user. Empty entries are skipped: "6,,7" holds two answers.
        answers->push_back(code.trimmed().toInt());
    }
    platform::user::setMessageBoxPresenter([path, answers](const platform::user::MessageBoxRequest& request) {
        appendLine(path, QStringLiteral("request style=0x%1 caption=\"%2\" text=\"%3\"")
                             .arg(request.style, 0, 16)
                             .arg(escaped(request.caption), escaped(request.text)));
        platform::user::MessageBoxAnswer answer;
        // Stands only when the queue is empty. With answers "6,0" the first box gets 6, the second
        // is shown to the user and the third gets its default button.
        answer.button = platform::user::defaultButtonOf(request.style);
        if (!answers->empty()) {
            answer.button = answers->front();
            answers->pop_front();
        }
        if (answer.button == kUsersAnswer) answer = PresentProgramMessage(request);
        appendLine(path, QStringLiteral("answer %1").arg(answer.button));
        return answer;
    });
}

QString QuitAfterStartUpPath() { return environmentValue("TRELLISANDE_QUIT_AFTER_START"); }

bool CloseAfterStartUp() { return environmentValue("TRELLISANDE_CLOSE_AFTER_START") == "1"; }

// The buffer picture is written first, so it stays on disk when saving the window's picture then
// fails. Only the last extension is dropped for the second name: "run.a.png" gives
// "run.a-window.png" in the same folder.
bool SaveStartUpPictures(const QString& path) {
    const platform::gdi::Bitmap* buffer = platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc);
    if (buffer == nullptr || Program().windows.MainWindow == nullptr || !buffer->image.save(path, "PNG")) return false;
    const QFileInfo file(path);
    const QString windowPicture = file.path() + '/' + file.completeBaseName() + "-window.png";
    return Program().windows.MainWindow->grab().save(windowPicture, "PNG");
}

} // namespace shell
