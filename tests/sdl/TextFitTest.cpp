// Every text the game shows, with the longest content it can put there, drawn by the
// window's own text renderer offscreen: its letters stay inside their box, and no two
// texts shown at the same time overlap. The screens are reached as a player reaches
// them, in a game whose numbers stand at the largest the game allows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Counters.h"
#include "core/GameMain.h"
#include "core/SaveNotice.h"
#include "platform/sdl/SdlText.h"
#include "progress/ResultsRules.h"
#include "progress/ShopPages.h"
#include "progress/ShopRules.h"
#include "progress/StandRules.h"
#include "screens/Layout.h"
#include "tests/support/Harness.h"
#include "tools/sim/DayDriver.h"

namespace {

using core::GameMain;
using platform::DisplayItem;
using testing_support::Harness;

// Coins owned: more than a career gathers (the treats and each boost stop at 99).
constexpr int kLargestCoins = 9999;
// A letter's anti-aliased edge may stray this far, in stage units.
constexpr double kSlack = 0.5;
// An edge pixel this opaque counts as ink.
constexpr int kInkAlpha = 96;
// The stage's pixel scales checked: the desktop window, and a 390-point phone at three
// pixels a point (the browser's canvas).
constexpr double kScales[] = {1.0, 1170.0 / 480.0};

struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A text on the stage: its item, its path from the root and its box in stage units.
struct ShownText {
    DisplayItem* item;
    std::string path;
    Rect box;
    double sx, sy;  // the item's scale on the stage
    int order;      // its place in the drawing order
};

// A drawing on the stage, which hides what was drawn before it under its box.
struct Drawing {
    std::string path;
    Rect box;
    int order;
};

// An item that answers a touch.
struct Touchable {
    std::string path;
    Rect box;
    int order;
};

struct Stage {
    std::vector<ShownText> texts;
    std::vector<Drawing> drawings;
    std::vector<Touchable> touchables;
    int drawn = 0;

    bool contains(const Rect& outer, const Rect& inner) const {
        return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 &&
               outer.y1 >= inner.y1;
    }
    // Whether a drawing on top, not the item's own, covers the whole of its box (a
    // window over the screen, a panel over the results): a player does not see it.
    bool hidden(const std::string& path, const Rect& box, int order) const {
        return std::any_of(drawings.begin(), drawings.end(), [&](const Drawing& d) {
            return d.order > order && !d.path.starts_with(path + "/") && contains(d.box, box);
        });
    }
};

std::string childName(const DisplayItem& item, std::size_t index) {
    return item.name().empty() ? "#" + std::to_string(index) : item.name();
}

// The text items drawn now (empty ones too, for the contents tried in them) and the
// drawings, placed and ordered as the renderer draws them.
void collect(DisplayItem& item, double x, double y, double sx, double sy, const std::string& path,
             Stage& stage) {
    if (!item.visible() || item.alpha() <= 0) return;
    const double fx = x + item.x() * sx, fy = y + item.y() * sy;
    const double fsx = sx * item.scaleX(), fsy = sy * item.scaleY();
    const double w = item.baseWidth() * std::abs(fsx), h = item.baseHeight() * std::abs(fsy);
    const Rect box{fx, fy, fx + w, fy + h};
    const int order = ++stage.drawn;
    // The screens' background and the board's frame lie over the board, which shows
    // through them.
    const bool covers =
        item.name() != "background" && item.name() != "gameFrame" && !item.drawing().empty();
    if (covers && w > 0 && h > 0) stage.drawings.push_back({path, box, order});
    const bool answers = !item.touches(platform::TouchKind::Down).empty() ||
                         !item.touches(platform::TouchKind::Over).empty();
    if (answers && item.takesTouches() && w > 0 && h > 0) {
        stage.touchables.push_back({path, box, order});
    }
    if (item.isText() && w > 0 && h > 0) {
        stage.texts.push_back({&item, path, box, std::abs(fsx), std::abs(fsy), order});
    }
    std::size_t index = 0;
    for (DisplayItem* child : item.activeChildren()) {
        const std::string name = childName(*child, index++);
        collect(*child, fx, fy, fsx, fsy, path.empty() ? name : path + "/" + name, stage);
    }
}

// Where the text's ink lands on the stage at this pixel scale, as SdlRenderer draws it:
// a block as wide as the box (or its widest line), centred in the box's height and
// placed across by the alignment.
std::optional<Rect> inkOf(platform::SdlText& renderer, const ShownText& shown, double scale) {
    const platform::TextStyle& style = shown.item->textStyle();
    const double rx = scale * shown.sx, ry = scale * shown.sy;
    const int pixelSize = static_cast<int>(std::lround(style.size * ry));
    const int boxWidth = static_cast<int>(std::lround(shown.item->baseWidth() * rx));
    platform::SurfacePtr block = renderer.makeBlock(shown.item->text(), style, pixelSize, boxWidth);
    if (!block) return std::nullopt;
    SDL_LockSurface(block.get());
    int left = block->w, top = block->h, right = -1, bottom = -1;
    for (int py = 0; py < block->h; ++py) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(block->pixels) + py * block->pitch);
        for (int px = 0; px < block->w; ++px) {
            if (static_cast<int>(row[px] >> 24) < kInkAlpha) continue;
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    }
    SDL_UnlockSurface(block.get());
    if (right < 0) return std::nullopt;
    const double w = block->w * shown.sx / rx, h = block->h * shown.sy / ry;
    const Rect& box = shown.box;
    const double x = box.x0 + (box.x1 - box.x0 - w) * platform::alignShare(style.align);
    const double y = box.y0 + (box.y1 - box.y0 - h) / 2;
    const double kx = shown.sx / rx, ky = shown.sy / ry;
    return Rect{x + left * kx, y + top * ky, x + (right + 1) * kx, y + (bottom + 1) * ky};
}

