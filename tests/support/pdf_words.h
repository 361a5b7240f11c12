// The words of a PDF page's text layer with their boxes, as pdftotext -bbox
// gives them, to find where a printed text stands on its page.
#pragma once

#include "tests/support/deadline.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <vector>

namespace testing_support {

// A word and its box in points from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of page `page` (from 1) in reading order; none when pdftotext fails.
inline std::vector<PdfWord> pdfWords(const QString& pdf, int page = 1) {
    QProcess process;
    const QString number = QString::number(page);
    process.start("pdftotext", {"-bbox", "-f", number, "-l", number, pdf, "-"});
    process.waitForFinished(kOutsideProgramDeadlineMs);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const QPointF from(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF to(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(from, to)});
    }
    return words;
}

} // namespace testing_support
