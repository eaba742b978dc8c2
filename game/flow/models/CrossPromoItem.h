#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace Models {

// One promoted game of the maker.
class CrossPromoItem : public Engine::Asset {
    ENGINE_ASSET(CrossPromoItem)

public:
    // Store page opened on a click.
    std::string promoAndroidUrl;
    std::string promoIosUrl;
    std::string impressionAndroidUrl;
    std::string impressionIosUrl;
    // Sprite name shown in the slot.
    std::string promoImage;
    // Weight in the random choice.
    int oddRatio = 0;
    // The item's range in the last random choice.
    int promoOddMin = 0;
    int promoOddMax = 0;
    // The stored click flag, copied during the last random choice.
    int clickValue = 0;
    // Preference key that records a click.
    std::string promoName;

    static void DescribeFields(Engine::FieldTableBuilder<CrossPromoItem>& t);
};

}  // namespace Models
