/*
 * Registers the promoted-game asset type during static initialisation and maps its members to
 * field names.
 */
#include "game/flow/models/CrossPromoItem.h"

#include "engine/assets/AssetRegistry.h"

namespace Models {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<CrossPromoItem>(), true);

}  // namespace

void CrossPromoItem::DescribeFields(Engine::FieldTableBuilder<CrossPromoItem>& t) {
    t.Field("promoAndroidUrl", &CrossPromoItem::promoAndroidUrl);
    t.Field("promoIosUrl", &CrossPromoItem::promoIosUrl);
    t.Field("impressionAndroidUrl", &CrossPromoItem::impressionAndroidUrl);
    t.Field("impressionIosUrl", &CrossPromoItem::impressionIosUrl);
    t.Field("promoImage", &CrossPromoItem::promoImage);
    t.Field("oddRatio", &CrossPromoItem::oddRatio);
    // The range and clickValue double as working values: CrossPromoModel::ChooseAmongClicked
    // writes them on the shared item, so loaded values last only until a draw touches it.
    t.Field("promoOddMin", &CrossPromoItem::promoOddMin);
    t.Field("promoOddMax", &CrossPromoItem::promoOddMax);
    t.Field("clickValue", &CrossPromoItem::clickValue);
    t.Field("promoName", &CrossPromoItem::promoName);
}

}  // namespace Models
