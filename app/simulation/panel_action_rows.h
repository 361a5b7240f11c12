// The rows of the panel-button action editor as text: a symbol of the diagram
// that panel buttons operate, an action on it, and reading an action back.
#pragma once

#include "tr10.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace simulation {

// One action of a panel button or an action link, as its slot holds it.
struct PanelAction {
    int32_t classType = 0;
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    int32_t action = 0;
};

// A row of the editor's symbol list and the class type of its symbol.
struct OperableSymbolRow {
    QString text;
    int32_t classType = 0;
};

// The row of the cell's symbol when panel buttons can operate it (a switch,
// contact, multi-position or push-button control head): lines of the class
// type's name, the description on one line (or "<No Symbol Description>"),
// the rung, the column and "Horizontal" or "Vertical", joined by line feeds.
std::optional<QString> SymbolRowText(int32_t rung, int32_t side, int32_t column);

// Every operable symbol of the diagram, rung by rung, column by column, the
// column-line cell before the rung-line cell.
std::vector<OperableSymbolRow> OperableSymbolRows();

// The names of the actions offered for the class type, by action code.
QStringList ActionNamesOfClassType(int32_t classType);

// A symbol row with the action's name as its last line.
QString ActionRowText(const QString& symbolRow, const QString& actionName);

// The rows of a record's stored actions whose target cell still holds a
// symbol of the recorded class type; the others are dropped.
QStringList StoredActionRows(const PanelButtonStructure& record);
// The same for the actions of an action link's data.
QStringList ActionLinkRows(const QString& linkData);

// The class type that the row's first line names (compared without regard
// to case with the class-type names), 0 for none.
int32_t ClassTypeOfRow(const QString& row);

// An action row read back. A row whose text was changed reads as far as it
// can: an unknown first line gives class type 0, a line that is no number
// gives 0, and a row without its six lines, or with a rung or column too
// large for a whole number, gives 0 for rung, side, column and action.
PanelAction ReadActionRow(const QString& row);

// The actions as an action link's groups: class type, rung, column, side and
// action of each, all joined by commas.
QString ActionLinkGroups(const std::vector<PanelAction>& actions);

} // namespace simulation
