// The general information report: the diagram's power sources, its symbols
// by class type and its modules, then per report class every parent symbol
// with its state and the table of its contacts, then the module lists.

#include "app/output/diagram_reports.h"

#include "app/base/diagram_title.h"
#include "app/base/ini_values.h"
#include "app/base/print_options.h"
#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/base/standard_colors.h"
#include "app/output/report_job.h"
#include "app/output/report_printing.h"
#include "app/output/report_texts.h"
#include "tr10.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace output {
namespace general_report {

// Prints the general report through one ReportJob: the title block with its counts, a section for
// each report class, then the module lists. Each section scans the diagram's cells again, prints a
// line for every symbol of its class and follows the symbol's assignments to the contacts that
// belong to it. The list a class comes from decides the wording of its heading, parent lines and
// table columns. Colour, font and line position are held by the job and carry over from one method
// to the next, so the order of calls matters. A failed job ends the loops over classes, rungs and
// contacts, and the value of finish() is the report's result.
constexpr int16_t kPortrait = 1;
constexpr int32_t kLineX = 30;
constexpr int32_t kTopY = 30;
constexpr int32_t kTableX = 125;
// Continuation pages start at the very top.
constexpr int32_t kContinuationY = 0;
constexpr int32_t kTitleSize = 11;
constexpr int32_t kSize = 9;
// Standard colours of title lines and headings, parent and module lines, contact tables.
constexpr int32_t kParentColour = 4;
constexpr int32_t kTableColour = 2;
// Relays of this class get a seventh table column, the reaction of each contact.
constexpr int32_t kReactingRelayClass = 7;
constexpr int32_t kTrue = -1;
// Indexed by side: 0 is vertical, anything else horizontal.
constexpr std::array<const char*, 2> kOrientationWords = {"Vertical", "Horizontal"};

// The report-class lists in their order: each (class type, class) pair is
// six characters, the class type at the first and the class three later.
enum class ListKind { Relays = 1, ReactingSwitches, PushButtons, MultiPosition, Starters };
// The kind applies to every class in the list and selects the texts and the table form of its
// sections.
struct ClassList {
    ListKind kind;
    std::string_view pairs;
};
// The order here is the order of the sections in print. The lists hold 6, 4, 2, 8 and 2 pairs, 22
// sections at most. Numbers below ten need their leading zero, since the pairs are read by
// position.
constexpr std::array<ClassList, 5> kClassLists = {{
    {ListKind::Relays, "07 07 07 10 07 11 07 12 07 13 08 15"},
    {ListKind::ReactingSwitches, "18 35 18 36 03 04 04 05 "},
    {ListKind::PushButtons, "14 31 14 32 "},
    {ListKind::MultiPosition, "19 37 19 38 19 39 19 40 19 41 19 42 19 43 19 44 "},
    {ListKind::Starters, "20 55 20 56"},
}};

struct ReportClass {
    ListKind kind;
    int32_t classType = 0;
    int32_t symbolClass = 0;
};

// Takes two ASCII digits without checking them: "35" gives 3 * 10 + 5 = 35.
int32_t twoDigits(std::string_view text, size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

std::vector<ReportClass> reportClasses() {
    std::vector<ReportClass> classes;
    for (const ClassList& list : kClassLists) {
        // The last pair needs only five characters, so a list may end with or without a blank. "20
        // 55 20 56" has 11 characters and yields pairs at 0 and 6; the next start, 12, no longer
        // fits.
        for (size_t at = 0; at + 5 <= list.pairs.size(); at += 6) {
            classes.push_back({list.kind, twoDigits(list.pairs, at), twoDigits(list.pairs, at + 3)});
        }
    }
    return classes;
}

// A cell of the diagram with what it holds.
struct ReportCell {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    LadIndexCell cell{};
    // Stays 0 for a cell without an ordinary symbol. No report class is 0, so such a cell never
    // matches a section.
    int32_t symbolClass = 0;
};

ReportCell readCell(int32_t rung, int32_t side, int32_t column) {
    ReportCell found{rung, side, column};
    GETLADINDEX(rung, side, column, &found.cell);
    // Smaller pointer values do not stand for an ordinary symbol, so no symbol structure is read
    // for them.
    if (found.cell.symbolPointer >= tr10::kCellFirstOrdinarySymbol) {
        LadSymbol symbol{};
        GETLADSYMBOLSTRUCTURE(found.cell.symbolPointer, &symbol);
        found.symbolClass = symbol.symbolClass;
    }
    return found;
}

QString orientationWord(int32_t side) { return QString::fromLatin1(kOrientationWords.at(side == 0 ? 0 : 1)); }

// Goes through the records, numbered from 1, and counts those of the kind. The title block prints
// the result even when it is 0, while printModules uses 0 to leave its list out.
int32_t multiCellSymbols(int32_t kind) {
    int32_t count = 0;
    for (int32_t n = 1; n <= GETUBMULTICELLSYMBOLS(); ++n) {
        MultiCellSymbol record{};
        GETMULTICELLSYMBOLSTRUCTURE(n, &record);
        if (record.kind == kind) ++count;
    }
    return count;
}

// One object prints one report. The job is declared before the progress window, so it is created
// first and destroyed last.
class GeneralReport {
public:
    GeneralReport()
        : m_job(kPortrait, OverflowMessage::PageSize),
          m_progress(shell::ShowWorkProgress(QStringLiteral("Printing Diagram Information"))) {}

    int32_t print() {
        m_job.setTextColor(shell::kBlackRgb);
        // y() gives access to the job's own line position, so this assignment sets where the first
        // line goes.
        m_job.y() = kTopY;
        printTitle();
        const std::vector<ReportClass> classes = reportClasses();
        for (size_t visited = 0; visited < classes.size() && !m_job.failed(); ++visited) {
            // Each value from the count done, so that the last one is 100.
            const float done = static_cast<float>(visited + 1) / static_cast<float>(classes.size());
            // Set before the section is printed: with 22 classes the first shows about 4.5, and
            // 100 already stands while the last one is being printed.
            m_progress->SetCurrentValue(100.0f * done, 0);
            printSection(classes[visited]);
        }
        // Kind 2, the terminal strips, is only counted in the title block and has no list of its
        // own.
        for (const int32_t kind : {1, 3, 4}) printModules(kind);
        return m_job.finish();
    }

private:
    void printTitle() {
        m_job.selectFont(kTitleSize, true);
        m_job.printLine(kLineX, QStringLiteral("File Name: ") + shell::DiagramTitleForReports());
        m_job.emptyLine();
        m_job.selectFont(kSize, true);
        m_job.printLine(kLineX, QStringLiteral("Power:"));
        m_job.selectFont(kSize, false);
        const int32_t transformers = GETUBXFMR();
        // Three power points are taken off for each transformer and the rest is counted in threes.
        // Nine points and one transformer give (9 - 3) / 3 = 2 sets. The division is done in
        // floating point, so a remainder shows as a fraction.
        const double sets = (GETUBPOWERPOINT() - 3.0 * transformers) / 3.0;
        m_job.printLine(kLineX, QStringLiteral("Power Point Sets: ") + shell::NumberText(sets));
        m_job.printLine(kLineX, QStringLiteral("Transformers: ") + QString::number(transformers));
        m_job.emptyLine();
        m_job.selectFont(kSize, true);
        m_job.printLine(kLineX, QStringLiteral("Symbols Used:"));
        m_job.selectFont(kSize, false);
        for (int32_t classType = 1; classType <= shell::ClassTypeUpperBound; ++classType) {
            const QString name = ClassTypeName(classType);
            // Class types without a name are skipped; a named one is printed even if its count is
            // 0.
            if (name.isEmpty()) continue;
            m_job.printLine(kLineX, name + ": " + QString::number(GETTOTALOFCLASSTYPE(classType, 0)));
        }
        // The order follows the record kinds 1 to 4, so the loop can use its counter both as the
        // kind and, less one, as the index.
        const std::array<const char*, 4> modules = {"PLC I/O Modules Used: ", "Terminal Strips Used: ",
                                                    "Variable Speed Drive Modules Used: ",
                                                    "Soft Starter Modules Used: "};
        for (size_t kind = 1; kind <= modules.size(); ++kind) {
            m_job.printLine(kLineX, QString::fromLatin1(modules[kind - 1]) +
                                        QString::number(multiCellSymbols(static_cast<int32_t>(kind))));
        }
    }

    void printSection(const ReportClass& reportClass) {
        // Here the class is given and the class type is 0, the reverse of the call in the title
        // block. A class that is not in use gets no heading and costs no scan.
        if (GETTOTALOFCLASSTYPE(0, reportClass.symbolClass) == 0) return;
        m_job.setTextColor(shell::kBlackRgb);
        m_job.selectFont(kSize, true, false, true);
        m_job.emptyLine();
        m_job.printLine(kLineX, sectionHeading(reportClass));
        m_job.selectFont(kSize, false);
        int32_t side = 0, column = 0, rung = 0;
        // The last rung and the last column are asked for separately, because the rightmost cell
        // need not be on the last rung. The other values the two calls return are not used.
        const int32_t lastRung = GETLASTUSEDRUNG(&side, &column);
        const int32_t lastColumn = GETLASTUSEDCOL(&rung, &side);
        for (int32_t r = 1; r <= lastRung && !m_job.failed(); ++r) {
            for (int32_t c = 1; c <= lastColumn; ++c) {
                for (const int32_t s : {0, 1}) {
                    const ReportCell cell = readCell(r, s, c);
                    // Only the class decides whether a cell belongs to the section; the class type
                    // serves the heading alone. Parents come out by rung, then column, with side 0
                    // before side 1.
                    if (cell.symbolClass == reportClass.symbolClass) printParent(reportClass, cell);
                }
            }
        }
    }

    // Starters show the class name alone. Reacting switches whose type and class have the same
    // name show it once in the plural, so that it is not repeated; the rest show the plural type,
    // a comma and the class.
    static QString sectionHeading(const ReportClass& reportClass) {
        const QString typeName = ClassTypeName(reportClass.classType);
        const QString className = ClassName(reportClass.symbolClass);
        if (reportClass.kind == ListKind::Starters) return className;
        if (reportClass.kind == ListKind::ReactingSwitches && typeName == className) return typeName + "s";
        return typeName + "s, " + className;
    }

    // Has to be called before a line or row is printed, since it only looks at whether the page is
    // already full.
    void breakPageWhenFull() {
        if (m_job.pageFull()) m_job.newPage(kContinuationY);
    }

    void printParent(const ReportClass& reportClass, const ReportCell& parent) {
        breakPageWhenFull();
        m_job.setTextColor(kParentColour);
        const LadIndexCell& cell = parent.cell;
        const QString line = QStringLiteral("  - Description:") + ReportDescriptionText(cell.descriptionText) +
                             ",  Rung:" + QString::number(parent.rung) + ",  Col:" + QString::number(parent.column) +
                             ",  " + orientationWord(parent.side) + parentEnding(reportClass, parent);
        m_job.printLine(kLineX, line);
        // A parent without contacts gets an empty line in place of the table, so no heading row
        // stands without rows under it.
        if (AssignmentCount(cell.assignmentPointer) == 0) {
            m_job.emptyLine();
        } else {
            printContacts(reportClass, cell.assignmentPointer);
        }
    }

    // The same cell fields serve different kinds: faultCode is the coil state or status for
    // relays, reacting switches and starters, but the lock for push buttons. Relays print their
    // two delays here, whereas reacting switches show delays per contact in the table.
    static QString parentEnding(const ReportClass& reportClass, const ReportCell& parent) {
        const LadIndexCell& cell = parent.cell;
        const QString state = CoilStateText(cell.faultCode);
        const QString count = QString::number(AssignmentCount(cell.assignmentPointer));
        switch (reportClass.kind) {
        case ListKind::Relays:
            return ",  Coil:" + state + ",  Delay On: " + shell::NumberText(cell.property1) +
                   " Sec,  Delay Off:" + shell::NumberText(cell.property2) + " Sec,  Contacts:" + count;
        case ListKind::ReactingSwitches: return ",  Status:" + state + ",  Total Switches Associated:" + count;
        case ListKind::PushButtons:
            return ",  Maintained:" + YesNoText(maintainedOption(cell)) + ",  Locked:" + LockedText(cell.faultCode) +
                   ", Contacts:" + count;
        case ListKind::MultiPosition: return ", Contacts:" + count;
        case ListKind::Starters: return ",  Coil:" + state + ",  Contacts:" + count;
        }
        return {};
    }

    // Option 2 of the symbol's properties, "Maintained", as a truth value:
    // the libraries store 1 for a maintained head.
    static int32_t maintainedOption(const LadIndexCell& cell) {
        // The symbol is read again because ReportCell keeps only its class. The pointer is an
        // ordinary symbol's here, since the parent could not have matched a class otherwise.
        LadSymbol symbol{};
        GETLADSYMBOLSTRUCTURE(cell.symbolPointer, &symbol);
        return symbol.propertyWords[1] != 0 ? kTrue : 0;
    }

    // The heading row is printed once per parent and is not repeated when the contacts run on to a
    // new page. It has its own font setting, so the font is selected again for the rows.
    void printContacts(const ReportClass& reportClass, int32_t assignmentPointer) {
        m_job.setTextColor(kTableColour);
        m_job.selectFont(kSize, false, true, true);
        breakPageWhenFull();
        if (m_job.step()) printHeadingRow(reportClass);
        m_job.selectFont(kSize, false, true);
        const int32_t last = GETLADASSIGNMENTPTRSEND(assignmentPointer);
        // The contacts of a parent are consecutive assignment numbers and the end number is
        // included. An end below the start prints no rows.
        for (int32_t child = GETLADASSIGNMENTPTRSSTART(assignmentPointer); child <= last && !m_job.failed(); ++child) {
            breakPageWhenFull();
            if (m_job.step()) printChildRow(reportClass, child);
        }
    }

    // The columns set here must agree with those printChildRow fills under the same conditions, or
    // values would stand under the wrong heading.
    void printHeadingRow(const ReportClass& reportClass) {
        const PositionRowTexts six = {reportClass.kind == ListKind::ReactingSwitches ? "Switch Description"
                                                                                     : "Contact Description",
                                      "Rung", "Column", "Orientation", "Type", "Locked"};
        // Multi-position switches have a table form of their own, which depends on the class, so
        // they leave before the ordinary row is put together.
        if (reportClass.kind == ListKind::MultiPosition) {
            DrawPositionHeadingRow(m_job.deviceContext(), kTableX, m_job.y(), m_job.columnUnit(), m_job.lineHeight(),
                                   six, reportClass.symbolClass);
            return;
        }
        ReportTableTexts texts;
        // The first six columns are common to all kinds. The later ones stay empty, and so without
        // text, unless set below.
        std::copy(six.begin(), six.end(), texts.begin());
        if (reportClass.kind == ListKind::Relays && reportClass.symbolClass == kReactingRelayClass) {
            texts[6] = QStringLiteral("Reaction");
        } else if (reportClass.kind == ListKind::ReactingSwitches) {
            texts[6] = QStringLiteral("Delay On");
            texts[7] = QStringLiteral("Delay Off");
        }
        drawTableRow(texts);
    }

    void printChildRow(const ReportClass& reportClass, int32_t child) {
        LadAssignment assignment{};
        // The assignment supplies the contact's position; the description, type and lock are then
        // read from the diagram cell at that place.
        GETLADASSIGNMENTSTRUCTURE(child, &assignment);
        const ReportCell cell = readCell(assignment.rung, assignment.side, assignment.column);
        const bool switches = reportClass.kind == ListKind::ReactingSwitches;
        const PositionRowTexts six = {
            ReportDescriptionText(cell.cell.descriptionText), shell::SignedNumberText(static_cast<double>(cell.rung)),
            shell::SignedNumberText(static_cast<double>(cell.column)), orientationWord(cell.side),
            switches ? SwitchContactTypeText(cell.symbolClass) : ContactTypeText(cell.symbolClass),
            LockedText(cell.cell.faultCode)};
        if (reportClass.kind == ListKind::MultiPosition) {
            DrawPositionContactRow(m_job.deviceContext(), kTableX, m_job.y(), m_job.columnUnit(), m_job.lineHeight(),
                                   six, reportClass.symbolClass, assignment.positionBits[0]);
            return;
        }
        ReportTableTexts texts;
        std::copy(six.begin(), six.end(), texts.begin());
        if (reportClass.kind == ListKind::Relays && reportClass.symbolClass == kReactingRelayClass) {
            texts[6] = reactionText(cell);
        } else if (switches) {
            // These delays are the contact cell's own, not those of the parent symbol.
            texts[6] = shell::SignedNumberText(cell.cell.property1) + " Sec";
            texts[7] = shell::SignedNumberText(cell.cell.property2) + " Sec";
        }
        drawTableRow(texts);
    }

    // Finds the assignment again from the contact's position, as the cell does not carry its
    // number. Mode 0 means instant, any other value delayed.
    static QString reactionText(const ReportCell& contact) {
        const int32_t index = GETASSIGNMENTINDEXFROMCHILDPOSITION(contact.rung, contact.side, contact.column);
        return GETLADASSIGNMENTMODE(index) != 0 ? QStringLiteral("Delayed") : QStringLiteral("Instant");
    }

    // Draws at the job's current line and does not move it, so callers go through step() first and
    // draw only when it returns true.
    void drawTableRow(const ReportTableTexts& texts) {
        DrawReportTableRow(m_job.deviceContext(), kTableX, m_job.y(), m_job.columnUnit(), m_job.lineHeight(), texts);
    }

    void printModules(int32_t kind) {
        if (multiCellSymbols(kind) == 0) return;
        // Indexed directly by kind; the blanks at 0 and 2 only hold the places of kinds that are
        // not listed.
        static constexpr std::array<const char*, 5> kHeadings = {
            "", "PLC I/O Modules", "", "Variable Speed Drive Modules", "Soft Starter Modules"};
        m_job.setTextColor(shell::kBlackRgb);
        m_job.selectFont(kSize, true, false, true);
        m_job.emptyLine();
        m_job.printLine(kLineX, QString::fromLatin1(kHeadings.at(static_cast<size_t>(kind))));
        m_job.setTextColor(kParentColour);
        m_job.selectFont(kSize, false);
        for (int32_t n = 1; n <= GETUBMULTICELLSYMBOLS(); ++n) {
            MultiCellSymbol record{};
            GETMULTICELLSYMBOLSTRUCTURE(n, &record);
            if (record.kind != kind) continue;
            breakPageWhenFull();
            m_job.printLine(kLineX, QStringLiteral("  - Description: ") + ReportFieldText(record.name));
        }
    }

    ReportJob m_job;
    std::unique_ptr<shell::ProgressWindow> m_progress;
};

} // namespace general_report

// The report object is a temporary, so the progress window is released as soon as the result has
// been taken.
int32_t PrintDiagramGeneralInformation() { return general_report::GeneralReport().print(); }

} // namespace output
