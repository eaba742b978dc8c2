#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "framework/inventory/Item.h"
#include "framework/modules/ModuleConfig.h"

namespace CorvaneGames::Pellmark {

// One entry of the item table: an item id and its definition (a reference to an item asset).
struct ItemTableEntry {
    std::string key;
    std::shared_ptr<Item> value;

    static void DescribeFields(Engine::FieldTableBuilder<ItemTableEntry>& t) {
        t.Field("key", &ItemTableEntry::key);
        t.Field("value", &ItemTableEntry::value);
    }
};

// The inventory's configuration, "Config/FendrelConfig". The item table is written in the asset as a list
// of entries in table order:
//   "itemDatabase": [ {"key": "vq-Player-Coin", "value": "Items/PlayerCoin"}, ... ]
// By convention each key equals its item's id; nothing checks it. A key is in the table when an entry with
// that key names an item; a repeated key is reported when the asset loads and its first entry stands.
class FendrelConfig : public ModuleConfig {
    ENGINE_ASSET(FendrelConfig)

public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    Utilities::LogFlags LogFlags() const override { return logFlags_; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags_ = flags; }
    // The inventory never waits for the network.
    bool InternetRequired() const override { return false; }

    // The item table, in table order.
    std::vector<ItemTableEntry> itemDatabase;
    // Write after every change; when false, write on the framework's global Save event.
    bool AutoSave = true;

    // The item under `id` in the table; none when no entry with that key names an item.
    std::shared_ptr<Item> FindItem(std::string_view id) const;
    bool ContainsItem(std::string_view id) const { return FindItem(id) != nullptr; }
    // Adds the entry, or replaces the item of the entry with that key.
    void SetItem(std::string id, std::shared_ptr<Item> item);

    static void DescribeFields(Engine::FieldTableBuilder<FendrelConfig>& t) {
        ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
        t.Field("Enabled", &FendrelConfig::enabled_);
        t.Field("LogFlags", &FendrelConfig::logFlags_);
        t.Field("itemDatabase", &FendrelConfig::itemDatabase);
        t.Field("AutoSave", &FendrelConfig::AutoSave);
    }

    bool ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) override;

private:
    bool enabled_ = true;
    Utilities::LogFlags logFlags_ = Utilities::LogFlags::Error;
};

}  // namespace CorvaneGames::Pellmark
