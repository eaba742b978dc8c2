#include "engine/ui/PageScroller.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void PageScroller::DescribeFields(FieldTableBuilder<PageScroller>& t) {
    t.Field("content", &PageScroller::content_);
    t.Field("prevButton", &PageScroller::prevButton_);
    t.Field("nextButton", &PageScroller::nextButton_);
    t.Field("startingPage", &PageScroller::startingPage_);
    t.Field("transitionDurationSec", &PageScroller::transitionDurationSec_);
}

void PageScroller::Awake() {
    if (!content_) {
        // The first child that is not one of the buttons holds the pages.
        for (Transform* child : transform().Children()) {
            const GameObject& object = child->gameObject();
            if ((prevButton_ && &prevButton_->gameObject() == &object) ||
                (nextButton_ && &nextButton_->gameObject() == &object)) {
                continue;
            }
            if (RectTransform* rect = object.GetComponent<RectTransform>()) {
                content_ = Handle<RectTransform>(rect);
                break;
            }
        }
    }
    if (RectTransform* content = content_.Get()) {
        for (Transform* child : content->transform().Children()) {
            pages_.emplace_back(&child->gameObject());
        }
    }
    if (Button* prev = prevButton_.Get()) {
        prev->onClick.AddListener(this, &PageScroller::PreviousPage);
    }
    if (Button* next = nextButton_.Get()) {
        next->onClick.AddListener(this, &PageScroller::NextPage);
    }
    currentPage_ = pages_.empty() ? 0 : std::clamp(startingPage_, 0, static_cast<int>(pages_.size()) - 1);
    position_ = static_cast<float>(currentPage_);
    Layout();
}

void PageScroller::OnDestroy() {
    if (Button* prev = prevButton_.Get()) {
        prev->onClick.RemoveListener(this, &PageScroller::PreviousPage);
    }
    if (Button* next = nextButton_.Get()) {
        next->onClick.RemoveListener(this, &PageScroller::NextPage);
    }
}

void PageScroller::SetPrevButton(Button* button) {
    if (Button* old = prevButton_.Get()) {
        old->onClick.RemoveListener(this, &PageScroller::PreviousPage);
    }
    prevButton_ = Handle<Button>(button);
    if (button != nullptr) {
        button->onClick.AddListener(this, &PageScroller::PreviousPage);
    }
}

void PageScroller::SetNextButton(Button* button) {
    if (Button* old = nextButton_.Get()) {
        old->onClick.RemoveListener(this, &PageScroller::NextPage);
    }
    nextButton_ = Handle<Button>(button);
    if (button != nullptr) {
        button->onClick.AddListener(this, &PageScroller::NextPage);
    }
}

void PageScroller::Prune() {
    std::erase_if(pages_, [](const Handle<GameObject>& page) { return !page; });
}

int PageScroller::PageCount() const {
    return static_cast<int>(std::count_if(pages_.begin(), pages_.end(),
                                          [](const Handle<GameObject>& page) { return bool(page); }));
}

GameObject* PageScroller::Page(int index) const {
    int live = 0;
    for (const auto& page : pages_) {
        if (GameObject* object = page.Get()) {
            if (live++ == index) {
                return object;
            }
        }
    }
    return nullptr;
}

float PageScroller::PageWidth() const {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    return own != nullptr ? own->Size().x : RectTransform::PlacementOf(gameObject()).size.x;
}

void PageScroller::AddPage(GameObject* page) {
    if (page == nullptr) {
        return;
    }
    Prune();
    Transform& parent = content_ ? content_->transform() : transform();
    page->transform().SetParent(&parent, false);
    pages_.emplace_back(page);
    Layout();
}

GameObject* PageScroller::RemovePage(int index) {
    Prune();
    if (index < 0 || index >= static_cast<int>(pages_.size())) {
        Log::Warning("PageScroller '" + Name() + "': no page " + std::to_string(index) + " to remove");
        return nullptr;
    }
    GameObject* page = pages_[index].Get();
    pages_.erase(pages_.begin() + index);
    page->transform().SetParent(nullptr, false);
    const int last = std::max(0, static_cast<int>(pages_.size()) - 1);
    if (currentPage_ > last) {
        currentPage_ = last;
        if (!moving_) {
            position_ = static_cast<float>(currentPage_);
        }
    }
    Layout();
    return page;
}

void PageScroller::GoToPage(int index) {
    Prune();
    if (index < 0 || index >= static_cast<int>(pages_.size())) {
        Log::Warning("PageScroller '" + Name() + "': page " + std::to_string(index) + " is out of range (" +
                     std::to_string(pages_.size()) + " pages)");
        return;
    }
    currentPage_ = index;
    fromPosition_ = position_;
    movedSec_ = 0.0f;
    moving_ = true;
    moveStartFrame_ = Time::FrameCount();
}

void PageScroller::NextPage() {
    if (currentPage_ + 1 < PageCount()) {
        GoToPage(currentPage_ + 1);
    }
}

void PageScroller::PreviousPage() {
    if (currentPage_ > 0) {
        GoToPage(currentPage_ - 1);
    }
}

void PageScroller::Swipe(int pages) {
    const int count = PageCount();
    if (count == 0) {
        return;
    }
    GoToPage(std::clamp(currentPage_ + pages, 0, count - 1));
}

void PageScroller::Update() {
    if (!moving_) {
        return;
    }
    // Real time: the pager slides while the game is paused.
    movedSec_ += Time::UnscaledDeltaTime();
    const float t = transitionDurationSec_ > 0.0f ? std::min(1.0f, movedSec_ / transitionDurationSec_) : 1.0f;
    position_ =
        fromPosition_ + (static_cast<float>(currentPage_) - fromPosition_) * EaseValue(Ease::OutCubic, t);
    if (t >= 1.0f && Time::FrameCount() > moveStartFrame_) {
        moving_ = false;
        position_ = static_cast<float>(currentPage_);
        PlaceContent();
        onPageChangeEnd.Invoke(currentPage_);
        return;
    }
    PlaceContent();
}

void PageScroller::Layout() {
    const float width = PageWidth();
    int index = 0;
    for (const auto& page : pages_) {
        if (GameObject* object = page.Get()) {
            const glm::vec3 local = object->transform().localPosition();
            object->transform().SetLocalPosition({width * static_cast<float>(index), local.y, local.z});
            ++index;
        }
    }
    PlaceContent();
}

void PageScroller::PlaceContent() {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const glm::vec3 local = content->transform().localPosition();
    content->transform().SetLocalPosition({-position_ * PageWidth(), local.y, local.z});
}

}  // namespace Engine::UI
