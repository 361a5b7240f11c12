// The RTF control words that set a list level's parts or a character mark.

#include "app/documents/rtf/rtf_control_words.h"

namespace documents::rtf::control_words {

// Both functions match one token's word and write its value straight into the caller's structure.
// The result says only whether the word was taken, so a caller such as the style sheet's reader
// can go on to try its own words after a false.
bool levelWord(const RtfToken& token, RtfListLevel& level) {
    const QByteArray& word = token.word;
    const bool on = !token.hasParameter || token.parameter != 0;
    if (word == "levellegal") {
        level.legal = on;
    } else if (word == "levelnorestart") {
        level.noRestart = on;
    } else if (word == "b" || word == "i") {
        (word == "b" ? level.bold : level.italic) = on;
    } else if (!token.hasParameter) {
        // The branches below read the parameter unchecked, so this test must stay ahead of them
        // and after the flag words, which may stand bare.
        return false;
    } else if (word == "levelnfc" || word == "levelnfcn") {
        level.kind = token.parameter;
    } else if (word == "li") {
        level.indent = std::clamp(token.parameter, -kMostRowTwips, kMostRowTwips);
    } else if (word == "fi") {
        // The sign turns: \fi-360 gives a hanging of 360. Clamping before negating keeps the
        // lowest int32_t from overflowing.
        level.hanging = -std::clamp(token.parameter, -kMostRowTwips, kMostRowTwips);
    } else if (word == "levelfollow") {
        level.follower = std::clamp(token.parameter, 0, 2);
    } else if (word == "leveljc" || word == "leveljcn") {
        level.alignment = std::clamp(token.parameter, 0, 2);
    } else if (word == "levelstartat") {
        level.start = std::clamp(token.parameter, 0, kMostListStart);
    } else if (word == "f") {
        level.font = token.parameter;
    } else if (word == "fs") {
        level.halfPoints = std::clamp(token.parameter, 2, 3276);
    } else if (word == "cf") {
        level.colour = std::max(token.parameter, 0);
    } else {
        return false;
    }
    return true;
}

bool characterWord(const RtfToken& token, RtfCharacters& characters) {
    if (const FlagWord* flag = findRow(kFlagWords, token.word)) {
        characters.*(flag->flag) = !token.hasParameter || token.parameter != 0;
    } else if (const NumberWord* number = findRow(kNumberWords, token.word)) {
        // Without a number the old value stays, yet the word still counts as taken; \fs9000 is cut
        // to 3276.
        if (token.hasParameter) characters.*(number->number) = std::clamp(token.parameter, number->least, number->most);
    } else if (token.word == "ulnone") {
        // Every underline word in the table sets this one flag, so clearing it ends them all.
        characters.underline = false;
    } else if (token.word == "super" || token.word == "sub" || token.word == "nosupersub") {
        characters.raised = token.word == "super" ? 1 : token.word == "sub" ? -1 : 0;
    } else {
        return false;
    }
    return true;
}

} // namespace documents::rtf::control_words
