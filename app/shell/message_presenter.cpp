// The presenter: the program's message window, over the window the message
// belongs to; while the program ends on a signal, the answer of its close box.

#include "app/shell/message_presenter.h"

#include "app/base/drawn_icons.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/forms/shell/frmMsgBox.h"
#include "app/shell/message_placement.h"
#include "platform/user/message_box.h"

#include <QApplication>
#include <QCursor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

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

} // namespace

// Without a skin, the window stands in for the system's box: in the shipped
// default skin's look, as every other message, but without a check box and
// answering no check state.
MessageBoxAnswer PresentProgramMessage(const MessageBoxRequest& request) {
    const ArrowPointer arrow;
    const bool skinned = Program().skin.SkinLoaded;
    // The window wears the skin as it is made.
    const DefaultSkinStandIn defaultLook;
    QWidget* owner = MessageOwner();
    frmMsgBox box(owner);
    box.Setup(QString::fromStdString(request.text) + ' ', request.style, QString::fromStdString(request.caption),
              skinned ? QString::fromStdString(request.checkText) : QString(), request.checkValue);
    // Once the program ends on the system's word, a message asks nothing: it is
    // answered at once as its close box would answer it.
    if (Program().flags.EndingWithoutAsking) {
        box.reject();
    } else {
        OpenOverOwner(box, owner);
        box.exec();
        QApplication::processEvents();
    }
    return {box.PRV_ButtonClicked, skinned ? std::optional<int32_t>(box.PRV_CheckValue) : std::nullopt};
}

void installProgramMessageBoxPresenter() {
    // The boxes' icons come from the program's icon theme, the first box's too.
    UseProgramIconTheme();
    setMessageBoxPresenter(PresentProgramMessage);
}

} // namespace shell
