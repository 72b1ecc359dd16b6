#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/colour_vision.h"

// The day's order card in each customer mood, drawn offscreen by the game's renderer
// from the game's layout and art, and what a player can tell apart on it: the
// colour of its plain body and the ink of the mood's face.

namespace tools {

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

struct CardImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
    Box face;                        // where the mood's face is drawn

    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// The card of a two-kind order in this mood (0 to 4, 4 the calmest) with the mood's
// colour, as a day shows it; `assets` holds the layout and art folders.
CardImage drawMoodCard(const std::filesystem::path& assets, int mood, std::uint32_t colour);

// The card as a player with this vision sees it.
CardImage seenWith(const CardImage& card, Vision vision);

// The mean colour of the card's plain body, below its ingredients and above its foot,
// where nothing but the mood's colour shows.
std::uint32_t bodyColour(const CardImage& card);

// The face's dark ink, pixel by pixel inside its outline: the expression as a shape.
std::vector<bool> faceInk(const CardImage& card);

// The share (0 to 1) of the inside of the face where two cards' faces differ in ink.
double faceDifference(const CardImage& one, const CardImage& other);

}  // namespace tools
