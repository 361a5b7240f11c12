// What a Word or RTF import could not show, counted by kind, so that the user
// is told in one message after the import instead of losing it without a word.
#pragma once

#include <QString>
#include <map>
#include <utility>

namespace documents {

// Kinds of content an import may leave out, each named in the message.
// Comments are gathered after the text; those of a header, footer or note are named here.
enum class LeftOutKind { WmfPicture, OtherPicture, SmartArt, Chart, Shape, LinkedPicture, Object, Comment };

class LeftOutContent {
public:
    void add(LeftOutKind kind) { ++m_counts[kind]; }
    bool empty() const { return m_counts.empty(); }
    int count(LeftOutKind kind) const;
    // "The file holds content that cannot be shown here and was left out: "
    // and each kind with its count ("2 WMF pictures, 1 SmartArt diagram");
    // "" when nothing was left out.
    QString message() const;

private:
    std::map<LeftOutKind, int> m_counts;
};

} // namespace documents
