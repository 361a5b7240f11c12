// Help topics for the tests of what shows them: a help folder of the test's
// own whose index names each id's topic after it ("3780,topic 3780"), a
// topic file for each that says its name, and the topics the help pane
// loads, listed in order as they come.
#pragma once

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_text_control.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A topic file: the two leading bytes, then the text as a document of the
// text control's own format.
inline void WriteHelpTopic(const QString& path, const QString& text) {
    documents::DocumentTextControl control;
    control.setPlainText(text);
    const QString page = path + ".page";
    control.Save(page, 0, documents::DocumentTextControl::kOwnFormat);
    QFile pageFile(page);
    if (!pageFile.open(QIODevice::ReadOnly)) return;
    const QByteArray document = pageFile.readAll();
    pageFile.remove();
    QFile topic(path);
    if (topic.open(QIODevice::WriteOnly)) topic.write(QByteArray("TW") + document);
}

inline std::string HelpTopicName(int32_t id) { return "topic " + std::to_string(id); }

class ShownHelpTopics {
public:
    explicit ShownHelpTopics(const std::vector<int32_t>& ids) {
        const QString folder = QString::fromStdString(m_folder.path());
        QFile index(folder + "/Active Help Index.dat");
        if (index.open(QIODevice::WriteOnly)) {
            for (const int32_t id : ids) {
                const QString name = QString::fromStdString(HelpTopicName(id));
                index.write(QString("%1,%2\r\n").arg(id).arg(name).toUtf8());
                WriteHelpTopic(folder + "/" + name + ".txw", name);
            }
        }
        index.close();
        m_previousFolder = shell::Program().ApplicationFolders.ActiveHelpFolder;
        shell::Program().ApplicationFolders.ActiveHelpFolder = folder;
        shell::Program().activeHelp.LastTopicName.clear();
        LOADACTIVEHELPINDEXFILE(QFile::encodeName(index.fileName()).constData());
        if (documents::DocumentControls* pane = shell::Program().windows.MainDocuments) {
            documents::DocumentTextControl* text = pane->txActiveHelp;
            m_watch = QObject::connect(text, &QTextEdit::textChanged, [this, text] { noteText(text->toPlainText()); });
        }
    }
    ~ShownHelpTopics() {
        QObject::disconnect(m_watch);
        LOADACTIVEHELPINDEXFILE("");
        shell::Program().ApplicationFolders.ActiveHelpFolder = m_previousFolder;
        shell::Program().activeHelp.LastTopicName.clear();
    }
    ShownHelpTopics(const ShownHelpTopics&) = delete;
    ShownHelpTopics& operator=(const ShownHelpTopics&) = delete;

    // The topics the pane loaded, in order.
    const std::vector<std::string>& shown() const { return m_shown; }
    // Forgets the topics loaded so far and the last one asked for, so the next is loaded whatever it is.
    void clear() {
        m_shown.clear();
        shell::Program().activeHelp.LastTopicName.clear();
    }
    // The topic the program last asked for, loaded or not.
    static std::string last() { return shell::Program().activeHelp.LastTopicName.toStdString(); }
    // Runs after each topic the pane loads.
    void onShown(std::function<void(const std::string&)> reaction) { m_reaction = std::move(reaction); }

private:
    void noteText(const QString& text) {
        const std::string topic = text.trimmed().toStdString();
        if (topic.empty() || (!m_shown.empty() && m_shown.back() == topic)) return;
        m_shown.push_back(topic);
        if (m_reaction) m_reaction(topic);
    }

    TemporaryFolder m_folder;
    QString m_previousFolder;
    QMetaObject::Connection m_watch;
    std::vector<std::string> m_shown;
    std::function<void(const std::string&)> m_reaction;
};

} // namespace testing_support
