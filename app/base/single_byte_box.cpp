// Single-byte boxes: the check of what a user's edit puts in, and the word
// shown beside the box when it refuses a letter.

#include "app/base/single_byte_box.h"

#include "app/base/app_message_box.h"
#include "platform/text/cp1252.h"
#include "platform/user/message_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QToolTip>
#include <QValidator>

#include <optional>

namespace shell {
namespace {

constexpr const char* kSingleByteProperty = "singleByteBox";

// The check every change of a line box passes. Qt takes back an edit of the
// user that it refuses and then reports the refusal, when the word is shown.
class SingleByteCheck final : public QValidator {
public:
    explicit SingleByteCheck(QLineEdit& box) : QValidator(&box), m_box(box) {
        connect(&box, &QLineEdit::inputRejected, this, [this] { showRefusal(); });
    }

    State validate(QString& text, int&) const override {
        m_refused = platform::text::firstWithoutCp1252Code(text);
        return m_refused ? Invalid : Acceptable;
    }

private:
    void showRefusal() {
        if (m_refused) ShowSingleByteRefusal(m_box, *m_refused);
    }

    QLineEdit& m_box;
    mutable std::optional<char32_t> m_refused;
};

QString letterText(char32_t letter) { return QString::fromUcs4(&letter, 1); }

} // namespace

// The code point too, for a letter the box's font cannot draw.
QString SingleByteRefusal(char32_t letter) {
    const QString code = QStringLiteral("%1").arg(static_cast<uint>(letter), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("The file cannot hold \"%1\" (U+%2).").arg(letterText(letter), code);
}

void ShowSingleByteRefusal(QWidget& box, char32_t letter) {
    QToolTip::showText(box.mapToGlobal(QPoint(0, box.height())), SingleByteRefusal(letter), &box);
}

bool RefusesSingleByteChoice(const QString& text, const QString& refusal) {
    const std::optional<char32_t> letter = platform::text::firstWithoutCp1252Code(text);
    if (!letter) return false;
    AppMsgBox(refusal + u' ' + SingleByteRefusal(*letter), platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
    return true;
}

void MakeSingleByteBox(QLineEdit& box) {
    box.setValidator(new SingleByteCheck(box));
    box.setProperty(kSingleByteProperty, true);
}

bool IsSingleByteBox(const QWidget& box) { return box.property(kSingleByteProperty).toBool(); }

SingleByteTextEdit::SingleByteTextEdit(QWidget* parent) : PasteGuarded(parent) {
    setProperty(kSingleByteProperty, true);
}

bool SingleByteTextEdit::takes(const QString& text) {
    const std::optional<char32_t> refused = platform::text::firstWithoutCp1252Code(text);
    if (refused) ShowSingleByteRefusal(*this, *refused);
    return !refused;
}

void SingleByteTextEdit::keyPressEvent(QKeyEvent* event) {
    if (takes(event->text())) {
        PasteGuarded::keyPressEvent(event);
    } else {
        event->accept();
    }
}

// A refused commit still ends the composition, which an empty event does.
void SingleByteTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (takes(event->commitString())) {
        PasteGuarded::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent ended;
    PasteGuarded::inputMethodEvent(&ended);
}

// Pasting, the middle button's paste and dropping all come here.
void SingleByteTextEdit::insertFromCopy(const QMimeData& copy) {
    if (copy.hasText() && !takes(copy.text())) return;
    PasteGuarded::insertFromCopy(copy);
}

} // namespace shell
