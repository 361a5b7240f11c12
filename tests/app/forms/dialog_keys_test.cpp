// Escape and Return in every dialog of the program, pressed on the control
// that has the focus as a user presses them: Escape leaves the dialog as its
// cancel button does, Return runs its default button's action. The dialog
// classes are read from the program's sources, so that a new one is not missed.

#include "app/base/dialog_keys.h"
#include "tests/app/forms/every_dialog.h"
#include "tests/support/deadline.h"
#include "tests/support/widget_application.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>

namespace {

using namespace every_dialog;

using DialogKeysTest = EveryDialogTest;

// The focused control of the active window, or the window itself.
QWidget* focusedControl(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs)) {
        ADD_FAILURE() << "the window did not become active";
    }
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr && focused->window() == &window ? focused : &window;
}

// The window's class without its namespace, as the sources declare it.
std::string className(const QWidget& window) {
    const std::string qualified = window.metaObject()->className();
    const size_t colons = qualified.rfind("::");
    return colons == std::string::npos ? qualified : qualified.substr(colons + 2);
}

void press(QWidget& window, Qt::Key key, int times) {
    for (int i = 0; i < times && window.isVisible(); ++i) {
        QTest::keyClick(focusedControl(window), key);
        QApplication::processEvents();
    }
}

TEST_F(DialogKeysTest, EscapeCancelsAndReturnTakesTheDefaultButton) {
    for (const DialogCase& row : dialogCases()) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            const bool escape = key == Qt::Key_Escape;
            SCOPED_TRACE(std::string(row.name) + (escape ? ", Escape" : ", Return"));
            bool shown = false;
            row.open(*this, [&](QWidget& window) {
                shown = true;
                EXPECT_EQ(className(window), row.name) << "another window came up";
                if (row.edit) row.edit(window);
                press(window, key, escape ? 1 : row.returns);
                const bool closes = escape || row.returnCloses;
                EXPECT_EQ(row.closed ? row.closed(window) : !window.isVisible(), closes)
                    << row.name << (closes ? " stayed open" : " closed");
                // A window left open is closed with its close box, which counts as Cancel.
                if (qobject_cast<QDialog*>(&window) && window.isVisible() && window.isModal()) window.close();
            });
            EXPECT_TRUE(shown) << row.name << " was not shown";
            const bool expected = escape ? row.escapeApplies : row.hasDefault;
            EXPECT_EQ(row.applied(), expected)
                << row.name << (expected ? ": the default button's action did not run" : ": the change was applied");
        }
    }
}

// The dialog classes declared in the program's sources: every class that
// derives from QDialog, directly or through the program's dialog bases.
std::set<std::string> dialogClassesInSources() {
    static const QRegularExpression declaration(R"(\bclass\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)");
    static const QRegularExpression baseName(R"((\w+)\s*(?:<[^>]*>)?\s*$)");
    std::map<std::string, std::vector<std::string>> bases;
    QDirIterator files(APP_SOURCE_FOLDER, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : declaration.globalMatch(text)) {
            auto& own = bases[match.captured(1).toStdString()];
            for (const QString& base : match.captured(2).split(',')) {
                const QRegularExpressionMatch name = baseName.match(base.trimmed());
                if (name.hasMatch()) own.push_back(name.captured(1).toStdString());
            }
        }
    }
    std::set<std::string> dialogs{"QDialog"};
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [name, own] : bases) {
            if (dialogs.count(name) != 0) continue;
            for (const std::string& base : own) {
                if (dialogs.count(base) != 0) grown = dialogs.insert(name).second;
            }
        }
    }
    dialogs.erase("QDialog");
    return dialogs;
}

// Dialog classes that Escape and Return are not asked of, each with its reason.
const std::map<std::string, const char*>& dialogsWithoutKeys() {
    static const std::map<std::string, const char*> exempt{
        {"FormDialog", "the base of the program's dialogs, never shown by itself"},
        {"GridDialog", "the base of the number-entry dialogs, never shown by itself"},
        {"PlacedSymbolDialog", "the base of the placed-symbol dialogs, never shown by itself"},
        {"DocumentDialog", "the base of the document dialogs, never shown by itself"},
        {"frmSymbolEditor", "an editing window with menus and tools; it has neither a default nor a cancel button"},
        {"frmExport", "a preview with its own zoom toolbar; neither \"Save...\" nor \"Cancel\" is a default or cancel button"},
        {"frmExportFileSelect", "a picture list whose \"Ok\" and \"Cancel\" are neither default nor cancel buttons"},
        {"frmDiagramPrintPreview", "the print window with menus; \"Print\" and \"Close\" are neither default nor cancel buttons"},
        {"frmSoundEffectsVolume", "a tool window over the main window; opened modally, its one \"Close\" is neither default "
                                  "nor cancel button"},
    };
    return exempt;
}

// A dialog added to the program and not to the keys table fails here by its name.
TEST(DialogKeysCoverage, EveryDialogOfTheProgramIsInTheKeysTable) {
    const std::set<std::string> dialogs = dialogClassesInSources();
    ASSERT_GT(dialogs.size(), dialogsWithoutKeys().size()) << "no dialog class found under " << APP_SOURCE_FOLDER;
    std::set<std::string> covered;
    for (const DialogCase& row : dialogCases()) covered.insert(row.name);
    for (const std::string& dialog : dialogs) {
        const bool exempt = dialogsWithoutKeys().count(dialog) != 0;
        EXPECT_TRUE(covered.count(dialog) != 0 || exempt) << dialog << " is not in the keys table";
        EXPECT_FALSE(covered.count(dialog) != 0 && exempt) << dialog << " is both in the table and exempt";
    }
    for (const auto& [name, reason] : dialogsWithoutKeys()) {
        EXPECT_TRUE(dialogs.count(name) != 0) << name << " is exempt but is no dialog class of the program";
    }
}

} // namespace

namespace {

// An Escape that reaches a dialog the shortcut does not serve (it is not the
// active window yet) still clicks its cancel button, never a bare reject
// that would skip what Cancel clears.
TEST(DialogKeysOutsideTheActiveWindow, EscapeStillClicksTheCancelButton) {
    testing_support::ensureWidgetApplication();
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton("Ok", &dialog);
    auto* cancel = new QPushButton("Cancel", &dialog);
    shell::SetDialogKeyButtons(&dialog, ok, cancel);
    int cancelled = 0;
    QObject::connect(cancel, &QPushButton::clicked, [&cancelled] { ++cancelled; });
    for (QWidget* pressedOn : {static_cast<QWidget*>(box), static_cast<QWidget*>(&dialog)}) {
        cancelled = 0;
        dialog.show();
        ASSERT_NE(QApplication::activeWindow(), &dialog) << "the system has not activated it yet";
        QTest::keyClick(pressedOn, Qt::Key_Escape);
        EXPECT_EQ(cancelled, 1) << pressedOn->metaObject()->className();
        dialog.hide();
    }
}

} // namespace
