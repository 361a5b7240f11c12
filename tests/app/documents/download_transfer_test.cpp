// Transfers against the local test server: the address rule, whole files
// renamed in only when complete and of the right size, errors for 404s,
// redirects and caps, a stop that leaves nothing behind, and links at the
// target replaced rather than followed.

#include "app/documents/downloads/download_transfer.h"

#include "app/documents/downloads/download_compare.h"
#include "app/documents/downloads/download_index.h"
#include "app/documents/downloads/download_list.h"
#include "app/documents/downloads/download_paths.h"

#include "tests/support/download_server.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace download_transfer_test {
namespace {

TEST(DownloadAddressRule, HttpsAnywhereAndHttpOnlyToThisComputer) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://downloads.example.org/files", true},
        {"HTTPS://downloads.example.org", true},
        {"http://127.0.0.1:8080/", true},
        {"http://127.5.6.7/", true},
        {"http://[::1]:9000/", true},
        {"http://localhost/", true},
        {"http://downloads.example.org/", false},
        {"http://10.0.0.1/", false},
        {"http://127.0.0.1.example.org/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https://user:secret@downloads.example.org/", false},
        {"http://user@127.0.0.1/", false},
        {"http://127.0.0.1\\@downloads.example.org/", false},
        {"http://127.0.0.1#@downloads.example.org/", false},
        {"https://downloads.example.org/?mirror=1", false},
        {"http://0.0.0.0/", false},
        {"downloads.example.org", false},
        {"", false},
    };
    for (const auto& testCase : cases) {
        const auto result = documents::CheckDownloadAddress(testCase.url);
        EXPECT_EQ(result.succeeded(), testCase.allowed) << testCase.url;
        if (!testCase.allowed) {
            EXPECT_EQ(result.number, documents::kDownloadAddressRefused) << testCase.url;
        }
    }
}

class DownloadTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        QDir().mkpath(served + "/T10W/Symbol Libraries/Version 10.0");
        QDir().mkpath(target);
    }

    void serve(const QString& relative, const QByteArray& bytes) {
        QFile file(served + "/" + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void start(const testing_support::DownloadServer::Options& options = {}) {
        server = std::make_unique<testing_support::DownloadServer>(served, log, options);
        ASSERT_TRUE(server->running());
    }
    QString address(const QString& relative) const { return server->url() + "/" + relative; }
    QStringList targetEntries() const { return QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System); }

    testing_support::TemporaryFolder folder;
    QString served = QString::fromStdString(folder.file("served"));
    QString target = QString::fromStdString(folder.file("target"));
    QString log = QString::fromStdString(folder.file("requests.log"));
    std::unique_ptr<testing_support::DownloadServer> server;
    documents::FileTransfer transfer;
};

TEST_F(DownloadTransfer, AFileArrivesWholeWithProgressAndWithoutExecutePermission) {
    const QByteArray bytes(70000, 'm');
    serve("T10W/Symbol Libraries/Version 10.0/Motor #1.slb", bytes);
    start();
    std::vector<std::pair<QString, int64_t>> progress;
    transfer.OnProgress = [&progress](const QString& name, int64_t size, int64_t done) {
        if (done > 0) progress.emplace_back(name, size);
    };
    const documents::DownloadIndexEntry entry{"Motor #1.slb", 70000, "2026-01-01 10:00:00",
                                              "Symbol Libraries\\Version 10.0", ""};
    const QString path = target + "/Motor #1.slb";
    const auto result = documents::DownloadUrlToFile(transfer, documents::DownloadFileUrl(server->url(), entry), path, 70000);
    ASSERT_EQ(result.number, 0) << result.text.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_FALSE(QFileInfo(path).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::make_pair(QString("Motor #1.slb"), int64_t{70000}));
    EXPECT_EQ(targetEntries(), QStringList{"Motor #1.slb"});
    EXPECT_EQ(server->requests(), QStringList{"/T10W/Symbol%20Libraries/Version%2010.0/Motor%20%231.slb"});
    EXPECT_EQ(transfer.RequestedAddresses(), QStringList{documents::DownloadFileUrl(server->url(), entry)});
}

