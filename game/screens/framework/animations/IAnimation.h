#pragma once

#include <functional>

namespace Engine {
class Transform;
}

namespace Velden::Animations {

// A transition played on a view's content root. `onComplete` may be empty; when set it runs once the
// transition has ended.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void Play(Engine::Transform& contentRoot, std::function<void()> onComplete) = 0;
};

}  // namespace Velden::Animations
