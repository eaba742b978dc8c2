#include "game/screens/missions/MissionViewModel.h"
