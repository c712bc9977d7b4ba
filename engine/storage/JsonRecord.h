#pragma once
// The JSON form of plain records, on nlohmann-json. A record lists its fields once:
//
//   struct Point {
//       int x = 0; float y = 0; Kind kind = Kind::A;
//       static constexpr auto JsonFields() {
//           return std::make_tuple(VK_JSON_FIELD(Point, x), VK_JSON_FIELD(Point, y), VK_JSON_FIELD(Point,
//           kind));
//       }
//   };
//
// A derived record joins its base's list: std::tuple_cat(Base::JsonFields(), std::make_tuple(...)).
// Written: keys in declaration order, one line; enumerations as numbers; floats always with a
// decimal point and in their shortest exact form (0.1f is written 0.1). Read: keys in any
// order; a missing key, or a value of the wrong kind, leaves the field as it was (its
// default) and the second is reported as a warning naming the file and the place; unknown
// keys are ignored. Supported field types: bool, integers, enumerations, float, double,
// std::string, std::vector, std::map<std::string, T>, std::optional, std::shared_ptr and
// nested records.

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/storage/Result.h"

#define VK_JSON_FIELD(Type, name) ::Engine::Json::Field(#name, &Type::name)

namespace Engine::Json {

using Value = nlohmann::ordered_json;

template <class C, class M>
struct FieldDef {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr FieldDef<C, M> Field(const char* name, M C::*member) {
    return {name, member};
}

template <class T>
concept Record = requires {
    T::JsonFields();
};

// The double whose shortest decimal form is the float's shortest decimal form.
double FloatToNumber(float f);
// One line, UTF-8; invalid UTF-8 in texts is replaced rather than failing.
std::string Dump(const Value& v);
// Parses a whole text; the message names the origin and the byte where parsing stopped.
Result<Value> Parse(std::string_view text, std::string_view origin);

// Where a reader is, for messages: "cdata.cd: coloredItems[3].itemName".
class ReadContext {
public:
    explicit ReadContext(std::string origin) : _origin(std::move(origin)) {}
    void Push(const char* key) { _path.push_back({key, 0}); }
    void Push(std::size_t index) { _path.push_back({nullptr, index}); }
    void Pop() { _path.pop_back(); }
    void Problem(std::string_view what);
    const std::vector<std::string>& Problems() const { return _problems; }
    int ProblemCount() const { return _count; }

private:
    struct Step {
        const char* key;
        std::size_t index;
    };
    std::string _origin;
    std::vector<Step> _path;
    std::vector<std::string> _problems;  // the first few, in full
    int _count = 0;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class T, class C, class A>
struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
Value ToValue(const T& v);
template <class T>
void ReadValue(const Value& j, T& out, ReadContext& ctx);

template <class T>
Value ToValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return Value(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return Value(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return Value(FloatToNumber(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Value(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Value(v);
    } else if constexpr (IsVector<T>::value) {
        Value a = Value::array();
        for (const auto& e : v)
            a.push_back(ToValue(e));
        return a;
    } else if constexpr (IsTextMap<T>::value) {
        Value o = Value::object();
        for (const auto& [k, e] : v)
            o[k] = ToValue(e);
        return o;
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        return v ? ToValue(*v) : Value(nullptr);
    } else if constexpr (Record<T>) {
        Value o = Value::object();
        std::apply([&](const auto&... f) { ((o[f.name] = ToValue(v.*(f.member))), ...); }, T::JsonFields());
        return o;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

template <class I>
bool ReadInteger(const Value& j, I& out) {
    using L = std::numeric_limits<I>;
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(L::max()))
            return false;
        out = static_cast<I>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto s = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(L::max()))
                return false;
        } else {
            if (s < static_cast<std::int64_t>(L::min()) || s > static_cast<std::int64_t>(L::max()))
                return false;
        }
        out = static_cast<I>(s);
        return true;
    }
    if (j.is_number_float()) {
        // 2^digits is exact in a double, where L::max() may round up past the range.
        double d = j.get<double>();
        const double limit = std::ldexp(1.0, L::digits);
        if (!std::isfinite(d) || d != std::floor(d) || d >= limit || d < (L::is_signed ? -limit : 0.0))
            return false;
        out = static_cast<I>(d);
        return true;
    }
    return false;
}

template <class T>
void ReadValue(const Value& j, T& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) {
            out = j.get<bool>();
        } else if (j.is_number_integer() && (j.get<std::int64_t>() == 0 || j.get<std::int64_t>() == 1)) {
            out = j.get<std::int64_t>() == 1;
        } else {
            ctx.Problem("expected true or false");
        }
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> n{};
        if (ReadInteger(j, n)) {
            out = static_cast<T>(n);
        } else {
            ctx.Problem("expected an enumeration number");
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (!ReadInteger(j, out))
            ctx.Problem("expected an integer in range");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) {
            ctx.Problem("expected a number");
        } else if (double d = j.get<double>();
                   std::abs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
            ctx.Problem("a number out of range");
        } else {
            out = static_cast<T>(d);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) {
            out = j.get<std::string>();
        } else if (j.is_null()) {
            out.clear();
        } else {
            ctx.Problem("expected a text");
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) {
            if (!j.is_null())
                ctx.Problem("expected an array");
            return;
        }
        out.clear();
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.Push(i);
            typename T::value_type e{};
            ReadValue(j[i], e, ctx);
            out.push_back(std::move(e));
            ctx.Pop();
        }
    } else if constexpr (IsTextMap<T>::value) {
        if (!j.is_object()) {
            if (!j.is_null())
                ctx.Problem("expected an object");
            return;
        }
        out.clear();
        for (const auto& [k, e] : j.items()) {
            ctx.Push(k.c_str());
            typename T::mapped_type m{};
            ReadValue(e, m, ctx);
            out.emplace(k, std::move(m));
            ctx.Pop();
        }
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type e{};
        ReadValue(j, e, ctx);
        out = std::move(e);
    } else if constexpr (IsShared<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        auto e = std::make_shared<typename T::element_type>();
        ReadValue(j, *e, ctx);
        out = std::move(e);
    } else if constexpr (Record<T>) {
        if (!j.is_object()) {
            ctx.Problem("expected an object");
            return;
        }
        std::apply(
            [&](const auto&... f) {
                auto one = [&](const auto& field) {
                    auto it = j.find(field.name);
                    if (it == j.end())
                        return;
                    ctx.Push(field.name);
                    ReadValue(*it, out.*(field.member), ctx);
                    ctx.Pop();
                };
                (one(f), ...);
            },
            T::JsonFields());
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

// A record as one line of JSON.
template <Record T>
std::string ToText(const T& record) {
    return Dump(ToValue(record));
}

// Reads a record from a whole text into `out` (which holds the defaults). Fails, leaving
// `out` untouched, when the text is not JSON or not an object; field problems are logged as
// warnings and the rest is read.
Status LogProblems(const ReadContext& ctx);

// problemCount, when given, receives the number of values that kept their default because
// they were of the wrong kind.
template <Record T>
Status FromValue(const Value& j, T& out, std::string_view origin, int* problemCount = nullptr) {
    if (!j.is_object())
        return Status::Fail(std::string(origin) + ": expected a JSON object");
    ReadContext ctx{std::string(origin)};
    ReadValue(j, out, ctx);
    if (problemCount)
        *problemCount = ctx.ProblemCount();
    return LogProblems(ctx);
}

template <Record T>
Status FromText(std::string_view text, T& out, std::string_view origin, int* problemCount = nullptr) {
    auto parsed = Parse(text, origin);
    if (!parsed)
        return Status::Fail(parsed.error);
    T fresh = out;
    auto status = FromValue(parsed.value, fresh, origin, problemCount);
    if (status)
        out = std::move(fresh);
    return status;
}

// Whole-file forms; the write is atomic (Files::WriteText).
Status WriteFile(const std::filesystem::path& path, const Value& value);
Result<std::string> ReadFileText(const std::filesystem::path& path);

template <Record T>
Status SaveFile(const std::filesystem::path& path, const T& record) {
    return WriteFile(path, ToValue(record));
}

template <Record T>
Status LoadFile(const std::filesystem::path& path, T& out) {
    auto text = ReadFileText(path);
    if (!text)
        return Status::Fail(text.error);
    return FromText(text.value, out, path.string());
}

}  // namespace Engine::Json
