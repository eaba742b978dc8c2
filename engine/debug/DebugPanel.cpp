/*
 * Holds single options and option containers in one ordered list and answers each query by
 * flattening that list afresh. Listed() expands the containers, Rows() filters and sorts the
 * result, and lookup, pressing, editing and printing work on those rows. Nothing is cached, so a
 * change to a container shows up in the next query.
 */
#include "engine/debug/DebugPanel.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

DebugPanel& DebugPanel::Current() { return Runtime::Current().GetService<DebugPanel>(); }

void DebugPanel::AddOption(std::shared_ptr<DebugOption> option) {
    // Null pointers are dropped here and in AddOptionContainer, which lets the queries dereference
    // entries without checking.
    if (option) entries_.emplace_back(std::move(option));
}

bool DebugPanel::RemoveOption(const std::shared_ptr<DebugOption>& option) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // Only options added directly can match; one that sits inside a container has to be
        // removed through that container.
        auto* held = std::get_if<std::shared_ptr<DebugOption>>(&*it);
        if (held != nullptr && *held == option) {
            // Erasing invalidates the iterator, so the loop must end here; a second entry for the
            // same option would stay.
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

void DebugPanel::AddOptionContainer(std::shared_ptr<DebugOptionContainer> container) {
    if (container) entries_.emplace_back(std::move(container));
}

bool DebugPanel::RemoveOptionContainer(const std::shared_ptr<DebugOptionContainer>& container) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        auto* held = std::get_if<std::shared_ptr<DebugOptionContainer>>(&*it);
        if (held != nullptr && *held == container) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

bool DebugPanel::HasOptionContainer(const std::shared_ptr<DebugOptionContainer>& container) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        auto* held = std::get_if<std::shared_ptr<DebugOptionContainer>>(&entry);
        return held != nullptr && *held == container;
    });
}

std::vector<std::shared_ptr<DebugOption>> DebugPanel::Listed() const {
    std::vector<std::shared_ptr<DebugOption>> out;
    for (const Entry& entry : entries_) {
        if (auto* option = std::get_if<std::shared_ptr<DebugOption>>(&entry)) {
            out.push_back(*option);
        } else {
            const auto& container = std::get<std::shared_ptr<DebugOptionContainer>>(entry);
            // The container's rows take the place of its entry: option A, a container with B and
            // C, then D gives A, B, C, D.
            out.insert(out.end(), container->Options().begin(), container->Options().end());
        }
    }
    return out;
}

std::vector<std::string> DebugPanel::Categories() const {
    std::vector<std::string> out;
    for (const auto& option : Listed()) {
        // A linear search instead of a set keeps the order of first appearance.
        if (std::find(out.begin(), out.end(), option->Category()) == out.end()) out.push_back(option->Category());
    }
    return out;
}

std::vector<std::shared_ptr<DebugOption>> DebugPanel::Rows(std::string_view category) const {
    std::vector<std::shared_ptr<DebugOption>> out;
    for (const auto& option : Listed()) {
        if (option->Category() == category) out.push_back(option);
    }
    // The sort has to be stable to keep listing order among equal priorities: rows X(5), Y(1),
    // Z(5) become Y, X, Z.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->SortPriority() < b->SortPriority(); });
    return out;
}

std::shared_ptr<DebugOption> DebugPanel::Find(std::string_view category, std::string_view name) const {
    for (const auto& option : Rows(category)) {
        if (option->Name() == name) return option;
    }
    return nullptr;
}

bool DebugPanel::Press(std::string_view category, std::string_view name) {
    // Rows() returns its own vector of shared pointers, so the pressed option stays alive and the
    // loop stays valid even if the action removes options or clears the panel. A value row of the
    // same name is passed over.
    for (const auto& option : Rows(category)) {
        if (option->Name() == name && option->Kind() == DebugOptionKind::Button) return option->Press();
    }
    return false;
}

bool DebugPanel::SetValue(std::string_view category, std::string_view name, std::string_view text) {
    auto option = Find(category, name);
    return option != nullptr && option->SetValueText(text);
}

std::string DebugPanel::Print(std::string_view category) const {
    auto rows = Rows(category);
    if (rows.empty()) return {};
    std::string out = "== " + std::string(category) + " ==\n";
    for (const auto& option : rows) {
        if (option->Kind() == DebugOptionKind::Button) {
            out += "[" + option->Name() + "]\n";
        } else {
            out += option->Name() + ": " + option->ValueText();
            if (!option->IsReadOnly()) out += " (editable)";
            out += "\n";
        }
    }
    return out;
}

void DebugPanel::Clear() { entries_.clear(); }

}  // namespace Engine
