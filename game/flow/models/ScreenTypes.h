#pragma once

namespace Models {

// Registers the screens' component types (views, view models, the level map and its pins, the day slots,
// the review controller) so scenes and templates can name them. Idempotent.
void RegisterScreenTypes();

}  // namespace Models
