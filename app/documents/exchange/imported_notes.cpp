// The rule and heading over imported notes, and comments' marks.

#include "app/documents/exchange/imported_notes.h"

#include <QChar>

namespace documents {
namespace {

// A word processor keeps up to nine letters of initials.
constexpr qsizetype kMostInitials = 9;

QString initialsOf(const QString& author) {
    QString initials;
    for (const QString& word : author.split(u' ', Qt::SkipEmptyParts)) initials += word.front();
    return initials;
}

} // namespace

// A plain-text conversion's separator: sixteen underscores, about the length of a word processor's note rule.
QStringList NotesHead(NoteKind kind) {
    const QString rule(16, u'_');
    if (kind == NoteKind::Comment) return {rule, QStringLiteral("Comments")};
    return {rule};
}

QString CommentMark(QString initials, const QString& author, const QString& number) {
    if (initials.trimmed().isEmpty()) initials = initialsOf(author);
    return u'[' + initials.trimmed().left(kMostInitials) + number + u']';
}

QString CommentAuthorLead(const QString& author) {
    const QString name = author.trimmed();
    return name.isEmpty() ? QStringLiteral(" ") : u' ' + name + QStringLiteral(": ");
}

} // namespace documents
