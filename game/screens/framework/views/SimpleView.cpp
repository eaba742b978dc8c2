/*
 * Implements the view transitions as a plain switch of the content root's active state. Open and
 * Close complete synchronously, so the base class has settled its state by the time the public
 * request returns.
 */
#include "game/screens/framework/views/SimpleView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Velden::Views {

void SimpleView::DescribeFields(Engine::FieldTableBuilder<SimpleView>& t) {
    t.Field("contentRoot", &SimpleView::contentRoot_);
}

void SimpleView::SetContentRoot(Engine::GameObject* contentRoot) {
    contentRoot_ = Engine::Handle<Engine::GameObject>(contentRoot);
}

void SimpleView::Open(Action onComplete) {
    // The content changes before onComplete, so callbacks run from it find the new visibility in
    // place.
    ShowContent(true);
    if (onComplete) {
        onComplete();
    }
}

void SimpleView::Close(Action onComplete) {
    ShowContent(false);
    if (onComplete) {
        onComplete();
    }
}

void SimpleView::ToggleImmediate(bool state) {
    ShowContent(state);
}

void SimpleView::ShowContent(bool state) {
    if (Engine::GameObject* content = contentRoot_.Get()) {
        content->SetActive(state);
        return;
    }
    Engine::Log::Error("SimpleView '" + gameObject().Name() + "' has no contentRoot");
}

}  // namespace Velden::Views
