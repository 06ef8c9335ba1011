// The weekly hours of a class per curriculum line.

#include "input/lehrplanstunden.h"

#include <bit>
#include <cmath>

#include "base/kennbuchstaben.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/sttfach.h"
#include "model/unt.h"

namespace {

bool StdZaehlt(const CFachStunden& eintrag, char zeichen)
{
    if (zeichen == '0') return false;
    return !(static_cast<signed char>(zeichen) > '0' && eintrag.cZeichen == zeichen);
}

int StdSchulwochen(CZeitbereich bereich)
{
    bereich.Recount();
    return bereich.m_nSchulwochen;
}

}  // namespace

int UntStundenZehntel(const CUnt& unt, double faktor)
{
    if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0) {
        const int stunden = unt.m_nStunden == 0 ? 1 : unt.m_nStunden;
        return static_cast<int>(std::trunc((stunden * 10 - 10) * faktor + 5));
    }
    return static_cast<int>(std::trunc(unt.m_nStunden * 10 * faktor));
}

int IsCoupled(const CUnt& unt, int j, int i)
{
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        if (zeile.m_nFaIndex != j + 1) continue;
        for (const std::uint8_t k : zeile.m_aKlaIndex) {
            if (k == i + 1) return 1;
        }
    }
    return 0;
}

int CreateFachStunden(const CUnt& unt, std::string_view name, int j, int i, std::int32_t art, CFachStundenArray& summen,
                      double faktor, char zeichen)
{
    if (IsCoupled(unt, j, i) == 0) return 0;
    CFachStunden eintrag;
    eintrag.nArt = art;
    eintrag.strName = std::string(name);
    eintrag.cZeichen = zeichen;
    eintrag.nStunden = zeichen == '0' ? 0 : UntStundenZehntel(unt, faktor);
    summen.push_back(std::move(eintrag));
    return 1;
}

int FindFachStunden(const CFa& fach, const CFachStundenArray& summen)
{
    for (std::size_t k = 0; k < summen.size(); ++k) {
        if (summen[k].nArt == CFachStunden::kFach && summen[k].strName == fach.m_strName) return static_cast<int>(k);
    }
    return -1;
}

int FindGruppenStunden(std::string_view gruppe, const CFachStundenArray& summen)
{
    for (std::size_t k = 0; k < summen.size(); ++k) {
        if (summen[k].nArt == CFachStunden::kGruppe && summen[k].strName == gruppe) return static_cast<int>(k);
    }
    return -1;
}

double UntStundenFaktor(const CUnt& unt)
{
    double f = 1.0;
    const int typen = AktuellesSchuljahr().m_nWochenTypen;
    if (const CGru* gru = unt.m_pGru; gru != nullptr && gru->m_nWochentypen != 0 && gru->m_nWochentypen != 0xFFFF &&
                                      typen >= 2) {
        f = static_cast<double>(gru->AnzahlWochentypen()) / typen;
    }
    if (TheDaten().GetLandCode() != "AT") {
        const int jahr = StdSchulwochen(CZeitbereich());
        const int eigene = unt.m_pZeitbereich != nullptr ? StdSchulwochen(*unt.m_pZeitbereich) : jahr;
        f = jahr > 0 ? static_cast<double>(eigene) / jahr : 0.0;
        if (unt.m_pGru != nullptr && unt.m_pGru->m_nFaktor != CElement::kFaktorEins) f = unt.m_pGru->m_nFaktor * 0.00001;
    }
    return f;
}

void AddLessonHours(const CUnt& unt, const CKla& kla, CFachStundenArray& summen)
{
    const double f = UntStundenFaktor(unt);
    const char c = unt.FindKlaZeichen(&kla);
    bool gruppeGezaehlt = false;
    for (std::size_t i = 0; i < unt.m_apKla.size(); ++i) {
        if (unt.m_apKla[i] != &kla) continue;
        for (std::size_t j = 0; j < unt.m_apFa.size(); ++j) {
            const CFa* fach = unt.m_apFa[j];
            if (fach == nullptr) continue;
            const int jj = static_cast<int>(j);
            const int ii = static_cast<int>(i);
            if (const int k = FindFachStunden(*fach, summen); k >= 0) {
                auto& eintrag = summen[static_cast<std::size_t>(k)];
                if (IsCoupled(unt, jj, ii) != 0 && StdZaehlt(eintrag, c)) eintrag.nStunden += UntStundenZehntel(unt, f);
            } else {
                CreateFachStunden(unt, fach->m_strName, jj, ii, CFachStunden::kFach, summen, f, c);
            }
            const std::string& gruppe = fach->m_strFachgruppe;
            if (gruppe.empty()) continue;
            if (const int kg = FindGruppenStunden(gruppe, summen); kg >= 0) {
                if (!gruppeGezaehlt) {
                    auto& eintrag = summen[static_cast<std::size_t>(kg)];
                    if (IsCoupled(unt, jj, ii) != 0 && StdZaehlt(eintrag, c)) eintrag.nStunden += UntStundenZehntel(unt, f);
                    gruppeGezaehlt = true;
                }
            } else if (CreateFachStunden(unt, gruppe, jj, ii, CFachStunden::kGruppe, summen, f, c) != 0) {
                gruppeGezaehlt = true;
            }
        }
    }
}

int ZeilenSumme(const CSttFach& zeile, const CFachStundenArray& summen)
{
    const std::string& muster = zeile.m_strFach;
    const bool platzhalter = muster.find_first_of("*?") != std::string::npos;
    int summe = 0;
    for (const CFachStunden& eintrag : summen) {
        if (!MatchWildcard(muster, eintrag.strName)) continue;
        const bool artPasst = (zeile.m_cArt == 'F' || zeile.m_cArt == 'G') && eintrag.nArt == zeile.m_cArt;
        if (artPasst || (zeile.m_cArt == 'W' && platzhalter)) summe += eintrag.nStunden;
    }
    return summe;
}

int KlassenZeilenStunden(const CKla& kla, const CSttFach& zeile)
{
    CFachStundenArray summen;
    for (const CUnt* unt : kla.m_apUnterrichte) {
        if (unt == nullptr || unt->IsGeloescht() || (unt->m_nZustand3 & CUnt::kZ3Entfernt) != 0) continue;
        AddLessonHours(*unt, kla, summen);
    }
    return ZeilenSumme(zeile, summen);
}

std::string ZehntelText(int zehntel)
{
    if (zehntel % 10 == 0) return std::to_string(zehntel / 10);
    return std::to_string(zehntel / 10) + "." + std::to_string(std::abs(zehntel % 10));
}

std::uint32_t StundenFarbe(const CSttFach& zeile, int zehntel)
{
    const bool unter = (zeile.m_nFlags & CSttFach::kWochenMinLeer) == 0 && zehntel < 10 * zeile.m_nWochenMin;
    const bool ueber = (zeile.m_nFlags & CSttFach::kWochenMaxLeer) == 0 && zehntel > 10 * zeile.m_nWochenMax;
    return unter || ueber ? kStundenRot : kStundenHell;
}
