/*
 * Checks how renderers hold materials: two of them share one Material until material() gives one
 * its own copy, and assigning or clearing sharedMaterial ends the use of that copy.
 */
#include "engine/effects/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/effects/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

TEST(RendererTest, SharedMaterialChangesReachEveryHolderButAnOwnCopyDoesNot) {
    Runtime runtime;
    auto armour = std::make_shared<Material>();
    armour->SetName("Armour");
    SkinnedMeshRenderer* player = GameObject::Create("Player")->AddComponent<SkinnedMeshRenderer>();
    SkinnedMeshRenderer* store = GameObject::Create("Store")->AddComponent<SkinnedMeshRenderer>();
    player->sharedMaterial = armour;
    store->sharedMaterial = armour;

    // The change goes through player's pointer, yet store draws it too because both point to the
    // same Material.
    player->sharedMaterial->SetTexture("_MainTex", "Armor_02");
    EXPECT_EQ(store->DrawnMaterial()->GetTexture("_MainTex"), "Armor_02");

    // The copy carries the textures set so far, and later changes to it leave armour alone.
    // Repeated calls return the same copy while sharedMaterial stays as it is.
    Material* own = store->material();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Name(), "Armour (Instance)");
    EXPECT_EQ(own->GetTexture("_MainTex"), "Armor_02");
    own->SetTexture("_BumpMap", "Armor_02_n");
    EXPECT_FALSE(armour->HasProperty("_BumpMap"));
    EXPECT_EQ(store->DrawnMaterial(), own);
    EXPECT_EQ(store->material(), own);

    // A new shared material replaces what is drawn, and a later material() copies the new one.
    auto plain = std::make_shared<Material>();
    store->sharedMaterial = plain;
    EXPECT_EQ(store->DrawnMaterial(), plain.get());
    EXPECT_NE(store->material(), own);

    // With no shared material there is nothing to copy, so material() gives null.
    store->sharedMaterial.reset();
    EXPECT_EQ(store->material(), nullptr);
}

}  // namespace
}  // namespace Engine
