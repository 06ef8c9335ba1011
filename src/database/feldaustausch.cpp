#include "database/feldaustausch.h"

#include <stdexcept>

namespace {

// The value of a member as it goes to the database.
CDbWert AustauschWert(const CFeldAustausch::FeldRef& feld)
{
    struct Leser {
        CDbWert operator()(const std::int32_t* w) const { return *w; }
        CDbWert operator()(const std::uint8_t* w) const { return static_cast<std::int32_t>(*w); }
        CDbWert operator()(const bool* w) const { return static_cast<std::int32_t>(*w ? 1 : 0); }
        CDbWert operator()(const std::string* w) const { return *w; }
    };
    return std::visit(Leser{}, feld);
}

// A value read into a member; a number where a text is bound reads as its
// digits and the other way round as 0.
void AustauschSetzen(const CFeldAustausch::FeldRef& feld, const CDbWert& wert)
{
    const auto* zahl = std::get_if<std::int32_t>(&wert);
    const std::int32_t n = zahl != nullptr ? *zahl : 0;
    struct Schreiber {
        const CDbWert& wert;
        std::int32_t n;
        void operator()(std::int32_t* w) const { *w = n; }
        void operator()(std::uint8_t* w) const { *w = static_cast<std::uint8_t>(n); }
        void operator()(bool* w) const { *w = n != 0; }
        void operator()(std::string* w) const
        {
            const auto* text = std::get_if<std::string>(&wert);
            *w = text != nullptr ? *text : std::to_string(n);
        }
    };
    std::visit(Schreiber{wert, n}, feld);
}

}  // namespace

void CFeldAustausch::Feld(const char* name, DbArt art, FeldRef feld)
{
    switch (m_Modus) {
        case Modus::Beschreiben:
            m_pSpalten->push_back({name, art});
            break;
        case Modus::Laden:
            if (m_Naechste >= m_pWerte->size())
                throw std::logic_error(std::string("field exchange: no value read for column ") + name);
            AustauschSetzen(feld, (*m_pWerte)[m_Naechste]);
            break;
        case Modus::Speichern:
            m_pWerte->push_back(AustauschWert(feld));
            break;
    }
    ++m_Naechste;
}