std::string number(double value) {
    std::ostringstream out;
    out.precision(1);
    out << std::fixed << value;
    return out.str();
}

// How far the ink runs out of the box on each side, in words; empty when it stays in.
std::string overflow(const Rect& ink, const Rect& box) {
    const std::pair<const char*, double> sides[] = {{"left", box.x0 - ink.x0},
                                                    {"right", ink.x1 - box.x1},
                                                    {"above", box.y0 - ink.y0},
                                                    {"below", ink.y1 - box.y1}};
    std::string out;
    for (const auto& [side, by] : sides) {
        if (by > kSlack) out += (out.empty() ? "" : ", ") + number(by) + " " + side;
    }
    return out;
}

// The overlap of two inks as "W x H", empty when they do not overlap.
std::string overlap(const Rect& a, const Rect& b) {
    const double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const double h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    if (w <= kSlack || h <= kSlack) return {};
    return number(w) + " x " + number(h);
}

// Whether the item's path is `end` or ends in it.
bool atPath(const std::string& path, const std::string& end) {
    return path == end ||
           (path.size() > end.size() &&
            path.compare(path.size() - end.size() - 1, std::string::npos, "/" + end) == 0);
}

// Texts the game puts into every shown item at a path (or ending in it), longest or
// not: each is tried.
struct Contents {
    std::string itemPath;
    std::function<std::vector<std::string>(const GameMain&)> texts;
};

struct Case {
    std::string name;
    // From the main menu to what the case shows, through the real buttons.
    std::function<void(Harness&, sim::DayDriver&)> reach;
    std::vector<Contents> contents;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// The game at the largest cash, day, level and stock it allows, and more coins than a
// career gathers.
void setLargest(GameMain& game) {
    game.gameCash = core::kMostCash;
    game.gameCoins = kLargestCoins;
    game.currentDay = core::kMostCount;
    game.currentLevel = 100;
    game.treats = core::kMaxTreats;
    game.boosts.owned.fill(progress::kMaxBoostStock);
    game.scores.fill(core::kMostCash);
    game.stats.fill(core::kMostCash);
}

void touchAll(Harness& h, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        h.touch(path);
        h.advance(1000);
    }
}

