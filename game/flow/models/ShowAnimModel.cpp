#include "game/flow/models/ShowAnimModel.h"

namespace Models {

void ShowAnimModel::Close() {}

}  // namespace Models
