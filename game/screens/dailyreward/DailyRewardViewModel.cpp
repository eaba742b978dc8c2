#include "game/screens/dailyreward/DailyRewardViewModel.h"
