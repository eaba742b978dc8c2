/*
 * Checks that a loading screen swaps its image for a random one from its list as soon as it is
 * activated.
 */
#include "game/flow/services/SlideLoadingControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

using Controls::SlideLoadingControl;

class SlideLoadingControlTest : public GameFlowTestFixture {
protected:
    // The picture a new loading screen shows.
    std::string Shown(const std::vector<std::string>& pictures) {
        // Built inactive so that the image and the list are in place before activation picks a
        // picture. The sprite is read right after, with no frame in between.
        Engine::GameObject* object = Engine::GameObject::Create("Slide", nullptr, false);
        auto* image = object->AddComponent<Engine::UI::Image>();
        image->SetSprite("placeholder");
        object->AddComponent<SlideLoadingControl>()->slideImgs = pictures;
        object->SetActive(true);
        return image->sprite();
    }
};

TEST_F(SlideLoadingControlTest, ShowsOneOfItsPicturesChosenAtRandom) {
    const std::vector<std::string> pictures = {"Slide1", "Slide2", "Slide3", "Slide4", "Slide5"};
    std::set<std::string> seen;
    // With five equally likely pictures, 40 launches all showing the same one has a chance of
    // (1/5)^39, so the check for variety below will practically never fail by bad luck.
    for (int launch = 0; launch < 40; ++launch) {
        const std::string shown = Shown(pictures);
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), shown), pictures.end()) << shown;
        seen.insert(shown);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(SlideLoadingControlTest, WithoutPicturesTheImageKeepsItsOwn) {
    EXPECT_EQ(Shown({}), "placeholder");
}

}  // namespace
}  // namespace GameFlowTesting
