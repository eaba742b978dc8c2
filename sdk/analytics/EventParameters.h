#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Sdk {

// The parameters of one engine analytics event: name and value pairs in the caller's order; a value keeps
// its exact type and may be empty.
using EventParameters = std::vector<std::pair<std::string, std::any>>;

}  // namespace Sdk
