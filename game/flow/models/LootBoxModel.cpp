#include "game/flow/models/LootBoxModel.h"
