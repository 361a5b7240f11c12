// The support address: taken from the server's address file when it has a
// plain address for the key, else the last known one or the default, and
// kept in the main INI file.

#include "app/documents/support_email.h"

#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/documents/downloads/download_transfer.h"
#include "tests/support/download_server.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace support_email_test {
namespace {

constexpr char kKey[] = "RUVEZODEZEZAZUR";
constexpr char kDefault[] = "default@example.com";

class SupportEmail : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        // The lookup finds its INI files and its folder for downloads through this global state,
        // so the paths must be set before any test calls it.
        auto& folders = shell::Program().ApplicationFolders;
        folders.MainIniFile = root + "/Trellisande.ini";
        folders.DownloadWizardIniFile = root + "/Download Wizard.ini";
        folders.TempFolder = root + "/Temp";
        QDir().mkpath(folders.TempFolder);
        // The folder the server hands out; the lookup asks for "/T10W/label.dat" beneath it.
        QDir().mkpath(root + "/served/T10W");
    }
    // The state outlives the test, and without the reset the next one would start with paths into
    // a folder that is gone.
    void TearDown() override { shell::Program().reset(); }

    void serveLabels(const QByteArray& text) {
        QFile file(root + "/served/T10W/label.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closed before the server starts, so that the whole text is on disk when it is asked for.
        file.close();
        server = std::make_unique<testing_support::DownloadServer>(root + "/served", root + "/requests.log");
        ASSERT_TRUE(server->running());
        // Comes last, because the address is taken from a server that has been seen to run.
        setServer(server->url());
    }
    void setServer(const QString& url) {
        shell::WriteINIValue(shell::Program().ApplicationFolders.DownloadWizardIniFile, documents::kDownloadWizardSection,
                             documents::kServerUrlKey, url);
    }
    QString saved() const {
        return shell::ReadFixedINIText(shell::Program().ApplicationFolders.MainIniFile, "Email Address", kKey);
    }

    testing_support::TemporaryFolder folder;
    // Made from the folder above, so the two must stay in this order. The server is declared last
    // and is therefore destroyed first, before the folder it serves from.
    QString root = QString::fromStdString(folder.path());
    std::unique_ptr<testing_support::DownloadServer> server;
};

TEST_F(SupportEmail, TheServersLineForTheKeyInAnyCaseGivesTheAddress) {
    // Only the third line may win: the first has another key, the second has a third field, and
    // the fourth comes too late. The third also differs in case, has spaces around the comma and
    // ends in a carriage return, none of which may reach the address.
    serveLabels("OTHER,other@example.org\n"
                "RUVEZODEZEZAZUR,skipped@example.org,third\n"
                "ruvezodezezazur , help@example.org\r\n"
                "RUVEZODEZEZAZUR,later@example.org\n");
    EXPECT_EQ(documents::LookupSupportEmail(" ruvezodezezazur ", kDefault), "help@example.org");
    EXPECT_EQ(saved(), "help@example.org");
    // Exactly one request, with no second try and no other file asked for.
    EXPECT_EQ(server->requests(), QStringList{"/T10W/label.dat"});
    // The downloaded copy must not stay behind.
    EXPECT_TRUE(QDir(shell::Program().ApplicationFolders.TempFolder).isEmpty());
}

TEST_F(SupportEmail, AnAddressThatIsNotPlainFallsBackToTheLastKnownOne) {
    // The spaces around the stored address must be gone from what the lookup returns.
    shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, "Email Address", kKey, "  known@example.org ");
    // The key matches, but in a mail link the "?" and "&" would begin further fields such as a
    // blind copy, so the whole line is given up rather than cut at the "?".
    serveLabels("RUVEZODEZEZAZUR,help@example.org?subject=x&bcc=all@example.org\n");
    EXPECT_EQ(documents::LookupSupportEmail(kKey, kDefault), "known@example.org");
    EXPECT_EQ(saved(), "known@example.org");
}

TEST_F(SupportEmail, WithoutAServerTheLastKnownAddressOrTheDefaultIsKept) {
    // Nothing has written a server address or a known address yet, so only the default is left,
    // and it is saved as well.
    EXPECT_EQ(documents::LookupSupportEmail(kKey, kDefault), kDefault);
    EXPECT_EQ(saved(), kDefault);
    // Replaces the default just saved, to show that a stored address goes before the default
    // passed in.
    shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, "Email Address", kKey, " known@example.org ");
    setServer("ftp://127.0.0.1/");  // refused by the address rule: no request is made
    EXPECT_EQ(documents::LookupSupportEmail(kKey, kDefault), "known@example.org");
    EXPECT_EQ(saved(), "known@example.org");
}

TEST(SupportEmailAddress, OnlyPlainAddressesAreTaken) {
    for (const char* address : {"help@example.org", "first.last+x@sub.example.org"}) {
        EXPECT_TRUE(documents::IsPlainEmailAddress(address)) << address;
    }
    // Mostly one fault each: no "@", two of them, a space, a character with a meaning in links, or
    // nothing on one side of the "@". A quoted name is valid in mail but is refused here, so plain
    // is narrower than valid.
    for (const char* address : {"", "help", "a@b@c", "help @example.org", "help@example.org?cc=x", "a&b@example.org",
                                "a#b@example.org", "a%20@example.org", "\"a\"@example.org", "@example.org", "help@"}) {
        EXPECT_FALSE(documents::IsPlainEmailAddress(address)) << address;
    }
}

} // namespace
} // namespace support_email_test
