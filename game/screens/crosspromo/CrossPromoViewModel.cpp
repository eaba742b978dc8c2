#include "game/screens/crosspromo/CrossPromoViewModel.h"
