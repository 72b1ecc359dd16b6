// Writes the game's starting boards as C++ source (board/StartingBoards.cpp). From the
// build folder:
//   ./generate-starting-boards > ../board/StartingBoards.cpp
// The boards come from a fixed seed, so the output changes only when this program
// does. Three boards are given rather than generated and stand where the game puts
// them; every other board is drawn at random and kept when it has the properties its
// list asks for.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "board/BoardRules.h"
#include "board/StartingBoards.h"
#include "platform/Random.h"

namespace {

using board::KindGrid;

constexpr std::uint64_t kSeed = 20240601;

// Each board is six columns from the left, each column from its bottom row up.
// The board of the first two days at levels 1 to 19: 18 swaps make a run.
constexpr KindGrid kFirstLevelsBoard{{{2, 4, 4, 3, 1, 1},
                                      {2, 1, 1, 4, 1, 3},
                                      {1, 2, 4, 2, 4, 4},
                                      {3, 2, 3, 2, 4, 3},
                                      {1, 4, 2, 4, 1, 2},
                                      {2, 2, 3, 2, 2, 3}}};
// A board of level 60 and above with a single move: (1, 0) with (1, 1).
constexpr KindGrid kOneMoveBoard{{{5, 3, 2, 5, 1, 4},
                                  {2, 7, 5, 4, 2, 5},
                                  {7, 1, 3, 7, 3, 6},
                                  {7, 4, 7, 1, 4, 4},
                                  {6, 1, 3, 6, 6, 3},
                                  {2, 5, 4, 6, 6, 5}}};

// Where given boards go: list, first index, how many entries in a row.
struct GivenBoard {
    int list;
    int index;
    int repeats;
    const KindGrid* board;  // nullptr: one generated board fills the entries
};
constexpr GivenBoard kGivenBoards[] = {
    {0, 0, 2, &kFirstLevelsBoard},
    {1, 0, 10, nullptr},
    {3, 4, 1, &kOneMoveBoard},
};

// A board of kinds 1 to `kinds` with no line of three: each cell takes a kind that
// makes no line with the two cells below it or the two to its left.
KindGrid randomBoard(platform::Random& random, int kinds) {
    KindGrid grid{};
    for (int column = 0; column < board::kColumns; ++column) {
        for (int row = 0; row < board::kRows; ++row) {
            std::vector<int> allowed;
            for (int kind = 1; kind <= kinds; ++kind) {
                const bool below =
                    row >= 2 && grid[column][row - 1] == kind && grid[column][row - 2] == kind;
                const bool left =
                    column >= 2 && grid[column - 1][row] == kind && grid[column - 2][row] == kind;
                if (!below && !left) allowed.push_back(kind);
            }
            grid[column][row] =
                static_cast<std::int8_t>(allowed[random.between(0, int(allowed.size()) - 1)]);
        }
    }
    return grid;
}

bool holdsEveryKind(const KindGrid& grid, int kinds) {
    for (int kind = 1; kind <= kinds; ++kind) {
        bool found = false;
        for (const auto& column : grid)
            found = found || std::count(column.begin(), column.end(), kind) > 0;
        if (!found) return false;
    }
    return true;
}

// A new board for the list: every kind of it present, its number of swaps in range and
// unlike every board the list holds so far.
KindGrid newBoard(platform::Random& random, const board::StartingBoardRules& rules,
                  const std::vector<KindGrid>& list) {
    for (;;) {
        KindGrid grid = randomBoard(random, rules.kinds);
        const int swaps = static_cast<int>(board::findPossibleMoves(grid).size());
        if (holdsEveryKind(grid, rules.kinds) && swaps >= rules.fewestSwaps &&
            swaps <= rules.mostSwaps && std::find(list.begin(), list.end(), grid) == list.end()) {
            return grid;
        }
    }
}

std::vector<KindGrid> makeList(platform::Random& random, int listIndex) {
    const board::StartingBoardRules& rules = board::kStartingBoardRules[listIndex];
    std::vector<KindGrid> list;
    while (static_cast<int>(list.size()) < rules.boards) {
        const int index = static_cast<int>(list.size());
        auto given = std::find_if(
            std::begin(kGivenBoards), std::end(kGivenBoards),
            [&](const GivenBoard& g) { return g.list == listIndex && g.index == index; });
        if (given == std::end(kGivenBoards)) {
            list.push_back(newBoard(random, rules, list));
            continue;
        }
        const KindGrid board = given->board ? *given->board : newBoard(random, rules, list);
        list.insert(list.end(), given->repeats, board);
    }
    return list;
}

std::string columnText(const std::array<std::int8_t, board::kRows>& column) {
    std::string text = "{";
    for (int row = 0; row < board::kRows; ++row) {
        text += std::to_string(column[row]);
        text += row + 1 < board::kRows ? ", " : "}";
    }
    return text;
}

void printList(int index, const std::vector<KindGrid>& list) {
    std::printf("const KindGrid kList%d[] = {\n", index);
    for (const KindGrid& grid : list) {
        for (int column = 0; column < board::kColumns; ++column) {
            const bool first = column == 0, last = column + 1 == board::kColumns;
            std::printf("%s%s%s\n", first ? "    {{" : "      ", columnText(grid[column]).c_str(),
                        last ? "}}," : ",");
        }
    }
    std::printf("};\n\n");
}

}  // namespace

int main() {
    platform::Random random(kSeed);
    std::printf(
        "// The starting boards of every level band, written by\n"
        "// tools/generate_starting_boards.cpp: change that program and run it again\n"
        "// rather than editing this file.\n\n"
        "#include \"board/StartingBoards.h\"\n\n"
        "namespace board {\n\n"
        "namespace {\n\n"
        "// Each board is six columns from the left, each column from its bottom row up.\n");
    for (int index = 0; index < static_cast<int>(board::kStartingBoardRules.size()); ++index) {
        printList(index, makeList(random, index));
    }
    std::printf(
        "template <std::size_t N>\n"
        "StartingBoardList listOf(const KindGrid (&boards)[N]) {\n"
        "    return StartingBoardList(boards, boards + N);\n"
        "}\n\n"
        "}  // namespace\n\n"
        "ItemSetter buildItemSetter() {\n"
        "    return {listOf(kList0), listOf(kList1), listOf(kList2), listOf(kList3)};\n"
        "}\n\n"
        "}  // namespace board\n");
    return 0;
}
