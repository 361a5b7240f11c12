// The text control's marked fields: the field operations on its document,
// text typed at a field's edge (or a picture's) kept in the text's format, and
// the pointer over fields.

#include "app/documents/text_control/document_text_control.h"
#include "app/documents/links/marked_fields.h"
#include "app/documents/text_control/typing_format.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

namespace documents {
namespace document_text_fields {
namespace {

// The field under a point of the viewport; 0 off the text or outside fields.
struct FieldUnderPoint {
    int32_t id = 0;
    QString data;
};

// The character is found as a click finds it, on the pages the control
// paints in page layout as in the other views.
FieldUnderPoint fieldUnder(const DocumentTextControl& control, const QPoint& point) {
    const int32_t position = control.CharacterAtPoint(point);
    if (position < 0) return {};
    const std::optional<MarkedField> field = FindMarkedField(*control.document(), FieldIdAt(*control.document(), position));
    if (!field) return {};
    return {field->id, field->attributes.data};
}

// Shows the hand over fields and reports a left click on one: pressed and
// released on the same field.
class FieldPointer : public QObject {
public:
    explicit FieldPointer(DocumentTextControl& control) : QObject(&control), m_control(control) {
        control.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const FieldUnderPoint field = fieldUnder(m_control, mouse->position().toPoint());
        if (type == QEvent::MouseMove) showPointer(field.id != 0);
        if (mouse->button() != Qt::LeftButton) return false;
        if (type == QEvent::MouseButtonPress) m_pressedField = field.id;
        if (type == QEvent::MouseButtonRelease && field.id != 0 && field.id == m_pressedField) {
            m_pressedField = 0;
            emit m_control.linkClicked(field.data);
        }
        return false;
    }

private:
    void showPointer(bool overField) {
        m_control.viewport()->setCursor(overField ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }

    DocumentTextControl& m_control;
    int32_t m_pressedField = 0;
};

} // namespace
} // namespace document_text_fields

void DocumentTextControl::watchFields() { new document_text_fields::FieldPointer(*this); }

// At a field's edge Qt would grow the field and carry on in the link's look;
// after a picture, in the picture's format, which has no size of the text's.
void DocumentTextControl::keepTypingInTheTextsFormat() {
    if (const std::optional<QTextCharFormat> format = TypingFormatAt(textCursor())) setCurrentCharFormat(*format);
}

int32_t DocumentTextControl::InsertField(const QString& text) {
    QTextCursor cursor = textCursor();
    const int32_t id = InsertMarkedField(cursor, text, {});
    if (id == 0) return 0;
    setTextCursor(cursor);
    keepTypingInTheTextsFormat();
    m_currentField = id;
    return id;
}

int32_t DocumentTextControl::FieldIdAtCaret() const { return FieldIdAt(*document(), textCursor().position()); }

std::optional<QString> DocumentTextControl::FieldAtCaret() const {
    const std::optional<MarkedField> field = FindMarkedField(*document(), FieldIdAtCaret());
    if (!field) return std::nullopt;
    return field->attributes.data;
}

int32_t DocumentTextControl::FieldStart() const {
    const std::optional<MarkedField> field = FindMarkedField(*document(), m_currentField);
    return field ? field->start : 0;
}

int32_t DocumentTextControl::FieldLength() const {
    const std::optional<MarkedField> field = FindMarkedField(*document(), m_currentField);
    return field ? field->length : 0;
}

QString DocumentTextControl::FieldText() const {
    const std::optional<MarkedField> field = FindMarkedField(*document(), m_currentField);
    return field ? field->text : QString();
}

void DocumentTextControl::SetFieldText(const QString& text) { documents::SetFieldText(*document(), m_currentField, text); }

FieldAttributes DocumentTextControl::currentFieldAttributes() const {
    const std::optional<MarkedField> field = FindMarkedField(*document(), m_currentField);
    return field ? field->attributes : FieldAttributes{};
}

template <typename Change>
void DocumentTextControl::changeCurrentField(Change change) {
    FieldAttributes attributes = currentFieldAttributes();
    change(attributes);
    SetFieldAttributes(*document(), m_currentField, attributes);
}

QString DocumentTextControl::FieldData() const { return currentFieldAttributes().data; }
void DocumentTextControl::SetFieldData(const QString& data) {
    changeCurrentField([&data](FieldAttributes& a) { a.data = data; });
}

int32_t DocumentTextControl::FieldType() const { return currentFieldAttributes().type; }
void DocumentTextControl::SetFieldType(int32_t type) {
    changeCurrentField([type](FieldAttributes& a) { a.type = type; });
}

int32_t DocumentTextControl::FieldEditAttribute() const { return currentFieldAttributes().editAttribute; }
void DocumentTextControl::SetFieldEditAttribute(int32_t attribute) {
    changeCurrentField([attribute](FieldAttributes& a) { a.editAttribute = attribute; });
}

int32_t DocumentTextControl::NextField(int32_t id) const {
    const std::vector<MarkedField> fields = MarkedFields(*document());
    auto next = fields.begin();
    if (id != 0) {
        next = std::find_if(fields.begin(), fields.end(), [id](const MarkedField& f) { return f.id == id; });
        if (next != fields.end()) ++next;
    }
    return next == fields.end() ? 0 : next->id;
}

bool DocumentTextControl::DeleteField() {
    if (!DeleteMarkedField(*document(), m_currentField)) return false;
    m_currentField = 0;
    keepTypingInTheTextsFormat();
    return true;
}

} // namespace documents
