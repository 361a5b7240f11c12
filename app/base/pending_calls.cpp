// The record of calls that reached placeholders, kept in the program state.

#include "app/base/pending_calls.h"

#include "app/base/program_state.h"

namespace shell {

// Turns a call into one line of text, adds it to the log in the program state and runs the
// reaction stored under that text. Reactions are found by the whole line with its arguments,
// answers by the bare name.
std::string PendingNumberText(double value) { return QString::number(value).toStdString(); }

std::string PendingQuotedText(const QString& text) { return '"' + text.toStdString() + '"'; }

void NotePendingText(const std::string& name, const std::vector<std::string>& arguments) {
    std::string call = name;
    // Without arguments the name stands alone, with no brackets, and a reaction must be set under
    // that form.
    for (size_t n = 0; n < arguments.size(); ++n) call += (n == 0 ? "(" : ", ") + arguments[n];
    if (!arguments.empty()) call += ')';
    PendingCallLog& log = Program().pendingCalls;
    // Logged before the reaction runs, so the call stays in the log even when the reaction throws.
    log.calls.push_back(call);
    const auto reaction = log.reactions.find(call);
    if (reaction != log.reactions.end()) reaction->second();
}

const std::vector<std::string>& PendingCalls() { return Program().pendingCalls.calls; }

// Reactions and answers stay in force.
void ClearPendingCalls() { Program().pendingCalls.calls.clear(); }

int32_t PendingAnswer(const std::string& name, int32_t fallback) {
    const std::map<std::string, int32_t>& answers = Program().pendingCalls.answers;
    const auto found = answers.find(name);
    return found == answers.end() ? fallback : found->second;
}

void SetPendingAnswer(const std::string& name, int32_t answer) { Program().pendingCalls.answers[name] = answer; }

void ReactToPendingCall(const std::string& call, std::function<void()> reaction) {
    std::map<std::string, std::function<void()>>& reactions = Program().pendingCalls.reactions;
    if (reaction) {
        reactions[call] = std::move(reaction);
    } else {
        reactions.erase(call);
    }
}

} // namespace shell
