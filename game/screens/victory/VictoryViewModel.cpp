#include "game/screens/victory/VictoryViewModel.h"
