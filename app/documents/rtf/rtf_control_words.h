// The control words the RTF parser looks up by what they do: the words that
// set a character mark, a number, a spacing, a tab's kind, a character, an
// alignment or the page's size, the destinations it leaves out, and its limits.
#pragma once

#include "app/documents/rtf/rtf_content.h"
#include "app/documents/rtf/rtf_pictures.h"
#include "app/documents/rtf/rtf_tokens.h"

#include <QByteArray>
#include <QTextOption>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace documents::rtf::control_words {

struct FlagWord {
    std::string_view word;
    bool RtfCharacters::*flag;
};
inline constexpr std::array<FlagWord, 14> kFlagWords{{{"b", &RtfCharacters::bold},
                                                      {"i", &RtfCharacters::italic},
                                                      {"strike", &RtfCharacters::strike},
                                                      {"caps", &RtfCharacters::capitals},
                                                      {"scaps", &RtfCharacters::smallCapitals},
                                                      {"ul", &RtfCharacters::underline},
                                                      {"uld", &RtfCharacters::underline},
                                                      {"uldb", &RtfCharacters::underline},
                                                      {"uldash", &RtfCharacters::underline},
                                                      {"uldashd", &RtfCharacters::underline},
                                                      {"ulth", &RtfCharacters::underline},
                                                      {"ulw", &RtfCharacters::underline},
                                                      {"ulwave", &RtfCharacters::underline},
                                                      {"uldd", &RtfCharacters::underline}}};

struct NumberWord {
    std::string_view word;
    int32_t RtfCharacters::*number;
    int32_t least;
    int32_t most;
};
inline constexpr std::array<NumberWord, 8> kNumberWords{{{"f", &RtfCharacters::font, 0, INT32_MAX},
                                                         {"fs", &RtfCharacters::halfPoints, 2, 3276},
                                                         {"cf", &RtfCharacters::colour, 0, INT32_MAX},
                                                         {"highlight", &RtfCharacters::highlight, 0, INT32_MAX},
                                                         {"chcbpat", &RtfCharacters::background, 0, INT32_MAX},
                                                         {"cb", &RtfCharacters::background, 0, INT32_MAX},
                                                         {"chcfpat", &RtfCharacters::pattern, 0, INT32_MAX},
                                                         {"chshdng", &RtfCharacters::shading, 0, kWholeRtfShading}}};

// Indents and spacing in twips; a paragraph's first line may hang left of its text.
struct SpacingWord {
    std::string_view word;
    std::optional<int32_t> RtfSpacing::*twips;
    int32_t least;
};
inline constexpr int32_t kMostSpacingTwips = 22 * 1440;
inline constexpr std::array<SpacingWord, 5> kSpacingWords{{{"ri", &RtfSpacing::right, 0},
                                                           {"rin", &RtfSpacing::right, 0},
                                                           {"fi", &RtfSpacing::firstLine, -kMostSpacingTwips},
                                                           {"sb", &RtfSpacing::before, 0},
                                                           {"sa", &RtfSpacing::after, 0}}};

// The kind of the tab stop that the next \tx sets; Word keeps up to 64 stops a paragraph.
struct TabWord {
    std::string_view word;
    QTextOption::TabType type;
};
inline constexpr std::array<TabWord, 3> kTabWords{
    {{"tqr", QTextOption::RightTab}, {"tqc", QTextOption::CenterTab}, {"tqdec", QTextOption::DelimiterTab}}};
inline constexpr std::size_t kMostTabs = 64;

struct CharacterWord {
    std::string_view word;
    char16_t character;
};
inline constexpr std::array<CharacterWord, 13> kCharacterWords{{{"tab", u'\t'},
                                                                {"line", 0x2028},
                                                                {"emdash", 0x2014},
                                                                {"endash", 0x2013},
                                                                {"emspace", 0x2003},
                                                                {"enspace", 0x2002},
                                                                {"qmspace", 0x2005},
                                                                {"bullet", 0x2022},
                                                                {"lquote", 0x2018},
                                                                {"rquote", 0x2019},
                                                                {"ldblquote", 0x201C},
                                                                {"rdblquote", 0x201D},
                                                                {"zwj", 0x200D}}};

