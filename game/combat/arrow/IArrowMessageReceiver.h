#pragma once

#include <optional>
#include <string_view>

// A component that answers the named messages an arrow sends after a hit (the struck object's chain gets
// the damage message with the damage as its argument, the arrow's own chain the hit message without one).
// Components that do not implement it ignore the messages.
class IArrowMessageReceiver {
public:
    virtual ~IArrowMessageReceiver() = default;
    virtual void OnArrowMessage(std::string_view name, std::optional<float> argument) = 0;
};
