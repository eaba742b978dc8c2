#pragma once

namespace Sdk {

// Which store the engine's store events speak of.
enum class StoreType : int { Soft = 0, Premium = 1 };

}  // namespace Sdk