inline constexpr std::array<CharacterWord, 6> kSymbolCharacters{
    {{"\\", u'\\'}, {"{", u'{'}, {"}", u'}'}, {"~", 0x00A0}, {"-", 0x00AD}, {"_", 0x2011}}};

struct AlignmentWord {
    std::string_view word;
    Qt::AlignmentFlag alignment;
};
inline constexpr std::array<AlignmentWord, 4> kAlignmentWords{
    {{"ql", Qt::AlignLeft}, {"qr", Qt::AlignRight}, {"qc", Qt::AlignHCenter}, {"qj", Qt::AlignJustify}}};

// Words that end a paragraph.
inline constexpr std::array<std::string_view, 3> kParagraphWords{"par", "sect", "page"};

// The header and footer groups of every page and of the first page.
inline constexpr std::array<std::string_view, 4> kEdgeDestinations{"header", "headerf", "footer", "footerf"};

// Destinations whose text is not part of the body; headers and footers of
// left and right pages are not kept, nor the notes' separators, a list
// item's number as text (\listtext, and \pntext of the older lists) is the
// list's to show, and what stands for nested tables in readers without them
// (\nonesttables) is left for the tables themselves.
inline constexpr std::array<std::string_view, 24> kSkippedDestinations{
    "info", "headerl", "headerr", "footerl", "footerr", "nonshppict", "listtext", "pntext", "revtbl", "rsidtbl",
    "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "generator", "filetbl",
    "nonesttables", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn"};

// Lists and paragraph styles a file may define; further ones are left out.
inline constexpr std::size_t kMostLists = 1024;
// Start values past this are no list's.
inline constexpr int32_t kMostListStart = 32767;
// A list level's text is its number's parts or its bullet: a longer one is cut.
inline constexpr qsizetype kMostLevelText = 32;
inline constexpr std::size_t kMostStyles = 1024;
// Text boxes past these come in as paragraphs of the flow: each frame weighs on Qt's layout.
inline constexpr std::size_t kMostTextBoxes = 1024;
// A comment's author and initials are a name: a longer one is cut.
inline constexpr qsizetype kMostCommentAuthor = 256;
// Outline levels count from 0; 9 is body text.
inline constexpr int32_t kMostOutlineLevel = 8;

// Indents wider than Word's widest page are cut to it (22 inches).
inline constexpr int32_t kMostRowTwips = 22 * 1440;

// The page's width and side margins, of the document and of a section; the last one given holds.
struct PageWord {
    std::string_view word;
    int32_t RtfPage::*twips;
};
inline constexpr std::array<PageWord, 6> kPageWords{{{"paperw", &RtfPage::width},
                                                     {"pgwsxn", &RtfPage::width},
                                                     {"margl", &RtfPage::left},
                                                     {"marglsxn", &RtfPage::left},
                                                     {"margr", &RtfPage::right},
                                                     {"margrsxn", &RtfPage::right}}};

// The table's row for the word; null when the table has none.
template <typename Rows>
auto findRow(const Rows& rows, const QByteArray& word) -> decltype(&rows[0]) {
    const std::string_view name(word.constData(), static_cast<std::size_t>(word.size()));
    for (const auto& row : rows) {
        if (row.word == name) return &row;
    }
    return nullptr;
}

// Whether the word is one of the names.
template <typename Names>
bool isOneOf(const Names& names, const QByteArray& word) {
    const std::string_view name(word.constData(), static_cast<std::size_t>(word.size()));
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A word of a list level's definition, into the level: its number kind,
// indents, follower, start and flags, and its label's characters; false for any other word.
bool levelWord(const RtfToken& token, RtfListLevel& level);

// A word that sets a character mark sets it in `characters`; false for any other word.
bool characterWord(const RtfToken& token, RtfCharacters& characters);

} // namespace documents::rtf::control_words
