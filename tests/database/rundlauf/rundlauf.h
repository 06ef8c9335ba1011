#pragma once
// What the round trip's helper program and its test share: the school,
// school year and version it stores into (which no other database test
// writes) and the user who stores and loads it.

#include <cstdint>

namespace rundlauf {

inline constexpr const char* kSchule = "145";
inline constexpr std::int32_t kSchulId = 145;
inline constexpr const char* kSchuljahr = "2031";
inline constexpr std::int32_t kSchuljahrId = 2031;
inline constexpr const char* kVersion = "3";
inline constexpr std::int32_t kVersionId = 3;
inline constexpr const char* kUser = "Rundlauf";
inline constexpr const char* kPasswort = "r";

}  // namespace rundlauf
