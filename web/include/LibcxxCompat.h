#pragma once
// What the browser build's C++ library (emscripten's libc++ 13) lacks of C++20 and the game
// uses: std::bit_cast and the std::ranges algorithms below (find, find_if, any_of, all_of, count,
// stable_sort). The web build includes this header in every C++ file, so the game's code stays
// plain C++20; a newer libc++ that has them switches each part off by its feature macro.

#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <cstring>
#include <type_traits>

namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_ranges)
#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

namespace std::ranges {
namespace libcxx_compat {
struct Find {
    template <class R, class T, class Proj = std::identity>
    constexpr auto operator()(R&& r, const T& value, Proj proj = {}) const {
        auto it = ranges::begin(r);
        const auto last = ranges::end(r);
        for (; it != last; ++it)
            if (std::invoke(proj, *it) == value) break;
        return it;
    }
};
struct FindIf {
    template <class R, class Pred, class Proj = std::identity>
    constexpr auto operator()(R&& r, Pred pred, Proj proj = {}) const {
        auto it = ranges::begin(r);
        const auto last = ranges::end(r);
        for (; it != last; ++it)
            if (std::invoke(pred, std::invoke(proj, *it))) break;
        return it;
    }
};
struct AnyOf {
    template <class R, class Pred, class Proj = std::identity>
    constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
        for (auto&& element : r)
            if (std::invoke(pred, std::invoke(proj, element))) return true;
        return false;
    }
};
struct AllOf {
    template <class R, class Pred, class Proj = std::identity>
    constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
        for (auto&& element : r)
            if (!std::invoke(pred, std::invoke(proj, element))) return false;
        return true;
    }
};
struct Count {
    template <class R, class T, class Proj = std::identity>
    constexpr auto operator()(R&& r, const T& value, Proj proj = {}) const {
        iter_difference_t<iterator_t<R>> n = 0;
        for (auto&& element : r)
            if (std::invoke(proj, element) == value) ++n;
        return n;
    }
};
struct StableSort {
    template <class R, class Comp = std::less<>, class Proj = std::identity>
    auto operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        std::stable_sort(ranges::begin(r), ranges::end(r), [&](const auto& a, const auto& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
        return ranges::end(r);
    }
};
}  // namespace libcxx_compat
inline constexpr libcxx_compat::Find find{};
inline constexpr libcxx_compat::FindIf find_if{};
inline constexpr libcxx_compat::AnyOf any_of{};
inline constexpr libcxx_compat::AllOf all_of{};
inline constexpr libcxx_compat::Count count{};
inline constexpr libcxx_compat::StableSort stable_sort{};
}  // namespace std::ranges
#endif