TEST_F(DownloadTransfer, FailuresLeaveNoFileAndKeepAnOlderOne) {
    serve("short.dat", "12345");
    serve("moved.dat", "12345");
    start({{}, {"/moved.dat"}});
    struct Case {
        const char* name;
        const char* file;
        int64_t size;
        int32_t number;
    };
    const Case cases[] = {
        {"missing", "missing.dat", 5, 404},
        {"redirect", "moved.dat", 5, 302},
        {"shorter than the index", "short.dat", 6, documents::kDownloadWrongSize},
        {"longer than the index", "short.dat", 4, documents::kDownloadWrongSize},
    };
    for (const auto& testCase : cases) {
        const auto result = documents::DownloadUrlToFile(transfer, address(testCase.file), target + "/new.dat", testCase.size);
        EXPECT_EQ(result.number, testCase.number) << testCase.name << ": " << result.text.toStdString();
        EXPECT_FALSE(result.text.isEmpty()) << testCase.name;
        EXPECT_TRUE(targetEntries().isEmpty()) << testCase.name << ": " << targetEntries().join(',').toStdString();
    }
    serve("keep.dat", "old");
    QFile::copy(served + "/keep.dat", target + "/keep.dat");
    EXPECT_EQ(documents::DownloadUrlToFile(transfer, address("missing.dat"), target + "/keep.dat", 5).number, 404);
    QFile kept(target + "/keep.dat");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
}

TEST_F(DownloadTransfer, AStopDuringASlowFileLeavesNoPartialFile) {
    serve("slow.dat", QByteArray(64 * 1024, 's'));
    start({{"slow.dat"}, {}});
    transfer.OnProgress = [this](const QString&, int64_t, int64_t done) {
        if (done > 2048) transfer.Abort();
    };
    const auto result = documents::DownloadUrlToFile(transfer, address("slow.dat"), target + "/slow.dat", 64 * 1024);
    EXPECT_EQ(result.number, documents::kDownloadAborted);
    EXPECT_TRUE(targetEntries().isEmpty());
    // The next transfer starts afresh.
    serve("quick.dat", "q");
    transfer.OnProgress = nullptr;
    EXPECT_EQ(documents::DownloadUrlToFile(transfer, address("quick.dat"), target + "/quick.dat", 1).number, 0);
}

TEST_F(DownloadTransfer, ALinkAtTheTargetIsReplacedNotFollowed) {
    const QString outside = QString::fromStdString(folder.file("outside.txt"));
    QFile original(outside);
    ASSERT_TRUE(original.open(QIODevice::WriteOnly));
    original.write("untouched");
    original.close();
    ASSERT_TRUE(QFile::link(outside, target + "/a.dat"));
    serve("a.dat", "fresh");
    start();
    ASSERT_EQ(documents::DownloadUrlToFile(transfer, address("a.dat"), target + "/a.dat", 5).number, 0);
    EXPECT_FALSE(QFileInfo(target + "/a.dat").isSymLink());
    QFile read(outside);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "untouched");
}

TEST_F(DownloadTransfer, ServerPathsNeedAConnectionAndKeepTheirCap) {
    serve("T10W/Index.dat", QByteArray(100, 'i'));
    start();
    const QString local = target + "/index.tmp";
    EXPECT_EQ(documents::FtpGetFile(transfer, "/T10W/Index.dat", local, 100).number, documents::kDownloadNotConnected);
    EXPECT_EQ(documents::FtpConnect(transfer, "").number, documents::kDownloadNoServer);
    EXPECT_EQ(documents::FtpConnect(transfer, "ftp://127.0.0.1/").number, documents::kDownloadAddressRefused);
    // Nothing listens on port 1: no connection, and no server to read from.
    documents::FileTransfer unanswered;
    EXPECT_NE(documents::FtpConnect(unanswered, "http://127.0.0.1:1/").number, 0);
    EXPECT_TRUE(unanswered.ServerUrl().isEmpty());
    ASSERT_EQ(documents::FtpConnect(transfer, server->url() + "/").number, 0);
    EXPECT_EQ(documents::FtpGetFile(transfer, "/T10W/Index.dat", local, 99).number, documents::kDownloadTooLarge);
    EXPECT_TRUE(targetEntries().isEmpty());
    EXPECT_EQ(documents::FtpGetFile(transfer, "/T10W/Index.dat", local, 100).number, 0);
    EXPECT_EQ(QFileInfo(local).size(), 100);
    EXPECT_EQ(documents::FtpDisconnect(transfer).number, 0);
    EXPECT_TRUE(transfer.ServerUrl().isEmpty());
    ASSERT_EQ(documents::FtpConnect(transfer, server->url()).number, 0);
    documents::AbortAndDisconnect(transfer);
    EXPECT_TRUE(transfer.ServerUrl().isEmpty());
    EXPECT_EQ(documents::FtpGetFile(transfer, "/T10W/Index.dat", local, 100).number, documents::kDownloadNotConnected);
    for (const QString& request : transfer.RequestedAddresses()) {
        EXPECT_TRUE(request.startsWith(server->url() + "/")) << request.toStdString();
    }
}

