/*
 * Loads an in-memory English string table and returns a component pointed at it, so that tests can
 * compare a shown defeat text with its key.
 */
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalesProvider.h"
#include "engine/localization/LocalizationSettings.h"
#include "game/flow/services/LocalizationManager.h"

namespace CombatTesting {

// The scene's texts in English with the three defeat reasons, each reading as its key.
inline Managers::LocalizationManager* MakeDefeatReasonTexts() {
    constexpr const char* kTexts = R"({ "type": "StringTableCollection", "name": "GameTexts", "locales": ["en"],
      "entries": [ { "key": "Hostage Died", "texts": { "en": "Hostage Died" } },
                   { "key": "Out Of Arrow", "texts": { "en": "Out Of Arrow" } },
                   { "key": "You Died", "texts": { "en": "You Died" } } ] })";
    Engine::LocalizationSettings& settings = Engine::LocalizationSettings::Instance();
    settings.SetAvailableLocales(
        std::make_shared<Engine::LocalesProvider>(std::vector<Engine::Locale>{Engine::Locale::FromCode("en")}));
    // EXPECT is used because an ASSERT returns without a value, which this function cannot do;
    // after a failed load the component is still built and returned.
    EXPECT_TRUE(settings.StringDatabase().LoadCollectionJson(kTexts, "GameTexts"));
    auto* texts = Engine::GameObject::Create("Texts")->AddComponent<Managers::LocalizationManager>();
    // Must stay the same name as in the JSON and in the load call.
    texts->mtable = "GameTexts";
    return texts;
}

}  // namespace CombatTesting
