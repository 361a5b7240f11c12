// The documents' Edit, View, Label, Insert, Format and Table menus: they act
// on the text control of the shown document, or hand the command to the
// document and label toolbars.

#include "app/base/program_state.h"
#include "app/documents/action_links.h"
#include "app/documents/document_colours.h"
#include "app/documents/document_toolbar.h"
#include "app/documents/hyperlinks.h"
#include "app/documents/table_selection.h"
#include "app/forms/shell/label_toolbar.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/document_actions.h"

namespace shell {
namespace {

namespace actions = document_actions;
using documents::DocumentText;

// A document action on the shown document.
template <actions::Action Act>
void onShown(const CommandItem&) {
    Act(Program().views.CurrentDocumentKind);
}

int32_t shownKind() { return Program().views.CurrentDocumentKind; }

template <int32_t Index>
void documentToolbar(const CommandItem&) {
    documents::ribDocumentToolbar_Click(Index, true);
}

template <int32_t Index>
void labelToolbar(const CommandItem&) {
    ribLabelToolbar_Click(Index, true);
}

// The rulers count in inches for the US scale, centimetres for the metric one.
template <int32_t Scale>
void measurementScale(const CommandItem&) {
    ProgramSettings& settings = Program().Settings;
    settings.measurementScale = Scale;
    settings.rulerUnit = Scale == 0 ? 2 : 0;
}

void editHyperlink(const CommandItem&) { documents::EditDocumentHyperlink(shownKind()); }
void editActionLink(const CommandItem&) { documents::EditDocumentActionLink(shownKind()); }

template <int32_t Which>
void pickColour(const CommandItem&) {
    documents::PickDocumentColour(shownKind(), Which);
}

constexpr CommandRow kDocumentCommandRows[] = {
    {1125, documentToolbar<6>},
    {1126, documentToolbar<7>},
    {1127, documentToolbar<1>},
    {1128, documentToolbar<3>},
    {1129, documentToolbar<4>},
    {1130, onShown<actions::deleteSelection>},
    {1131, onShown<actions::operate<&DocumentText::SelectAll>>},
    {1132, onShown<actions::operate<&DocumentText::ShowFindDialog>>},
    {1133, onShown<actions::operate<&DocumentText::ShowReplaceDialog>>},
    {1134, editHyperlink},
    {1135, editActionLink},
    {1140, onShown<actions::viewMode<0>>},
    {1141, onShown<actions::viewMode<2>>},
    {1142, onShown<actions::viewMode<3>>},
    {1143, onShown<actions::editHeaderOrMainText>},
    {1144, onShown<actions::toggleControlCharacters>},
    {1146, measurementScale<0>},
    {1147, measurementScale<1>},
    {1149, onShown<actions::zoom<10>>},
    {1150, onShown<actions::zoom<20>>},
    {1151, onShown<actions::zoom<25>>},
    {1152, onShown<actions::zoom<50>>},
    {1153, onShown<actions::zoom<75>>},
    {1154, onShown<actions::zoom<100>>},
    {1155, onShown<actions::zoom<150>>},
    {1156, onShown<actions::zoom<200>>},
    {1157, onShown<actions::zoom<250>>},
    {1158, onShown<actions::zoom<300>>},
    {1159, onShown<actions::zoom<400>>},
    {1160, labelToolbar<3>},
    {1162, labelToolbar<1>},
    {1163, labelToolbar<2>},
    {1170, documentToolbar<14>},
    {1171, documentToolbar<12>},
    {1172, documentToolbar<13>},
    {1173, documentToolbar<11>},
    {1174, onShown<actions::insertInMainText<&DocumentText::InsertSectionBreak>>},
    {1175, onShown<actions::insertInMainText<&DocumentText::InsertPageBreak>>},
    {1176, onShown<actions::insertActionLink>},
    {1180, onShown<actions::operate<&DocumentText::ShowCharactersDialog>>},
    {1181, onShown<actions::operate<&DocumentText::ShowParagraphDialog>>},
    {1182, onShown<actions::operate<&DocumentText::ShowTabsDialog>>},
    {1184, onShown<actions::operate<&DocumentText::ShowBulletAttributesDialog>>},
    {1187, onShown<actions::numberedList<3>>},
    {1188, onShown<actions::numberedList<4>>},
    {1189, onShown<actions::numberedList<5>>},
    {1190, onShown<actions::numberedList<7>>},
    {1191, onShown<actions::numberedList<6>>},
    {1192, onShown<actions::bullets>},
    {1193, onShown<actions::operate<&DocumentText::ShowStylesDialog>>},
    {1194, onShown<actions::imageProperties>},
    {1195, onShown<actions::operate<&DocumentText::ShowTextFramesDialog>>},
    {1196, onShown<actions::operate<&DocumentText::ToggleTextFrameMarkers>>},
    {1197, pickColour<1>},
    {1198, pickColour<0>},
    {1211, onShown<actions::tableDialog>},
    {1212, onShown<actions::insertColumn<true>>},
    {1213, onShown<actions::insertColumn<false>>},
    {1214, onShown<actions::insertRow<true>>},
    {1215, onShown<actions::insertRow<false>>},
    {1221, onShown<actions::deleteTable>},
    {1222, onShown<actions::operate<&DocumentText::DeleteTableColumns>>},
    {1223, onShown<actions::operate<&DocumentText::DeleteTableRows>>},
    {1226, onShown<actions::splitTable<true>>},
    {1227, onShown<actions::splitTable<false>>},
    {1231, onShown<actions::selectInTable<documents::SelectTable>>},
    {1232, onShown<actions::selectInTable<documents::SelectTableRow>>},
    {1233, onShown<actions::selectInTable<documents::SelectTableCell>>},
    {1235, onShown<actions::toggleGridLines>},
    {1236, onShown<actions::operate<&DocumentText::ShowTablePropertiesDialog>>},
};

} // namespace

std::span<const CommandRow> DocumentMenuRows() { return kDocumentCommandRows; }

} // namespace shell