std::function<void(Harness&, sim::DayDriver&)> touches(std::vector<std::string> paths) {
    return [paths](Harness& h, sim::DayDriver&) { touchAll(h, paths); };
}

std::vector<std::string> feedbackTexts(const GameMain&) {
    std::vector<std::string> texts{std::string(progress::kWelcomeText)};
    using progress::Feedback;
    for (Feedback kind : {Feedback::InsufficientFunds, Feedback::InsufficientCoins,
                          Feedback::Locked, Feedback::Owned, Feedback::Maxed, Feedback::Thx}) {
        texts.push_back(progress::feedbackMessage(kind));
    }
    return texts;
}

template <class Row>
std::vector<std::string> eachOf(const std::vector<Row>& rows,
                                const std::function<std::string(const Row&)>& text) {
    std::vector<std::string> texts;
    for (const Row& row : rows) texts.push_back(text(row));
    return texts;
}

const Contents kFeedback{"feedbackBox", feedbackTexts};

const std::vector<Contents> kRecipeContents = {
    kFeedback,
    {"nameBox",
     [](const GameMain& g) {
         return eachOf<core::ShopRecipe>(g.additionalRecipes.rows, [](const core::ShopRecipe& r) {
             return progress::upperCase(r.name);
         });
     }},
    {"ingredientsBox",
     [](const GameMain& g) {
         return eachOf<core::ShopRecipe>(g.additionalRecipes.rows, [&g](const core::ShopRecipe& r) {
             return progress::requiresText(r.recipe, g.ingredients);
         });
     }},
    {"valueBox",
     [](const GameMain& g) {
         return eachOf<core::ShopRecipe>(g.additionalRecipes.rows, [](const core::ShopRecipe& r) {
             return progress::recipeValueText(r.recipe);
         });
     }},
};

const std::vector<Contents> kBoostContents = {
    kFeedback,
    {"nameBox",
     [](const GameMain& g) {
         std::vector<std::string> texts;
         for (const auto& boost : g.boostData) texts.push_back(boost.name);
         return texts;
     }},
    {"descriptionBox",
     [](const GameMain& g) {
         std::vector<std::string> texts;
         for (const auto& boost : g.boostData) {
             texts.push_back(progress::upperCase(boost.description));
         }
         return texts;
     }},
};

const std::vector<Contents> kDrinkContents = {
    kFeedback,
    {"nameBox",
     [](const GameMain& g) {
         std::vector<std::string> texts;
         for (const auto& upgrade : g.drinkData.upgrades) texts.push_back(upgrade.name);
         return texts;
     }},
    {"descriptionBox",
     [](const GameMain& g) {
         std::vector<std::string> texts;
         for (const auto& upgrade : g.drinkData.upgrades) texts.push_back(upgrade.description);
         return texts;
     }},
    {"valueBox",
     [](const GameMain&) {
         std::vector<std::string> texts;
         for (int k = 0; k < 4; ++k) texts.push_back(progress::drinkValueText(k));
         return texts;
     }},
};

std::vector<std::string> recipeNames(const GameMain& g) {
    std::vector<std::string> names = g.recipes.names;
    for (const auto& r : g.additionalRecipes.rows) names.push_back(r.name);
    for (const auto& r : g.coinShopRecipes.rows) names.push_back(r.name);
    return names;
}

std::vector<std::string> drinkCaptions(const GameMain&) {
    return {progress::kDrinkCaptions.begin(), progress::kDrinkCaptions.end()};
}

// The most a day takes in any one of its amounts (sales, tips, costs, the day's cash):
// five figures of dollars, more than any day takes at the highest level.
constexpr double kLargestDayAmount = 99999.99;
constexpr int kLargestDayCount = 99;  // orders served, customers lost

std::vector<std::string> dayAmount(const GameMain& g) {
    return {g.global->formatted(kLargestDayAmount, true, true)};
}

