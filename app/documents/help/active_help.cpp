// Showing help topics in the pane, and the help folder's index and topic
// files: reading the index's names, removing unused topics, listing missing ones.

#include "app/documents/help/active_help.h"

#include "app/base/app_message_box.h"
#include "app/base/command_line.h"
#include "app/base/data_folders.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextStream>

namespace documents {
namespace active_help {

using shell::Program;

constexpr char kIndexFileName[] = "Active Help Index.dat";
constexpr char kTopicExtension[] = ".txw";
// A topic file starts with two bytes of its own before the document.
constexpr int32_t kTopicHeaderBytes = 2;

// The shipped help folder; the user's own one (downloaded topics and index)
// is searched before it.
QString helpFolder() { return Program().ApplicationFolders.ActiveHelpFolder; }

// The number a text starts with, as the index reads its ids; 0 when none.
double leadingNumber(const QString& text) {
    const QRegularExpression number(R"(^[+-]?(\d+\.?\d*|\.\d+))");
    const QRegularExpressionMatch match = number.match(text.trimmed());
    return match.hasMatch() ? match.captured(0).toDouble() : 0;
}

// The file of the name in one help folder: the exact name, else one that
// differs only in letter case; "" when there is none.
QString topicFileIn(const QDir& folder, const QString& fileName) {
    if (QFileInfo(folder.filePath(fileName)).isFile()) return folder.filePath(fileName);
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    }
    return {};
}

// The topic's file in the user's help folder, else in the shipped one.
QString topicFile(const QString& name) {
    for (const QString& layer : shell::DataFolderLayers(helpFolder())) {
        const QString found = topicFileIn(QDir(layer), name + kTopicExtension);
        if (!found.isEmpty()) return found;
    }
    return {};
}

bool debugInfoShown() {
    int32_t& value = Program().activeHelp.DebugSwitch;
    if (value < 0) value = leadingNumber(shell::CommandLineSwitch("Debug Active Help")) > 0 ? 1 : 0;
    return value > 0;
}

// Loads the topic into the pane; a failure leaves the pane as it was. The
// reader starts at the caret at the top of the topic.
void loadTopic(DocumentTextControl& control, const QString& name) {
    const QString path = topicFile(name);
    if (path.isEmpty()) return;
    if (control.Load(path, kTopicHeaderBytes, DocumentTextControl::kOwnFormat).number != 0) return;
    control.SetViewMode(kHelpTopicViewMode);
    control.moveCursor(QTextCursor::Start);
    control.verticalScrollBar()->setValue(0);
}

QString topicNameOf(int32_t topicId) {
    return platform::text::fromCp1252(GETACTIVEHELPFILENAMEFROMID(topicId)).trimmed();
}

// The "*.txw" files directly in the user's help folder, the one the program
// may change (letter case of the extension ignored, links included, folders
// left out).
QFileInfoList topicFiles() {
    QDir folder(shell::UserDataPath(helpFolder()));
    folder.setNameFilters({QString("*") + kTopicExtension});
    QFileInfoList files;
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.isSymLink() || !entry.isDir()) files.push_back(entry);
    }
    return files;
}

QString defaultPrinterName() {
    if (const auto& seam = Program().seams.DefaultPrinterName) return seam();
    return QPrinterInfo::defaultPrinterName();
}

// A print job on the default printer holding one empty line, open while it
// lives; none where there is no printer.
class EmptyPrintJob {
public:
    EmptyPrintJob() {
        const QString name = defaultPrinterName();
        if (name.isEmpty()) return;
        m_printer.setPrinterName(name);
        if (m_painter.begin(&m_printer)) m_painter.drawText(QPoint(0, m_painter.fontMetrics().ascent()), QString());
    }
    ~EmptyPrintJob() {
        if (m_painter.isActive()) m_painter.end();
    }
    EmptyPrintJob(const EmptyPrintJob&) = delete;
    EmptyPrintJob& operator=(const EmptyPrintJob&) = delete;

private:
    QPrinter m_printer;
    QPainter m_painter;
};

} // namespace active_help

void ShowActiveHelpTopic(int32_t topicId) {
    using namespace active_help;
    DocumentControls* pane = Program().windows.MainDocuments;
    if (topicId == kClearHelpTopic) {
        if (pane != nullptr) pane->txActiveHelp->ResetDocument();
        return;
    }
    const QString name = topicNameOf(topicId);
    if (pane != nullptr && debugInfoShown()) {
        pane->lblDebugActiveHelpInfo->setText(name + ", " + QString::number(topicId));
        pane->lblDebugActiveHelpInfo->show();
    }
    QString& last = Program().activeHelp.LastTopicName;
    if (name.isEmpty() || name == last) return;
    last = name;
    if (pane != nullptr) loadTopic(*pane->txActiveHelp, name);
}

bool ActiveHelpMayUpdate() {
    const shell::DesignInputState& input = shell::Program().designInput;
    return input.DrawingToolKind == 0 && !input.DrawingObjectMoving && !input.DrawingObjectResizing;
}

ActiveHelpIndexNames ReadActiveHelpIndexNames() {
    using namespace active_help;
    QFile file(shell::ReadableDataPath(QDir(helpFolder()).filePath(kIndexFileName)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    ActiveHelpIndexNames index{true, {}};
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QStringList parts = lines.readLine().split(QLatin1Char(','));
        if (parts.size() < 2 || leadingNumber(parts[0]) <= 0 || parts[1].trimmed().isEmpty()) continue;
        index.names.push_back(parts[1].trimmed());
    }
    if (file.error() != QFileDevice::NoError) return {};
    return index;
}

int32_t ReadActiveHelpIndex() {
    const ActiveHelpIndexNames index = ReadActiveHelpIndexNames();
    return index.read ? static_cast<int32_t>(index.names.size()) : -1;
}

// Each file is named by its exact path, so that a name with "*" or "?"
// stands for itself alone; a link is removed as a link.
void RemoveUnusedActiveHelpFiles(int32_t reportOnly) {
    using namespace active_help;
    const QStringList names = ReadActiveHelpIndexNames().names;
    if (names.isEmpty()) return;
    for (const QFileInfo& file : topicFiles()) {
        const QString topic = file.fileName().chopped(static_cast<int>(qstrlen(kTopicExtension)));
        if (names.contains(topic, Qt::CaseInsensitive)) continue;
        if (reportOnly != 0) {
            shell::AppMsgBox("Unused File: " + file.fileName());
        } else {
            QFile::remove(file.filePath());
        }
    }
}

void ListUnresolvedActiveHelpEntries() {
    const active_help::EmptyPrintJob job;
    for (const QString& name : ReadActiveHelpIndexNames().names) {
        if (active_help::topicFile(name).isEmpty()) shell::AppMsgBox("Unresolved: " + name);
    }
}

} // namespace documents
