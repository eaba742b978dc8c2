/*
 * Counts a label's number towards a target with a tween and writes each step through a formatter.
 * The label constructors reduce every label kind to one text-writing function, so the rest of the
 * code does not depend on the label's type. The tween reads and writes value_ through this object,
 * and Show turns value_ into text after each update.
 */
#include "game/flow/services/NumberAnimator.h"

#include <utility>

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"

namespace Utilities {
namespace {

template <class Label>
std::function<void(std::string)> WriterFor(Label& label) {
    // The function captures this handle by value instead of the reference, because it can outlive
    // the label.
    Engine::Handle<Label> target(&label);
    return [target](std::string text) {
        if (Label* l = target.Get())
            l->SetText(std::move(text));
    };
}

}  // namespace

std::string NumberAnimator::DefaultFormatter(int value) {
    return Engine::Format("{0:n0}", value);
}

// An empty formatter is replaced here once, so Show can call textFormatter_ without a check.
NumberAnimator::NumberAnimator(std::function<void(std::string)> setText, float updateDuration,
                               Formatter formatter)
    : duration_(updateDuration),
      setText_(std::move(setText)),
      textFormatter_(formatter ? std::move(formatter) : Formatter(&NumberAnimator::DefaultFormatter)) {}

NumberAnimator::NumberAnimator(Engine::UI::Text& label, float updateDuration, Formatter formatter)
    : NumberAnimator(WriterFor(label), updateDuration, std::move(formatter)) {}

NumberAnimator::NumberAnimator(Engine::UI::WorldText& label, float updateDuration, Formatter formatter)
    : NumberAnimator(WriterFor(label), updateDuration, std::move(formatter)) {}

NumberAnimator::NumberAnimator(Engine::UI::RichText& label, float updateDuration, Formatter formatter)
    : NumberAnimator(WriterFor(label), updateDuration, std::move(formatter)) {}

NumberAnimator::~NumberAnimator() {
    // The tween reaches back into this object.
    currentTweener_.Kill();
}

void NumberAnimator::Show() {
    setText_(textFormatter_(value_));
}

void NumberAnimator::InitializeValue(int value) {
    value_ = value;
    Show();
}

void NumberAnimator::UpdateValue(int value) {
    // Two running tweens would both write value_. Stopping the old one leaves value_ where it
    // stood: cut at 40 on the way to 100, a call with 10 counts from 40 down to 10.
    currentTweener_.Kill();
    currentTweener_ =
        Engine::Tweens::To([this] { return value_; }, [this](int v) { value_ = v; }, value, duration_)
            .SetEase(Engine::Ease::Linear)
            .SetUpdate(true)
            .OnUpdate([this] { Show(); });
}

}  // namespace Utilities
