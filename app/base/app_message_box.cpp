// AppMsgBox over the message-box service, and the program's presenter that
// picks the skinned box or the system-box stand-in.

#include "app/base/app_message_box.h"

#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/forms/shell/frmMsgBox.h"
#include "app/shell/system_message_box.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QCursor>

namespace shell {
namespace {

using namespace platform::user;
using platform::text::fromCp1252;
using platform::text::toCp1252;

// The arrow for the life of one message.
class ArrowPointer {
public:
    ArrowPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowPointer() { QApplication::restoreOverrideCursor(); }
    ArrowPointer(const ArrowPointer&) = delete;
    ArrowPointer& operator=(const ArrowPointer&) = delete;
};

MessageBoxAnswer presentSkinnedBox(const MessageBoxRequest& request) {
    frmMsgBox box(QApplication::activeWindow());
    box.Setup(fromCp1252(request.text) + ' ', request.style, fromCp1252(request.caption),
              fromCp1252(request.checkText), request.checkValue);
    box.exec();
    QApplication::processEvents();
    return {box.PRV_ButtonClicked, box.PRV_CheckValue};
}

MessageBoxAnswer presentProgramMessage(const MessageBoxRequest& request) {
    const ArrowPointer arrow;
    return Program().skin.SkinLoaded ? presentSkinnedBox(request) : presentSystemBox(request);
}

} // namespace

int32_t AppMsgBox(const QString& prompt, uint32_t style, const QString& title, const QString& checkText,
                  int32_t checkValue, int32_t* checkState) {
    const MessageBoxRequest request{toCp1252(prompt), toCp1252(title.isEmpty() ? kDefaultMessageTitle : title),
                                    style, toCp1252(checkText), checkValue};
    const MessageBoxAnswer answer = showMessageBox(request);
    if (checkState && answer.checkState) *checkState = *answer.checkState;
    return answer.button;
}

int32_t AppMsgBoxStyle(const QString& prompt, uint32_t buttons, uint32_t icon, uint32_t defaultButton,
                       const QString& title) {
    return AppMsgBox(prompt, buttons + icon + defaultButton, title);
}

void installProgramMessageBoxPresenter() { setMessageBoxPresenter(presentProgramMessage); }

} // namespace shell
