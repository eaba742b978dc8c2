#pragma once

#include <functional>
#include <memory>

namespace CorvaneGames::Pellmark::GameUtilities {

// One level description that can be loaded and unloaded. The base only keeps the callbacks: Load stores
// onLoaded as Loaded and calls onLoading; Unload stores unLoaded as UnLoaded and calls unLoading. The
// kinds load a scene or a template and call Loaded / UnLoaded when they are done.
class LevelBase {
public:
    using Action = std::function<void()>;

    LevelBase() = default;
    LevelBase(const LevelBase&) = default;
    LevelBase& operator=(const LevelBase&) = default;
    virtual ~LevelBase() = default;

    Action Loaded;
    Action UnLoaded;

    virtual void Load(Action onLoaded, Action onLoading);
    virtual void Unload(Action unLoaded, Action unLoading);

protected:
    static void Call(const Action& action) {
        if (action) {
            Action copy = action;  // the callback may replace the field
            copy();
        }
    }
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
