/*
 * Builds the two kinds of debug row and guards access to them by kind. Value rows reach their data
 * only through text callbacks, which the typed factory in the header wraps around a getter and
 * setter; button rows carry just an action.
 */
#include "engine/debug/DebugOption.h"

namespace Engine {

std::shared_ptr<DebugOption> DebugOption::MakeValue(std::string name, std::string valueKind, TextGetter getter,
                                                    TextSetter setter, std::string category, int sortPriority) {
    // The constructor is private, so std::make_shared could not call it; the member function uses
    // new itself.
    std::shared_ptr<DebugOption> option(new DebugOption());
    option->name_ = std::move(name);
    option->valueKind_ = std::move(valueKind);
    option->getter_ = std::move(getter);
    option->setter_ = std::move(setter);
    option->category_ = std::move(category);
    option->sortPriority_ = sortPriority;
    option->kind_ = DebugOptionKind::Value;
    return option;
}

std::shared_ptr<DebugOption> DebugOption::Button(std::string name, std::function<void()> action,
                                                 std::string category, int sortPriority) {
    std::shared_ptr<DebugOption> option(new DebugOption());
    option->name_ = std::move(name);
    option->action_ = std::move(action);
    option->category_ = std::move(category);
    option->sortPriority_ = sortPriority;
    option->kind_ = DebugOptionKind::Button;
    return option;
}

std::string DebugOption::ValueText() const {
    if (kind_ != DebugOptionKind::Value || !getter_) return {};
    return getter_();
}

bool DebugOption::SetValueText(std::string_view text) {
    if (kind_ != DebugOptionKind::Value || !setter_) return false;
    return setter_(text);
}

bool DebugOption::Press() {
    if (kind_ != DebugOptionKind::Button) return false;
    // A button without an action still counts as pressed; false is kept for rows of the wrong
    // kind.
    if (action_) action_();
    return true;
}

}  // namespace Engine
