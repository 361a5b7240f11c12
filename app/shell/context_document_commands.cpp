// The documents' context menus: they act on the text control of the document
// the menu was opened over.

#include "app/documents/document_file_commands.h"
#include "app/documents/document_images.h"
#include "app/documents/hyperlinks.h"
#include "app/documents/table_selection.h"
#include "app/forms/shell/frmPopupMenu.h"
#include "app/shell/context_dispatch.h"
#include "app/shell/document_actions.h"

namespace shell {
namespace {

namespace actions = document_actions;
using documents::DocumentText;

// A document action on the document the menu was opened over.
template <actions::Action Act>
void onMenuDocument(const CommandItem&, const frmPopupMenu& menu) {
    // For these menus PRV_Info1 holds the document kind, while the diagram's menus keep a pane
    // number in the same field. It is read when the item runs, so the field must still describe
    // the opened menu then. Actions that go through TextOf do nothing for a kind outside its
    // range; the documents routines named in the table receive the number as it stands.
    Act(menu.PRV_Info1);
}

// Each row pairs an item id with a plain function. Whatever varies is a template argument, so no
// row needs data of its own: item 253 runs zoom<100>, which calls SetZoom(100) on the control of
// the menu's document. The ids run from 201 to 286 and stay clear of the diagram's rows, which end
// at 192; a new row needs an id that neither table uses. Items 215 and 216 take list kinds 7 and
// 6, in that order, so the kind can't be worked out from the id. Cut, copy and paste appear twice,
// as 201 to 203 and 281 to 283.
constexpr ContextRow kDocumentMenuRows[] = {
    {201, onMenuDocument<actions::cut>},
    {202, onMenuDocument<actions::copy>},
    {203, onMenuDocument<actions::paste>},
    {204, onMenuDocument<actions::operate<&DocumentText::ShowFindDialog>>},
    {205, onMenuDocument<actions::operate<&DocumentText::ShowReplaceDialog>>},
    {206, onMenuDocument<actions::operate<&DocumentText::ShowCharactersDialog>>},
    {207, onMenuDocument<actions::operate<&DocumentText::ShowParagraphDialog>>},
    {209, onMenuDocument<actions::operate<&DocumentText::ShowBulletAttributesDialog>>},
    {212, onMenuDocument<actions::numberedList<3>>},
    {213, onMenuDocument<actions::numberedList<4>>},
    {214, onMenuDocument<actions::numberedList<5>>},
    {215, onMenuDocument<actions::numberedList<7>>},
    {216, onMenuDocument<actions::numberedList<6>>},
    {217, onMenuDocument<actions::bullets>},
    {220, onMenuDocument<actions::tableDialog>},
    {221, onMenuDocument<actions::insertColumn<true>>},
    {222, onMenuDocument<actions::insertColumn<false>>},
    {223, onMenuDocument<actions::insertRow<true>>},
    {224, onMenuDocument<actions::insertRow<false>>},
    {226, onMenuDocument<actions::deleteTable>},
    {227, onMenuDocument<actions::operate<&DocumentText::DeleteTableColumns>>},
    {228, onMenuDocument<actions::operate<&DocumentText::DeleteTableRows>>},
    {230, onMenuDocument<actions::splitTable<true>>},
    {231, onMenuDocument<actions::splitTable<false>>},
    {233, onMenuDocument<actions::selectInTable<documents::SelectTable>>},
    {234, onMenuDocument<actions::selectInTable<documents::SelectTableRow>>},
    {235, onMenuDocument<actions::selectInTable<documents::SelectTableCell>>},
    {236, onMenuDocument<actions::toggleGridLines>},
    {237, onMenuDocument<actions::operate<&DocumentText::ShowTablePropertiesDialog>>},
    {239, onMenuDocument<actions::viewMode<0>>},
    {240, onMenuDocument<actions::viewMode<2>>},
    {241, onMenuDocument<actions::viewMode<3>>},
    {242, onMenuDocument<actions::editHeaderOrMainText>},
    {243, onMenuDocument<actions::toggleControlCharacters>},
    {248, onMenuDocument<actions::zoom<10>>},
    {249, onMenuDocument<actions::zoom<20>>},
    {250, onMenuDocument<actions::zoom<25>>},
    {251, onMenuDocument<actions::zoom<50>>},
    {252, onMenuDocument<actions::zoom<75>>},
    {253, onMenuDocument<actions::zoom<100>>},
    {254, onMenuDocument<actions::zoom<150>>},
    {255, onMenuDocument<actions::zoom<200>>},
    {256, onMenuDocument<actions::zoom<250>>},
    {257, onMenuDocument<actions::zoom<300>>},
    {258, onMenuDocument<actions::zoom<400>>},
    {260, onMenuDocument<documents::InsertFileIntoDocument>},
    {261, onMenuDocument<documents::InsertImageIntoDocument>},
    {262, onMenuDocument<actions::insertTextFrame>},
    {263, onMenuDocument<documents::InsertDocumentHyperlink>},
    {264, onMenuDocument<actions::insertInMainText<&DocumentText::InsertSectionBreak>>},
    {265, onMenuDocument<actions::insertInMainText<&DocumentText::InsertPageBreak>>},
    {266, onMenuDocument<actions::insertActionLink>},
    {281, onMenuDocument<actions::cut>},
    {282, onMenuDocument<actions::copy>},
    {283, onMenuDocument<actions::paste>},
    {284, onMenuDocument<actions::imageProperties>},
    {285, onMenuDocument<actions::operate<&DocumentText::ToggleTextFrameMarkers>>},
    {286, onMenuDocument<actions::operate<&DocumentText::ShowTextFramesDialog>>},
};

} // namespace

// The span only points at the table and copies nothing. That holds for the whole run because the
// array is a namespace constant. The span takes its length from the array, so an added row needs
// no count changed here.
std::span<const ContextRow> DocumentContextRows() { return kDocumentMenuRows; }

} // namespace shell
