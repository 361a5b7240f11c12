// The program's text controls take in only what they can read. Qt's text
// controls (6.4) read the first format of pasted or dropped data without
// looking, so data without formats, such as an X clipboard nobody owns,
// would crash them; data they cannot read comes in as nothing.
#pragma once

#include <QMimeData>

namespace shell {

// A QTextEdit or QPlainTextEdit that pastes and drops only data it can read.
template <class TextControl>
class PasteGuarded : public TextControl {
public:
    using TextControl::TextControl;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source != nullptr && !source->formats().isEmpty() && TextControl::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (canInsertFromMimeData(source)) TextControl::insertFromMimeData(source);
    }
};

} // namespace shell
