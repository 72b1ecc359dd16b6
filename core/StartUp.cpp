// The start-up sequence: the opening sequence shows at once, the components and
// the saved game are set up behind it, and the data set-up ends on the main menu.

#include "board/Match_3.h"
#include "core/GameMain.h"
#include "core/Settings.h"
#include "effects/GlobalFunctions_Particles.h"
#include "effects/GlobalFunctions_Tweener.h"
#include "screens/GooglePlay_AppLinks.h"

namespace core {

using platform::TweenSpec;

namespace {
constexpr double kScreenFadeMs = 250;
}

void GameMain::start() {
    setUpAdverts();
    playOpeningSequence();
    // After the first frame has been drawn.
    clock.callLater(0, [this] { setUpComponents(); });
    clock.callLater(settings::kOpeningSequenceMs, [this] { setUpData(); });
}

void GameMain::playOpeningSequence() {
    platform::DisplayItem& intro = showScreen("intro");
    platform::DisplayItem& pizza = intro.get("pizza");
    platform::DisplayItem& title = intro.get("title");
    platform::DisplayItem& tagline = intro.get("tagline");

    // The pizza grows out of its centre, then the title and tagline fade in. The web
    // page draws the opening as it starts, until the game has loaded
    // (tools/make_web_opening.py): a change to where it starts goes there too.
    const double cx = pizza.x() + pizza.width() / 2, cy = pizza.y() + pizza.height() / 2;
    const double startScale = 0.1;
    auto placeAt = [&](double scale) {
        return std::pair{cx - pizza.baseWidth() * scale / 2, cy - pizza.baseHeight() * scale / 2};
    };
    const auto [endX, endY] = placeAt(pizza.scaleX());
    const auto [startX, startY] = placeAt(startScale);
    const double endScale = pizza.scaleX();
    pizza.setScale(startScale);
    pizza.setPosition(startX, startY);
    tweener.add(pizza.shared(),
                TweenSpec{{.x = endX, .y = endY, .scaleX = endScale, .scaleY = endScale},
                          0.7,
                          0.1,
                          platform::Ease::EaseOutBack,
                          {}});
    for (auto [item, delay] : {std::pair{&title, 0.6}, std::pair{&tagline, 0.9}}) {
        item->setAlpha(0);
        tweener.add(item->shared(),
                    TweenSpec{{.alpha = 1.0}, 0.4, delay, platform::Ease::EaseOut, {}});
    }
    // The opening fades out as it ends, and the main menu fades in after it.
    const double fadeDelay = (settings::kOpeningSequenceMs - kScreenFadeMs) / 1000.0;
    tweener.add(
        root_,
        TweenSpec{{.alpha = 0.0}, kScreenFadeMs / 1000.0, fadeDelay, platform::Ease::Linear, {}});
}

void GameMain::setUpComponents() {
    layout_.buildRemainingScreens(*root_);
    match = std::make_unique<board::Match_3>(clock, tweener, random, layout_);
    global = std::make_unique<util::GlobalFunctions>(random);
    links = std::make_unique<screens::GooglePlay_AppLinks>(
        screens::loadAppCatalogue(services_.assetFolder), app);
    tween = std::make_unique<effects::GlobalFunctions_Tweener>(
        tweener, [this](const Sound& sound) { playSound(sound); });
    particles =
        std::make_unique<effects::GlobalFunctions_Particles>(layout_, clock, tweener, random);
    so = std::make_unique<platform::KeyValueStore>(services_.saveFolder, settings::kStoreName,
                                                   services_.savesInMemory
                                                       ? platform::KeyValueStore::Commits::InMemory
                                                       : platform::KeyValueStore::Commits::ToFiles);
    app.keptSavesChanged.attach(platform::Handler<>(this, &GameMain::updateSaveNotice));
    ingredientsCost = buildIngredientsCost();
    startCash = kStartCash;
    treatCosts = buildTreatCosts();
    freeTreats = buildFreeTreats();
    freeCoins = buildFreeCoins();
    xpLevels = buildXpLevels();
    customerLevels = buildCustomerLevels();
    goalLevels = buildGoalLevels();
    maxLevel = kMaxLevel;
    drinkData = buildDrinkData();
    bonusBoostData = buildBonusBoostData();
    boostData = buildBoostData();
    boostNames = buildBoostNames();
    unlockables = buildUnlockables();
    coinShopRecipes = buildCoinShopRecipes();
    loadGame();
    itemSetter = board::buildItemSetter();
}

void GameMain::setUpData() {
    createSounds();
    btns = {};
    itemsPos.clear();
    newOrderTimers = {};
    newOrderTimers.handlers = {{this, &GameMain::newOrderTimerComplete01},
                               {this, &GameMain::newOrderTimerComplete02},
                               {this, &GameMain::newOrderTimerComplete03},
                               {this, &GameMain::newOrderTimerComplete04}};
    orders = {};
    activeTimers.clear();
    gameTimes = buildGameTimes();
    gameTimer = std::make_unique<platform::Timer>(clock, 1000);
    ingredients = buildIngredients();
    recipes = buildBasicRecipes();
    additionalRecipes = buildAdditionalRecipes();
    angerLevels = buildAngerLevels();
    customers = buildCustomers();
    initialize();
    // A store that will not save says so from the start.
    updateSaveNotice();
    tweener.add(root_,
                TweenSpec{{.alpha = 1.0}, kScreenFadeMs / 1000.0, 0, platform::Ease::Linear, {}});
    appBtns.clear();
    exchangeRates = buildExchangeRates();
    startUpDone_ = true;
}

void GameMain::deactivate() {
    app.lostFocus.detach(platform::Handler<>(this, &GameMain::deactivate));
    if (screen() != "game") return;
    pauseGame();
    audioState = music;
    music = 2;
}

}  // namespace core
