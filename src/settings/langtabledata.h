#pragma once

#include <cstddef>

// The built-in German message texts, in table order.
struct TLangStringDefault
{
    const char *aKey;
    const char *aText;
};

inline constexpr std::size_t LangStringDefaultCount = 168;
extern const TLangStringDefault LangStringDefaults[LangStringDefaultCount];
