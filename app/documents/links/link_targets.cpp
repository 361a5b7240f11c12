// The rule of what a link may open, as data, and the one routine that opens a
// link's target for both the click on a link and the hyperlink window's test.

#include "app/documents/links/link_targets.h"

#include "app/base/app_message_box.h"
#include "app/base/desktop.h"
#include "app/base/program_state.h"
#include "app/documents/links/link_exchange.h"
#include "app/documents/links/link_services.h"
#include "app/documents/links/marked_fields.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <iterator>

namespace documents {
namespace link_targets {

using platform::user::MB_DEFBUTTON2;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_ICONQUESTION;
using platform::user::MB_YESNO;

// Extensions of files that run something when the desktop opens them:
// programs, installers, scripts and launchers. Documents arrive in diagram
// files and downloads, so a link never starts one of these.
constexpr const char* kProgramExtensions[] = {
    "exe", "com", "bat", "cmd", "msi", "msp", "scr", "pif", "cpl", "msc", "hta", "jar", "lnk", "url", "reg",
    "vb",  "vbs", "vbe", "js",  "jse", "wsf", "wsh", "ps1", "psm1", "sh", "bash", "zsh", "csh", "ksh", "fish",
    "py",  "pyw", "pl",  "rb",  "php", "tcl", "lua", "run", "bin", "command", "desktop", "appimage", "app",
    "deb", "rpm", "apk", "so",  "dll", "elf", "out",
};

constexpr const char* kWebSchemes[] = {"http", "https"};
constexpr char kMailScheme[] = "mailto";

struct RefusalText {
    LinkRefusal refusal;
    const char* text;
};

constexpr RefusalText kRefusalTexts[] = {
    {LinkRefusal::Empty, "The link has no target."},
    {LinkRefusal::Address,
     "A link opens only a web address (http or https), an e-mail address (mailto) or a document or ladder diagram."},
    {LinkRefusal::Program, "Programs and scripts are never started from a link."},
    {LinkRefusal::NoFile, "There is no document or ladder diagram of that name."},
};

bool isProgramExtension(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    return std::any_of(std::begin(kProgramExtensions), std::end(kProgramExtensions),
                       [&extension](const char* program) { return extension == QLatin1String(program); });
}

bool anyExecuteBit(const QFileInfo& file) {
    constexpr QFile::Permissions kExecute = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    return (file.permissions() & kExecute) != 0;
}

bool isAllowedAddress(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    const bool web = std::any_of(std::begin(kWebSchemes), std::end(kWebSchemes),
                                 [&scheme](const char* allowed) { return scheme == QLatin1String(allowed); });
    if (web) return !url.host().isEmpty();
    return scheme == QLatin1String(kMailScheme) && !url.path().isEmpty();
}

LinkTarget refused(LinkRefusal refusal) { return {LinkTargetKind::Refused, QString(), refusal}; }

LinkTarget checkAddress(const QString& address) {
    if (!isAllowedAddress(QUrl(address, QUrl::StrictMode))) return refused(LinkRefusal::Address);
    return {LinkTargetKind::WebAddress, address, LinkRefusal::None};
}

// Paths from documents written elsewhere may use "\".
LinkTarget checkFile(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo file(path);
    if (isProgramExtension(file.fileName())) return refused(LinkRefusal::Program);
    if (!file.exists() || !file.isFile()) return refused(LinkRefusal::NoFile);
    // A link named as a document may lead to a program.
    const QFileInfo real(file.canonicalFilePath());
    if (anyExecuteBit(real) || isProgramExtension(real.fileName())) return refused(LinkRefusal::Program);
    const QString& diagramExtension = shell::Program().Settings.diagramFileExtension;
    const bool diagram = real.suffix().compare(diagramExtension, Qt::CaseInsensitive) == 0;
    return {diagram ? LinkTargetKind::Diagram : LinkTargetKind::Document, real.absoluteFilePath(), LinkRefusal::None};
}

QString refusalText(LinkRefusal refusal) {
    const auto* found = std::find_if(std::begin(kRefusalTexts), std::end(kRefusalTexts),
                                     [refusal](const RefusalText& row) { return row.refusal == refusal; });
    return found == std::end(kRefusalTexts) ? QString() : QString::fromLatin1(found->text);
}

void tellRefused(const QString& target, LinkRefusal refusal) {
    shell::AppMsgBox(QStringLiteral("The link's target cannot be opened:") + shell::CrLf2 + target.trimmed() +
                         shell::CrLf2 + refusalText(refusal),
                     MB_ICONEXCLAMATION);
}

bool userAgrees(const QString& shown) {
    const int32_t answer =
        shell::AppMsgBox(QStringLiteral("Do you want to open this link?") + shell::CrLf2 + shown,
                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, QStringLiteral("Open Link"));
    return answer == platform::user::IDYES;
}

// 0 when the target was handed over, -1 when not.
int32_t openChecked(const LinkTarget& checked) {
    if (checked.kind == LinkTargetKind::WebAddress) return shell::OpenUrl(checked.target);
    if (checked.kind == LinkTargetKind::Document) return shell::OpenDocument(checked.target);
    const LinkServices* links = shell::Program().links.DocumentLinks;
    if (links == nullptr) return -1;
    links->OpenDiagramFile(checked.target);
    return 0;
}

} // namespace link_targets

LinkTarget CheckLinkTarget(const QString& target) {
    using namespace link_targets;
    const QString trimmed = TrimmedLinkTarget(target);
    if (trimmed.isEmpty()) return refused(LinkRefusal::Empty);
    if (IsActionLinkData(trimmed)) return refused(LinkRefusal::Address);
    return HasLinkScheme(trimmed) ? checkAddress(trimmed) : checkFile(trimmed);
}

LinkOpenResult OpenLinkTarget(const QString& target) {
    using namespace link_targets;
    const LinkTarget checked = CheckLinkTarget(target);
    if (checked.kind == LinkTargetKind::Refused) {
        tellRefused(target, checked.refusal);
        return LinkOpenResult::Refused;
    }
    if (!userAgrees(checked.target)) return LinkOpenResult::Declined;
    return openChecked(checked) == 0 ? LinkOpenResult::Opened : LinkOpenResult::Failed;
}

} // namespace documents
