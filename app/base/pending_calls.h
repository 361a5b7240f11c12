// The log of calls that stand-ins note: no routine of the program notes a
// call any more; the tests' stand-ins for the ports and seams that the
// program reaches note their name with their arguments here
// ("SetStatusText(0)"), so that a test sees what a caller reached and what it
// passed. It lives in the program state so that the state's reset, which
// every test fixture runs, clears it and its reactions.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace shell {

// The calls noted since the last clear, in call order, what tests have asked
// a noted call to do, and the answers placeholders give by their names.
struct PendingCallLog {
    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> reactions;
    std::map<std::string, int32_t> answers;
};

// One argument as a placeholder notes it: a number as written, true or
// false, a text in double quotes, a window or control by its object name.
std::string PendingNumberText(double value);
std::string PendingQuotedText(const QString& text);

template <class T>
std::string PendingArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return PendingNumberText(value);
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<QObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        return value == nullptr ? "null" : value->objectName().toStdString();
    } else {
        return PendingQuotedText(QString(value));
    }
}

// Notes "name", or "name(a, b)" with the arguments, and then runs the
// reaction a test has set for exactly that text.
void NotePendingText(const std::string& name, const std::vector<std::string>& arguments);

template <class... Arguments>
void NotePendingCall(const char* name, const Arguments&... arguments) {
    NotePendingText(name, {PendingArgument(arguments)...});
}

// The calls noted since the last clear, in call order.
const std::vector<std::string>& PendingCalls();
void ClearPendingCalls();

// A placeholder whose caller reads its answer gives the one a test set for
// its name, else the fallback that says nothing was done.
int32_t PendingAnswer(const std::string& name, int32_t fallback);
void SetPendingAnswer(const std::string& name, int32_t answer);

// Makes every later call noted as exactly that text (as PendingCalls lists
// it) run the reaction after it is noted; an empty reaction removes it.
// Tests use it to stand in for what the real routine would do or throw.
void ReactToPendingCall(const std::string& call, std::function<void()> reaction);

} // namespace shell
