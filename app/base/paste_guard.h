// The program's text controls paste and drop only the program's own copy of
// what came in. Data from another program is asked of its owner anew at every
// question (the X clipboard, the primary selection, a drop), and an owner can
// go or change between two questions; Qt's text controls (6.4) ask again and
// read the first format of what may by then be no format at all, which
// crashes them. So what comes in is read once, whole, and handled from that
// copy: an owner that leaves gives what was read, or nothing.
#pragma once

#include <QMimeData>
#include <memory>

namespace shell {

// Data the program made itself (a copy of a selection, or the copy below):
// it does not change while the program reads it, so it is used as it is.
class OwnMimeData : public QMimeData {};

// The program's own copy of data pasted or dropped: data of its own as it is,
// anything else read once, format by format, into a copy.
class ReadOnceMimeData {
public:
    explicit ReadOnceMimeData(const QMimeData* source);

    // Null when nothing could be read: no data, or no format with any bytes.
    const QMimeData* data() const { return m_data; }

private:
    std::unique_ptr<OwnMimeData> m_copy;
    const QMimeData* m_data = nullptr;
};

// A QTextEdit or QPlainTextEdit whose pastes, middle-button pastes and drops
// all go in from the program's own copy of the data, and only where it holds
// something the control can read.
template <class TextControl>
class PasteGuarded : public TextControl {
public:
    using TextControl::TextControl;

protected:
    // Asked while a drag moves over the control and before a paste: Qt's own
    // answer reads no format by position, so it needs no copy.
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source != nullptr && TextControl::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) final {
        const ReadOnceMimeData copy(source);
        if (copy.data() != nullptr) insertFromCopy(*copy.data());
    }
    // Puts in the program's copy of what was pasted or dropped.
    virtual void insertFromCopy(const QMimeData& copy) {
        if (TextControl::canInsertFromMimeData(&copy)) TextControl::insertFromMimeData(&copy);
    }
};

} // namespace shell
