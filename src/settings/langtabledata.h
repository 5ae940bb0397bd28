#pragma once

#include <cstddef>

// The built-in German message texts, in table order. The help articles and the batch explanation
// have no text here (nullptr): their bodies are resource files (settings/helparticles.h).
struct TLangStringDefault
{
    const char *aKey;
    const char *aText;
};

inline constexpr std::size_t LangStringDefaultCount = 168;
extern const TLangStringDefault LangStringDefaults[LangStringDefaultCount];
