/*
 * Checks SYMEDIT.DAT's reader first against bytes laid out by hand and then against the program's
 * own writer. The first test pins where a text stands in the file, which a round trip alone could
 * not show. The second pins the size of the written bytes, the round trip and the longest text a
 * length can hold.
 */
#include "app/symbols/symbol_editor_texts_file.h"

#include "tests/app/symbols/symbol_editor_texts_bytes.h"

#include <gtest/gtest.h>

namespace {

using symbol_editor_texts_tests::fileBytes;
using symbol_editor_texts_tests::numberedTexts;
using symbols::SymbolEditorTextsFile;

TEST(SymbolEditorTextsFile, TablesRunClassFastestInCaptionThenTipOrder) {
    const SymbolEditorTextsFile read =
        symbols::ParseSymbolEditorTexts(fileBytes(numberedTexts(), symbols::kSymbolEditorCheckValue));
    EXPECT_EQ(read.checkValue, symbols::kSymbolEditorCheckValue);
    EXPECT_EQ(read.texts.frameCaption(1, 1), "t0");
    EXPECT_EQ(read.texts.frameCaption(2, 1), "t1");
    // The place is 65 * (frame - 1) + class - 1, so class 1 of frame 2 is text 65. Tips start at
    // 520, so point 2 of class 3 is 520 + 65 + 2 = 587.
    EXPECT_EQ(read.texts.frameCaption(1, 2), "t65");
    EXPECT_EQ(read.texts.frameCaption(65, 8), "t519");
    EXPECT_EQ(read.texts.pointTip(1, 1), "t520");
    EXPECT_EQ(read.texts.pointTip(3, 2), "t587");
    EXPECT_EQ(read.texts.pointTip(65, 6), "t909");
    EXPECT_EQ(read.texts.frameCaption(66, 1), "");
    EXPECT_EQ(read.texts.pointTip(1, 7), "");
}

TEST(SymbolEditorTextsFile, WriterGivesTheBytesTheReaderTakes) {
    SymbolEditorTextsFile written;
    written.texts.setFrameCaption(38, 2, QString::fromUtf8("Position 2 \xC2\xB0"));
    written.texts.setPointTip(27, 6, "Normally Open");
    std::string bytes;
    ASSERT_TRUE(symbols::SymbolEditorTextsBytes(written, bytes));
    // The degree sign, two bytes in the UTF-8 literal, is stored as one, which makes the caption
    // 12 bytes long; the 13 are the tip.
    EXPECT_EQ(bytes.size(), 10u + 910 * 2 + 12 + 13 + 4);
    const SymbolEditorTextsFile read = symbols::ParseSymbolEditorTexts(bytes);
    EXPECT_EQ(read.texts, written.texts);
    EXPECT_EQ(read.checkValue, symbols::kSymbolEditorCheckValue);

    // Lengths are unsigned: up to 65,535 characters.
    written.texts.setPointTip(1, 1, QString(40000, 'x'));
    ASSERT_TRUE(symbols::SymbolEditorTextsBytes(written, bytes));
    EXPECT_EQ(symbols::ParseSymbolEditorTexts(bytes).texts, written.texts);
    written.texts.setPointTip(1, 1, QString(70000, 'x'));
    EXPECT_FALSE(symbols::SymbolEditorTextsBytes(written, bytes));
}

} // namespace
