#include "model/untfeldleser.h"

#include <algorithm>
#include <string>

#include "base/datum.h"
#include "base/fixfeld.h"
#include "base/schuljahrbasis.h"
#include "base/wertcodes.h"
#include "model/elementimex.h"
#include "model/fa.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"

namespace untfeldleser {
namespace {

constexpr int kOptKlassenListe = 0x10;
constexpr int kArtUnterrichtZeile = 5;

// The index (from 1) of the element in the array, appended when missing; 0
// for no element.
template <class T>
std::uint8_t IndexOderAnhaengen(std::vector<T*>& elemente, T* element)
{
    if (element == nullptr) return 0;
    auto it = std::ranges::find(elemente, element);
    if (it == elemente.end()) {
        elemente.push_back(element);
        it = elemente.end() - 1;
    }
    return static_cast<std::uint8_t>(it - elemente.begin() + 1);
}

// The number after the mode letter, or `vorgabe` when the field holds no
// more than its letter.
template <class T>
int ZahlLesen(std::string_view roh, T& ziel, int vorgabe)
{
    if (roh.size() < 2) return vorgabe;
    ziel = static_cast<T>(TextToInt(roh.substr(1)));
    return 0;
}

// The room row of the rooms (the planned one first, else the wanted one),
// appended when missing; 0 without rooms.
std::uint8_t RaumZeile(CUnt& unt, CRaum* geplant, CRaum* gewuenscht)
{
    if (geplant == nullptr && gewuenscht == nullptr) return 0;
    CRaum* raum = geplant != nullptr ? geplant : gewuenscht;
    auto it = std::ranges::find_if(unt.m_aRaumZeilen, [&](const CUntRaumZeile& z) { return z.m_pRaum == raum; });
    if (it == unt.m_aRaumZeilen.end()) {
        unt.SetZeilenAnzahl(static_cast<int>(unt.m_aRaumZeilen.size()) + 1, 1);
        it = unt.m_aRaumZeilen.end() - 1;
        it->m_pRaum = raum;
        it->m_pWunschRaum = gewuenscht;
    }
    return static_cast<std::uint8_t>(it - unt.m_aRaumZeilen.begin() + 1);
}

}  // namespace
}  // namespace untfeldleser