// Plays a day untouched to its last second, gives it the largest figures as if play had
// made them (unless told how many orders were served and customers lost), and lets it
// end: the results count out and offer their buttons.
void endDay(Harness& h, sim::DayDriver& d, int served = kLargestDayCount,
            int lost = kLargestDayCount) {
    d.playDay();
    GameMain& g = d.game();
    while (g.gameTime > 0) h.advance(1000);
    g.roundData = {static_cast<double>(served), static_cast<double>(lost), 0,
                   kLargestDayAmount,           kLargestDayAmount,         0};
    g.roundCash = kLargestDayAmount;
    h.advance(1000);
    d.toResultsButtons();
    h.advance(3000);
}

// A day in play with every customer's card shown.
void toFullDay(Harness& h, sim::DayDriver& d) {
    d.playDay();
    auto cardsShown = [&h] {
        for (const char* card : {"o01", "o02", "o03", "o04"}) {
            if (!h.item(card).visible()) return false;
        }
        return true;
    };
    for (int waited = 0; waited < 40 && !cardsShown(); ++waited) h.advance(500);
}

// The first level whose level-up pop-up takes the layout.
int firstLevelWith(const GameMain& g, progress::PopUpLayout layout) {
    int level = 2;
    while (level < g.maxLevel && progress::popUpLayout(g.unlockables, level) != layout) ++level;
    return level;
}

// Line `line` of the news of every level whose pop-up takes the layout.
std::function<std::vector<std::string>(const GameMain&)> newsLines(progress::PopUpLayout layout,
                                                                   std::size_t line) {
    return [layout, line](const GameMain& g) {
        std::vector<std::string> lines;
        for (int level = 2; level < g.maxLevel; ++level) {
            const auto& news = g.unlockables[static_cast<std::size_t>(level - 1)];
            if (progress::popUpLayout(g.unlockables, level) == layout && news.lines.size() > line) {
                lines.push_back(news.lines[line]);
            }
        }
        return lines;
    };
}

// The level-up pop-up in one of its layouts, reached by a day ended with the experience
// the level below needs, with every message of that layout.
Case levelUp(const char* name, progress::PopUpLayout layout) {
    const std::string popUp = "levelUpWindow/popUp/";
    std::vector<Contents> contents{{popUp + "levelBox", [](const GameMain& g) {
                                        return std::vector<std::string>{
                                            "YOU ARE NOW LEVEL " + std::to_string(g.maxLevel - 1)};
                                    }}};
    const std::size_t lines = layout == progress::PopUpLayout::Plain      ? 0
                              : layout == progress::PopUpLayout::TwoLines ? 2
                                                                          : 1;
    for (std::size_t line = 0; line < lines; ++line) {
        contents.push_back(
            {popUp + "unlockBox0" + std::to_string(line + 1), newsLines(layout, line)});
    }
    return {name,
            [layout](Harness& h, sim::DayDriver& d) {
                GameMain& g = d.game();
                g.currentLevel = firstLevelWith(g, layout) - 1;
                g.currentXP = progress::xpNeed(g.xpLevels, g.currentLevel);
                endDay(h, d, 1, 0);
                EXPECT_TRUE(h.item("resultsWindow/levelUpWindow").visible());
            },
            contents};
}

