#pragma once

namespace Sdk {

// The currency an item was acquired with, for the engine's item-acquired event.
enum class AcquisitionType : int { Soft = 0, Premium = 1 };

}  // namespace Sdk
