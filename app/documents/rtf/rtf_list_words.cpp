// The RTF parser's list tables (\listtable, \listoverridetable and the
// older \pn lists) and its style sheet, with the characters \plain and a
// style reset to.

#include "app/documents/rtf/rtf_parser_state.h"

#include "app/documents/lists/list_kinds.h"

namespace documents::rtf::rtf_parser {

// A list's levels come before its id.
void RtfParser::listWord(const RtfToken& token) {
    if (token.word == "list") {
        m_listLevels.clear();
    } else if (token.word == "listlevel") {
        m_levelInOverride = false;
        m_levelKept = m_listLevels.size() < std::size_t(kMostListLevels);
        if (m_levelKept) m_listLevels.emplace_back();
    } else if (token.word == "listid" && token.hasParameter && m_listDefinitions.size() < kMostLists) {
        m_listDefinitions[token.parameter] = m_listLevels;
    } else if (RtfListLevel* level = levelBeingRead()) {
        levelWord(token, *level);
    }
}

RtfListLevel* RtfParser::levelBeingRead() {
    if (m_levelInOverride) return m_override.readingLevel ? &m_override.own[m_override.level] : nullptr;
    return m_levelKept && !m_listLevels.empty() ? &m_listLevels.back() : nullptr;
}

// The older lists' words: the level (\pnlvlbody a numbered body paragraph,
// \pnlvlblt a bullet, \pnlvlN an outline level), the number kind and start.
void RtfParser::legacyListWord(const RtfToken& token) {
    static const std::map<QByteArray, int32_t> kKinds{{"pndec", 0},   {"pnucrm", 1}, {"pnlcrm", 2},
                                                       {"pnucltr", 3}, {"pnlcltr", 4}, {"pnlvlblt", 23}};
    RtfLegacyList& list = *m_legacyList;
    if (const auto kind = kKinds.find(token.word); kind != kKinds.end()) list.kind = kind->second;
    if (token.word == "pnlvlbody") list.level = 0;
    if (token.word == "pnlvl" && token.hasParameter) list.level = std::clamp(token.parameter - 1, 0, kMostListLevels - 1);
    if (token.word == "pnstart" && token.hasParameter) list.start = std::clamp(token.parameter, 0, kMostListStart);
    if (token.word == "pnf" && token.hasParameter) list.font = token.parameter;
}

// An override names the list it stands for, then what it gives each level
// in turn (\lfolevel), then the number paragraphs refer to it by.
void RtfParser::listOverrideWord(const RtfToken& token) {
    if (token.word == "listoverride") {
        m_override = {};
    } else if (token.word == "listid" && token.hasParameter) {
        m_override.list = token.parameter;
    } else if (token.word == "ls" && token.hasParameter) {
        keepOverride(token.parameter);
    } else {
        overrideLevelWord(token);
    }
}

// A level's override: a new start (\listoverridestartat, with \levelstartat
// the start), or a level of its own (\listlevel after \listoverrideformat).
void RtfParser::overrideLevelWord(const RtfToken& token) {
    ListOverride& read = m_override;
    if (token.word == "lfolevel") {
        read.readingLevel = false;
        if (read.level < kMostListLevels) ++read.level;
    }
    if (read.level < 0 || read.level >= kMostListLevels) return;
    if (token.word == "listoverridestartat") {
        read.restarted.insert(read.level);
    } else if (token.word == "listlevel") {
        m_levelInOverride = true;
        read.readingLevel = true;
        read.own[read.level] = {};
    } else if (read.readingLevel) {
        levelWord(token, read.own[read.level]);
    } else if (token.word == "levelstartat" && token.hasParameter) {
        read.starts[read.level] = std::clamp(token.parameter, 0, kMostListStart);
    }
}

// The list the override stands for, with its own levels and starts over the list's.
void RtfParser::keepOverride(int32_t number) {
    const auto definition = m_listDefinitions.find(m_override.list);
    if (definition == m_listDefinitions.end() || m_content.lists.size() >= kMostLists) return;
    RtfList list{m_override.list, definition->second};
    for (const auto& [level, own] : m_override.own) {
        if (std::size_t(level) >= list.levels.size()) list.levels.resize(std::size_t(level) + 1);
        list.levels[std::size_t(level)] = own;
    }
    for (const auto& [level, start] : m_override.starts) {
        if (std::size_t(level) < list.levels.size()) list.levels[std::size_t(level)].start = start;
    }
    for (const int32_t level : m_override.restarted) {
        if (std::size_t(level) < list.levels.size()) list.levels[std::size_t(level)].startsAnew = true;
    }
    m_content.lists[number] = std::move(list);
}

// \plain: the defaults' marks; a link's target stays, as the field's result goes on.
void RtfParser::plainCharacters() {
    RtfCharacters& characters = group().characters;
    const QString link = characters.link;
    characters = m_defaultCharacters;
    characters.link = link;
}

// \s: the paragraph style's marks, which the paragraph's own words then change.
void RtfParser::styleCharacters() {
    const auto style = m_content.styles.find(group().style);
    if (style == m_content.styles.end()) return;
    RtfCharacters& characters = group().characters;
    const QString link = characters.link;
    characters = style->second.characters;
    characters.link = link;
}

// An entry of the style sheet: its number, outline level and marks, over the
// defaults; its name ends at ';'.
void RtfParser::styleWord(const RtfToken& token) {
    if (characterWord(token, m_style.characters)) return;
    if (token.word == "s" && token.hasParameter) m_styleNumber = std::max(token.parameter, 0);
    if (token.word == "outlinelevel" && token.hasParameter && token.parameter >= 0 &&
        token.parameter <= kMostOutlineLevel) {
        m_style.outlineLevel = token.parameter;
    }
}

void RtfParser::styleName(QChar c) {
    if (c != u';') {
        m_style.name.append(c);
        return;
    }
    m_style.name = m_style.name.trimmed();
    if (m_content.styles.size() < kMostStyles) m_content.styles[m_styleNumber] = m_style;
    m_styleNumber = 0;
    m_style = {};
    m_style.characters = m_defaultCharacters;
}

} // namespace documents::rtf::rtf_parser
