/*
 * Loads the shipped level, prop and enemy templates through the real asset loader and checks that
 * they load without complaints and obey the authoring rules. The fixture starts a runtime on the
 * shipped assets for each test and shares its log capture with the checks. Read builds a level,
 * sums it up in a LevelContent and destroys the copy, so the tests compare plain values rather
 * than live objects. The first test judges each level alone, the second the set as a whole and its
 * rising difficulty, the third the prop and enemy templates loaded by themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplinePath.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/enemies/EnemySpawner.h"
#include "game/combat/hits/Hit_Ally.h"
#include "game/combat/hits/Hit_Barrier.h"
#include "game/combat/hits/Hit_Bonus.h"
#include "game/combat/hits/Hit_Box.h"
#include "game/combat/hits/Hit_Chest.h"
#include "game/combat/hits/Hit_Line.h"
#include "game/combat/player/Cover.h"
#include "game/combat/player/EnemyController.h"
#include "game/combat/player/WPBehaviour.h"
#include "game/combat/props/ExplosionMine.h"
#include "game/combat/props/ExplosionMulti.h"
#include "game/combat/props/ExplosionObjects.h"
#include "game/combat/props/FallingObstacles.h"
#include "game/combat/props/Rotator.h"
#include "game/flow/BonusLevel.h"
#include "game/flow/LevelBehaviour.h"
#include "game/flow/LevelTemplateRules.h"
#include "game/flow/services/PlayerData.h"
#include "support/ShippedAssetsRuntime.h"

namespace {

std::vector<std::string> MainList() {
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i) names.push_back("Level_" + std::to_string(i));
    return names;
}

std::vector<std::string> LoopedList() {
    std::vector<std::string> names;
    for (int i = 1; i <= 4; ++i) names.push_back("Level_Loop_" + std::to_string(i));
    return names;
}

// What one shipped level holds, read from its copy built inactive (nothing of it runs).
struct LevelContent {
    // The defaults stand for a level whose root has no LevelBehaviour: Read then leaves it as Day
    // without fog.
    Behaviours::LevelBehaviour::LevelTypes time = Behaviours::LevelBehaviour::LevelTypes::Day;
    bool fog = false;
    bool bonus = false;
    int coverStops = 0;
    int enemies = 0;
    int armoured = 0;
    int staticColliders = 0;
    std::set<std::string> enemyPaths;  // "<kind> walking" / "<kind> standing"
    std::set<std::string> props;
};

class ShippedLevelsTest : public ::testing::Test {
protected:
    void SetUp() override { shipped_.emplace("shipped-levels"); }
    void TearDown() override { shipped_.reset(); }

    // Joins the captured lines, warnings first and then errors, whatever order they were logged
    // in. An empty result means the capture holds neither, which is what the tests compare with.
    std::string Complaints() const {
        std::string all;
        for (const std::string& line : shipped_->Capture().Texts(Engine::LogLevel::Warning)) all += line + "\n";
        for (const std::string& line : shipped_->Capture().Texts(Engine::LogLevel::Error)) all += line + "\n";
        return all;
    }

    // Counts what the built copy really holds instead of parsing the JSON. If the level cannot be
    // built, the running test is marked failed and the default content comes back, so callers need
    // no check of their own.
    LevelContent Read(const Engine::ObjectTemplate& level) {
        LevelContent content;
        // Everything built below hangs under this one holder, so destroying it at the end removes
        // the level and the sample enemies together.
        Engine::GameObject* holder = Engine::GameObject::Create("[Inspect]", nullptr, false);
        Engine::GameObject* root = Engine::Instantiate(level, &holder->transform());
        if (root == nullptr) {
            Engine::DestroyImmediate(holder);
            ADD_FAILURE() << level.Source() << " was not built";
            return content;
        }
        if (auto* behaviour = root->GetComponent<Behaviours::LevelBehaviour>()) {
            content.time = behaviour->LevelTimeType;
            content.fog = behaviour->fogAdd;
        }
        content.bonus = root->GetComponent<Controller::BonusLevel>() != nullptr;
        for (WPBehaviour* setup : root->GetComponentsInChildren<WPBehaviour>(true)) {
            // Walks the level's path: each waypoint must carry a Cover, and only those flagged as
            // a stop count. Five waypoints with three flagged add 3.
            for (Engine::Transform* waypoint : setup->gameObject().GetComponent<Engine::SplinePath>()->Waypoints())
                content.coverStops += waypoint->gameObject().GetComponent<Cover>()->CoverStop ? 1 : 0;
        }
        for (Engine::Collider* collider : root->GetComponentsInChildren<Engine::Collider>(true)) {
            // Ground and walls are what remains once triggers, colliders attached to a rigidbody,
            // the level's own object and objects with an AsBulletHiter are left out.
            if (!collider->isTrigger() && collider->attachedRigidbody() == nullptr &&
                collider->gameObject().GetComponents<Behaviours::LevelBehaviour>().empty() &&
                collider->gameObject().GetComponent<AsBulletHiter>() == nullptr)
                ++content.staticColliders;
        }
        for (EnemySpawner* spawner : root->GetComponentsInChildren<EnemySpawner>(true)) {
            ++content.enemies;
            // The spawner only refers to a template, so a sample enemy is built to learn its kind.
            // It goes under the holder, not the root, which keeps its components out of the prop
            // lookups below.
            Engine::GameObject* enemy = Engine::Instantiate(*spawner->EnemyPrefab, &holder->transform());
            const auto* controller = enemy->GetComponent<EnemyAdvancedContoller>();
            // The enum value serves as the index into the table of names, so this holds only while
            // the entries run from zero in the enum's order.
            const std::string kind(Engine::EnumTraits<EnemyType>::kEntries[static_cast<int>(controller->enemyType)].name);
            // A path of one point gives "RifleEnemy standing", one of two or more "RifleEnemy
            // walking".
            content.enemyPaths.insert(kind + (spawner->pathContainer->PointCount() > 1 ? " walking" : " standing"));
            content.armoured += controller->enemyType == EnemyType::ArmoredEnemy ? 1 : 0;
        }
        auto note = [&](bool present, const char* prop) {
            if (present) content.props.insert(prop);
        };
        note(!root->GetComponentsInChildren<ExplosionObjects>(true).empty(), "explosive barrel");
        note(!root->GetComponentsInChildren<ExplosionMulti>(true).empty(), "explosion group");
        bool crate = false;
        for (Hit_Box* box : root->GetComponentsInChildren<Hit_Box>(true)) crate = crate || box->fragmentation;
        note(crate, "crate");
        note(!root->GetComponentsInChildren<Hit_Chest>(true).empty(), "chest");
        note(!root->GetComponentsInChildren<Hit_Bonus>(true).empty(), "bonus object");
        note(!root->GetComponentsInChildren<Hit_Barrier>(true).empty(), "barrier");
        note(!root->GetComponentsInChildren<ExplosionMine>(true).empty(), "mine");
        bool trap = false;
        for (Hit_Line* line : root->GetComponentsInChildren<Hit_Line>(true)) trap = trap || line->gameObject().CompareTag("Trap");
        note(trap, "trap");
        note(!root->GetComponentsInChildren<FallingObstacles>(true).empty(), "falling obstacle");
        note(!root->GetComponentsInChildren<Rotator>(true).empty(), "rotator");
        for (Hit_Ally* ally : root->GetComponentsInChildren<Hit_Ally>(true)) {
            // An ally without a RootObject yields an empty name and matches neither word. The
            // search is case-sensitive.
            const std::string& figure = ally->RootObject ? ally->RootObject->Name() : std::string();
            note(figure.find("Hostage") != std::string::npos, "hostage");
            note(figure.find("Ally") != std::string::npos, "ally");
        }
        Engine::DestroyImmediate(holder);
        return content;
    }

    // Filled by SetUp and emptied by TearDown; the helpers dereference it unchecked, so they may
    // be used only inside a running test.
    std::optional<TestSupport::ShippedAssetsRuntime> shipped_;
};

TEST_F(ShippedLevelsTest, EveryShippedLevelLoadsCleanAndKeepsTheAuthoringRules) {
    std::vector<std::string> names = MainList();
    for (const std::string& name : LoopedList()) names.push_back(name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The capture keeps growing through the test, so it is emptied here to make the complaints
        // below belong to this level alone.
        shipped_->Capture().Clear();
        auto level = Engine::Resources::Load<Engine::ObjectTemplate>("LevelPrefabs/" + name);
        ASSERT_NE(level, nullptr) << Complaints();
        const auto breach = Managers::LevelTemplateRules::CheckTemplate(*level);
        // Text() is reached only when the expectation fails, because the macro evaluates the
        // streamed message on failure alone; with no breach there is nothing to dereference.
        EXPECT_FALSE(breach.has_value()) << breach->Text();
        // Reading before the log check makes complaints raised while the copy is built count
        // against the level too.
        const LevelContent content = Read(*level);
        EXPECT_GE(content.coverStops, 2);
        EXPECT_LE(content.coverStops, 5);
        EXPECT_GE(content.staticColliders, 3) << "ground and walls";
        // Unknown keys and fields are warnings while loading: a shipped level has none.
        EXPECT_EQ(Complaints(), "");
    }
}

TEST_F(ShippedLevelsTest, TheSetCoversEveryKindOfContentAndGetsHarderAlongTheMainList) {
    using Types = Behaviours::LevelBehaviour::LevelTypes;
    std::map<std::string, LevelContent> contents;
    std::vector<std::string> names = MainList();
    for (const std::string& name : LoopedList()) names.push_back(name);
    for (const std::string& name : names) {
        auto level = Engine::Resources::Load<Engine::ObjectTemplate>("LevelPrefabs/" + name);
        ASSERT_NE(level, nullptr) << name << "\n" << Complaints();
        contents[name] = Read(*level);
    }

    EXPECT_EQ(contents["Level_1"].time, Types::Tutorial);
    std::set<Types> times;
    std::set<std::string> enemyPaths;
    std::set<std::string> props;
    int bonusLevels = 0;
    int fogLevels = 0;
    for (const auto& [name, content] : contents) {
        times.insert(content.time);
        enemyPaths.insert(content.enemyPaths.begin(), content.enemyPaths.end());
        props.insert(content.props.begin(), content.props.end());
        bonusLevels += content.bonus ? 1 : 0;
        fogLevels += content.fog ? 1 : 0;
    }
    EXPECT_TRUE(times.contains(Types::Day));
    EXPECT_TRUE(times.contains(Types::Night));
    EXPECT_GE(fogLevels, 1);
    EXPECT_GE(bonusLevels, 1);
    // Four kinds times two ways of moving make eight strings, spelled exactly as Read composes
    // them.
    for (const char* kind : {"RifleEnemy", "RocketEnemy", "CowardEnemy", "ArmoredEnemy"}) {
        for (const char* path : {" walking", " standing"})
            EXPECT_TRUE(enemyPaths.contains(std::string(kind) + path)) << kind << path;
    }
    for (const char* prop : {"explosive barrel", "explosion group", "crate", "chest", "bonus object", "barrier", "mine",
                             "trap", "falling obstacle", "rotator", "hostage", "ally"})
        EXPECT_TRUE(props.contains(prop)) << prop;

    // Harder along the main list: never fewer stops, never fewer enemies (the bonus level is a rest).
    const LevelContent* previous = nullptr;
    // Goes through MainList again because the map sorts by text, which puts Level_10 right after
    // Level_1 and before Level_2.
    for (const std::string& name : MainList()) {
        const LevelContent& content = contents[name];
        // A skipped bonus level does not become previous, so the level after it is measured
        // against the last ordinary one: with 3 stops before the bonus level, the next one needs
        // at least 3.
        if (content.bonus) continue;
        if (previous != nullptr) {
            EXPECT_GE(content.coverStops, previous->coverStops) << name;
            EXPECT_GE(content.enemies, previous->enemies) << name;
        }
        previous = &content;
    }
    // The steps above would pass with equal counts throughout; this demands a real rise from first
    // to last.
    EXPECT_GT(contents["Level_12"].enemies, contents["Level_1"].enemies);

    // A new player's quiver (the stored default) clears every level with one arrow to spare: one arrow per
    // enemy and one more for each armoured enemy's helmet.
    const int quiver = Models::PlayerData::GunAmmo();
    for (const auto& [name, content] : contents) {
        if (content.time == Types::Tutorial) continue;
        // A level with 9 enemies, 2 of them armoured, needs 11 arrows and so a quiver of at least
        // 12.
        EXPECT_LE(content.enemies + content.armoured, quiver - 1) << name;
    }
}

TEST_F(ShippedLevelsTest, ThePropAndEnemyTemplatesLoadCleanAndTheEnemiesKeepTheirRules) {
    for (const char* prop : {"ExplosiveBarrel", "Crate", "Chest", "BonusBoulder", "Barrier", "Mine", "HangingLog",
                             "FallingCrate", "RotatingBlade", "Hostage", "Ally", "ExplosionEffect", "SmokeEffect"}) {
        SCOPED_TRACE(prop);
        shipped_->Capture().Clear();
        EXPECT_NE(Engine::Resources::Load<Engine::ObjectTemplate>(std::string("Combat/Props/") + prop), nullptr);
        EXPECT_EQ(Complaints(), "");
    }
    for (const char* enemy : {"RifleEnemy", "RocketEnemy", "CowardEnemy", "ArmoredEnemy"}) {
        SCOPED_TRACE(enemy);
        shipped_->Capture().Clear();
        auto prefab = Engine::Resources::Load<Engine::ObjectTemplate>(std::string("Combat/Enemies/") + enemy);
        ASSERT_NE(prefab, nullptr);
        const auto breach = Managers::LevelTemplateRules::CheckEnemy(*prefab);
        EXPECT_FALSE(breach.has_value()) << breach->Text();
        EXPECT_EQ(Complaints(), "");
    }
}

}  // namespace
