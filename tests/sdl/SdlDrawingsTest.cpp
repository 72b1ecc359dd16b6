#include "platform/sdl/SdlDrawings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/TempFolder.h"
#include "tests/sdl/OffscreenRenderer.h"

namespace {

using platform::SdlDrawings;

// A frame that needs more than the textures' budget makes its drawings a group at a
// time. Room made for a new drawing must not destroy a made one that the same frame
// shows too: that one would be rasterised again, every frame.
TEST(SdlDrawings, RoomForANewDrawingSparesTheOnesTheFrameStillShows) {
    platform::TempFolder art;
    for (const char* name : {"a", "b", "c"}) {
        std::ofstream(art.path() / (std::string(name) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
            << R"(<circle cx="5" cy="5" r="4" fill="#00FF00"/></svg>)";
    }
    testing_support::OffscreenRenderer screen(100, 100);
    SdlDrawings drawings(screen.renderer(), art.path());
    drawings.textures().setBudget(4 * 100 * 100);  // one drawing's worth
    const std::vector<SdlDrawings::Request> shown = {{"a", 100, 100, false},
                                                     {"b", 100, 100, false}};
    // The cache's keys: a drawing's name and its size.
    auto made = [&](const char* name) {
        return drawings.textures().find(std::string(name) + "|100x100");
    };
    drawings.textures().beginFrame();
    drawings.prepare(shown, 1);
    SDL_Texture* a = made("a");
    SDL_Texture* b = made("b");
    ASSERT_TRUE(a && b);
    // Marked, to tell a texture kept from one made again.
    SDL_SetTextureAlphaMod(a, 7);
    SDL_SetTextureAlphaMod(b, 7);

    drawings.textures().beginFrame();
    drawings.prepare({{"c", 100, 100, false}, shown[0], shown[1]}, 1);
    for (const char* name : {"a", "b"}) {
        Uint8 alpha = 0;
        SDL_GetTextureAlphaMod(made(name), &alpha);
        EXPECT_EQ(alpha, 7) << name << " was made again";
    }
    EXPECT_NE(made("c"), nullptr);
}

}  // namespace
