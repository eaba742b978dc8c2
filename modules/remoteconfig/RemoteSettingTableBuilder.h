#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/FieldTableBuilder.h"
#include "modules/remoteconfig/RemoteSettingTable.h"

namespace CorvaneGames::QuellinModule {

// Declares the remote settings of configuration type T, in field declaration order, from pointers to members:
//
//   static void DescribeRemoteSettings(QuellinModule::RemoteSettingTableBuilder<DravikConfig>& t) {
//       t.Setting({"adsEnabled"}, "Enabled", &DravikConfig::enabled);
//       t.Setting({"ecpmThresholds", false, QuellinModule::Parser::JSON}, "EcpmEventThresholds",
//                 &DravikConfig::EcpmEventThresholds);
//   }
//
// The field name is the configuration's own name of the field (what its asset files and debug pages call
// it). A type in a layer below this module can declare the function as a template over the builder type
// and name the parser as `Builder::Parser::JSON`, so it needs no include of this module.
template <class T>
class RemoteSettingTableBuilder {
public:
    using Parser = QuellinModule::Parser;
    using Attribute = RemoteSettingAttribute;

    explicit RemoteSettingTableBuilder(RemoteSettingTable& table) : table_(table) {}
    RemoteSettingTableBuilder(const RemoteSettingTableBuilder&) = delete;
    RemoteSettingTableBuilder& operator=(const RemoteSettingTableBuilder&) = delete;

    // `member` may belong to T or to one of its bases. Plain types (bool, int32, int64, float, double, text,
    // 32-bit enumerations) are kept as values; any other describable type (lists of numbers or texts...) is
    // kept as JSON and is meant for Parser::JSON.
    template <class C, class M>
    requires std::is_base_of_v<C, T> RemoteSettingTableBuilder& Setting(RemoteSettingAttribute attribute,
                                                                        std::string fieldName, M C::*member) {
        static_assert(Engine::Describable<M>, "this member type cannot be a described field (see FieldKind)");
        Engine::FieldInfo field(std::move(fieldName), Engine::OpsOf<M>(), [member](void* object) -> void* {
            return &(static_cast<C*>(static_cast<T*>(object))->*member);
        });
        const RemoteSettingAccess* access = nullptr;
        if constexpr (PlainRemoteType<M>)
            access = &RemoteSettingAccess::Of<M>();
        table_.Add(RemoteSettingInfo(std::move(attribute), std::move(field), access));
        return *this;
    }

private:
    RemoteSettingTable& table_;
};

// True when T declares DescribeRemoteSettings for a builder of T.
template <class T>
concept HasRemoteSettings = requires(RemoteSettingTableBuilder<T>& builder) {
    T::DescribeRemoteSettings(builder);
};

template <class T>
const RemoteSettingTable& RemoteSettingTable::Of() {
    static const RemoteSettingTable table = [] {
        RemoteSettingTable built;
        if constexpr (HasRemoteSettings<T>) {
            RemoteSettingTableBuilder<T> builder(built);
            T::DescribeRemoteSettings(builder);
        }
        return built;
    }();
    return table;
}

}  // namespace CorvaneGames::QuellinModule
