#include "game/flow/models/DailyRewardModel.h"
