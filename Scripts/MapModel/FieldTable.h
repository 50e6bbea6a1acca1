#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The fields of a record for the code that treats every field alike (the map
// document's writer and readers, the list limits, the tests' comparison and
// hash): each field's document name and member, in declaration order. A
// record's table is the specialisation FieldsOf<Record>, written beside the
// record, so that a new field is one line in the record and one in its table.
template <typename Record, typename Member>
struct Field {
    std::string_view name;
    Member Record::*member;
};

// Spelled out for the compilers that do not deduce an aggregate's arguments.
template <typename Record, typename Member>
Field(std::string_view, Member Record::*) -> Field<Record, Member>;

// Specialised with `static constexpr auto fields = std::tuple{Field{...}, ...};`.
template <typename Record>
struct FieldsOf;

template <typename T>
concept HasFields = requires { FieldsOf<std::remove_const_t<T>>::fields; };

namespace field_table_detail {
template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};
template <typename T>
struct IsLink : std::false_type {};
template <typename T>
struct IsLink<std::shared_ptr<T>> : std::true_type {};
}  // namespace field_table_detail

// Besides records and plain values, a field is a list of values or a link
// to a record that may be absent (a partition node's children).
template <typename T>
concept ListField = field_table_detail::IsList<std::remove_const_t<T>>::value;
template <typename T>
concept LinkField = field_table_detail::IsLink<std::remove_const_t<T>>::value;

namespace field_table_detail {

template <typename Visit, typename... Members>
constexpr bool VisitOne(Visit& visit, std::string_view name, Members&... members) {
    if constexpr (std::is_void_v<decltype(visit(name, members...))>) {
        visit(name, members...);
        return true;
    } else {
        return visit(name, members...);
    }
}

// Documents name members, so a table that names two fields alike would
// write one over the other.
template <typename Fields>
consteval bool NamesAreUnique(const Fields& fields) {
    return std::apply(
        [](const auto&... field) {
            const std::string_view names[] = {field.name...};
            for (std::size_t i = 0; i < sizeof...(field); ++i)
                for (std::size_t j = i + 1; j < sizeof...(field); ++j)
                    if (names[i] == names[j]) return false;
            return true;
        },
        fields);
}

// Converts to any member type, so that an aggregate's members can be counted
// by how many of these its braces take.
struct AnyMember {
    template <typename T>
    constexpr operator T() const;
};

template <typename T, typename Indices>
struct TakesAsMany;
template <typename T, std::size_t... I>
struct TakesAsMany<T, std::index_sequence<I...>> {
    static constexpr bool value = requires { T{(void(I), AnyMember{})...}; };
};

template <typename T, std::size_t Known = 0>
consteval std::size_t MemberCount() {
    if constexpr (TakesAsMany<T, std::make_index_sequence<Known + 1>>::value)
        return MemberCount<T, Known + 1>();
    else
        return Known;
}

// A record's table lists every member, so that a new member is not left
// out of the documents unnoticed. (Only aggregates can be counted.)
template <typename Record>
consteval bool TableIsComplete() {
    constexpr std::size_t listed = std::tuple_size_v<std::remove_cvref_t<decltype(FieldsOf<Record>::fields)>>;
    if constexpr (std::is_aggregate_v<Record>)
        return MemberCount<Record>() == listed;
    else
        return true;
}

}  // namespace field_table_detail

// Calls visit(name, member) for each field of record in declaration order,
// the member const when record is, until a call returns false (a call that
// returns nothing goes on). False when a call stopped the visit.
template <HasFields Record, typename Visit>
constexpr bool VisitFields(Record& record, Visit&& visit) {
    constexpr const auto& fields = FieldsOf<std::remove_const_t<Record>>::fields;
    static_assert(field_table_detail::NamesAreUnique(fields), "two fields share a name");
    static_assert(field_table_detail::TableIsComplete<std::remove_const_t<Record>>(), "a member has no field");
    return std::apply(
        [&](const auto&... field) {
            return (field_table_detail::VisitOne(visit, field.name, record.*field.member) && ...);
        },
        fields);
}

// The same over two records of one type, for comparisons:
// visit(name, first's member, second's member).
template <HasFields Record, typename Visit>
constexpr bool VisitFieldPairs(Record& first, Record& second, Visit&& visit) {
    return std::apply(
        [&](const auto&... field) {
            return (field_table_detail::VisitOne(visit, field.name, first.*field.member, second.*field.member) &&
                    ...);
        },
        FieldsOf<std::remove_const_t<Record>>::fields);
}
