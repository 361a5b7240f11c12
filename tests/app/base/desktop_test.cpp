/*
 * Checks how addresses, documents and programs are handed to the desktop or started, without
 * opening a real browser or viewer. The fixture cuts PATH down to its own folder, so a test
 * chooses the route: with no xdg-open there, URLs go to Qt's desktop services, where a catcher
 * records them. With a script of that name in the folder, the script records its arguments and its
 * exit code decides the answer. The same kind of script stands in for a program started with
 * parameters.
 */
#include "app/base/desktop.h"

#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace shell;
using testing_support::TemporaryFolder;

// Takes the URLs the desktop would open, so no test opens a browser or viewer.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // setUrlHandler is given this slot's name as text, so renaming it means changing SetUp as
    // well.
    void open(const QUrl& url) { opened.append(url); }
};

class ShellOpenTest : public ::testing::Test {
protected:
    // Programs are looked for in the test's folder only: xdg-open is there
    // when a test puts it there.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        // The environment belongs to the whole process, so the old PATH is kept for TearDown to
        // restore.
        m_path = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(folder.path()));
    }
    void TearDown() override {
        qputenv("PATH", m_path);
        // The handlers point at this fixture's catcher, which is destroyed after the test, so they
        // must not stay registered.
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }

    // A program that writes each of its arguments on a line of the file and
    // ends with the exit code.
    std::string recorderScript(const std::string& name, const std::string& output, int exitCode = 0) {
        const std::string script = folder.file(name);
        // Quoting "$@" keeps an argument with blanks on one line. The single > replaces the file,
        // so it holds the last launch alone.
        testing_support::writeBytes(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + output +
                                                "'\nexit " + std::to_string(exitCode) + "\n");
        // The system starts the script as a program, which needs the execute permission.
        QFile::setPermissions(QString::fromStdString(script), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file"};
    UrlCatcher catcher;
    TemporaryFolder folder;

private:
    QByteArray m_path;
};

// Without xdg-open the desktop services' own answer holds.
TEST_F(ShellOpenTest, WebAddressesGoToTheDesktopAsCheckedUrls) {
    EXPECT_EQ(OpenUrl("  https://example.com/help?topic=1  "), 0);
    EXPECT_EQ(ShellOpen("mailto:support@example.com"), 0);
    // An assertion, because the lines below index into the list.
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], QUrl("https://example.com/help?topic=1"));
    EXPECT_EQ(catcher.opened[1].scheme(), "mailto");
}

// xdg-open's exit codes: 0 a program took the address or document, 3 none
// was found for it, 4 the program failed. Documents go by their path.
TEST_F(ShellOpenTest, WhereXdgOpenLaunchesAddressesAndDocumentsItsExitCodeDecides) {
    const std::string document = folder.file("Trellisande help.chm");
    testing_support::writeBytes(document, "help");
    const QString path = QString::fromStdString(document);
    const struct {
        const char* name;
        std::function<int32_t()> open;
        std::string launched;
    } targets[] = {
        {"an address", [] { return OpenUrl("  mailto:support@example.com?body=&subject=Support%20Inquiry  "); },
         "mailto:support@example.com?body=&subject=Support%20Inquiry\n"},
        {"an address as a target", [] { return ShellOpen("https://example.com/help?topic=1"); },
         "https://example.com/help?topic=1\n"},
        {"a document as a target", [&] { return ShellOpen(path); }, document + "\n"},
        {"a document", [&] { return OpenDocument("  " + path + " "); }, document + "\n"},
    };
    const std::string output = folder.file("launched.txt");
    // Writes the script anew under the same name for each exit code, then launches all targets
    // through it.
    for (const int exitCode : {0, 3, 4}) {
        recorderScript("xdg-open", output, exitCode);
        for (const auto& target : targets) {
            // Codes 3 and 4 both become -1. The recorded text is the same for each code, so a
            // failure is answered after the launch and not by skipping it.
            EXPECT_EQ(target.open(), exitCode == 0 ? 0 : -1) << target.name << ", exit code " << exitCode;
            EXPECT_EQ(testing_support::readBytes(output), target.launched) << target.name;
        }
    }
    // A failed launch is not tried again through the desktop services.
    EXPECT_TRUE(catcher.opened.isEmpty()) << "xdg-open had them all";
}

// The name has blanks and an ampersand, so the path must be turned into a file URL properly and
// not read as a URL.
TEST_F(ShellOpenTest, DocumentsGoToTheDesktopAsFileUrls) {
    const std::string document = folder.file("notes & plans.txt");
    testing_support::writeBytes(document, "text");
    EXPECT_EQ(ShellOpen(QString::fromStdString(document)), 0);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(QString::fromStdString(document)));
}

TEST_F(ShellOpenTest, WhatIsNotThereIsNotHandedOver) {
    // The last target begins like a URL with the scheme "c", yet it must be refused and not passed
    // on.
    for (const char* target : {"", "   ", "/no/such/file.txt", "not a url at all", "C:\\Data\\a.lad"}) {
        EXPECT_EQ(ShellOpen(target), -1) << target;
    }
    EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST_F(ShellOpenTest, ProgramsGetTheirParametersAsArgumentsNotAsAShellLine) {
    const std::string output = folder.file("arguments.txt");
    const std::string script = recorderScript("record.sh", output);
    const std::string injected = folder.file("injected");
    // The quotes group "two words" into one argument; the semicolon and $HOME would mean something
    // to a shell but have to arrive as plain text.
    const QString parameters = QString::fromStdString("\"two words\" ; touch " + injected + " $HOME");
    EXPECT_EQ(ShellOpen(QString::fromStdString(script), parameters, true), 0);
    // The file is read right after the call, so the program must have ended by the time ShellOpen
    // returns.
    EXPECT_EQ(testing_support::readBytes(output), "two words\n;\ntouch\n" + injected + "\n$HOME\n");
    EXPECT_FALSE(std::filesystem::exists(injected));
    EXPECT_TRUE(catcher.opened.isEmpty());
}

} // namespace

#include "desktop_test.moc"
