// The shipped SYMEDIT.DAT as the build generates it: it reads back equal to
// its source, and every class has a caption for each of its frames and a tip
// for each connection point its line style uses, and nothing beyond.

#include "app/symbols/symbol_editor_texts_file.h"
#include "tests/support/file_bytes.h"
#include "tools/catalogue/catalogue.h"
#include "tools/symbol_editor_texts/texts_source.h"

#include <gtest/gtest.h>

#include <string>

namespace symbol_editor_texts_tests {

const std::string kSourceData = TRELLISANDE_SOURCE_DATA;

symbols::SymbolEditorTextsFile shippedFile() {
    return symbols::ParseSymbolEditorTexts(
        testing_support::fileBytes(TRELLISANDE_DATA_FOLDER "/Program Files/SYMEDIT.DAT").toStdString());
}

TEST(ShippedSymbolEditorTexts, ReadBackEqualToTheirSource) {
    std::string error;
    const auto source = symbol_editor_texts::readTextsSource(kSourceData + "/symbol_editor_texts.json", error);
    ASSERT_TRUE(source) << error;
    const symbols::SymbolEditorTextsFile shipped = shippedFile();
    EXPECT_EQ(shipped.checkValue, symbols::kSymbolEditorCheckValue);
    EXPECT_TRUE(shipped.texts == *source);
}

TEST(ShippedSymbolEditorTexts, CaptionEachFrameAndTipEachUsedPointOfEveryClass) {
    std::string error;
    const auto catalogue = catalogue::readCatalogue(kSourceData + "/symbol_classes.json", error);
    ASSERT_TRUE(catalogue) << error;
    const symbols::SymbolEditorTexts texts = shippedFile().texts;
    for (int32_t symbolClass = 1; symbolClass <= catalogue::kLastClass; ++symbolClass) {
        const catalogue::SymbolClass& entry = catalogue->classes[static_cast<size_t>(symbolClass)];
        SCOPED_TRACE("class " + std::to_string(symbolClass));
        for (int32_t frame = 1; frame <= symbols::kSymbolFrameRows; ++frame) {
            EXPECT_EQ(texts.frameCaption(symbolClass, frame).isEmpty(), frame > entry.frames) << "frame " << frame;
        }
        const auto& codes = catalogue->lineStyles[static_cast<size_t>(entry.lineStyle)].codes;
        for (int32_t point = 1; point <= symbols::kConnectionPointRows; ++point) {
            const bool used = (codes[static_cast<size_t>(point - 1)] & 2) != 0;
            EXPECT_EQ(texts.pointTip(symbolClass, point).isEmpty(), !used) << "point " << point;
        }
    }
}

} // namespace symbol_editor_texts_tests
