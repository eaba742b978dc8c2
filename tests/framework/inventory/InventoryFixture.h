#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/inventory/Fendrel.h"
#include "framework/inventory/IFendrelDataStore.h"
#include "framework/kelmo/KelmoFixture.h"
#include "framework/kelmo/KelmoPreferences.h"
#include "framework/runtime/GlobalEventsManager.h"

namespace CorvaneGames::Pellmark::Testing {

// A preferences store that counts its saves.
class CountingKelmo : public KelmoPreferences {
public:
    using KelmoPreferences::KelmoPreferences;
    int saves = 0;
    void Save() override {
        ++saves;
        KelmoPreferences::Save();
    }
};

// Hands the inventory a counting store "fendrel" with the autosave it is told.
class CountingDataStore : public IFendrelDataStore {
public:
    explicit CountingDataStore(bool autoSave) : autoSave_(autoSave) {}
    std::shared_ptr<Kelmo> GetKelmo(KelmoErrorHandler onError) override {
        store = std::make_shared<CountingKelmo>(Fendrel::DefaultKelmoID, std::move(onError), autoSave_);
        store->Load();
        return store;
    }
    std::shared_ptr<CountingKelmo> store;

private:
    bool autoSave_;
};

// The inventory on a small item table:
//   "coin"   consumable, no cap          "arrows" consumable, cap 3
//   "bow"    not consumable, cap 1       "ghost"  names a missing asset (not in the table)
class InventoryFixture : public KelmoFixture {
protected:
    void SetUp() override {
        KelmoFixture::SetUp();
        WriteItem("Coin", "coin", true, 0);
        WriteItem("Arrows", "arrows", true, 3);
        WriteItem("Bow", "bow", false, 1);
        WriteConfig(true);
    }

    void WriteItem(const std::string& file, const std::string& id, bool consumable, int maxQuantity) {
        WriteAsset("Items/" + file, R"({"type": "Item", "fields": {"id": ")" + id + R"(", "title": ")" + file +
                                        R"(", "consumable": )" + (consumable ? "true" : "false") +
                                        R"(, "maxQuantity": )" + std::to_string(maxQuantity) + "}}");
    }

    void WriteConfig(bool autoSave, const std::string& logFlags = "Error", bool enabled = true) {
        WriteAsset("Config/FendrelConfig", std::string(R"({"type": "FendrelConfig", "fields": {"Enabled": )") +
                                               (enabled ? "true" : "false") + R"(, "LogFlags": ")" + logFlags +
                                               R"(", "AutoSave": )" + (autoSave ? "true" : "false") +
                                               R"(, "itemDatabase": [
                {"key": "coin", "value": "Items/Coin"},
                {"key": "arrows", "value": "Items/Arrows"},
                {"key": "bow", "value": "Items/Bow"},
                {"key": "ghost", "value": "Items/Missing"}]}})");
    }

    // Starts the inventory as the game does: the global-events host exists, then the module starts.
    void StartInventory(std::shared_ptr<IFendrelDataStore> dataStore = nullptr) {
        GlobalEventsManager::Inject();
        Fendrel::ItemAdded().Subscribe({this, &InventoryFixture::OnAdded});
        Fendrel::ItemRemoved().Subscribe({this, &InventoryFixture::OnRemoved});
        if (dataStore != nullptr) {
            Fendrel::Initialize(std::move(dataStore));
        } else {
            Fendrel::Instance().Initialize();
        }
    }

    // A relaunch: a new runtime (and framework session) on the same data, then the inventory again.
    void Relaunch(std::shared_ptr<IFendrelDataStore> dataStore = nullptr) {
        Restart();
        added.clear();
        removed.clear();
        StartInventory(std::move(dataStore));
    }

    // A relaunch on an empty preferences store.
    void FreshLaunch() {
        Restart();
        Engine::PlayerPrefs::DeleteAll();
        added.clear();
        removed.clear();
        StartInventory();
    }

    // The inventory's stored payload, read straight from the store.
    InventoryPayload StoredPayload() {
        return Kelmo::Preferences(Fendrel::DefaultKelmoID, {}, false)->Get<InventoryPayload>(Fendrel::InventoryKey);
    }

    static std::string Line(const std::string& message) {
        return "[FENDREL] " + message + "\n[" + Engine::Application::Identifier() + "]";
    }
    static std::string FormattedLine(const std::string& message) {
        return "[FENDREL] " + message + "[" + Engine::Application::Identifier() + "] ";
    }

    using Change = std::pair<std::string, int>;
    std::vector<Change> added;
    std::vector<Change> removed;

private:
    void OnAdded(const std::string& id, int quantity) { added.emplace_back(id, quantity); }
    void OnRemoved(const std::string& id, int quantity) { removed.emplace_back(id, quantity); }
};

}  // namespace CorvaneGames::Pellmark::Testing
