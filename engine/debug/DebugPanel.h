#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/debug/DebugOption.h"
#include "engine/debug/DebugOptionContainer.h"

namespace Engine {

// The headless debug options panel: categories of rows (values and buttons) that a test or the executable
// lists, edits and presses. Within a category rows are listed by sort priority, lower first, and in the
// order they reached the panel among equal priorities (a container's rows count from the container's place).
// The panel belongs to the running session (one per Runtime, see Current()).
class DebugPanel {
public:
    DebugPanel() = default;
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

    // The session's panel (a Runtime service).
    static DebugPanel& Current();

    // Whether the panel has been set up; pages build only on a panel that has.
    bool IsInitialized() const { return initialized_; }
    void Initialize() { initialized_ = true; }

    void AddOption(std::shared_ptr<DebugOption> option);
    bool RemoveOption(const std::shared_ptr<DebugOption>& option);
    void AddOptionContainer(std::shared_ptr<DebugOptionContainer> container);
    bool RemoveOptionContainer(const std::shared_ptr<DebugOptionContainer>& container);
    bool HasOptionContainer(const std::shared_ptr<DebugOptionContainer>& container) const;

    // Categories in the order their first row reached the panel.
    std::vector<std::string> Categories() const;
    // The rows of one category, sorted as described above.
    std::vector<std::shared_ptr<DebugOption>> Rows(std::string_view category) const;
    // The first listed row of that name in the category, or none.
    std::shared_ptr<DebugOption> Find(std::string_view category, std::string_view name) const;

    // Presses a listed button; false when there is no such button.
    bool Press(std::string_view category, std::string_view name);
    // Edits a listed editable value from text; false when there is no such row or the text is refused.
    bool SetValue(std::string_view category, std::string_view name, std::string_view text);

    // One page as text: a "== Category ==" line, then a line per row: "Name: value" for read-only values,
    // "Name: value (editable)" for editable ones, "[Name]" for buttons. Empty text for an unknown category.
    std::string Print(std::string_view category) const;

    void Clear();

private:
    using Entry = std::variant<std::shared_ptr<DebugOption>, std::shared_ptr<DebugOptionContainer>>;

    std::vector<std::shared_ptr<DebugOption>> Listed() const;

    bool initialized_ = false;
    std::vector<Entry> entries_;
};

}  // namespace Engine
