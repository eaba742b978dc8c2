#pragma once

#include <memory>
#include <string>

#include "modules/localization/Helpers/BaseLocalizeHelper.h"
#include "modules/localization/Helpers/IDataLoader.h"

namespace CorvaneGames::Localization::Helpers {

// A helper that loads its data store by resource path each time it loads a language.
class ResourcesLocalizeHelper : public BaseLocalizeHelper {
public:
    explicit ResourcesLocalizeHelper(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}

    // Made on first use as a ResourcesDataLoader.
    IDataLoader& DataLoader();
    void SetDataLoader(std::shared_ptr<IDataLoader> loader) { dataLoader_ = std::move(loader); }
    const std::string& ResourcePath() const { return resourcePath_; }

    std::string_view TypeName() const override { return "ResourcesLocalizeHelper"; }

protected:
    void LoadData() override;
    void UnloadData() override;

private:
    std::shared_ptr<IDataLoader> dataLoader_;
    std::string resourcePath_;
};

}  // namespace CorvaneGames::Localization::Helpers
