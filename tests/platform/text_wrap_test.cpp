// The line breaker on a table of texts, widths and fonts: its lines tile the
// text, CR LF breaks, a word wider than the box is broken, and every break
// is where a frameless QPlainTextEdit of the same width and font, with a
// document margin of 0, puts it.

#include "platform/gdi/qt_fonts.h"
#include "platform/gdi/text_wrap.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::gdi::FontSpec;
using platform::gdi::WrappedLine;
using platform::gdi::wrapText;

// The edit needs a widget application; this program makes one for all tests.
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "text_wrap_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the program ends
}

FontSpec font(const char* face, int32_t height, int32_t weight = 0, bool italic = false) {
    FontSpec spec;
    spec.face = face;
    spec.height = height;
    spec.weight = weight;
    spec.italic = italic;
    return spec;
}

// Where a QPlainTextEdit breaks the text, in positions of the text (the
// edit counts a CR LF as one paragraph separator).
std::vector<WrappedLine> editBreaks(const std::string& text, const FontSpec& spec, int32_t width) {
    QPlainTextEdit edit;
    edit.setFrameStyle(QFrame::NoFrame);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.document()->setDocumentMargin(0);
    edit.setFont(platform::gdi::qtFont(spec));
    edit.resize(width, 400);
    edit.show();
    EXPECT_EQ(edit.viewport()->width(), width);
    edit.setPlainText(platform::text::fromCp1252(text));
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(edit.document()->documentLayout());
    std::vector<WrappedLine> lines;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        const int32_t start = block.position() + block.blockNumber();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines.push_back({start + line.textStart(), line.textLength()});
        }
    }
    return lines;
}

// The lines with the CR LF pairs between them give back the text.
std::string tiled(const std::string& text, const std::vector<WrappedLine>& lines) {
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        joined += text.substr(static_cast<size_t>(lines[i].first), static_cast<size_t>(lines[i].length));
        const size_t next = static_cast<size_t>(lines[i].first + lines[i].length);
        if (text.compare(next, 2, "\r\n") == 0) joined += "\r\n";
    }
    return joined;
}

class TextWrap : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
};

TEST_F(TextWrap, BreaksAsThePlainTextEditAndTilesTheText) {
    const FontSpec fonts[] = {font("Arial", -13), font("Times New Roman", -16, 700), font("Courier New", -12, 0, true),
                              font("Small Fonts", -9)};
    const std::string texts[] = {
        "",
        "Motor",
        "The quick brown fox jumps over the lazy dog",
        "Start push button\r\nM1 overload relay",
        "Supercalifragilisticexpialidocious motor",
        "ends with a break\r\n",
        "\r\n\r\nafter two breaks",
        "two  blanks   and three    and four",
        "K1-K2/K3,K4;K5 (run)",
        "\xC4rger \xFC" "ber Gr\xF6\xDF" "e",
    };
    for (const FontSpec& spec : fonts) {
        for (const int32_t width : {1, 25, 60, 97, 240}) {
            for (const std::string& text : texts) {
                const auto lines = wrapText(text, spec, width);
                const std::string where = spec.face + " width " + std::to_string(width) + " \"" + text + '"';
                EXPECT_EQ(lines, editBreaks(text, spec, width)) << where;
                EXPECT_EQ(tiled(text, lines), text) << where;
            }
        }
    }
}

TEST_F(TextWrap, BreaksAtCrLfBetweenWordsAndInsideAWordTooWide) {
    const FontSpec arial = font("Arial", -13);
    const auto hardBreaks = wrapText("one\r\ntwo\r\n", arial, 500);
    EXPECT_EQ(hardBreaks, (std::vector<WrappedLine>{{0, 3}, {5, 3}, {10, 0}})) << "a CR LF belongs to no line";

    // "alpha beta" is wider than 40 pixels: the blank stays on the first line.
    const auto words = wrapText("alpha beta", arial, 40);
    EXPECT_EQ(words, (std::vector<WrappedLine>{{0, 6}, {6, 4}}));

    const std::string word(40, 'W');
    const auto broken = wrapText(word, arial, 60);
    ASSERT_GT(broken.size(), 1u) << "a word wider than the box is broken";
    for (const WrappedLine& line : broken) EXPECT_GT(line.length, 0);

    EXPECT_EQ(wrapText("", arial, 60), (std::vector<WrappedLine>{{0, 0}})) << "an empty text is one empty line";
    EXPECT_EQ(wrapText("alpha beta gamma", arial, 0), (std::vector<WrappedLine>{{0, 16}})) << "no width, no breaks";
}

} // namespace
