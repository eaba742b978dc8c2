#include "framework/inventory/Fendrel.h"

#include <algorithm>
#include <limits>

#include "framework/core/FrameworkScope.h"
#include "framework/inventory/DefaultDataStore.h"
#include "framework/inventory/ItemDatabase.h"
#include "framework/kelmo/KelmoTypeError.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/LoadTimeEntries.h"

namespace CorvaneGames::Pellmark {
namespace {

struct InventoryEvents {
    Fendrel::InventoryEvent itemAdded;
    Fendrel::InventoryEvent itemRemoved;
};

InventoryEvents& Events() { return FrameworkScope::Get<InventoryEvents>(); }

// Quantities are 32-bit: sums that leave the range stop at its ends instead of wrapping around (a wrapped
// coin balance would turn a rich player into a debtor).
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void Fendrel::Initialize(std::shared_ptr<IFendrelDataStore> dataStore) {
    Fendrel& self = Instance();
    if (dataStore == nullptr) {
        self.Logger().Error("The data store is null; the current one stays");
    } else {
        self.dataStore_ = std::move(dataStore);
    }
    self.Initialize();
}

void Fendrel::RegisterLoadTimeEntries() {
    ItemDatabase::RegisterLoadTimeEntries();
    LoadTimeEntries::Register(LoadStage::BeforeFirstScene, "Fendrel", &Fendrel::Inject, LoadOrder::kModules);
}

Fendrel::InventoryEvent& Fendrel::ItemAdded() { return Events().itemAdded; }
Fendrel::InventoryEvent& Fendrel::ItemRemoved() { return Events().itemRemoved; }

IFendrelDataStore& Fendrel::DataStore() {
    if (dataStore_ != nullptr) return *dataStore_;
    return DefaultDataStore::Instance();
}

void Fendrel::OnStoreError(KelmoError error) {
    // The store may outlive this session's module (a data store can keep it): log only while it exists.
    if (Fendrel* self = FrameworkScope::Find<Fendrel>()) {
        self->Logger().Error("Error loading fendrel kelmo: " + std::string(ToString(error)));
    }
}

ItemEntry* Fendrel::FindEntry(std::string_view itemId) {
    auto found = index_.find(std::string(itemId));
    return found == index_.end() ? nullptr : &inventory_[found->second].second;
}

void Fendrel::AddEntry(const std::string& itemId, ItemEntry entry) {
    index_.emplace(itemId, inventory_.size());
    inventory_.emplace_back(itemId, std::move(entry));
}

// Start-up: open the store, load every stored entry whose id is still in the item table (others are dropped
// and vanish from storage at the next write), and report Initialized. An unreadable store only means an
// empty inventory.
void Fendrel::Initialize(SetResult setResult) {
    inventoryKelmo_ = DataStore().GetKelmo(&Fendrel::OnStoreError);
    inventory_.clear();
    index_.clear();

    InventoryPayload payload;
    if (inventoryKelmo_ == nullptr) {
        Logger().Error("The data store gave no store; the inventory is kept in memory only");
    } else {
        try {
            payload = inventoryKelmo_->Get<InventoryPayload>(InventoryKey);
        } catch (const KelmoTypeError&) {
            // Something else was stored under the inventory's key: as unreadable as a damaged store.
            OnStoreError(KelmoError::CorruptedFile);
        }
    }

    FendrelConfig* config = Config();
    for (const InventoryEntry& stored : payload.items) {
        std::shared_ptr<Item> item = config->FindItem(stored.itemId);
        if (item == nullptr || FindEntry(stored.itemId) != nullptr) continue;
        Logger().Debug("Load inventory entry: {0} - {1}", stored.itemId, stored.quantity);
        AddEntry(stored.itemId, ItemEntry{stored.quantity, std::move(item)});
    }

    if (!config->AutoSave) GlobalEventsManager::Save().Subscribe(&Fendrel::Save);
    setResult(InitializationResult::Initialized);
}

bool Fendrel::HasItem(std::string_view itemId) { return GetOwnedQuantity(itemId) > 0; }

int Fendrel::GetOwnedQuantity(std::string_view itemId) {
    Fendrel& self = Instance();
    if (!self.Ready()) return 0;
    const ItemEntry* entry = self.FindEntry(itemId);
    return entry != nullptr ? entry->quantity : 0;
}

bool Fendrel::IsMaxCapacity(std::string_view itemId) {
    Fendrel& self = Instance();
    if (!self.Ready()) return false;
    std::shared_ptr<Item> item = Config()->FindItem(itemId);
    const ItemEntry* entry = self.FindEntry(itemId);
    return item != nullptr && entry != nullptr && item->MaxQuantity() > 0 && entry->quantity >= item->MaxQuantity();
}

// The add rules, with max = the item's MaxQuantity:
//   owned, max <= 0:      quantity = current + requested (no floor, no cap)
//   owned, max > 0:       quantity = current + requested, clamped to 0..max
//   not owned, max <= 0:  a new entry with the requested quantity
//   not owned, max > 0:   a new entry with min(requested, max)
// ItemAdded carries the requested quantity, except in the last case, where it carries the entry's quantity.
void Fendrel::AddItem(const std::string& itemId, int quantity) {
    Fendrel& self = Instance();
    if (!self.Ready()) return;
    FendrelConfig* config = Config();
    std::shared_ptr<Item> item = config->FindItem(itemId);
    if (item == nullptr) return;

    const int max = item->MaxQuantity();
    int reported = quantity;
    if (ItemEntry* entry = self.FindEntry(itemId)) {
        const int64_t sum = static_cast<int64_t>(entry->quantity) + quantity;
        entry->quantity = max <= 0 ? Saturate(sum) : static_cast<int32_t>(std::clamp<int64_t>(sum, 0, max));
    } else if (max <= 0) {
        self.AddEntry(itemId, ItemEntry{quantity, std::move(item)});
    } else {
        reported = std::min(quantity, max);
        self.AddEntry(itemId, ItemEntry{reported, std::move(item)});
    }
    ItemAdded().Raise(itemId, reported);
    if (config->AutoSave) Save();
}

void Fendrel::RemoveItem(const std::string& itemId, int quantity) {
    Fendrel& self = Instance();
    if (!self.Ready()) return;
    FendrelConfig* config = Config();
    std::shared_ptr<Item> item = config->FindItem(itemId);
    if (item != nullptr && !item->Consumable()) return;
    ItemEntry* entry = self.FindEntry(itemId);
    if (entry == nullptr) return;

    const int64_t current = entry->quantity;
    const int64_t magnitude = quantity < 0 ? -static_cast<int64_t>(quantity) : quantity;
    const int64_t next = std::max<int64_t>(0, current - magnitude);
    entry->quantity = static_cast<int32_t>(next);
    ItemRemoved().Raise(itemId, Saturate(current - next));
    if (config->AutoSave) Save();
}

void Fendrel::SetOwnedQuantity(const std::string& itemId, int quantity) {
    const int current = GetOwnedQuantity(itemId);
    if (quantity < current) {
        RemoveItem(itemId, Saturate(static_cast<int64_t>(current) - quantity));
    } else if (quantity > current) {
        AddItem(itemId, Saturate(static_cast<int64_t>(quantity) - current));
    }
}

std::vector<ItemEntry> Fendrel::GetEntries() {
    Fendrel& self = Instance();
    std::vector<ItemEntry> entries;
    if (!self.Ready()) return entries;
    entries.reserve(self.inventory_.size());
    for (const auto& [itemId, entry] : self.inventory_) entries.push_back(entry);
    return entries;
}

void Fendrel::Save() {
    Fendrel& self = Instance();
    if (!self.Ready() || self.inventoryKelmo_ == nullptr) return;
    InventoryPayload payload;
    payload.items.reserve(self.inventory_.size());
    for (const auto& [itemId, entry] : self.inventory_) payload.items.push_back({itemId, entry.quantity});
    // The default store autosaves when AutoSave is set, and so writes here.
    self.inventoryKelmo_->Set(InventoryKey, std::move(payload));
    if (!Config()->AutoSave) self.inventoryKelmo_->Save();
}

}  // namespace CorvaneGames::Pellmark
