#include "game/flow/models/VictoryModel.h"
