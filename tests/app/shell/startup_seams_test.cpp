/*
 * Checks the message log that environment variables switch on: a message box is written to a file
 * as a request line and an answer line, and the answer comes from a variable instead of a user.
 * The variables must be set before the log is installed.
 */
#include "app/shell/startup_seams.h"

#include "app/base/app_message_box.h"
#include "platform/user/message_box.h"
#include "tests/support/temporary_folder.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace platform::user;

// Sets the message log's variables for one test and takes the log down after it.
class MessageLog : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TRELLISANDE_MESSAGE_LOG", QFile::encodeName(path()));
        qputenv("TRELLISANDE_MESSAGE_ANSWERS", "7");
        shell::InstallMessageLogFromEnvironment();
    }
    void TearDown() override {
        setMessageBoxPresenter({});
        qunsetenv("TRELLISANDE_MESSAGE_LOG");
        qunsetenv("TRELLISANDE_MESSAGE_ANSWERS");
    }
    QString path() const { return QString::fromStdString(m_folder.file("messages.log")); }
    // Splitting at line feeds works because a message's own line breaks are logged as the
    // characters \r\n, so one entry stays on one line.
    QStringList lines() const {
        QFile log(path());
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(MessageLog, KeepsEveryLetterOfAMessageAsTyped) {
    const QString text = QString::fromUtf8("Файл «Трансформатор» не найден: 变压器, Grüße, € 5.\r\n\r\nДальше?");
    EXPECT_EQ(shell::AppMsgBox(text, MB_YESNO, QString::fromUtf8("Сообщение")), IDNO);
    const QStringList expected = {
        QString::fromUtf8("request style=0x4 caption=\"Сообщение\" text=\"Файл «Трансформатор» не найден: 变压器, "
                          "Grüße, € 5.\\r\\n\\r\\nДальше?\""),
        "answer 7",
    };
    EXPECT_EQ(lines(), expected);
}

// The engine's texts are Windows-1252 bytes: they are logged as the letters they stand for.
TEST_F(MessageLog, KeepsTheEnginesLettersAsTheyStandForThem) {
    // The literal is split after \xDF because the hex escape would otherwise take in the letter e.
    // The result is 7 although the box has just an OK button: the answer is passed on as given.
    EXPECT_EQ(showEngineMessageBox("Gr\xFC\xDF" "e \x80 5", "Caf\xE9", MB_OK), 7);
    ASSERT_FALSE(lines().isEmpty());
    EXPECT_EQ(lines()[0], QString::fromUtf8("request style=0x0 caption=\"Café\" text=\"Grüße € 5\""));
}

} // namespace