int ReadKoppZeilen(CUnt& unt, CImExSatzKern& satz)
{
    using untfeldleser::IndexOderAnhaengen;
    // A placement record names its line by class, teacher and subject; its
    // fields 20 to 28 are the placement's (occupied, room, day, period,
    // times, count, line), not the line's rooms, code, student counts and
    // division. Its room gives a line without a room row one.
    const bool zeilenSatz = satz.GetSatzArt(0) == untfeldleser::kArtUnterrichtZeile;
    auto* le = dynamic_cast<CLe*>(satz.HilfsElementAus(kImExArtLehrer, CUntFeld::Lehrer, CImExSatzKern::kAufloesen));
    auto* fa = dynamic_cast<CFa*>(satz.HilfsElementAus(kImExArtFach, CUntFeld::Fach, CImExSatzKern::kAufloesen));
    auto* geplant = zeilenSatz ? dynamic_cast<CRaum*>(satz.HilfsElementAus(kImExArtRaum, CUntFeld::Raum, CImExSatzKern::kAufloesen)) : nullptr;
    auto* gewuenscht = dynamic_cast<CRaum*>(satz.HilfsElementAus(kImExArtRaum, CUntFeld::WunschRaum, CImExSatzKern::kAufloesen));
    const std::uint8_t leIndex = IndexOderAnhaengen(unt.m_apLe, le);
    const std::uint8_t faIndex = IndexOderAnhaengen(unt.m_apFa, fa);

    const std::string feld8 = satz.GetFeld(CUntFeld::Klasse);
    const bool liste = satz.HasOption(untfeldleser::kOptKlassenListe);
    std::int32_t nummer = 0;
    satz.GetFeldInt(CUntFeld::ZeilenNr, nummer);
    std::size_t start = 0;
    do {
        const std::size_t ende = liste ? feld8.find(',', start) : std::string::npos;
        const std::string name = feld8.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
        if (liste && start > 0 && name.empty()) break;
        auto* kla = dynamic_cast<CKla*>(satz.HilfsElementAus(kImExArtKlasse, CUntFeld::Klasse, name, CImExSatzKern::kAufloesen));
        const std::uint8_t klaIndex = IndexOderAnhaengen(unt.m_apKla, kla);

        auto zeile = unt.m_aKoppZeilen.end();
        if (nummer > 0) {
            zeile = std::ranges::find_if(unt.m_aKoppZeilen, [&](const CKoppZeile& z) { return z.m_nNummer == nummer; });
        } else {
            zeile = std::ranges::find_if(unt.m_aKoppZeilen, [&](const CKoppZeile& z) {
                return z.m_nLeIndex == leIndex && (z.m_nFaIndex == 0 || z.m_nFaIndex == faIndex);
            });
        }
        if (zeile == unt.m_aKoppZeilen.end()) {
            unt.m_aKoppZeilen.emplace_back();
            zeile = unt.m_aKoppZeilen.end() - 1;
        }
        zeile->m_nLeIndex = leIndex;
        if (klaIndex != 0 && std::ranges::find(zeile->m_aKlaIndex, klaIndex) == zeile->m_aKlaIndex.end()) {
            zeile->m_aKlaIndex.push_back(klaIndex);
        }
        zeile->m_nFaIndex = faIndex;
        // A record without a room keeps the line's room row.
        if (zeilenSatz || zeile->m_nRaumIndex == 0) {
            if (const std::uint8_t raumIndex = untfeldleser::RaumZeile(unt, geplant, gewuenscht); raumIndex != 0) {
                zeile->m_nRaumIndex = raumIndex;
            }
        }
        if (!zeilenSatz) {
            if (nummer > 0) zeile->m_nNummer = nummer;
            start = ende == std::string::npos ? feld8.size() + 1 : ende + 1;
            continue;
        }

        char zeichen = ' ';
        satz.GetFeldCh(CUntFeld::Teilung, zeichen);
        if (static_cast<unsigned char>(zeichen) > ' ' && klaIndex != 0) {
            if (unt.m_aKlaZeichen.size() < klaIndex) unt.m_aKlaZeichen.resize(klaIndex, ' ');
            unt.m_aKlaZeichen[klaIndex - 1U] = static_cast<std::uint8_t>(zeichen);
        }
        if (!satz.GetFeldRaw(CUntFeld::ZeilenCode).empty()) satz.GetFeldCh(CUntFeld::ZeilenCode, zeile->m_cCode);
        // A given count clears its unset bit; a field of its letter alone
        // keeps count and bit.
        const auto zaehlen = [&](int feld, std::int16_t& anzahl, std::uint8_t bit) {
            const int leer = (zeile->m_nFlags & bit) != 0 ? 1 : 0;
            if (ReadZahlFeldShort(satz.GetFeldRaw(feld), anzahl, leer) != 0) {
                zeile->m_nFlags |= bit;
            } else {
                zeile->m_nFlags &= static_cast<std::uint8_t>(~bit);
            }
        };
        zaehlen(26, zeile->m_nSchueler1, CKoppZeile::kAnzahl1Leer);
        zaehlen(27, zeile->m_nSchueler2, CKoppZeile::kAnzahl2Leer);
        satz.ApplyFeld(CUntFeld::ZeilenText, zeile->m_strText1);
        satz.ApplyFeld(CUntFeld::ZeilenText2, zeile->m_strText2);
        // A record without the line value keeps the line's.
        if (!satz.GetFeldRaw(CUntFeld::ZeilenWert).empty()) {
            const std::string wert = satz.GetFeld(CUntFeld::ZeilenWert);
            zeile->m_szWert.fill('\0');
            std::copy_n(wert.begin(), std::min(wert.size(), zeile->m_szWert.size()), zeile->m_szWert.begin());
            const std::string_view code(zeile->m_szWert.data(), zeile->m_szWert.size());
            if (code.find_first_not_of(' ') != std::string_view::npos) {
                zeile->m_nWertFaktor = ParseWertCode(code, static_cast<int>(code.size()), 0);
            }
        }
        if (nummer > 0) zeile->m_nNummer = nummer;
        start = ende == std::string::npos ? feld8.size() + 1 : ende + 1;
    } while (liste && start <= feld8.size());
    return 0;
}

int FindKoppZeileByLehrer(const CUnt* unt, std::string_view text)
{
    if (unt == nullptr || text.empty()) return -1;
    for (std::size_t i = 0; i < unt->m_aKoppZeilen.size(); ++i) {
        const CElement* le = unt->m_aKoppZeilen[i].GetElement(*unt, 'L');
        if (le != nullptr && ImExGleichOhneGross(le->m_strName, text)) return static_cast<int>(i);
    }
    return -1;
}

int ReadDatumsgrenze(std::string_view roh, CDatum& datum, int vorgabe, int flags)
{
    if (roh.size() < 2) return vorgabe;
    const std::string text(roh.substr(1));
    CDatum wert = datum;
    const bool ziffern = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (ziffern && (text.size() == 4 || text.size() == 6 || text.size() == 8)) {
        wert.FromDigits(text.data(), static_cast<int>(text.size()), false);
    } else {
        wert.ParseInput(text, 1 | 2);
    }
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    if (wert.GetTag() <= jahr.m_Beginn.GetTag()) {
        datum = jahr.m_Beginn;
        return (flags & datumsgrenze::kOffenerAnfang) != 0 ? 1 : 0;
    }
    if (wert.GetTag() < jahr.m_Ende.GetTag()) {
        datum = wert;
        return 0;
    }
    datum = jahr.m_Ende;
    return (flags & datumsgrenze::kOffenesEnde) != 0 ? 1 : 0;
}

int ReadZahlFeldInt(std::string_view roh, std::int32_t& ziel, int vorgabe) { return untfeldleser::ZahlLesen(roh, ziel, vorgabe); }
int ReadZahlFeldShort(std::string_view roh, std::int16_t& ziel, int vorgabe) { return untfeldleser::ZahlLesen(roh, ziel, vorgabe); }
int ReadZahlFeldPtr(std::string_view roh, std::intptr_t& ziel, int vorgabe) { return untfeldleser::ZahlLesen(roh, ziel, vorgabe); }
