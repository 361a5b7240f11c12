// The download wizard through its real window, opened from the Help menu
// against the local test server: files landing whole in their folders,
// failures and stops in the log, the tree's checks and their settings, the
// log file, unused help topics, a downloaded upgrade that is never run, and
// the shared data folder that is only ever read.

#include "tests/app/forms/documents/download_wizard_fixture.h"

#include "app/base/program_version.h"
#include "app/documents/downloads/download_compare.h"
#include "app/documents/downloads/download_transfer.h"
#include "app/forms/documents/download_tree.h"
#include "tests/support/tree_state.h"

#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>
#include <tuple>

namespace download_wizard_window_test {
namespace {

using download_wizard_fixture::DownloadWizardTest;
using download_wizard_fixture::listShown;
using download_wizard_fixture::post;
using download_wizard_fixture::runEnded;
using download_wizard_fixture::WizardDriver;
using platform::user::IDNO;
using platform::user::IDYES;

// Files and an index go into a served folder, steps are queued on a WizardDriver, and the wizard
// opens from the Help menu; what it left on disk, in the settings, log and message boxes is
// checked afterwards. The opening call returns once the wizard has closed, so the steps copy what
// they see into locals of the test. Index and server must be ready before the opening, and an
// answer to a question must be queued before the click that raises it. The log shows its newest
// line first. readAll gives an empty array for a file it cannot open, so comparing with expected
// bytes also proves that the file exists.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The node is scrolled into view first because the click lands at a point of the viewport, and a
// row outside it could not be hit. A null node ends only this helper: the calling step goes on
// after the failure.
void clickCheckBox(frmDownloadWizard& wizard, QTreeWidgetItem* node) {
    ASSERT_NE(node, nullptr);
    wizard.tvwFiles->scrollToItem(node);
    QTest::mouseClick(wizard.tvwFiles->viewport(), Qt::LeftButton, {}, wizard.tvwFiles->CheckBoxRect(node).center());
}

// Six index entries give five offered files, as the one with ".." in its folder is refused. Of the
// five, Motor and Pumps arrive, while Short (wrong size), Missing (not served) and Moved
// (redirected) fail, which gives the totals of 2 and 3 below.
TEST_F(DownloadWizardTest, CheckedFilesLandWholeInTheirFoldersAndEachFailureIsLoggedWithNoFile) {
    const QByteArray motor("motor library bytes");
    const QByteArray pumps("pump library");
    offer("Symbol Libraries\\Version 10.0\\Motors", "Motor.slb", motor);
    offer("Symbol Libraries\\Version 10.0", "Pumps.slb", pumps);
    // Five bytes are served while the index promises ten, so the transfer itself works and only
    // the size check can fail the file.
    serve("Legends\\Version 10.0", "Short.lgd", "12345");
    index("Legends\\Version 10.0", "Short.lgd", 10);
    index("Legends\\Version 10.0", "Missing.lgd", 4);
    offer("Legends\\Version 10.0", "Moved.lgd", "moved");
    index("Legends\\Version 10.0\\..", "Escape.lgd", 3);
    publishIndex();
    // The second list holds the addresses that the server answers with a redirect. They are
    // written as requested, with the space of "Version 10.0" as %20.
    startServer({{}, {"/T10W/Legends/Version%2010.0/Moved.lgd"}});
    QString selection;
    QStringList log;
    runAsOffered(selection, log);

    EXPECT_EQ(selection, "(5) Items Selected For Download") << "new nodes start checked";
    // The version level exists only on the server: "Symbol Libraries\Version 10.0\Motors" lands in
    // "Symbol Libraries/Motors" below the documents folder.
    const QString library = path("documents/Symbol Libraries/Motors/Motor.slb");
    EXPECT_EQ(readAll(library), motor);
    EXPECT_EQ(readAll(path("documents/Symbol Libraries/Pumps.slb")), pumps);
    // The file takes the stamp of its index line as its modification time. The text names no time
    // zone, so it is read as local time here.
    EXPECT_EQ(QFileInfo(library).lastModified(), QDateTime::fromString(kStamp, "yyyy-MM-dd HH:mm:ss"));
    EXPECT_FALSE(QFileInfo(library).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    // One line per file: name, size and stamp, parted by the character 1. The hex escape ends at
    // the percent sign; a hex digit straight after it would be read as part of the escape.
    const QString logLine = QStringLiteral("Motor.slb\x01%1\x01%2\n").arg(motor.size()).arg(kStamp);
    EXPECT_EQ(QString::fromUtf8(readAll(path("documents/Symbol Libraries/Motors/Download Log.txt"))), logLine);
    // The listing takes in every kind of name, so a partial file left under a temporary name would
    // show up too. It is also empty when the folder was never made.
    EXPECT_EQ(QDir(path("documents/Legends")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{})
        << "no file for a wrong size, a 404 or a redirect";
    EXPECT_EQ(log.filter("Downloading Short...ERROR: ").size(), 1) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("Downloading Missing...ERROR: ").size(), 1);
    EXPECT_EQ(log.filter("Downloading Moved...ERROR: ").size(), 1);
    EXPECT_EQ(log.filter("Downloading Motor...success.").size(), 1);
    // The list is built twice, at the opening and again after the run, and each time the entry is
    // refused and logged. It counts neither among the five selected files nor among the three
    // failures.
    EXPECT_EQ(log.filter("Escape.lgd").size(), 2) << "the refused entry is logged once per list";
    EXPECT_TRUE(log.contains("Total files downloaded: 2"));
    EXPECT_TRUE(log.contains("Files that failed: 3 (the log tells why)."));
    EXPECT_TRUE(messages().contains("Total files downloaded: 2\r\n\r\nFiles that failed: 3 (the log tells why)."));
    EXPECT_FALSE(QFileInfo::exists(path("documents/Escape.lgd")));
    EXPECT_FALSE(QFileInfo::exists(path("documents/Legends/Escape.lgd")));
    for (const QString& requested : m_server->requests()) EXPECT_TRUE(requested.startsWith("/T10W/")) << requested.toStdString();
}

// A key pressed on the wizard's focused control, posted so that the step does not wait.
void postKey(frmDownloadWizard& wizard, Qt::Key key) {
    QTimer::singleShot(0, &wizard, [&wizard, key] {
        wizard.activateWindow();
        QWidget* focused = QApplication::focusWidget();
        // The key goes to the focused control only when that control belongs to this wizard;
        // otherwise the wizard itself gets it, so that a focus left in another window cannot
        // swallow the key.
        QTest::keyClick(focused != nullptr && focused->window() == &wizard ? focused : &wizard, key);
    });
}

// Return starts the download as "Start" does; Escape closes the wizard as "Close" does.
TEST_F(DownloadWizardTest, ReturnStartsTheDownloadAndEscapeClosesTheWizard) {
    offer("Legends\\Version 10.0", "Short.lgd", "12345");
    publishIndex();
    startServer();
    WizardDriver driver;
    driver.then(listShown, [](frmDownloadWizard& wizard) { postKey(wizard, Qt::Key_Return); });
    // This step gets ready only if Return really started a run, since runEnded looks for the line
    // with the total in the log. Were Return ignored, the driver would reject the wizard at its
    // deadline and fail the test.
    driver.then(runEnded, [](frmDownloadWizard& wizard) { postKey(wizard, Qt::Key_Escape); });
    openFromHelpMenu(driver);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(readAll(path("documents/Legends/Short.lgd")), "12345");
}

// The only entry has an index line but no file on the server. The run must still end in the normal
// way, with a total of 0 and the failure counted on its own line, both in the log and in the
// closing message.
TEST_F(DownloadWizardTest, ARunOfFailuresOnlyCountsNone) {
    index("Legends\\Version 10.0", "Missing.lgd", 4);
    publishIndex();
    startServer();
    WizardDriver driver;
    driver.then(listShown, [](frmDownloadWizard& wizard) { post(wizard.cmdStart); });
    QStringList log;
    driver.then(runEnded, [&log](frmDownloadWizard& wizard) {
        log = logLines(wizard);
        post(wizard.cmdClose);
    });
    openFromHelpMenu(driver);
    EXPECT_TRUE(log.contains("Total files downloaded: 0"));
    EXPECT_TRUE(log.contains("Files that failed: 1 (the log tells why).")) << log.join('|').toStdString();
    EXPECT_EQ(messages().back(), "Total files downloaded: 0\r\n\r\nFiles that failed: 1 (the log tells why).");
}

// Stop asks first: No goes on with the file, Yes ends the run with no part of it left.
TEST_F(DownloadWizardTest, StopDuringAThrottledFileAsksAndYesCancelsLeavingNoPartialFile) {
    offer("Documents\\Version 10.0", "Manual.pdf", QByteArray(40 * 1024, 'm'));
    publishIndex();
    // The first list names the files that the server sends slowly, which leaves time to press Stop
    // twice within the 40 KB.
    startServer({{"Manual.pdf"}, {}});
    WizardDriver driver;
    // The line of the current file must stand at the top of the log and the meter must have moved,
    // so that Stop is pressed when part of the file has already come in.
    const auto downloading = [](frmDownloadWizard& wizard) {
        return wizard.txtLog->toPlainText().startsWith("Downloading Manual...") && wizard.Meter->value() > 0;
    };
    QStringList log;
    driver.then(listShown, [](frmDownloadWizard& wizard) { post(wizard.cmdStart); });
    int shownAtNo = 0;
    driver.then(downloading, [this, &shownAtNo](frmDownloadWizard& wizard) {
        // The answer is queued first because click() runs the handler at once and the question
        // comes up inside it. When click() returns, No has been given and the meter can be read as
        // the mark for the next step.
        m_messages.answerNext(IDNO);
        wizard.cmdStop->click();
        shownAtNo = wizard.Meter->value();
    });
    // A meter above the value noted at No proves that the transfer went on after the first
    // question; only then is Stop pressed again and answered with Yes.
    driver.then([&shownAtNo](frmDownloadWizard& wizard) { return wizard.Meter->value() > shownAtNo; },
                [this](frmDownloadWizard& wizard) {
                    m_messages.answerNext(IDYES);
                    wizard.cmdStop->click();
                });
    driver.then(runEnded, [&log](frmDownloadWizard& wizard) {
        log = logLines(wizard);
        post(wizard.cmdClose);
    });
    openFromHelpMenu(driver);
    EXPECT_EQ(messages().filter("Are you sure that you want to stop the download?").size(), 2);
    EXPECT_TRUE(log.contains("Downloading Manual...cancel.")) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("The download process was canceled."));
    EXPECT_EQ(QDir(path("documents/Documents")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

// Close is pressed while the first of two files is coming in. No later step closes the window: it
// has to close by itself after that file, or the driver's deadline fails the test. Manual.pdf must
// be whole and Second.pdf never begun.
TEST_F(DownloadWizardTest, CloseAnsweredYesDuringAFileClosesOnceItIsDone) {
    const QByteArray manual(20 * 1024, 'm');
    offer("Documents\\Version 10.0", "Manual.pdf", manual);
    offer("Documents\\Version 10.0", "Second.pdf", "second");
    publishIndex();
    startServer({{"Manual.pdf"}, {}});
    WizardDriver driver;
    bool closeRefused = false;
    driver.then(listShown, [](frmDownloadWizard& wizard) { post(wizard.cmdStart); });
    driver.then([](frmDownloadWizard& wizard) { return wizard.txtLog->toPlainText().startsWith("Downloading Manual..."); },
                [this, &closeRefused](frmDownloadWizard& wizard) {
                    m_messages.answerNext(IDYES);
                    wizard.cmdClose->click();
                    // Read straight after the click: the window is still shown, but its Close
                    // button is disabled, so the accepted close is waiting for the file.
                    closeRefused = wizard.isVisible() && !wizard.cmdClose->isEnabled();
                });
    openFromHelpMenu(driver);
    EXPECT_TRUE(closeRefused) << "the window stays until the file is done";
    EXPECT_EQ(readAll(path("documents/Documents/Manual.pdf")), manual);
    EXPECT_FALSE(QFileInfo::exists(path("documents/Documents/Second.pdf"))) << "the run ends after the file";
    const QString written = QString::fromUtf8(readAll(path("user/Program Files/Download Wizard Log.txt")));
    EXPECT_TRUE(written.startsWith("Total files downloaded: 1\n")) << written.toStdString();
}

// The marks start with everything below Symbol Libraries unchecked and Plant checked, as it has no
// saved setting. The count then goes 1, 2 when Motor is checked along with its ancestors, 1 when
// Plant is unchecked, and 0 when Symbol Libraries is unchecked above the still checked Motor.
TEST_F(DownloadWizardTest, TreeChecksReachTheAncestorsAreSavedAndCountOnlyWholeChains) {
    offer("Symbol Libraries\\Version 10.0\\Motors", "Motor.slb", "m");
    offer("Symbol Libraries\\Version 10.0\\Motors", "Starter.slb", "s");
    offer("Legends\\Version 10.0", "Plant.lgd", "p");
    publishIndex();
    const QString ini = shell::Program().ApplicationFolders.DownloadWizardIniFile;
    // A key holds the parent, then the grandparent, then the node's own name without its
    // extension: the file Motor in Motors below Symbol Libraries is "Motors_Symbol
    // Libraries_Motor". A top node has its name alone.
    for (const char* key : {"Node Checkbox Symbol Libraries", "Node Checkbox Symbol Libraries_Motors",
                            "Node Checkbox Motors_Symbol Libraries_Motor", "Node Checkbox Motors_Symbol Libraries_Starter",
                            "Node Expand Symbol Libraries"}) {
        shell::WriteINIValue(ini, "Download Wizard", key, "0");
    }
    startServer();
    WizardDriver driver;
    struct Seen {
        QString label;
        bool start = false;
    };
    std::vector<Seen> seen;
    // Both flags start at the opposite of what is expected, so a step that never ran cannot pass
    // the checks.
    bool legendsOpen = false;
    bool librariesOpen = true;
    const auto note = [&seen](frmDownloadWizard& wizard) {
        seen.push_back({wizard.lblSelection->text(), wizard.cmdStart->isEnabled()});
    };
    driver.then(listShown, [&](frmDownloadWizard& wizard) {
        note(wizard);
        // The name is given in lower case on purpose: the search must find the node whatever the
        // case.
        QTreeWidgetItem* libraries = documents::FindTreeNode(*wizard.tvwFiles, "symbol libraries");
        QTreeWidgetItem* legends = documents::FindTreeNode(*wizard.tvwFiles, "Legends");
        // A failed assertion leaves only this step, before its posted Close; the driver then
        // rejects the wizard once its waiting time is over.
        ASSERT_NE(libraries, nullptr);
        ASSERT_NE(legends, nullptr);
        legendsOpen = legends->isExpanded();
        librariesOpen = libraries->isExpanded();
        // Opening the folder makes its files reachable for the clicks, and it also turns the saved
        // "Node Expand Symbol Libraries" from 0 into 1, which is checked at the end.
        libraries->setExpanded(true);
        QTreeWidgetItem* motor = libraries->child(0)->child(0);
        clickCheckBox(wizard, motor);
        note(wizard);
        clickCheckBox(wizard, legends->child(0));
        note(wizard);
        clickCheckBox(wizard, libraries);
        note(wizard);
        EXPECT_TRUE(documents::NodeChecked(motor)) << "an unchecked category keeps its files' marks";
        post(wizard.cmdClose);
    });
    openFromHelpMenu(driver);
    EXPECT_TRUE(legendsOpen) << "a new node is expanded";
    EXPECT_FALSE(librariesOpen) << "a node saved collapsed stays so";
    // The entries are read by index below, so a missing note must end the test here.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].label, "(1) Item Selected For Download");
    EXPECT_EQ(seen[1].label, "(2) Items Selected For Download");
    EXPECT_EQ(seen[2].label, "(1) Item Selected For Download");
    EXPECT_EQ(seen[3].label, "(0) Items Selected For Download");
    EXPECT_FALSE(seen[3].start) << "Start is disabled with nothing selected";
    EXPECT_TRUE(seen[2].start);
    // Motor is saved as checked although its category is saved as unchecked: each node keeps its
    // own mark, and only the count looks at the whole chain.
    EXPECT_EQ(setting("Node Checkbox Motors_Symbol Libraries_Motor"), "1");
    EXPECT_EQ(setting("Node Checkbox Symbol Libraries_Motors"), "1");
    EXPECT_EQ(setting("Node Checkbox Symbol Libraries"), "0");
    EXPECT_EQ(setting("Node Checkbox Legends_Plant"), "0");
    EXPECT_EQ(setting("Node Checkbox Motors_Symbol Libraries_Starter"), "0");
    EXPECT_EQ(setting("Node Expand Symbol Libraries"), "1");
}

// The wizard keeps nothing between its openings but its settings file: a
// file unchecked and a folder collapsed by the user come back so at the next
// opening, as after a restart.
TEST_F(DownloadWizardTest, ChecksAndFoldsTheUserSetComeBackAtTheNextOpening) {
    offer("Legends\\Version 10.0", "Plant.lgd", "p");
    publishIndex();
    startServer();
    WizardDriver driver;
    driver.then(listShown, [](frmDownloadWizard& wizard) {
        QTreeWidgetItem* legends = documents::FindTreeNode(*wizard.tvwFiles, "Legends");
        ASSERT_NE(legends, nullptr);
        ASSERT_TRUE(legends->isExpanded());
        clickCheckBox(wizard, legends->child(0));
        legends->setExpanded(false);
        post(wizard.cmdClose);
    });
    openFromHelpMenu(driver);
    // The defaults are the reverse of the expected state, so the checks fail if the second opening
    // never reached its step.
    struct Shown {
        bool expanded = true;
        bool fileChecked = true;
        bool start = true;
    } shown;
    WizardDriver again;
    again.then(listShown, [&shown](frmDownloadWizard& wizard) {
        QTreeWidgetItem* legends = documents::FindTreeNode(*wizard.tvwFiles, "Legends");
        ASSERT_NE(legends, nullptr);
        shown = {legends->isExpanded(), documents::NodeChecked(legends->child(0)), wizard.cmdStart->isEnabled()};
        post(wizard.cmdClose);
    });
    openFromHelpMenu(again);
    EXPECT_FALSE(shown.expanded);
    EXPECT_FALSE(shown.fileChecked);
    EXPECT_FALSE(shown.start) << "nothing selected";
    // The first opening showed no message. The second finds a file on offer but unchecked, and
    // says so.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Files are available for download but")) << messages()[0].toStdString();
}

TEST_F(DownloadWizardTest, TheLogFileKeepsItsFirstLinesBelowTheNewOnesWithoutTheUnfinishedLine) {
    QStringList old;
    for (int line = 1; line <= 150; ++line) old << QStringLiteral("old line %1").arg(line);
    // SetUp makes no folder below "user", so the old log needs its folder made first.
    QDir().mkpath(path("user/Program Files"));
    const QString logFile = path("user/Program Files/Download Wizard Log.txt");
    testing_support::writeBytes(logFile.toStdString(), (old.join('\n') + '\n').toStdString());
    offer("Legends\\Version 10.0", "Plant.lgd", "p");
    publishIndex();
    startServer();
    WizardDriver driver;
    QString shown;
    driver.then(listShown, [&shown](frmDownloadWizard& wizard) {
        shown = wizard.txtLog->toPlainText();
        post(wizard.cmdClose);
    });
    openFromHelpMenu(driver);
    EXPECT_TRUE(shown.startsWith("List Completed.\n")) << shown.toStdString();
    const QStringList written = QString::fromUtf8(readAll(logFile)).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(written.size(), 101);
    EXPECT_EQ(written.mid(written.size() - 101), old.mid(0, 101)) << "101 old lines, in order";
    EXPECT_TRUE(written.filter("List Completed.").isEmpty());
    EXPECT_EQ(written.first(), "Disconnecting from the Trellisande web site...success.") << "newest first";
}

// No server is started, so the settings hold no server address and no list ever appears. The step
// therefore waits for the recorded message instead of for the list.
TEST_F(DownloadWizardTest, ABlankServerUrlWarnsWithTheReason) {
    WizardDriver driver;
    driver.then([this](frmDownloadWizard&) { return !m_messages.requests().empty(); },
                [](frmDownloadWizard& wizard) { post(wizard.cmdClose); });
    openFromHelpMenu(driver);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("The Download Wizard could not download information from the Trellisande "
                                         "web site because of the following error:\r\n\r\n"));
    EXPECT_EQ(m_messages.requests()[0].caption, "Download Wizard");
    EXPECT_TRUE(messages()[0].contains("Server URL")) << messages()[0].toStdString();
}

// The failed log-on's line, longer than the box is wide, wraps inside it.
TEST_F(DownloadWizardTest, TheLogWrapsALongLineAtTheBoxsWidth) {
    WizardDriver driver;
    int lines = 0;
    bool across = true;
    driver.then([this](frmDownloadWizard&) { return !m_messages.requests().empty(); },
                [&lines, &across](frmDownloadWizard& wizard) {
                    // The click goes near the left edge because a radio button reacts only over
                    // its mark and text, and the middle of a wide one may lie beyond them.
                    QTest::mouseClick(wizard.optLog, Qt::LeftButton, {}, QPoint(4, wizard.optLog->height() / 2));
                    // The log page must be laid out before its scroll bar and line count mean
                    // anything.
                    QApplication::processEvents();
                    across = wizard.txtLog->horizontalScrollBar()->isVisible();
                    const QTextBlock failed = wizard.txtLog->document()->find("ERROR: ").block();
                    // If the text is not found the block is invalid and the count stays 0, which
                    // fails the check for more than one line.
                    lines = failed.isValid() ? failed.layout()->lineCount() : 0;
                    post(wizard.cmdClose);
                });
    openFromHelpMenu(driver);
    EXPECT_GT(lines, 1) << "the error line wraps";
    EXPECT_FALSE(across) << "no horizontal scroll bar";
}

// Unused topics go only after a help index that came in this run and reads,
// and only from the user's help folder: the shipped topics stay.
TEST_F(DownloadWizardTest, UnusedHelpTopicsGoOnlyWhenTheNewHelpIndexCameInThisRun) {
    QDir().mkpath(path("appdata/Active Help"));
    QDir().mkpath(path("user/Active Help"));
    testing_support::writeBytes(path("appdata/Active Help/Active Help Index.dat").toStdString(), "1,Kept\r\n");
    testing_support::writeBytes(path("appdata/Active Help/Kept.txw").toStdString(), "kept");
    // No index names this topic, so only its place in the shared folder keeps it from being
    // removed.
    testing_support::writeBytes(path("appdata/Active Help/Shipped.txw").toStdString(), "shipped");
    testing_support::writeBytes(path("user/Active Help/Old.txw").toStdString(), "old");
    // Stamped later than the shipped index, which the test has just written.
    const QString later = "2040-01-01 00:00:00";
    const QByteArray newIndex("1,Kept\r\n2,Motor\r\n");
    serve("Active Help\\Version 10.0", "Active Help Index.dat", newIndex);
    // One byte too many is promised, so the index fails in the first run while Motor.txw beside it
    // arrives.
    index("Active Help\\Version 10.0", "Active Help Index.dat", newIndex.size() + 1, later);
    offer("Active Help\\Version 10.0", "Motor.txw", "motor");
    publishIndex();
    startServer();
    const auto runAll = [this](QStringList& log) {
        WizardDriver driver;
        driver.then(listShown, [](frmDownloadWizard& wizard) { post(wizard.cmdStart); });
        driver.then(runEnded, [&log](frmDownloadWizard& wizard) {
            log = logLines(wizard);
            post(wizard.cmdClose);
        });
        openFromHelpMenu(driver);
    };
    QStringList log;
    runAll(log);
    EXPECT_TRUE(QFileInfo::exists(path("user/Active Help/Old.txw"))) << "the index failed: nothing deleted";
    EXPECT_TRUE(QFileInfo::exists(path("user/Active Help/Motor.txw")));

    // The second index lists the help index alone, now with its true size. Motor.txw is no longer
    // offered but stays, because the help index names it; Old.txw is named nowhere and goes.
    m_index.clear();
    index("Active Help\\Version 10.0", "Active Help Index.dat", newIndex.size(), later);
    publishIndex();
    runAll(log);
    EXPECT_FALSE(QFileInfo::exists(path("user/Active Help/Old.txw")));
    EXPECT_TRUE(QFileInfo::exists(path("user/Active Help/Active Help Index.dat")));
    EXPECT_TRUE(QFileInfo::exists(path("user/Active Help/Motor.txw")));
    EXPECT_TRUE(QFileInfo::exists(path("appdata/Active Help/Kept.txw")));
    EXPECT_TRUE(QFileInfo::exists(path("appdata/Active Help/Shipped.txw"))) << "the shipped folder is only read";
    EXPECT_EQ(log.filter("Removed the unused help topic Old.txw.").size(), 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter("Shipped.txw").isEmpty());
}

// The Help command opens the folder of a downloaded upgrade; the program is never started.
TEST_F(DownloadWizardTest, ADownloadedUpgradeIsOfferedByItsFolderAndNeverStarted) {
    // The program's own major number is followed by a high second one: a version text of 10.2
    // would give "Upgrade_10_99_0.exe".
    const QString upgradeName = "Upgrade_" + shell::ProgramVersionText().section('.', 0, 0) + "_99_0.exe";
    offer("Upgrade\\Version 10.0", upgradeName, "#!/bin/sh\necho upgraded\n");
    publishIndex();
    startServer();
    // The first opening downloads the upgrade; the second closes without a run and must find the
    // file already there, which brings the other wording of the question.
    for (const bool fresh : {true, false}) {
        WizardDriver driver;
        driver.then(listShown, [fresh](frmDownloadWizard& wizard) {
            if (fresh) {
                post(wizard.cmdStart);
            } else {
                post(wizard.cmdClose);
            }
        });
        if (fresh) {
            driver.then(runEnded, [this](frmDownloadWizard& wizard) {
                const QStringList asked = wizard.Transfer().RequestedAddresses();
                EXPECT_FALSE(asked.isEmpty());
                // The slash closes the server's address, so that a port that merely begins with
                // the same digits does not match.
                for (const QString& address : asked) EXPECT_TRUE(address.startsWith(m_server->url() + "/")) << address.toStdString();
                post(wizard.cmdClose);
            });
        }
        m_messages.answerNext(IDYES);
        m_messages.answerNext(IDYES);
        openFromHelpMenu(driver);
    }
    const QString upgrade = path("user/Upgrade/" + upgradeName);
    EXPECT_FALSE(QFileInfo(upgrade).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    EXPECT_EQ(messages().filter("You have downloaded").size(), 1);
    EXPECT_EQ(messages().filter("You have previously downloaded").size(), 1);
    EXPECT_EQ(m_opened, (QStringList{path("user/Upgrade"), path("user/Upgrade")}));
    for (const QString& requested : m_server->requests()) EXPECT_TRUE(requested.startsWith("/T10W/")) << requested.toStdString();
}

// While it lives no entry of the tree may be written, as an install's shared
// data folder is for its users; the rights come back afterwards so that the
// tree can be removed.
class WriteProtectedTree {
public:
    explicit WriteProtectedTree(const QString& root) {
        // All names are collected before any right is changed, and the destructor goes through the
        // same list again.
        QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) m_entries << entries.next();
        m_entries << root;
        setWritable(false);
    }
    ~WriteProtectedTree() { setWritable(true); }
    WriteProtectedTree(const WriteProtectedTree&) = delete;
    WriteProtectedTree& operator=(const WriteProtectedTree&) = delete;

private:
    void setWritable(bool writable) const {
        for (const QString& entry : m_entries) {
            QFile::Permissions rights = QFile::ReadOwner | QFile::ReadUser;
            // A folder needs the execute right to be entered; without it the entries below could
            // be neither read nor given their rights back.
            if (QFileInfo(entry).isDir()) rights |= QFile::ExeOwner | QFile::ExeUser;
            if (writable) rights |= QFile::WriteOwner | QFile::WriteUser;
            QFile::setPermissions(entry, rights);
        }
    }
    QStringList m_entries;
};

// With the shared data folder read-only, the data downloads and the log go
// to the user's folder, and a file the shared folder holds current is not
// offered again.
TEST_F(DownloadWizardTest, TheUsersDataFolderTakesTheDownloadsAndTheLogWhileTheSharedOneIsOnlyRead) {
    const QByteArray blue("blue skin");
    const QByteArray red("red skin, redrawn");
    // As the install left them: one skin as the server has it, one older.
    QDir().mkpath(path("appdata/Skins"));
    const QString older = "2025-01-01 00:00:00";
    // Blue matches the server in bytes and stamp, so it counts as current. Red is shorter, 8 bytes
    // against 17, and carries an older stamp, so it is offered.
    for (const auto& [name, bytes, stamp] :
         {std::tuple{"Blue.skn", blue, QString(kStamp)}, std::tuple{"Red.skn", QByteArray("red skin"), older}}) {
        const QString file = path(QStringLiteral("appdata/Skins/") + name);
        testing_support::writeBytes(file.toStdString(), bytes.toStdString());
        ASSERT_EQ(documents::SetFileTimes(file, stamp, stamp).number, 0);
    }
    offer("Skins\\Version 10.0", "Blue.skn", blue);
    offer("Skins\\Version 10.0", "Red.skn", red);
    offer("Program Files\\Version 10.0", "Symbol Information.dat", "pictures");
    publishIndex();
    startServer();
    const QStringList shipped = testing_support::treeState(path("appdata"));
    QString selection;
    QStringList log;
    {
        // The guard lives only for the run; the rights are back before the tree is compared and
        // removed.
        const WriteProtectedTree readOnly(path("appdata"));
        runAsOffered(selection, log);
    }
    EXPECT_EQ(selection, "(2) Items Selected For Download") << "the current shipped skin is not offered";
    EXPECT_TRUE(log.contains("Total files downloaded: 2")) << log.join('\n').toStdString();
    EXPECT_EQ(readAll(path("user/Skins/Red.skn")), red);
    EXPECT_EQ(readAll(path("user/Program Files/Symbol Information.dat")), "pictures");
    EXPECT_FALSE(QFileInfo::exists(path("user/Skins/Blue.skn")));
    const QString written = QString::fromUtf8(readAll(path("user/Program Files/Download Wizard Log.txt")));
    EXPECT_TRUE(written.startsWith("Total files downloaded: 2\n")) << written.toStdString();
    EXPECT_EQ(testing_support::treeState(path("appdata")), shipped) << "the shared folder is as it was shipped";
    EXPECT_FALSE(QFileInfo(path("user")).permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                  QFile::ExeOther))
        << "the user's data folder is the user's alone";
}

} // namespace
} // namespace download_wizard_window_test
