#include "game/flow/models/DefeatModel.h"
