// The presenter that picks the skinned box or the system-box stand-in.

#include "app/shell/message_presenter.h"

#include "app/base/program_state.h"
#include "app/forms/shell/frmMsgBox.h"
#include "app/shell/system_message_box.h"
#include "platform/user/message_box.h"

#include <QApplication>
#include <QCursor>

namespace shell {
namespace {

using namespace platform::user;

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
    box.Setup(QString::fromStdString(request.text) + ' ', request.style, QString::fromStdString(request.caption),
              QString::fromStdString(request.checkText), request.checkValue);
    box.exec();
    QApplication::processEvents();
    return {box.PRV_ButtonClicked, box.PRV_CheckValue};
}

} // namespace

MessageBoxAnswer PresentProgramMessage(const MessageBoxRequest& request) {
    const ArrowPointer arrow;
    return Program().skin.SkinLoaded ? presentSkinnedBox(request) : presentSystemBox(request);
}

void installProgramMessageBoxPresenter() { setMessageBoxPresenter(PresentProgramMessage); }

} // namespace shell
