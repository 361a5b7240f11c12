// The Help menus of the diagram and the documents: the index, the download
// wizard, the support e-mail, the maker's web pages and the About box.

#include "app/base/web_addresses.h"
#include "app/documents/support_email.h"
#include "app/shell/address_opening.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/options_commands.h"

namespace shell {
namespace {

template <int32_t Code>
void help(const CommandItem&) {
    HelpMenuCommand(Code);
}

void emailSupport(const CommandItem&) {
    OpenSupportMail(documents::LookupSupportEmail(kSupportAddressKey, kDefaultSupportAddress));
}

template <const char* Address>
void webPage(const CommandItem&) {
    OpenWebPage(Address);
}

constexpr CommandRow kHelpMenuRows[] = {
    {220, help<0>},
    {221, help<2>},
    {222, emailSupport},
    {224, webPage<kHomePageAddress>},
    {225, webPage<kVersionHistoryAddress>},
    {226, webPage<kLearningCenterAddress>},
    {227, help<4>},
    {1240, help<0>},
    {1241, help<2>},
    {1242, emailSupport},
    {1244, webPage<kHomePageAddress>},
    {1245, webPage<kVersionHistoryAddress>},
    {1246, webPage<kLearningCenterAddress>},
    {1247, help<4>},
};

} // namespace

std::span<const CommandRow> HelpMenuRows() { return kHelpMenuRows; }

} // namespace shell
