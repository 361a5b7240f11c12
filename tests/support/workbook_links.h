// Links written into a document text control as the documents store them,
// and their data read back, for the tests of simulation action links.
#pragma once

#include "app/documents/document_pane_window.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/links/marked_fields.h"

#include <QString>
#include <QTextCursor>
#include <vector>

namespace testing_support {

inline constexpr int32_t kWorkbookKind = 2;

inline documents::DocumentTextControl& workbookControl() { return *documents::DocumentControlOf(kWorkbookKind); }

// The marker followed by the groups.
inline QString actionLinkData(const QString& groups) { return QString::fromLatin1(documents::kActionLinkMarker) + groups; }

// Appends a blank and a link field with the text and data at the end of the
// document; the caret stays after it. The field's id.
inline int32_t appendLink(documents::DocumentTextControl& control, const QString& text, const QString& data) {
    control.moveCursor(QTextCursor::End);
    control.insertPlainText(" ");
    const int32_t id = control.InsertField(text);
    control.SetFieldEditAttribute(1);
    control.SetFieldType(documents::kLinkFieldType);
    control.SetFieldData(data);
    control.insertPlainText(" ");
    return id;
}

// The data of every field of the document, in the text's order.
inline std::vector<QString> fieldData(const documents::DocumentTextControl& control) {
    std::vector<QString> data;
    for (const documents::MarkedField& field : documents::MarkedFields(*control.document())) {
        data.push_back(field.attributes.data);
    }
    return data;
}

} // namespace testing_support
