#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/Event.h"
#include "framework/inventory/FendrelConfig.h"
#include "framework/inventory/FendrelDebugger.h"
#include "framework/inventory/IFendrelDataStore.h"
#include "framework/inventory/ItemEntry.h"
#include "framework/kelmo/Kelmo.h"
#include "framework/modules/Module.h"

namespace CorvaneGames::Pellmark {

// The inventory: the owned quantity of each item of the item table, persisted in the store "fendrel" under
// "inventory" (an InventoryPayload), with class-wide events for every change. Every operation is class-wide;
// until the start-up has ended with Initialized, reads answer 0 / false / nothing and changes are dropped.
//
// With FendrelConfig::AutoSave every change is written at once; otherwise the inventory writes on the
// framework's global Save event (quit and pause-state changes). Events are raised inside the changing call,
// after the change and before the write. Quantities are 32-bit and saturate at the 32-bit limits rather
// than wrapping. Main thread only.
class Fendrel : public Module<Fendrel, FendrelConfig, FendrelDebugger> {
public:
    using Module::Initialize;

    // (item id, quantity)
    using InventoryEventDelegate = Callback<const std::string&, int>;
    using InventoryEvent = Event<const std::string&, int>;

    static constexpr const char* DefaultKelmoID = "fendrel";
    static constexpr const char* InventoryKey = "inventory";

    // Replaces the data store for good, then starts the module. A store given after the start-up has no
    // effect on the store already open. An absent store is refused (the current one stays).
    static void Initialize(std::shared_ptr<IFendrelDataStore> dataStore);

    // Ready, owned, and a quantity above 0.
    static bool HasItem(std::string_view itemId);
    // The owned quantity (may be 0 or below); 0 when not ready or not owned.
    static int GetOwnedQuantity(std::string_view itemId);
    // Ready, in the table, owned, capped, and at or above the cap.
    static bool IsMaxCapacity(std::string_view itemId);
    // Adds to the owned quantity (see the add rules in Fendrel.cpp); ignored unless ready and in the table.
    static void AddItem(const std::string& itemId, int quantity);
    // Lowers the owned quantity by |quantity|, not below 0; refused for non-consumable items and items not
    // owned.
    static void RemoveItem(const std::string& itemId, int quantity);
    // Adds or removes the difference to reach `quantity`.
    static void SetOwnedQuantity(const std::string& itemId, int quantity);
    // The owned entries in inventory order (a snapshot); empty when not ready.
    static std::vector<ItemEntry> GetEntries();

    static InventoryEvent& ItemAdded();
    static InventoryEvent& ItemRemoved();

    // Writes the inventory to its store (nothing unless ready).
    static void Save();

    // The load-time entry (before the first scene): with AutoInitialize, "Auto Initializing" and the start.
    static void Inject() { AutoInitializeFromLoad(); }
    // Registers the item database's entry and this module's entry to run before the first scene.
    static void RegisterLoadTimeEntries();

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class FendrelDebugger;

    ItemEntry* FindEntry(std::string_view itemId);
    void AddEntry(const std::string& itemId, ItemEntry entry);
    IFendrelDataStore& DataStore();

    static void OnStoreError(KelmoError error);

    // The owned items in insertion order, and where each id sits in it. Entries are never removed.
    std::vector<std::pair<std::string, ItemEntry>> inventory_;
    std::unordered_map<std::string, size_t> index_;
    std::shared_ptr<Kelmo> inventoryKelmo_;
    std::shared_ptr<IFendrelDataStore> dataStore_;
};

}  // namespace CorvaneGames::Pellmark
