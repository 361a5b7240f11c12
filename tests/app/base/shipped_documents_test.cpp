/*
 * Runs PutInShippedDocuments on two real folders and checks by file contents what it puts in,
 * updates or leaves to the user. Each test lays out the shipped and documents folders, calls
 * install() and reads the documents back. A second call in the same test stands for a later
 * install, working on what the first one left, so the order of writes and installs is part of each
 * case. The list returned names the files that could not be put in, and an empty one means
 * success.
 */
#include "app/base/shipped_documents.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace {

using shell::PutInShippedDocuments;

// A shipped folder and a user's documents folder, and the files in them.
class ShippedDocumentsTest : public ::testing::Test {
protected:
    QString shipped(const QString& file = {}) const { return path("shipped", file); }
    QString documents(const QString& file = {}) const { return path("documents", file); }

    // Creates the parent folders and replaces older contents. A failed ASSERT in here leaves only
    // this helper, and the test itself goes on.
    static void write(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The marker text makes an absent file differ from an empty one in a comparison.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QStringList install() const { return PutInShippedDocuments(shipped(), documents()); }

private:
    // An empty file name gives the folder itself, which is how install() gets its two roots.
    // Nothing is created here.
    QString path(const char* folder, const QString& file) const {
        const QString root = QString::fromStdString(m_folder.file(folder));
        return file.isEmpty() ? root : root + '/' + file;
    }
    testing_support::TemporaryFolder m_folder;
};

TEST_F(ShippedDocumentsTest, ANewFolderGetsEveryFileAndLaterInstallsKeepWhatTheUserChanged) {
    const QString kinds[] = {"Symbol Libraries/Default Library.SLB", "Templates/Motor Starter.TPL",
                             "Legends/Title Block.LEG", "Wire Label Templates/Sheet.twt"};
    for (const QString& kind : kinds) write(shipped(kind), "first " + kind.toUtf8());
    EXPECT_TRUE(install().isEmpty());
    for (const QString& kind : kinds) EXPECT_EQ(read(documents(kind)), "first " + kind.toUtf8()) << kind.toStdString();

    // Each file takes one part before the second install: edited, left alone, removed, and edited
    // under other contents. Only the one left alone may receive the new version.
    const QString& kept = kinds[0];
    const QString& updated = kinds[1];
    const QString& removed = kinds[2];
    const QString& changedBoth = kinds[3];
    write(documents(kept), "the user's symbols");
    QFile::remove(documents(removed));
    write(documents(changedBoth), "the user's labels");
    // Every shipped file changes, so a document that stays as it was has been kept on purpose and
    // not for want of an update.
    for (const QString& kind : kinds) write(shipped(kind), "second " + kind.toUtf8());
    write(shipped("Samples/New.lad"), "added");
    EXPECT_TRUE(install().isEmpty());
    EXPECT_EQ(read(documents(kept)), "the user's symbols");
    EXPECT_EQ(read(documents(updated)), "second " + updated.toUtf8()) << "untouched, so the newer install's";
    EXPECT_FALSE(QFileInfo::exists(documents(removed))) << "the user removed it";
    EXPECT_EQ(read(documents(changedBoth)), "the user's labels");
    EXPECT_EQ(read(documents("Samples/New.lad")), "added");

    // The record of what was put in stays, so the user's file stays theirs
    // through every later install.
    write(shipped(kept), "third");
    EXPECT_TRUE(install().isEmpty());
    EXPECT_EQ(read(documents(kept)), "the user's symbols");
}

// The documents are there before any install. A file equal to the shipped one counts as shipped
// and is updated later, while one that differs counts as the user's from the first install on.
TEST_F(ShippedDocumentsTest, AFolderFilledBeforeTheListKeepsItsOwnFilesAndTakesUpdatesOfTheShippedOnes) {
    write(shipped("a.SLB"), "shipped a");
    write(shipped("b.SLB"), "shipped b");
    write(documents("a.SLB"), "shipped a");
    write(documents("b.SLB"), "someone's b");
    EXPECT_TRUE(install().isEmpty());
    EXPECT_EQ(read(documents("b.SLB")), "someone's b");
    write(shipped("a.SLB"), "newer a");
    write(shipped("b.SLB"), "newer b");
    EXPECT_TRUE(install().isEmpty());
    EXPECT_EQ(read(documents("a.SLB")), "newer a") << "it was as shipped";
    EXPECT_EQ(read(documents("b.SLB")), "someone's b");
}

TEST_F(ShippedDocumentsTest, NamesWhatCannotBePutInAndPutsItInOnceItCan) {
    write(shipped("Templates/Default.tpw"), "template");
    write(shipped("Legends/Title Block.LEG"), "legend");
    // A plain file with the folder's name keeps the Templates folder from being created, so the
    // template has nowhere to go.
    write(documents("Templates"), "a file where the folder belongs");
    const QStringList failures = install();
    ASSERT_EQ(failures.size(), 1) << failures.join('\n').toStdString();
    EXPECT_TRUE(failures[0].contains("Templates/Default.tpw"));
    EXPECT_EQ(read(documents("Legends/Title Block.LEG")), "legend") << "the others are put in";
    // With the obstacle gone the next install puts the template in: a file that failed is tried
    // again, unlike one the user removed.
    QFile::remove(documents("Templates"));
    EXPECT_TRUE(install().isEmpty());
    EXPECT_EQ(read(documents("Templates/Default.tpw")), "template");
}

// Neither folder exists at the start. A missing shipped folder is no failure, and the documents
// folder is not created for nothing.
TEST_F(ShippedDocumentsTest, NoShippedFolderPutsInNothing) {
    EXPECT_TRUE(install().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(documents()));
}

} // namespace
