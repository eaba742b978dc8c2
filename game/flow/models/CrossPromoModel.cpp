#include "game/flow/models/CrossPromoModel.h"
