/*
 * Pins three small helpers by example: turning text into an identifier, prefixing a log line, and
 * telling a list from other values.
 */
#include "game/flow/services/Utilities.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

class UtilitiesTest : public GameFlowTestFixture {};

TEST_F(UtilitiesTest, MakeSafeForCodeKeepsIdentifierCharacters) {
    struct Case {
        const char* text;
        const char* safe;
    };
    // A leading digit gets an underscore in front and is itself kept, while other unfit characters
    // are replaced one for one. The two UTF-8 bytes of "ç" give a single underscore, so the
    // replacement goes by character, not by byte. Empty text stays empty.
    const Case cases[] = {
        {"3d-level", "_3d_level"},
        {"", ""},
        {"Level_1", "Level_1"},
        {"a b.c", "a_b_c"},
        {"9", "_9"},
        {"çay", "_ay"},
        {"_9", "_9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utilities::Utilities::MakeSafeForCode(c.text), c.safe) << c.text;
}

TEST_F(UtilitiesTest, PrintNamesTheApplicationAndTheComponent) {
    auto* label = Engine::GameObject::Create("Loader")->AddComponent<Engine::UI::Text>();
    Utilities::Utilities::Print(*label, "ready");
    // The prefix joins the application, the object's name and the component's type, so the same
    // message from two components can be told apart.
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, "<quiver>Loader (Text): ready"));
}

TEST_F(UtilitiesTest, IsGenericListIsTrueForListsOnly) {
    EXPECT_TRUE(Utilities::Utilities::IsGenericList(std::vector<int>{}));
    EXPECT_TRUE(Utilities::Utilities::IsGenericList(std::vector<std::string>{"a"}));
    EXPECT_FALSE(Utilities::Utilities::IsGenericList(std::map<int, int>{}));
    EXPECT_FALSE(Utilities::Utilities::IsGenericList(3));
}

}  // namespace
}  // namespace GameFlowTesting
