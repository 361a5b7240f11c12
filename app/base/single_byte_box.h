// The one behaviour of every box whose text a file stores as single-byte
// Windows-1252: a letter that encoding cannot hold is refused, with a word.
#pragma once

#include "app/base/paste_guard.h"

#include <QPlainTextEdit>
#include <QString>

class QLineEdit;
class QWidget;

namespace shell {

// The short word that names a letter a single-byte field cannot hold.
QString SingleByteRefusal(char32_t letter);

// Shows that word beside the box, at once.
void ShowSingleByteRefusal(QWidget& box, char32_t letter);

// For a text chosen rather than typed, such as a file's name, that a field
// stores as Windows-1252: true when it has a letter that encoding cannot
// hold, after a message of `refusal` and the word.
bool RefusesSingleByteChoice(const QString& text, const QString& refusal);

// Makes the text box a single-byte box: an edit of the user, typed, pasted or
// dropped, that would put in a letter without a Windows-1252 code is refused
// whole, the box keeping the text it had, and the word names the letter. What
// the program shows in the box, read from a file, is its own.
void MakeSingleByteBox(QLineEdit& box);

// Whether the widget is a single-byte box: a made one, or a SingleByteTextEdit.
bool IsSingleByteBox(const QWidget& box);

// The same rule for a text box of several lines.
class SingleByteTextEdit : public PasteGuarded<QPlainTextEdit> {
public:
    explicit SingleByteTextEdit(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromCopy(const QMimeData& copy) override;

private:
    // Whether the text may go in; if not, the word is shown.
    bool takes(const QString& text);
};

} // namespace shell
