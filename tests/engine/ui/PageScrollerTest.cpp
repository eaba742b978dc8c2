/*
 * Drives a pager built from JSON through whole frames and checks where its pages sit, which page
 * is current and when onPageChangeEnd fires. A page change has two stages: CurrentPage switches
 * inside the call, while the content slides over later frames and the event comes at the end. The
 * fixture logs each event with its frame number, so tests can check both count and timing. Time
 * advances only when a test steps the runtime.
 */
#include "engine/ui/PageScroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScene.h"

// The shop's pager: five item pages 800 wide, previous and next buttons beside them.
namespace Engine::UI {
namespace {

constexpr const char* kShop = R"([
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ], "children": [
    { "name": "Pager", "components": [
        { "type": "RectTransform", "fields": { "sizeDelta": [800, 800] } },
        { "type": "PageScroller", "fields": { "prevButton": "prev", "nextButton": "next", "content": "Canvas/Pager/Pages" } } ],
      "children": [
        { "name": "Prev", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button", "id": "prev" } ] },
        { "name": "Pages", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [800, 800] } } ],
          "children": [
            { "name": "Item0", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [800, 800] } } ] },
            { "name": "Item1", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [800, 800] } } ] },
            { "name": "Item2", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [800, 800] } } ] } ] },
        { "name": "Next", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button", "id": "next" } ] } ] } ] } ])";

class PageScrollerTest : public ::testing::Test {
protected:
    // The scroller refers to its buttons by component id and to its content by object path, so the
    // whole tree is built from one document. It starts with three pages;
    // AddAndRemovePagesAtRunTime brings it to five.
    PageScrollerTest() {
        Testing::BuildUi(kShop);
        pager = EventSystem::Current().FindByPath("Canvas/Pager")->GetComponent<PageScroller>();
        pager->onPageChangeEnd.AddListener([this](int page) { ends.push_back({Time::FrameCount(), page}); });
    }
    GameObject* NewPage(const std::string& name) {
        GameObject* page = GameObject::Create(name);
        page->AddComponent<RectTransform>()->sizeDelta = {800, 800};
        return page;
    }
    // Gives the horizontal centre of a page on screen. With the pager centred on a 1080-wide
    // screen, the current page rests at 540 and each following page lies 800 further right.
    float ScreenX(int page) {
        return pager->Page(page)->GetComponent<RectTransform>()->ScreenRect().center().x;
    }

    // Declared first so that it exists before the constructor body creates any objects.
    Runtime runtime;
    PageScroller* pager = nullptr;
    std::vector<std::pair<int, int>> ends;  // (frame, page)
};

TEST_F(PageScrollerTest, PagesAreTheContentsChildrenSideBySide) {
    ASSERT_EQ(pager->PageCount(), 3);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(ScreenX(0), 540.0f);
    EXPECT_FLOAT_EQ(ScreenX(1), 1340.0f);
    EXPECT_EQ(pager->Page(2)->Name(), "Item2");
}

TEST_F(PageScrollerTest, PageChangeEndsOnALaterFrameAfterTheSlide) {
    runtime.Step();
    const int frame = Time::FrameCount();
    pager->GoToPage(2);
    EXPECT_EQ(pager->CurrentPage(), 2);  // current at once, the content still slides
    EXPECT_TRUE(ends.empty());
    // 29 / 120 is about 0.242 s, just short of the 0.25 s slide.
    runtime.StepFrames(29);  // 0.25 s at 120 frames a second: the 30th frame ends it
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(pager->IsMoving());
    runtime.Step();
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{frame + 30, 2}}));
    EXPECT_FLOAT_EQ(ScreenX(2), 540.0f);
}

TEST_F(PageScrollerTest, ChangeToTheCurrentPageStillEndsOnceLater) {
    // Even with no distance to cover, the event is not raised inside the call, so callers can wait
    // for it in the same way as for a real change.
    pager->GoToPage(0);
    EXPECT_TRUE(ends.empty());
    runtime.StepFrames(40);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].second, 0);
}

TEST_F(PageScrollerTest, RetargetingDuringASlideGivesOneEnd) {
    pager->GoToPage(1);
    runtime.StepFrames(10);
    // The first slide is 10 of its 30 frames in, so page 1 is never reported as reached.
    pager->GoToPage(2);
    runtime.StepFrames(60);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].second, 2);
}

TEST_F(PageScrollerTest, PreviousAndNextButtonsTurnPagesWithinRange) {
    EventSystem& events = EventSystem::Current();
    // Unlike GoToPage(0) on page 0, a button press that has nowhere to go raises no event at all.
    events.Click("Canvas/Pager/Prev");  // already on the first page
    runtime.StepFrames(40);
    EXPECT_TRUE(ends.empty());
    events.Click("Canvas/Pager/Next");
    events.Click("Canvas/Pager/Next");
    // The clicks move 0 to 1 to 2, and the third finds no further page. All three fall within one
    // frame, so a single end is expected.
    events.Click("Canvas/Pager/Next");
    runtime.StepFrames(40);
    EXPECT_EQ(pager->CurrentPage(), 2);
    // The expected frame is copied from the logged entry, so this compares only the page and the
    // number of events.
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{ends[0].first, 2}}));
    // Swipe clamps its target: 2 - 5 becomes page 0, whereas GoToPage rejects an index out of
    // range.
    pager->Swipe(-5);
    EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(PageScrollerTest, AddAndRemovePagesAtRunTime) {
    pager->AddPage(NewPage("Item3"));
    pager->AddPage(NewPage("Item4"));
    EXPECT_EQ(pager->PageCount(), 5);
    EXPECT_FLOAT_EQ(ScreenX(4), 540.0f + 4 * 800.0f);
    pager->GoToPage(4);
    runtime.StepFrames(40);
    // Removal detaches the page and returns it without destroying it, so the caller has to do
    // that.
    GameObject* removed = pager->RemovePage(4);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->Name(), "Item4");
    EXPECT_EQ(removed->transform().parent(), nullptr);
    Destroy(removed);
    EXPECT_EQ(pager->PageCount(), 4);
    EXPECT_EQ(pager->CurrentPage(), 3);  // the current page fell off the end
    LogCapture capture;
    EXPECT_EQ(pager->RemovePage(7), nullptr);
    // A rejected index leaves the current page as it was and logs the valid page count, now 4.
    pager->GoToPage(-1);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "PageScroller 'Pager': page -1 is out of range (4 pages)"));
    EXPECT_EQ(pager->CurrentPage(), 3);
}

}  // namespace
}  // namespace Engine::UI
