// crust-sim: the game played headless at full speed by a bot or a monkey, for the
// balance report, the soak and speed; and any recorded session played back.

#include <cstdio>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/sim/Simulation.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(sim::kUsage, stdout);
        return 0;
    }
    sim::Options options;
    try {
        options = sim::parseOptions(args);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "crust-sim: %s\n%s", error.what(), sim::kUsage);
        return 2;
    }
    try {
        if (options.replay) return sim::runReplay(options, std::cout);
        return options.player == sim::Player::Bot ? sim::runBot(options, std::cout)
                                                  : sim::runMonkey(options, std::cout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crust-sim: %s\n", error.what());
        return 1;
    }
}
