#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Button;
class RectTransform;

// A snapping horizontal pager: the children of `content` are pages laid side by side one page width apart
// (the scroller's own width); the content slides so that the current page fills the scroller.
//
// A page change (GoToPage, the previous / next buttons, a swipe) makes the new page current at once and
// slides there over transitionDurationSec of real time; onPageChangeEnd(page) is raised when the slide has
// ended, never earlier than the frame after the change, also when the page did not change. Changing again
// during a slide retargets it and raises one end event.
class PageScroller final : public Behaviour {
    ENGINE_COMPONENT(PageScroller)

    UiEvent<int> onPageChangeEnd;

    static void DescribeFields(FieldTableBuilder<PageScroller>& t);

    int CurrentPage() const { return currentPage_; }
    int PageCount() const;
    GameObject* Page(int index) const;
    bool IsMoving() const { return moving_; }

    // Makes `page` the last page (parented under the content, keeping its local values).
    void AddPage(GameObject* page);
    // Takes the page out of the pager (it becomes a root object) and returns it; null for a bad index.
    GameObject* RemovePage(int index);
    // An index outside the pages is refused with a warning.
    void GoToPage(int index);
    void NextPage();
    void PreviousPage();
    // A swipe of `pages` pages (negative: to the left), stopping at the first and the last page.
    void Swipe(int pages);

    RectTransform* content() const { return content_.Get(); }
    Button* prevButton() const { return prevButton_.Get(); }
    Button* nextButton() const { return nextButton_.Get(); }
    void SetPrevButton(Button* button);
    void SetNextButton(Button* button);
    float PageWidth() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Prune();
    void Layout();
    void PlaceContent();

    Handle<RectTransform> content_;
    Handle<Button> prevButton_;
    Handle<Button> nextButton_;
    int startingPage_ = 0;
    float transitionDurationSec_ = 0.25f;

    std::vector<Handle<GameObject>> pages_;
    int currentPage_ = 0;
    float position_ = 0.0f;  // in pages; the content sits at -position_ * page width
    float fromPosition_ = 0.0f;
    bool moving_ = false;
    float movedSec_ = 0.0f;
    int moveStartFrame_ = 0;
};

}  // namespace Engine::UI