const std::vector<Case> kCases = {
    {"main menu", touches({}), {}},
    {"day menu", touches({"btn01"}), {}},
    {"shop", touches({"btn01", "btn02"}), {}},
    {"shop ingredients", touches({"btn01", "btn02", "btn01"}), {kFeedback}},
    {"shop recipes", touches({"btn01", "btn02", "btn02"}), kRecipeContents},
    {"shop boosts", touches({"btn01", "btn02", "btn03"}), kBoostContents},
    {"shop treats", touches({"btn01", "btn02", "btn04"}), {kFeedback}},
    {"shop drinks", touches({"btn01", "btn02", "btn05"}), kDrinkContents},
    {"coin shop", touches({"btn01", "btn03"}), {kFeedback}},
    {"coin shop exchange", touches({"btn01", "btn03", "nextBtn"}), {kFeedback}},
    {"stats", touches({"btn01", "btn04"}), {}},
    {"tutorial page 1", touches({"btn01", "btn05"}), {}},
    {"tutorial page 2", touches({"btn01", "btn05", "nextBtn"}), {}},
    {"tutorial page 3", touches({"btn01", "btn05", "nextBtn", "nextBtn"}), {}},
    {"tutorial page 4", touches({"btn01", "btn05", "nextBtn", "nextBtn", "nextBtn"}), {}},
    {"options", touches({"btn02"}), {}},
    {"reset confirmation", touches({"btn02", "btn01"}), {}},
    {"help page 1", touches({"btn03"}), {}},
    {"help page 2", touches({"btn03", "nextBtn"}), {}},
    {"help page 3", touches({"btn03", "nextBtn", "nextBtn"}), {}},
    {"help page 4", touches({"btn03", "nextBtn", "nextBtn", "nextBtn"}), {}},
    {"high scores", touches({"btn04"}), {}},
    {"more apps", touches({"btn05"}), {}},
    {"start of a day", [](Harness&, sim::DayDriver& d) { d.toDayMenu(), d.toStartWindow(); }, {}},
    {"bonus boosts",
     [](Harness& h, sim::DayDriver& d) {
         d.toDayMenu(), d.toStartWindow(), touchAll(h, {"popUpWindow/btn02"});
     },
     {}},
    {"day in play",
     toFullDay,
     {{"orderBox", recipeNames}, {"drinkStand/textBox", drinkCaptions}, {"cashBox", dayAmount}}},
    {"pause",
     [](Harness& h, sim::DayDriver& d) { toFullDay(h, d), touchAll(h, {"pauseBtn"}); },
     {}},
    {"results",
     [](Harness& h, sim::DayDriver& d) {
         d.game().currentLevel = d.game().maxLevel - 1;
         endDay(h, d);
     },
     {}},
    levelUp("level-up", progress::PopUpLayout::Plain),
    levelUp("level-up with a line", progress::PopUpLayout::OneLine),
    levelUp("level-up with two lines", progress::PopUpLayout::TwoLines),
    levelUp("level-up with a power item", progress::PopUpLayout::PowerItem),
    {"career's end", [](Harness& h, sim::DayDriver& d) { endDay(h, d); }, {}},
};

// One problem found, and the worst case of it met.
struct Finding {
    double size = -1;
    std::string text;
};

class TextFit : public ::testing::TestWithParam<Case> {
  protected:
    platform::SdlText renderer_{nullptr};
    std::map<std::string, Finding> findings_;

    void note(const std::string& what, double size, const std::string& text) {
        Finding& f = findings_[what];
        if (size > f.size) f = {size, text};
    }

    // Checks one item's ink against its box and against the other texts' inks.
    void check(const ShownText& shown, const std::vector<ShownText>& all,
               const std::vector<std::optional<Rect>>& inks, double scale) {
        const std::optional<Rect> ink = inkOf(renderer_, shown, scale);
        if (!ink) return;
        const std::string at = " (scale " + number(scale) + ")";
        if (std::string out = overflow(*ink, shown.box); !out.empty()) {
            const Rect& b = shown.box;
            note(shown.path + " runs out of its box " + number(b.x1 - b.x0) + " x " +
                     number(b.y1 - b.y0) + at,
                 std::max({b.x0 - ink->x0, ink->x1 - b.x1, b.y0 - ink->y0, ink->y1 - b.y1}),
                 "by " + out + ": \"" + shown.item->text() + "\"");
        }
        for (std::size_t j = 0; j < all.size(); ++j) {
            if (all[j].item == shown.item || !inks[j]) continue;
            if (std::string area = overlap(*ink, *inks[j]); !area.empty()) {
                const bool first = shown.path < all[j].path;
                note((first ? shown.path : all[j].path) + " overlaps " +
                         (first ? all[j].path : shown.path) + at,
                     std::min(ink->x1, inks[j]->x1) - std::max(ink->x0, inks[j]->x0),
                     "by " + area + ": \"" + shown.item->text() + "\" and \"" +
                         all[j].item->text() + "\"");
            }
        }
    }

