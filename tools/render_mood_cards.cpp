// Draws the order card in each customer mood as players with normal vision,
// protanopia, deuteranopia and tritanopia see it, into one PNG (a row per vision,
// calmest mood first), and prints how far apart neighbouring moods look:
//   render-mood-cards <out.png> [assets folder]
// For each vision and each pair of neighbouring moods: the CIEDE2000 difference of
// the cards' body colours, and the share of the face's box where the faces differ.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameTables.h"
#include "tools/mood_cards.h"
#include "tools/png_file.h"

namespace {

constexpr int kMoods = 5;
constexpr int kGap = 8;  // between the cards, in pixels of the page's colour
constexpr std::uint32_t kPage = 0x3A2418;

int run(const std::filesystem::path& out, const std::filesystem::path& assets) {
    const std::array<std::uint32_t, kMoods> colours = core::buildAngerLevels();
    std::vector<tools::CardImage> cards;
    for (int mood = kMoods - 1; mood >= 0; --mood) {
        cards.push_back(tools::drawMoodCard(assets, mood, colours[mood]));
    }
    const int cardW = cards[0].width, cardH = cards[0].height;
    const int width = kMoods * (cardW + kGap) + kGap;
    const int height = static_cast<int>(tools::kVisions.size()) * (cardH + kGap) + kGap;
    std::vector<std::uint8_t> page(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < page.size(); ++i) page[i] = kPage >> (16 - 8 * (i % 3)) & 0xFF;

    std::printf("%-13s %-8s %9s %9s\n", "vision", "moods", "CIEDE2000", "face");
    for (std::size_t row = 0; row < tools::kVisions.size(); ++row) {
        const tools::Vision vision = tools::kVisions[row];
        std::vector<tools::CardImage> seen;
        for (const tools::CardImage& card : cards) seen.push_back(tools::seenWith(card, vision));
        for (int i = 0; i < kMoods; ++i) {
            const int left = kGap + i * (cardW + kGap),
                      top = kGap + static_cast<int>(row) * (cardH + kGap);
            for (int y = 0; y < cardH; ++y) {
                for (int x = 0; x < cardW; ++x) {
                    const std::uint32_t pixel = seen[i].at(x, y);
                    std::uint8_t* to =
                        &page[(static_cast<std::size_t>(top + y) * width + left + x) * 3];
                    to[0] = pixel >> 16 & 0xFF;
                    to[1] = pixel >> 8 & 0xFF;
                    to[2] = pixel & 0xFF;
                }
            }
            if (i == 0) continue;
            const int mood = kMoods - 1 - i;
            std::printf(
                "%-13s %d-%d      %9.1f %8.0f%%\n", std::string(tools::visionName(vision)).c_str(),
                mood + 1, mood,
                tools::ciede2000(tools::bodyColour(seen[i - 1]), tools::bodyColour(seen[i])),
                100 * tools::faceDifference(seen[i - 1], seen[i]));
        }
    }
    if (!tools::writePng(out, width, height, page)) {
        std::fprintf(stderr, "render-mood-cards: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: render-mood-cards <out.png> [assets folder]\n");
        return 2;
    }
    try {
        return run(argv[1], argc == 3 ? argv[2] : CRUST_RUSH_ASSET_DIR);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render-mood-cards: %s\n", e.what());
        return 1;
    }
}
