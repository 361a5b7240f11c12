// Damaged files for the replays through a text control's load: copies of an
// intact file cut short or with a byte changed all along, and the replay that
// loads each into a control and checks that a refused one changes nothing.
#pragma once

#include "app/documents/text_control/document_errors.h"
#include "app/documents/text_control/document_text_control.h"
#include "tests/support/file_bytes.h"

#include <QByteArray>
#include <QString>
#include <QTextCursor>
#include <QTextList>
#include <QTextListFormat>
#include <QTextTable>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

struct DamagedFile {
    std::string what;
    QByteArray bytes;
};

// The intact file cut short, and with one byte flipped by `flip`, at `places`
// places spread along it (every byte when it has fewer).
inline std::vector<DamagedFile> CutAndChangedCopies(const QByteArray& intact, char flip, qsizetype places) {
    std::vector<DamagedFile> copies;
    const qsizetype step = std::max<qsizetype>(1, intact.size() / places);
    for (qsizetype at = 0; at < intact.size(); at += step) {
        copies.push_back({"cut at " + std::to_string(at), intact.left(at)});
        QByteArray changed = intact;
        changed[at] = static_cast<char>(changed[at] ^ flip);
        copies.push_back({"byte changed at " + std::to_string(at), changed});
    }
    return copies;
}

// Adds a 2 x 2 table with a filled cell and, after it, a bulleted item with a
// numbered list nested under it: the parts a damaged file's reader must
// take apart most carefully.
inline void InsertTableAndNestedList(QTextCursor& cursor) {
    cursor.insertTable(2, 2)->cellAt(1, 1).firstCursorPosition().insertText("cell");
    cursor.movePosition(QTextCursor::End);
    cursor.insertList(QTextListFormat::ListDisc);
    cursor.insertText("item");
    QTextListFormat inner;
    inner.setStyle(QTextListFormat::ListDecimal);
    inner.setIndent(2);
    cursor.insertList(inner);
    cursor.insertText("inner item");
}

// What the control saves in the format at the path.
inline QByteArray SavedBytes(const documents::DocumentTextControl& control, int32_t format, const QString& path) {
    EXPECT_EQ(control.Save(path, 0, format).number, 0);
    return fileBytes(path);
}

// Loads each file at the path into a control holding "kept": none may crash
// it, and one it refuses must be a damaged file (or, for a text format, one
// that holds no text) that left "kept" alone.
// Returns how many were refused.
inline int ReplayDamagedFiles(const std::vector<DamagedFile>& files, int32_t format, const QString& path) {
    int refused = 0;
    documents::DocumentTextControl control;
    for (const DamagedFile& damaged : files) {
        EXPECT_TRUE(writeFileBytes(path, damaged.bytes));
        control.setPlainText("kept");
        const documents::DocumentFileStatus status = control.Load(path, 0, format);
        if (status.number == 0) continue;
        ++refused;
        EXPECT_TRUE(status.number == documents::kDocumentDamagedFile || status.number == documents::kDocumentNotText)
            << format << ": " << damaged.what << " gave " << status.number;
        EXPECT_EQ(control.toPlainText(), "kept") << format << ": " << damaged.what;
    }
    return refused;
}

} // namespace testing_support
