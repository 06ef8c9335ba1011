#include "grid/gridwert.h"

#include <charconv>
#include <cmath>

namespace {

template <class... F>
struct Besucher : F... {
    using F::operator()...;
};
template <class... F>
Besucher(F...) -> Besucher<F...>;

}  // namespace

CGridWert::Typ CGridWert::GetTyp() const
{
    return std::visit(Besucher{[](std::monostate) { return Typ::Leer; },
                               [](std::int16_t) { return Typ::Short; },
                               [](std::int32_t) { return Typ::Long; },
                               [](float) { return Typ::Float; },
                               [](bool) { return Typ::Bool; },
                               [](const std::string&) { return Typ::Text; },
                               [](CGridBild) { return Typ::Bild; },
                               [](const void*) { return Typ::Zeiger; }},
                      m_Wert);
}

int CGridWert::AlsInt() const
{
    if (const auto* n = std::get_if<std::int16_t>(&m_Wert))
        return *n;
    if (const auto* n = std::get_if<std::int32_t>(&m_Wert))
        return *n;
    return 0;
}

int CGridWert::AlsZahl() const
{
    return std::visit(Besucher{[](std::monostate) { return 0; },
                               [](std::int16_t n) { return static_cast<int>(n); },
                               [](std::int32_t n) { return static_cast<int>(n); },
                               [](float f) { return static_cast<int>(f); },
                               [](bool b) { return b ? 1 : 0; },
                               [](const std::string& s) {
                                   int n = 0;
                                   const char* anfang = s.data();
                                   while (anfang != s.data() + s.size() && *anfang == ' ')
                                       ++anfang;
                                   std::from_chars(anfang, s.data() + s.size(), n);
                                   return n;
                               },
                               [](CGridBild bild) { return bild.nId; },
                               [](const void* p) { return p ? 1 : 0; }},
                      m_Wert);
}

float CGridWert::AlsFloat() const
{
    if (const auto* f = std::get_if<float>(&m_Wert))
        return *f;
    if (const auto* s = std::get_if<std::string>(&m_Wert)) {
        float f = 0;
        std::from_chars(s->data(), s->data() + s->size(), f);
        return f;
    }
    return static_cast<float>(AlsZahl());
}

std::string CGridWert::AlsText() const
{
    return std::visit(Besucher{[](std::monostate) { return std::string(); },
                               [](std::int16_t n) { return std::to_string(n); },
                               [](std::int32_t n) { return std::to_string(n); },
                               [](float f) {
                                   if (f == std::floor(f) && std::fabs(f) < 1e9f)
                                       return std::to_string(static_cast<long long>(f));
                                   std::string s = std::to_string(f);
                                   while (!s.empty() && s.back() == '0')
                                       s.pop_back();
                                   return s;
                               },
                               [](bool b) { return std::string(b ? "True" : "False"); },
                               [](const std::string& s) { return s; },
                               [](CGridBild) { return std::string(); },
                               [](const void*) { return std::string(); }},
                      m_Wert);
}

CGridBild CGridWert::AlsBild() const
{
    if (const auto* bild = std::get_if<CGridBild>(&m_Wert))
        return *bild;
    return {};
}

const void* CGridWert::AlsZeiger() const
{
    if (const auto* p = std::get_if<const void*>(&m_Wert))
        return *p;
    return nullptr;
}
