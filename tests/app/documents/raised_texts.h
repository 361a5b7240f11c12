// Test support: the texts a document shows raised (note and comment marks), in order.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>

namespace testing_support {

// The texts shown raised, in order, "|" between them.
inline QString RaisedTexts(const QTextDocument& text) {
    QStringList raised;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript) {
                raised.push_back(fragment.fragment().text());
            }
        }
    }
    return raised.join(u'|');
}

} // namespace testing_support
