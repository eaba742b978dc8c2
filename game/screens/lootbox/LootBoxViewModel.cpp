#include "game/screens/lootbox/LootBoxViewModel.h"
