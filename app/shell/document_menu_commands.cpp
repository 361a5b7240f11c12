// The documents' Edit, View, Label, Insert, Format and Table menus: they act
// on the text control of the shown document, or hand the command to the
// document and label toolbars.

#include "app/base/command_states.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/documents_pending.h"
#include "app/forms/documents/frmMainDocumentTableDialog.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/command_dispatch.h"

namespace shell {
namespace {

using documents::DocumentText;
using documents::DocumentTextControl;

constexpr int32_t kNumbersListFormat = 4;
constexpr int32_t kBulletsListFormat = 2;

// The text control of the shown document; null while the diagram is shown.
DocumentTextControl* shownDocument() {
    const int32_t kind = Program().views.CurrentDocumentKind;
    frmMain* window = Program().windows.MainWindow;
    if (window == nullptr || kind < 0 || kind >= static_cast<int32_t>(window->Documents->txMainDocument.size())) {
        return nullptr;
    }
    return window->Documents->txMainDocument[static_cast<size_t>(kind)];
}

int32_t shownKind() { return Program().views.CurrentDocumentKind; }

// An operation of the control without arguments.
template <void (DocumentText::*Operation)()>
void operate(const CommandItem&) {
    if (DocumentText* text = shownDocument()) (text->*Operation)();
}

template <int32_t Index>
void documentToolbar(const CommandItem&) {
    documents::ribDocumentToolbar_Click(Index, true);
}

template <int32_t Index>
void labelToolbar(const CommandItem&) {
    documents::ribLabelToolbar_Click(Index, true);
}

void deleteSelection(const CommandItem&) {
    DocumentText* text = shownDocument();
    if (text != nullptr && text->CanCopy()) text->DeleteSelection();
}

// The page-layout view keeps the format commands of the document; the others offer none.
template <int32_t Mode>
void viewMode(const CommandItem&) {
    if (DocumentText* text = shownDocument()) text->SetViewMode(Mode);
    UpdateDocumentFormatCommands(Mode == 2 ? shownKind() : -1);
}

void toggleControlCharacters(const CommandItem&) {
    if (DocumentText* text = shownDocument()) text->SetControlCharacters(!text->ControlCharacters());
}

// The rulers count in inches for the US scale, centimetres for the metric one.
template <int32_t Scale>
void measurementScale(const CommandItem&) {
    ProgramSettings& settings = Program().Settings;
    settings.measurementScale = Scale;
    settings.rulerUnit = Scale == 0 ? 2 : 0;
}

template <int32_t Percent>
void zoom(const CommandItem&) {
    if (DocumentText* text = shownDocument()) text->SetZoom(Percent);
}

template <void (DocumentText::*Insert)()>
void insertInMainText(const CommandItem&) {
    if (DocumentText* text = shownDocument()) {
        text->MakeMainTextActive();
        (text->*Insert)();
    }
}

void insertActionLink(const CommandItem&) { documents::InsertDocumentActionLink(shownKind(), "", ""); }
void editHyperlink(const CommandItem&) { documents::EditDocumentHyperlink(shownKind()); }
void editActionLink(const CommandItem&) { documents::EditDocumentActionLink(shownKind()); }
void imageProperties(const CommandItem&) { documents::DocumentImageProperties(shownKind()); }

template <int32_t Which>
void pickColour(const CommandItem&) {
    documents::PickDocumentColour(shownKind(), Which);
}

template <int32_t Kind>
void numberedList(const CommandItem&) {
    if (DocumentText* text = shownDocument()) {
        text->SetListKind(Kind);
        text->SetListFormat(kNumbersListFormat);
    }
}

void bullets(const CommandItem&) {
    if (DocumentText* text = shownDocument()) text->SetListFormat(kBulletsListFormat);
}

void tableDialog(const CommandItem&) {
    frmMainDocumentTableDialog dialog(Program().windows.MainWindow);
    dialog.TextControl = shownDocument();
    dialog.exec();
}

template <bool Left>
void insertColumn(const CommandItem&) {
    if (DocumentText* text = shownDocument()) text->InsertTableColumn(Left);
}

template <bool Above>
void insertRow(const CommandItem&) {
    if (DocumentText* text = shownDocument()) text->InsertTableRow(Above);
}

template <bool Above>
void splitTable(const CommandItem&) {
    if (DocumentText* text = shownDocument()) text->SplitTable(Above);
}

// Selecting the whole table first makes the row deletion remove it.
void deleteTable(const CommandItem&) {
    if (DocumentTextControl* text = shownDocument()) {
        documents::SelectDocumentTable(text);
        text->DeleteTableRows();
    }
}

template <void (*Select)(QTextEdit*)>
void selectInTable(const CommandItem&) {
    if (DocumentTextControl* text = shownDocument()) Select(text);
}

void toggleGridLines(const CommandItem&) {
    if (DocumentText* text = shownDocument()) text->SetTableGridLines(!text->TableGridLines());
}

constexpr CommandRow kRows[] = {
    {1125, documentToolbar<6>},
    {1126, documentToolbar<7>},
    {1127, documentToolbar<1>},
    {1128, documentToolbar<3>},
    {1129, documentToolbar<4>},
    {1130, deleteSelection},
    {1131, operate<&DocumentText::SelectAll>},
    {1132, operate<&DocumentText::ShowFindDialog>},
    {1133, operate<&DocumentText::ShowReplaceDialog>},
    {1134, editHyperlink},
    {1135, editActionLink},
    {1140, viewMode<0>},
    {1141, viewMode<2>},
    {1142, viewMode<3>},
    {1143, operate<&DocumentText::ToggleHeadersAndFooters>},
    {1144, toggleControlCharacters},
    {1146, measurementScale<0>},
    {1147, measurementScale<1>},
    {1149, zoom<10>},
    {1150, zoom<20>},
    {1151, zoom<25>},
    {1152, zoom<50>},
    {1153, zoom<75>},
    {1154, zoom<100>},
    {1155, zoom<150>},
    {1156, zoom<200>},
    {1157, zoom<250>},
    {1158, zoom<300>},
    {1159, zoom<400>},
    {1160, labelToolbar<3>},
    {1162, labelToolbar<1>},
    {1163, labelToolbar<2>},
    {1170, documentToolbar<14>},
    {1171, documentToolbar<12>},
    {1172, documentToolbar<13>},
    {1173, documentToolbar<11>},
    {1174, insertInMainText<&DocumentText::InsertSectionBreak>},
    {1175, insertInMainText<&DocumentText::InsertPageBreak>},
    {1176, insertActionLink},
    {1180, operate<&DocumentText::ShowCharactersDialog>},
    {1181, operate<&DocumentText::ShowParagraphDialog>},
    {1182, operate<&DocumentText::ShowTabsDialog>},
    {1184, operate<&DocumentText::ShowBulletAttributesDialog>},
    {1187, numberedList<3>},
    {1188, numberedList<4>},
    {1189, numberedList<5>},
    {1190, numberedList<7>},
    {1191, numberedList<6>},
    {1192, bullets},
    {1193, operate<&DocumentText::ShowStylesDialog>},
    {1194, imageProperties},
    {1195, operate<&DocumentText::ShowTextFramesDialog>},
    {1196, operate<&DocumentText::ToggleTextFrameMarkers>},
    {1197, pickColour<1>},
    {1198, pickColour<0>},
    {1211, tableDialog},
    {1212, insertColumn<true>},
    {1213, insertColumn<false>},
    {1214, insertRow<true>},
    {1215, insertRow<false>},
    {1221, deleteTable},
    {1222, operate<&DocumentText::DeleteTableColumns>},
    {1223, operate<&DocumentText::DeleteTableRows>},
    {1226, splitTable<true>},
    {1227, splitTable<false>},
    {1231, selectInTable<documents::SelectDocumentTable>},
    {1232, selectInTable<documents::SelectDocumentTableRow>},
    {1233, selectInTable<documents::SelectDocumentTableCell>},
    {1235, toggleGridLines},
    {1236, operate<&DocumentText::ShowTablePropertiesDialog>},
};

} // namespace

std::span<const CommandRow> DocumentMenuRows() { return kRows; }

} // namespace shell
