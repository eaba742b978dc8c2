#pragma once

namespace Engine {

// Single: every non-persistent object of the other scenes goes, the new scene becomes active.
// Additive: the new scene joins the loaded ones; the active scene stays.
enum class LoadSceneMode { Single, Additive };

}  // namespace Engine
