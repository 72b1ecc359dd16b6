/*
 * Checks how SdlText lays out text by the size of the texture it returns, never by its pixels.
 * Heights are compared with that of a single line and widths with the box or a single word, so the
 * tests hold for whatever font the machine has.
 */
#include "platform/sdl/SdlText.h"

#include <gtest/gtest.h>

#include "tests/sdl/OffscreenRenderer.h"

namespace {

using platform::SdlText;
using platform::TextStyle;
using testing_support::OffscreenRenderer;

struct Size {
    int w = 0, h = 0;
};

class SdlTextTest : public ::testing::Test {
  protected:
    Size sizeOf(const std::string& text, int boxWidth, TextStyle style = {}) {
        SDL_Texture* texture = text_.texture(text, style, 20, boxWidth);
        Size size;
        // Without a texture the size stays 0 x 0, which is how the first test notices a missing
        // font.
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.w, &size.h);
        return size;
    }

    // Declared before text_, which takes its renderer, and so destroyed after it.
    OffscreenRenderer out_{8, 8};
    SdlText text_{out_.renderer()};
};

TEST_F(SdlTextTest, BreaksAtNewlinesAndWrapsAtSpacesWithinTheBox) {
    const Size one = sizeOf("pizza", 400);
    ASSERT_GT(one.h, 0) << "no font on this machine";
    EXPECT_EQ(one.w, 400);  // as wide as its box

    const Size two = sizeOf("pizza\npizza", 400);
    // Between one and a half and two and a half lines: two lines, whatever the font's spacing.
    EXPECT_GT(two.h, one.h * 3 / 2);
    EXPECT_LT(two.h, one.h * 5 / 2);

    const Size wrapped = sizeOf("one two three four five six seven eight", 90);
    EXPECT_EQ(wrapped.w, 90);
    EXPECT_GT(wrapped.h, one.h * 3);

    const Size blankLine = sizeOf("pizza\n\npizza", 400);
    EXPECT_GT(blankLine.h, two.h);
}

TEST_F(SdlTextTest, AWordWiderThanTheBoxWidensTheText) {
    const Size word = sizeOf("Mozzarella", 10);
    EXPECT_GT(word.w, 10);
    // The words break onto separate lines, so two are no wider than one.
    EXPECT_EQ(sizeOf("Mozzarella Mozzarella", 10).w, word.w);
}

TEST_F(SdlTextTest, AnOutlineSurroundsTheLetters) {
    // A box of 0 leaves the width to the letters, so the outline's extra pixels show.
    const Size plain = sizeOf("pizza", 0);
    TextStyle outlined;
    outlined.outline = 0x000000;
    EXPECT_GT(sizeOf("pizza", 0, outlined).w, plain.w);
    EXPECT_GT(sizeOf("pizza", 0, outlined).h, plain.h);
}

TEST_F(SdlTextTest, AnEmptyTextHasNoTexture) {
    EXPECT_EQ(text_.texture("", {}, 20, 100), nullptr);
}

}  // namespace