    void checkSaveNotice(const Stage& stage, const std::vector<ShownText>& shown);
};

// The notice that progress is not being saved, shown over the screen as the game
// shows it, with each of its messages: the message fits the notice, and the notice
// covers no text shown and nothing that answers a touch.
void TextFit::checkSaveNotice(const Stage& stage, const std::vector<ShownText>& shown) {
    screens::Layout layout;
    std::string error;
    ASSERT_TRUE(layout.load(std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "layout", error));
    platform::ItemPtr notice = layout.instantiate("saveNotice");
    Stage own;
    collect(*notice, 0, 0, 1, 1, "saveNotice", own);
    ASSERT_EQ(own.texts.size(), 1u);
    const Rect box{notice->x(), notice->y(), notice->x() + notice->baseWidth() * notice->scaleX(),
                   notice->y() + notice->baseHeight() * notice->scaleY()};
    for (const double scale : kScales) {
        for (const core::SaveNoticeText& message : core::saveNoticeTexts()) {
            own.texts[0].item->setText(message.text);
            check(own.texts[0], {}, {}, scale);
        }
        for (const ShownText& text : shown) {
            const std::optional<Rect> ink = inkOf(renderer_, text, scale);
            if (ink && !overlap(*ink, box).empty()) {
                note("saveNotice covers " + text.path, 0, "\"" + text.item->text() + "\"");
            }
        }
    }
    for (const Touchable& t : stage.touchables) {
        if (!stage.hidden(t.path, t.box, t.order) && !overlap(t.box, box).empty()) {
            note("saveNotice covers " + t.path + ", which answers touches", 0,
                 "by " + overlap(t.box, box));
        }
    }
}

TEST_P(TextFit, EveryTextStaysInItsBoxAndClearOfTheOthers) {
    if (!renderer_.makeBlock("A", {}, 20, 0)) GTEST_SKIP() << "no font on this machine";
    const Case& c = GetParam();
    Harness h;
    sim::DayDriver driver(h);
    GameMain& game = driver.game();
    setLargest(game);
    c.reach(h, driver);

    Stage stage;
    collect(game.root(), 0, 0, 1, 1, "", stage);
    std::vector<ShownText> shown;
    std::copy_if(stage.texts.begin(), stage.texts.end(), std::back_inserter(shown),
                 [&stage](const ShownText& t) { return !stage.hidden(t.path, t.box, t.order); });
    ASSERT_FALSE(shown.empty());
    for (const double scale : kScales) {
        std::vector<std::optional<Rect>> inks;
        for (const ShownText& s : shown) inks.push_back(inkOf(renderer_, s, scale));
        for (const ShownText& s : shown) check(s, shown, inks, scale);

        // Every content the game may put into an item, tried in each item at that path.
        for (const Contents& contents : c.contents) {
            std::vector<std::size_t> places;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                if (atPath(shown[i].path, contents.itemPath)) places.push_back(i);
            }
            EXPECT_FALSE(places.empty()) << contents.itemPath << " is not shown";
            for (const std::string& text : contents.texts(game)) {
                for (std::size_t i : places) {
                    const std::string kept = shown[i].item->text();
                    shown[i].item->setText(text);
                    check(shown[i], shown, inks, scale);
                    shown[i].item->setText(kept);
                }
            }
        }
    }
    checkSaveNotice(stage, shown);
    for (const auto& [what, finding] : findings_) {
        ADD_FAILURE() << c.name << " (screen " << game.screen() << "): " << what << " "
                      << finding.text;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, TextFit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (char ch : info.param.name) {
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             }
                             return name;
                         });

}  // namespace
