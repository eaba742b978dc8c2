#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "game/screens/framework/core/View.h"

namespace Engine {
class GameObject;
}

namespace Velden::Views {

// A view without animation or input blocking (the top bar): its transitions show or hide the content and
// end before Open() or Close() returns. contentRoot is required; without it the view logs an error and only
// changes its state.
class SimpleView : public Core::View {
public:
    using View::Close;
    using View::Open;

    // "contentRoot" (object).
    static void DescribeFields(Engine::FieldTableBuilder<SimpleView>& t);

    Engine::GameObject* ContentRoot() const { return contentRoot_.Get(); }
    void SetContentRoot(Engine::GameObject* contentRoot);

protected:
    void Open(Action onComplete) override;
    void Close(Action onComplete) override;
    void ToggleImmediate(bool state) override;

private:
    void ShowContent(bool state);

    Engine::Handle<Engine::GameObject> contentRoot_;
};

}  // namespace Velden::Views
