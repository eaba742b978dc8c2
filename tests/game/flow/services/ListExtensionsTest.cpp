/*
 * Checks picking list entries by a wrapping index and at random. The helpers return a pointer to
 * the entry, or null when there is nothing to pick, and the tests turn that into text before
 * comparing.
 */
#include "game/flow/services/ListExtensions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

using Names = std::vector<std::string>;

// Gives a null result a text that no test list contains, so one comparison covers both outcomes.
std::string Or(const std::string* picked) {
    return picked == nullptr ? "<none>" : *picked;
}

TEST(ListExtensionsTest, LoopedLookUpsFallBackToTheLoopedList) {
    const Names main = {"m0", "m1", "m2"};
    const Names looped = {"l0", "l1"};
    const Names none;
    struct Case {
        const Names* list;
        const Names* loopedList;  // nullptr: the one-list form
        int index;
        const char* expected;
    };
    // With one list the index wraps: 4 % 3 = 1 gives m1. With two, the main list is used up first:
    // 6 - 3 = 3, and 3 % 2 = 1 gives l1. If the looped list is empty, 4 still gives m1 but 6 gives
    // nothing. An empty main list gives nothing even when the looped list has entries.
    const Case cases[] = {
        {&main, nullptr, 4, "m1"}, {&none, nullptr, 0, "<none>"}, {&main, nullptr, -1, "<none>"},
        {&main, &looped, 2, "m2"}, {&main, &looped, 3, "l0"},     {&main, &looped, 6, "l1"},
        {&main, &none, 4, "m1"},   {&main, &none, 6, "<none>"},   {&none, &looped, 0, "<none>"},
    };
    for (const Case& c : cases) {
        const std::string* picked = c.loopedList == nullptr
                                        ? ListExtensions::GetLooped(*c.list, c.index)
                                        : ListExtensions::GetLooped(*c.list, *c.loopedList, c.index);
        EXPECT_EQ(Or(picked), c.expected) << c.index;
    }
}

class ListExtensionsRandomTest : public GameFlowTestFixture {};

TEST_F(ListExtensionsRandomTest, RandomPicksEveryEntryAndNoneFromAnEmptyList) {
    const Names list = {"a", "b", "c"};
    std::set<std::string> seen;
    // With three equally likely entries, the chance that 60 draws miss one of them is below one in
    // a billion.
    for (int i = 0; i < 60; ++i)
        seen.insert(Or(ListExtensions::Random(list)));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ListExtensions::Random(Names{}), nullptr);
}

}  // namespace
}  // namespace GameFlowTesting
