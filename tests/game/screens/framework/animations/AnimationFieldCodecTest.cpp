/*
 * Exercises the codec that turns JSON into a shared animation object and back. Reading picks the
 * class from "type", falls back to a scale animation without it, and reports bad input through the
 * context instead of throwing. Writing and copying are checked by comparing whole JSON documents,
 * so fields not named in a test are covered too.
 */
#include "game/screens/framework/animations/AnimationFieldCodec.h"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReadContext.h"
#include "engine/assets/ObjectRemap.h"
#include "game/screens/framework/animations/ScaleAnimation.h"

namespace Velden::Animations {
namespace {

using Codec = Engine::FieldCodec<std::shared_ptr<IAnimation>>;

// Maps each object to itself, for a copy that stays within the same object tree.
struct NoRemap final : Engine::IObjectRemap {
    Engine::Object* Map(Engine::Object* original) const override { return original; }
};

TEST(AnimationFieldCodecTest, ReadsScaleAnimationsWithOrWithoutTheirKind) {
    for (const char* text :
         {R"({"type": "ScaleAnimation", "open": true, "duration": 0.3, "easeMode": "Linear"})",
          R"({"open": true, "duration": 0.3, "easeMode": "Linear"})"}) {
        SCOPED_TRACE(text);
        Engine::FieldReadContext context("test");
        std::shared_ptr<IAnimation> animation;
        ASSERT_TRUE(Codec::Read(animation, nlohmann::json::parse(text), context));
        const auto* scale = dynamic_cast<const ScaleAnimation*>(animation.get());
        ASSERT_NE(scale, nullptr);
        EXPECT_TRUE(scale->open);
        // The field is absent from both texts, so this is the default surviving the read.
        EXPECT_FALSE(scale->useTimeScale);
        EXPECT_FLOAT_EQ(scale->duration, 0.3f);
        EXPECT_EQ(scale->easeMode, Engine::Ease::Linear);
    }
}

TEST(AnimationFieldCodecTest, NullIsNoneAndOtherShapesAreErrors) {
    struct Case {
        const char* json;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {"null", true, nullptr},
        {"3", false, "test: $: expected an animation object or null"},
        {R"({"type": "FadeAnimation"})", false, "test: $: unknown animation type \"FadeAnimation\""},
        {R"({"type": 4})", false, "test: $: expected the animation's \"type\" as text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Engine::FieldReadContext context("test");
        // Silences the log output only; the errors are still collected and compared below. In
        // their text "test" is the context's name and "$" the document root.
        context.SetLogging(false);
        // Starts out non-null so that reading null has to clear the pointer, not merely leave it
        // alone. The cast is needed because Read takes a reference to the base pointer type.
        auto animation = std::static_pointer_cast<IAnimation>(std::make_shared<ScaleAnimation>());
        EXPECT_EQ(Codec::Read(animation, nlohmann::json::parse(c.json), context), c.ok);
        if (c.ok) {
            EXPECT_EQ(animation, nullptr);
        } else {
            // Exactly one error per bad value: a failed type lookup must not go on to complain
            // about the fields.
            ASSERT_EQ(context.Errors().size(), 1u);
            EXPECT_EQ(context.Errors()[0], c.error);
        }
    }
}

TEST(AnimationFieldCodecTest, WritesWhatItReadsAndCopiesGetTheirOwnObject) {
    auto original = std::make_shared<ScaleAnimation>();
    original->open = true;
    original->duration = 0.5f;
    const nlohmann::json written = Codec::Write(original);
    EXPECT_EQ(written.at("type"), "ScaleAnimation");
    EXPECT_EQ(written.at("open"), true);

    Engine::FieldReadContext context("test");
    std::shared_ptr<IAnimation> read;
    ASSERT_TRUE(Codec::Read(read, written, context));
    EXPECT_EQ(Codec::Write(read), written);
    // No animation is written as JSON null, which the reader takes back as no animation.
    EXPECT_EQ(Codec::Write(nullptr), nullptr);

    std::shared_ptr<IAnimation> copy;
    Codec::Copy(copy, original, NoRemap{});
    ASSERT_NE(copy, nullptr);
    // Equal content in a distinct object: sharing the pointer would let a change to one copy's
    // settings alter the other.
    EXPECT_NE(copy, original);
    EXPECT_EQ(Codec::Write(copy), written);
}

}  // namespace
}  // namespace Velden::Animations
