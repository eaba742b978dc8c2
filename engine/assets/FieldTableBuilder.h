#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldTable.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// Declares the fields of T, in order, from pointers to members:
//
//   static void DescribeFields(FieldTableBuilder<DravikConfig>& t) {
//       ModuleConfig::DescribeFields(t.Base<ModuleConfig>());   // base-class fields first
//       t.Field("adsEnabled", &DravikConfig::adsEnabled);
//   }
//
// A type without its own DescribeFields gets the table of the nearest base that has one.
template <class T>
class FieldTableBuilder {
public:
    using Cast = std::function<T*(void*)>;

    FieldTableBuilder(FieldTable& table, Cast cast) : table_(table), cast_(std::move(cast)) {}
    FieldTableBuilder(const FieldTableBuilder&) = delete;
    FieldTableBuilder& operator=(const FieldTableBuilder&) = delete;

    // `member` may belong to T or to one of its bases.
    template <class C, class M>
        requires std::is_base_of_v<C, T>
    FieldTableBuilder& Field(std::string name, M C::*member) {
        static_assert(Describable<M>, "this member type cannot be a described field (see FieldKind)");
        Cast cast = cast_;
        table_.Add(FieldInfo(std::move(name), OpsOf<M>(), [cast, member](void* object) -> void* {
            return &(static_cast<C*>(cast(object))->*member);
        }));
        return *this;
    }

    // A builder for the base-class part of T, for the base's own DescribeFields.
    template <class B>
        requires std::is_base_of_v<B, T>
    FieldTableBuilder<B>& Base() {
        Cast cast = cast_;
        auto base = std::make_shared<FieldTableBuilder<B>>(table_, [cast](void* object) -> B* { return cast(object); });
        FieldTableBuilder<B>& reference = *base;
        bases_.push_back(std::move(base));
        return reference;
    }

private:
    FieldTable& table_;
    Cast cast_;
    std::vector<std::shared_ptr<void>> bases_;
};

template <class T>
const FieldTable& FieldTable::Of() {
    static const FieldTable table = [] {
        FieldTable built;
        if constexpr (HasDescribeFields<T>) {
            using Owner = std::remove_pointer_t<decltype(FieldCodecDetail::DescribeOwner(&T::DescribeFields))>;
            FieldTableBuilder<T> builder(built, [](void* object) { return static_cast<T*>(object); });
            if constexpr (std::is_same_v<Owner, T>) {
                T::DescribeFields(builder);
            } else {
                Owner::DescribeFields(builder.template Base<Owner>());
            }
        }
        return built;
    }();
    return table;
}

}  // namespace Engine
