// The document button bar TXButtonBar1: font, size, bold, italic, underline,
// alignment and lists for the selection of the text control it is tied to.
#pragma once

#include "app/documents/bars/document_bar_link.h"
#include "app/documents/bars/typed_box_entry.h"

#include <QWidget>
#include <array>

class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QToolButton;

namespace documents {

class DocumentButtonBar : public QWidget {
public:
    explicit DocumentButtonBar(QWidget* parent = nullptr);

    // Follows the control's caret from now on and applies to its selection.
    void tie(DocumentTextControl* control);

    // The buttons by their job, for the skin and for scripted clicks.
    enum Button { Bold, Italic, Underline, AlignLeft, AlignCentre, AlignRight, Justify, Bullets, Numbers, kButtons };
    QToolButton* button(Button which) const { return m_buttons[which]; }
    QFontComboBox* fontBox() const { return m_font; }
    QComboBox* sizeBox() const { return m_size; }

private:
    void addButton(Button which, const QString& caption, const QString& tip);
    void press(Button which);
    void mergeCharFormat(const QTextCharFormat& format);
    void applyCharFormat(const QTextCharFormat& format);
    void takeFontName(const QString& family);
    void takeFontSize(const QString& text);
    void backToText();
    void toggleList(int32_t listFormat);
    void refresh();

    DocumentBarLink m_link;
    QFontComboBox* m_font;
    QComboBox* m_size;
    // What is typed into the two boxes, taken on Enter or leaving them.
    TypedBoxEntry* m_fontEntry = nullptr;
    TypedBoxEntry* m_sizeEntry = nullptr;
    std::array<QToolButton*, kButtons> m_buttons{};
};

} // namespace documents