// The pieces in the order a download run takes them: the index from the
// server, the list, each offered file into its folder with the index's time;
// afterwards the list offers nothing and nothing lies outside the roots.
TEST_F(DownloadTransfer, FilesOfTheListArriveInTheirFoldersAndAreThenCurrent) {
    serve("T10W/Symbol Libraries/Version 10.0/Motor.slb", "motor");
    QDir().mkpath(served + "/T10W/Symbol Libraries/Version 10.0/Motors");
    serve("T10W/Symbol Libraries/Version 10.0/Motors/Pump.slb", "pump!");
    serve("T10W/Index.dat", "\"Symbol Libraries\\Version 10.0\",\"Motor.slb\",5,\"2026-01-01 10:00:00\",0,\"\"\r\n"
                            "\"Symbol Libraries\\Version 10.0\\Motors\",\"Pump.slb\",5,\"2026-01-02 10:00:00\",0,\"\"\r\n");
    start();
    const documents::DownloadRoots roots{target + "/data", target + "/docs", QString()};
    QDir().mkpath(roots.ApplicationData);
    QDir().mkpath(roots.DocumentsData);

    ASSERT_EQ(documents::FtpConnect(transfer, server->url()).number, 0);
    const QString index = target + "/Index.dat";
    ASSERT_EQ(documents::FtpGetFile(transfer, "/T10W/Index.dat", index, documents::kDownloadIndexMaxBytes).number, 0);
    std::vector<documents::DownloadIndexEntry> entries;
    ASSERT_EQ(documents::ReadDownloadIndex(index, entries).number, 0);
    QString upgrade;
    const auto list = documents::BuildDownloadList(entries, roots, {10, 4, 4}, upgrade);
    ASSERT_EQ(list.TopNodes.size(), 1u);
    for (const auto& node : list.TopNodes[0].Children) {
        const auto& file = node.IsGroup() ? node.Children.at(0) : node;
        const auto& entry = entries[static_cast<size_t>(file.EntryNumber - 1)];
        QString local;
        ASSERT_EQ(documents::PrepareDownloadFolder(roots.DocumentsData, list.TopNodes[0].Text,
                                                   node.IsGroup() ? node.Text : QString(), local).number, 0);
        const QString path = local + "/" + entry.FileName;
        ASSERT_EQ(documents::DownloadUrlToFile(transfer, documents::DownloadFileUrl(transfer.ServerUrl(), entry), path,
                                               entry.FileSize).number, 0) << path.toStdString();
        ASSERT_EQ(documents::SetFileTimes(path, "2026-03-01 09:00:00", entry.DateStamp).number, 0);
        EXPECT_EQ(documents::CompareDownloadEntry(entry, path), documents::kLocalFileCurrent);
    }
    EXPECT_TRUE(QFile::exists(roots.DocumentsData + "/Symbol Libraries/Motor.slb"));
    EXPECT_TRUE(QFile::exists(roots.DocumentsData + "/Symbol Libraries/Motors/Pump.slb"));
    EXPECT_TRUE(documents::BuildDownloadList(entries, roots, {10, 4, 4}, upgrade).TopNodes.empty());
    EXPECT_EQ(targetEntries().join(','), "data,docs,Index.dat");
    EXPECT_TRUE(QDir(roots.ApplicationData).isEmpty());
}

} // namespace
} // namespace download_transfer_test
