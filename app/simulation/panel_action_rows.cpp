// The action editor's rows: built from the diagram's cells and read back.

#include "app/simulation/panel_action_rows.h"

#include "app/base/program_state.h"
#include "app/documents/links/action_link_text.h"
#include "app/simulation/cell_description.h"
#include "app/simulation/panel_buttons.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/leading_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace simulation {
namespace {

// The symbols panel buttons operate: the helper library's group of each
// class type, and the class type whose name the rows show.
struct OperableKind {
    int32_t group;
    int32_t classType;
};
// In order these are switches, contacts, multi-position heads and push-button heads, as ClassGroup
// and ClassType number them. Searches take the first match, so the order counts.
constexpr std::array<OperableKind, 4> kOperableKinds{{{8, 2}, {11, 10}, {4, 19}, {6, 14}}};
constexpr int32_t kActionCodes = 3;
constexpr int32_t kRowLines = 6;
constexpr int32_t kLastActionSlot = 10;
constexpr char kHorizontal[] = "Horizontal";

// The kind's class type may differ from the argument, because a group is tested rather than one
// type.
std::optional<OperableKind> operableKindOf(int32_t classType) {
    for (const OperableKind& kind : kOperableKinds) {
        if (ISSYMBOLACLASSOF(kind.group, classType) != 0) return kind;
    }
    return std::nullopt;
}

// The class type indexes the table without a range check; the callers here pass only values from
// kOperableKinds.
QString classTypeName(int32_t classType) {
    return shell::Program().tables.ClassTypeTable[static_cast<size_t>(classType)].name.trimmed();
}

int32_t symbolClassTypeAt(int32_t rung, int32_t side, int32_t column) {
    const int32_t symbol = GETLADINDEXSYMBOLPTR(rung, side, column);
    return symbol > 0 ? GETLADSYMBOLCLASSTYPE(symbol) : 0;
}

// A rung or column as a row line gives it: the number the line starts with,
// nothing when that is no whole 32-bit number.
std::optional<int32_t> wholeNumberOf(const QString& line) {
    // Text without a leading number counts as 0. A fraction is rounded, with halves going to the
    // even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double number = std::nearbyint(platform::text::leadingNumber(line.toStdString()).value_or(0.0));
    // The range is tested before the cast, which would be undefined outside it. Written as a
    // negated condition, the test also turns away NaN, since every comparison with NaN is false.
    if (!(number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<int32_t>(number);
}

// The code whose name any operable kind gives the text, 0 for none.
int32_t actionCodeNamed(const QString& name) {
    // The row's class type plays no part: the first kind in table order that knows the name
    // supplies the code.
    for (const OperableKind& kind : kOperableKinds) {
        for (int32_t code = 0; code < kActionCodes; ++code) {
            const QString known = PanelActionName(kind.classType, code);
            if (!known.isEmpty() && known == name) return code;
        }
    }
    return 0;
}

} // namespace

std::optional<QString> SymbolRowText(int32_t rung, int32_t side, int32_t column) {
    const std::optional<OperableKind> kind = operableKindOf(symbolClassTypeAt(rung, side, column));
    if (!kind) return std::nullopt;
    QString description = OneLineDescription(rung, side, column);
    if (description.isEmpty()) description = QStringLiteral("<No Symbol Description>");
    // ReadActionRow picks these lines out by position, so their order must match there. The
    // description has to stay on one line, or the rung and column would move down.
    return QStringList{classTypeName(kind->classType), description, QString::number(rung), QString::number(column),
                       side == 1 ? kHorizontal : "Vertical"}
        .join(QLatin1Char('\n'));
}

std::vector<OperableSymbolRow> OperableSymbolRows() {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    std::vector<OperableSymbolRow> rows;
    for (int32_t rung = 1; rung <= size.rungs; ++rung) {
        for (int32_t column = 1; column <= size.columns; ++column) {
            for (const int32_t side : {0, 1}) {
                const std::optional<QString> text = SymbolRowText(rung, side, column);
                // The row keeps the symbol's own class type, while its text names the kind the
                // symbol belongs to.
                if (text) rows.push_back({*text, symbolClassTypeAt(rung, side, column)});
            }
        }
    }
    return rows;
}

QStringList ActionNamesOfClassType(int32_t classType) {
    QStringList names;
    for (int32_t code = 0; code < kActionCodes; ++code) {
        const QString name = PanelActionName(classType, code);
        // Codes without a name are skipped, so a place in the list need not equal the action code:
        // if code 0 has no name, code 1 comes first.
        if (!name.isEmpty()) names << name;
    }
    return names;
}

QString ActionRowText(const QString& symbolRow, const QString& actionName) {
    return symbolRow + QLatin1Char('\n') + actionName;
}

QStringList StoredActionRows(const PanelButtonStructure& record) {
    QStringList rows;
    // The count is limited before it indexes the record's arrays: 14 becomes 10, and -1 becomes 0,
    // which gives no rows. Slots are counted from 1.
    const int32_t count = std::clamp(record.actionCount, 0, kLastActionSlot);
    for (int32_t slot = 1; slot <= count; ++slot) {
        const auto s = static_cast<size_t>(slot);
        const int32_t classType = record.classTypes[s];
        // The cell may hold another symbol by now, or none, so its present class type must equal
        // the recorded one exactly; belonging to the same group is not enough.
        if (classType <= 0 || symbolClassTypeAt(record.rungs[s], record.sides[s], record.columns[s]) != classType) {
            continue;
        }
        const std::optional<QString> symbolRow = SymbolRowText(record.rungs[s], record.sides[s], record.columns[s]);
        if (symbolRow) rows << ActionRowText(*symbolRow, PanelActionName(classType, record.actionCodes[s]));
    }
    return rows;
}

QStringList ActionLinkRows(const QString& linkData) {
    return StoredActionRows(documents::ParseActionLinkText(linkData));
}

int32_t ClassTypeOfRow(const QString& row) {
    // Only the first line is looked at, so this works for symbol rows and for action rows alike.
    const QString first = row.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (first.isEmpty()) return 0;
    for (const OperableKind& kind : kOperableKinds) {
        if (first.compare(classTypeName(kind.classType), Qt::CaseInsensitive) == 0) return kind.classType;
    }
    return 0;
}

PanelAction ReadActionRow(const QString& row) {
    PanelAction read;
    read.classType = ClassTypeOfRow(row);
    const QStringList lines = row.split(QLatin1Char('\n'));
    // A short row leaves with its class type already set and the other fields at 0. Lines past the
    // sixth are ignored.
    if (lines.size() < kRowLines) return read;
    const std::optional<int32_t> rung = wholeNumberOf(lines[2]);
    const std::optional<int32_t> column = wholeNumberOf(lines[3]);
    if (!rung || !column) return read;
    read.rung = *rung;
    read.column = *column;
    // Unlike the class type's name, this word is compared with regard to case, and any other text
    // means side 0.
    read.side = lines[4].trimmed() == kHorizontal ? 1 : 0;
    read.action = actionCodeNamed(lines[5].trimmed());
    return read;
}

QString ActionLinkGroups(const std::vector<PanelAction>& actions) {
    QStringList numbers;
    for (const PanelAction& each : actions) {
        // The column goes before the side, unlike the field order of PanelAction. Class type 2,
        // rung 3, side 1, column 5 and action 2 give "2,3,5,1,2".
        for (const int32_t value : {each.classType, each.rung, each.column, each.side, each.action}) {
            numbers << QString::number(value);
        }
    }
    return numbers.join(QLatin1Char(','));
}

} // namespace simulation
