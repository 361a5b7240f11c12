// The shared frame of the small grid windows.

#include "app/forms/projects/grid_dialog.h"

#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/symbol_tool_tip.h"
#include "app/base/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

constexpr const char* kGridFormFace = "MS Sans Serif";
constexpr double kGridFormPoints = 8.25;

// The key filter of a number box.
class NumberKeys final : public QObject {
public:
    NumberKeys(QLineEdit* box, bool minus, std::function<void()> enter)
        : QObject(box), m_minus(minus), m_enter(std::move(enter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_enter) m_enter();
            return true;
        }
        if (key->key() == Qt::Key_Backspace) return false;
        const QString text = key->text();
        if (text.size() != 1) return !isMovingKey(key->key());
        const QChar typed = text.front();
        return !(typed.isDigit() || (m_minus && typed == u'-'));
    }

private:
    // Keys that type nothing and only move the caret or the focus pass.
    static bool isMovingKey(int key) {
        return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End ||
               key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete;
    }

    bool m_minus;
    std::function<void()> m_enter;
};

} // namespace

int32_t RoundHalfEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

GridDialog::GridDialog(const QString& name, const QString& caption, int32_t widthTwips, int32_t heightTwips) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont face(kGridFormFace);
    face.setPointSizeF(kGridFormPoints);
    setFont(face);
    setFixedSize(shell::TwipsToPixels(widthTwips), shell::TwipsToPixels(heightTwips));
}

void GridDialog::FinishLoad() {
    shell::ReplaceFormFont(this, kGridFormFace, shell::Program().fonts.InterfaceFont);
    if (shell::Program().skin.SkinLoaded) ApplySkin();
    shell::CenterFormOnScreen(this);
}

QPushButton* GridDialog::MakeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont bold(kGridFormFace);
    bold.setPointSizeF(kGridFormPoints);
    bold.setBold(true);
    button->setFont(bold);
    button->setAutoDefault(false);
    return button;
}

void GridDialog::MakeNumberBox(QLineEdit* box, bool minus, std::function<void()> enter) {
    box->installEventFilter(new NumberKeys(box, minus, std::move(enter)));
}

void GridDialog::done(int result) {
    if (shell::Program().skin.SkinLoaded) shell::UnskinWindow(this);
    QDialog::done(result);
}

bool GridDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) shell::ResetSymbolToolTip();
    return QDialog::event(event);
}

void GridDialog::closeEvent(QCloseEvent* event) {
    if (isVisible()) QueryUnloadByCloseBox();
    QDialog::closeEvent(event);
}
