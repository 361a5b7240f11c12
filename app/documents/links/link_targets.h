// What a document's hyperlink may open, and opening it: a web or mail address,
// an existing document or ladder diagram; never a program or a script.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

enum class LinkTargetKind { Refused, WebAddress, Document, Diagram };

// Why a target is refused.
enum class LinkRefusal { None, Empty, Address, Program, NoFile };

// A target checked: what opens (the address as the opener gets it, or the
// file's absolute path), or why nothing does.
struct LinkTarget {
    LinkTargetKind kind = LinkTargetKind::Refused;
    QString target;
    LinkRefusal refusal = LinkRefusal::None;
};

// The trimmed target as a link may open it: an http or https address with a
// host, or a mailto address ("www." gains "http://"); else an existing regular
// file without execute permission whose extension is not a program's or a
// script's, the diagram extension making it a ladder diagram.
LinkTarget CheckLinkTarget(const QString& target);

enum class LinkOpenResult { Opened, Declined, Refused, Failed };

// Opens an allowed target after the user agreed to it (No the default): an
// address through shell::OpenUrl, a document through shell::OpenDocument, a
// ladder diagram in the program. A refused target is named in a message and
// nothing starts; a failed open is left to the caller to report.
LinkOpenResult OpenLinkTarget(const QString& target);

} // namespace documents
