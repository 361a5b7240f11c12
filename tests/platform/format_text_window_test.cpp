// The format-text window: it keeps its place, size, font and text, and
// answers its lines as the line breaker gives them, also after its font was
// deleted; lines that do not exist have no start and no length.

#include "gdi_canvas.h"

#include "platform/gdi/text_wrap.h"
#include "platform/user/format_text_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace gdi_testing;
using platform::user::FormatTextWindow;

// The registry takes ownership of the window; the fixture keeps its id and a plain pointer found
// through that id. The pointer must not be used after the destructor has unregistered the id.
class FormatText : public ::testing::Test {
protected:
    FormatText() {
        ensureGuiApplication();
        id = platform::user::registerWindow(std::make_unique<FormatTextWindow>());
        window = platform::handles().find<FormatTextWindow>(id);
    }
    ~FormatText() override { platform::user::unregisterWindow(id); }

    Handle id = 0;
    FormatTextWindow* window = nullptr;
};

TEST_F(FormatText, AnswersTheLinesOfItsTextAtItsWidthInItsFont) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->kind(), platform::user::WindowKind::EditControl);
    const std::string text = "Overload relay of the main motor\r\nM1";
    const Handle font = createFont(arial(-13));
    window->setFont(font);
    window->move(1, 1, 90, 40);
    window->setText(text);
    EXPECT_EQ(window->font(), font);
    EXPECT_TRUE(deleteObject(font)) << "the window does not hold the font";

    // Worked out from the font's description and not from the handle, which is deleted by now. The
    // window must therefore answer from what it kept of the font.
    const auto expected = wrapText(text, arial(-13), 90);
    // CR LF alone gives two lines, so a third proves that the width of 90 broke the text as well.
    // Without this check a window that ignores its width could pass.
    ASSERT_GT(expected.size(), 2u);
    ASSERT_EQ(window->lineCount(), static_cast<int32_t>(expected.size()));
    for (size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(window->lineIndex(static_cast<int32_t>(n)), expected[n].first) << n;
        EXPECT_EQ(window->lineLength(static_cast<int32_t>(n)), expected[n].length) << n;
    }
    // The first index past the end and -1 both give a start of -1, since 0 is the valid start of
    // the first line.
    EXPECT_EQ(window->lineIndex(window->lineCount()), -1);
    EXPECT_EQ(window->lineLength(window->lineCount()), 0);
    EXPECT_EQ(window->lineIndex(-1), -1);
    EXPECT_EQ((std::array{window->left(), window->top(), window->width(), window->height()}),
              (std::array{1, 1, 90, 40}));

    window->move(1, 1, 2000, 40);
    EXPECT_EQ(window->lineCount(), 2) << "a wider window breaks only at CR LF";
    window->setText("");
    EXPECT_EQ(window->lineCount(), 1) << "an empty text is one empty line";
    platform::user::setWindowText(id, text);
    EXPECT_EQ(window->lineCount(), 2) << "a text given through the window registry is laid out too";
}

TEST_F(FormatText, ANewWindowOrAFontThatIsNoneLaysOutInTheSystemFont) {
    const std::string text = "alpha beta gamma delta";
    window->move(0, 0, 70, 20);
    window->setText(text);
    const FontSpec& systemFont = platform::handles().find<Font>(getStockObject(StockObject::SystemFont))->spec;
    const auto system = wrapText(text, systemFont, 70);
    EXPECT_EQ(window->lineCount(), static_cast<int32_t>(system.size()));
    window->setFont(createFont(arial(-40)));
    // The large font must change the count, or the return to the system font's count below would
    // prove nothing.
    EXPECT_NE(window->lineCount(), static_cast<int32_t>(system.size()));
    // The test kept no handle of its own, so it asks the window for it, before setFont(0) replaces
    // it.
    deleteObject(window->font());
    window->setFont(0);
    EXPECT_EQ(window->lineCount(), static_cast<int32_t>(system.size()));
}

} // namespace
