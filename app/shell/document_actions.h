// What the documents' menus and their context menus do to one document's
// text control, given the document kind (0 document, 1 wire labels, 2
// workbook, 3 notes): the menus act on the shown document, the context
// menus on the one they were opened over. Nothing happens for a kind
// without a text control.
#pragma once

#include "app/documents/text_control/document_text.h"
#include "app/documents/text_control/document_text_control.h"

#include <QTextEdit>
#include <cstdint>

namespace shell::document_actions {

using documents::DocumentText;

// An action on the document of a kind.
using Action = void (*)(int32_t kind);

// The text control of the document kind; null when there is none.
documents::DocumentTextControl* TextOf(int32_t kind);

// An operation of the control without arguments.
template <void (DocumentText::*Operation)()>
void operate(int32_t kind) {
    if (DocumentText* text = TextOf(kind)) (text->*Operation)();
}

// Cut, copy and delete need a selection, paste something to paste.
void cut(int32_t kind);
void copy(int32_t kind);
void paste(int32_t kind);
void deleteSelection(int32_t kind);

// The page-layout view keeps the header-and-footer buttons of the document; the others offer none.
void viewMode(int32_t kind, int32_t mode);
template <int32_t Mode>
void viewMode(int32_t kind) {
    viewMode(kind, Mode);
}

void toggleControlCharacters(int32_t kind);
// In the main text: gives a document without headers and footers both and
// makes the header active; in a header or footer: back to the main text.
void editHeaderOrMainText(int32_t kind);
// The text frame of the document toolbar.
void insertTextFrame(int32_t kind);

template <int32_t Percent>
void zoom(int32_t kind) {
    if (DocumentText* text = TextOf(kind)) text->SetZoom(Percent);
}

void insertInMainText(int32_t kind, void (DocumentText::*insert)());
template <void (DocumentText::*Insert)()>
void insertInMainText(int32_t kind) {
    insertInMainText(kind, Insert);
}

// A numbered list of the kind (3 "123", 4 "abc", 5 "ABC", 6 "I,II", 7 "i,ii"), or bullets.
void numberedList(int32_t kind, int32_t listKind);
template <int32_t ListKind>
void numberedList(int32_t kind) {
    numberedList(kind, ListKind);
}
void bullets(int32_t kind);

// Tables at the caret.
void tableDialog(int32_t kind);
template <bool Left>
void insertColumn(int32_t kind) {
    if (DocumentText* text = TextOf(kind)) text->InsertTableColumn(Left);
}
template <bool Above>
void insertRow(int32_t kind) {
    if (DocumentText* text = TextOf(kind)) text->InsertTableRow(Above);
}
template <bool Above>
void splitTable(int32_t kind) {
    if (DocumentText* text = TextOf(kind)) text->SplitTable(Above);
}
void deleteTable(int32_t kind);
template <void (*Select)(QTextEdit*)>
void selectInTable(int32_t kind) {
    if (documents::DocumentTextControl* text = TextOf(kind)) Select(text);
}
void toggleGridLines(int32_t kind);

// The documents subsystem's dialogs for the document.
void insertActionLink(int32_t kind);
void imageProperties(int32_t kind);

} // namespace shell::document_actions
