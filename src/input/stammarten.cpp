// The pieces the kinds' column rules share.

#include "input/detail/stammarten.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "input/stammfeld.h"
#include "input/stammtexte.h"
#include "model/alias.h"
#include "model/beschreibung.h"
#include "model/klale.h"
#include "model/element.h"
#include "model/elperioden.h"
#include "model/stpel.h"
#include "views/ansichtenverw.h"
#include "views/detail/feldtexte.h"

namespace stammarten {

const CArtRegeln* Regeln(char art)
{
    switch (art) {
    case 'K': return &KlaRegeln();
    case 'L': return &LeRegeln();
    case 'R': return &RaRegeln();
    case 'F': return &FaRegeln();
    case 'T': return &StudentRegeln();
    case 'H':
    case 'M': return &NameRegeln();
    case '=': return &BeschreibungRegeln();
    case 'W': return &AbsenzGrundRegeln();
    default: return nullptr;
    }
}

stammzugriff::CZugriff AusMaske(CElement& element, int feldId)
{
    using namespace stammzugriff;
    if (std::string* text = feldtexte::Text(element, feldId)) return text;
    if (const auto f = feldtexte::Flag(element, feldId); f.byte != nullptr) return Flag{f.byte, f.bit};
    if (char* zeichen = feldtexte::Zeichen(element, feldId)) return Zeichen{zeichen, false};
    if (const auto z = feldtexte::Zahl(element, feldId); z.wert != nullptr) {
        return Zahl<std::uint8_t>{z.wert, z.leer, z.leerBit, z.minimum, z.maximum, z.standard};
    }
    if (const auto k = feldtexte::Kurz(element, feldId); k.wert != nullptr) {
        return Zahl<std::int16_t>{k.wert, k.leer, k.leerBit, k.minimum, k.maximum, k.standard};
    }
    if (const auto p = feldtexte::Paar(element, feldId); p.a != nullptr) {
        return Paar{p.a, p.b, p.leer, static_cast<std::uint8_t>(p.leerA | p.leerB)};
    }
    if (const auto d = feldtexte::Datum(element, feldId); d.datum != nullptr) {
        return Datum{d.datum, d.leer, d.leerBit, d.modus, !d.person};
    }
    if (const auto d = feldtexte::Dezimal(element, feldId); d.wert != nullptr) {
        return Dezimal{d.wert, d.leer, d.leerBit, d.stellen};
    }
    if (const auto m = feldtexte::Minuten(element, feldId); m.wert != nullptr) {
        return Zeit<std::uint16_t>{m.wert, m.leer, m.leerBit};
    }
    if (const auto m = feldtexte::Minuten(element, feldId); m.kurz != nullptr) {
        return Zeit<std::int16_t>{m.kurz, m.leer, m.leerBit};
    }
    return {};
}

stammzugriff::CZugriff ElementFlag(CElement& element, std::uint8_t bit) { return stammzugriff::Flag{&element.m_nFlags1, bit}; }

stammzugriff::CZugriff GemeinsamerZugriff(CElement& element, int spalte)
{
    switch (spalte) {
    case 2: return &element.m_strLangname;
    case 4: return &element.m_strText;
    case 6: return ElementFlag(element, CElement::kMarkiert);
    case 7: return ElementFlag(element, CElement::kFixiert);
    case 8: return ElementFlag(element, CElement::kIgnoriert);
    case 9: return ElementFlag(element, CElement::kNichtDrucken);
    case 10: return stammzugriff::Liste{&element.m_aMerkmale};
    default: return {};
    }
}

bool RaumBeschreibungSetzen(CElement& element, const std::string& text, int spalte)
{
    if (spalte == 3) {
        element.m_pRaum = RefSetzen('R', text);
        return true;
    }
    if (spalte == 5) {
        element.m_pBeschreibung = static_cast<CBeschreibung*>(RefSetzen('=', text));
        return true;
    }
    return false;
}

std::string GemeinsamerText(const CElement& element, int spalte)
{
    switch (spalte) {
    case 1: return element.m_strName;
    case 3: return RefText(element.m_pRaum);
    case 5: return RefText(element.m_pBeschreibung);
    default: return {};
    }
}

std::string RefText(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

CElement* RefSetzen(char art, const std::string& text) { return FindOrCreateStammElement(art, text); }

std::string AliasText(const CElement& element) { return GetAliasName(&element, CAliasIter::kAktuellePeriode, 0); }

void AliasSetzen(CElement& element, const std::string& text, int periode)
{
    SetAliasName(&element, periode, text);
    TheAnsichtenVerw().m_bAliasGeaendert = true;
}

void FaktorSetzen(CElement& element, const std::string& text)
{
    element.m_szFaktor.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), element.m_szFaktor.size()), element.m_szFaktor.begin());
    element.CalcFaktor(CElement::kFaktorAusEingabe);
}

std::string KennzeichenText(std::span<const CKennzeichen> kennzeichen)
{
    std::string text;
    for (const CKennzeichen& k : kennzeichen) {
        if (k.bGesetzt) AddKlammerBuchstabe(text, LinguaText(k.nText / 100, k.nText % 100));
    }
    return text;
}

std::vector<CKennzeichen> GrundKennzeichen(const CElement& element, bool mitIgnoriert)
{
    const std::uint8_t f = element.m_nFlags1;
    std::vector<CKennzeichen> k{{101602, (f & CElement::kMarkiert) != 0}};
    if (mitIgnoriert) k.push_back({100602, (f & CElement::kIgnoriert) != 0});
    k.push_back({100502, (f & CElement::kFixiert) != 0});
    k.push_back({100702, (f & CElement::kNichtDrucken) != 0});
    if (element.m_cArt == 'K' || element.m_cArt == 'L') {
        const std::uint8_t g = static_cast<const CKlaLe&>(element).m_nGrenzFlags;
        k.push_back({1131102, (g & CKlaLe::kEinHalbtag) != 0});
        k.push_back({1131002, (g & CKlaLe::kMittagHohl) != 0});
        k.push_back({1131202, (g & CKlaLe::kRandSperren) != 0});
    }
    return k;
}

void GeschlechtSetzen(std::uint8_t& byte, std::uint8_t eigenes, std::uint8_t anderes, const std::string& text)
{
    const bool an = stammzugriff::IstAn(text);
    byte = static_cast<std::uint8_t>(an ? (byte | eigenes) & ~anderes : (byte & ~eigenes) | anderes);
}

bool HatPeriodenKopien(const CElement& element)
{
    if (element.m_cArt != 'K' && element.m_cArt != 'L' && element.m_cArt != 'R') return false;
    const CElPerioden* gruppe = static_cast<const CStpEl&>(element).m_pPerioden;
    return gruppe != nullptr && gruppe->m_aEintraege.size() > 1 && gruppe->m_apKopien.size() > 1;
}

}  // namespace stammarten
