#include "model/stundentafelbilden.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/kennbuchstaben.h"
#include "base/land.h"
#include "base/linguaformat.h"
#include "base/nachfrage.h"
#include "model/basisstundentafel.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/fachauswahlliste.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/sttafel.h"
#include "model/sttfach.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"

namespace {

template <class T>
std::vector<T*> Elemente(char art)
{
    std::vector<T*> elemente;
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return elemente;
    for (const auto& element : liste->Elemente()) {
        if (auto* t = dynamic_cast<T*>(element.get()); t != nullptr && !t->IsGeloescht()) elemente.push_back(t);
    }
    return elemente;
}

// The classes that are not deleted and use the curriculum, in list order.
std::vector<CKla*> KlassenDerTafel(const CStTafel& tafel)
{
    std::vector<CKla*> klassen = Elemente<CKla>('K');
    std::erase_if(klassen, [&tafel](const CKla* kla) { return kla->m_pStTafel != &tafel; });
    return klassen;
}

bool IstBawu() { return GetLandKz() == "DE" && GetBundeslandKz() == "BAWU"; }

int ZeilenMin(const CSttFach& zeile)
{
    return (zeile.m_nFlags & CSttFach::kWochenMinLeer) != 0 ? 1 : zeile.m_nWochenMin;
}

int ZeilenMax(const CSttFach& zeile)
{
    return (zeile.m_nFlags & CSttFach::kWochenMaxLeer) != 0 ? 1 : zeile.m_nWochenMax;
}

}  // namespace

void DeleteStundentafelUnt(const CStTafel& tafel)
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        if (std::ranges::none_of(unt->m_apKla, [&tafel](const CKla* kla) { return kla != nullptr && kla->m_pStTafel == &tafel; })) {
            continue;
        }
        unt->m_nFlags2 |= CUnt::kGeloescht;
        CDb::UpdateDb(*unt, CDb::kAktionUnt, 0, CDb::kModusLoeschen, 0);
    }
}

CUnt* CreateUnt(CKla& kla, CFa& fach, int stunden, int& nr)
{
    if (CUnt* vorhanden = TheUntListe().FindByText(kla.m_strName + ",," + fach.m_strName, nullptr, CUntListe::kNurElemente)) {
        return vorhanden;
    }
    // The lesson is built here as a lesson line of the interchange record
    // would build it (teacher "?", subject, class, weekly periods, rooms);
    // the record lies above the model and is not reached from here.
    auto* fragezeichen = dynamic_cast<CLe*>(TheDaten().FindElement("?", "L", 0));
    CUnt* unt = CUnt::InsertNew(std::make_unique<CUnt>(), -1, fragezeichen, &fach, &kla);
    if (unt == nullptr) return nullptr;
    if (!IsUntDbModus()) unt->m_nNummer = nr;
    ++nr;
    unt->m_nStunden = static_cast<std::uint8_t>(std::clamp(stunden, 0, 250));
    if (auto* raum = dynamic_cast<CRaum*>(fach.m_pRaum)) unt->SetRaumFuerElement(raum, &fach);
    if (auto* stammraum = dynamic_cast<CRaum*>(kla.m_pRaum); stammraum != nullptr && !unt->m_aRaumZeilen.empty()) {
        unt->m_aRaumZeilen.front().m_pWunschRaum = stammraum;
    } else if (stammraum != nullptr) {
        unt->SetRaumFuerElement(stammraum, &kla);
    }
    unt->ResetStd();
    TheUntListe().SetAenderung(CUntListe::kWerteNeu);
    CDb::UpdateDb(*unt, CDb::kAktionUnt, 0, CDb::kModusNeu, 0);
    return unt;
}

void CopyZeilenWerte(CUnt& unt, const CSttFach& zeile)
{
    constexpr std::uint8_t kLeer = CUnt::kLeerDoppelMin | CUnt::kLeerDoppelMax | CUnt::kLeerBlock;
    unt.m_nDoppelMin = zeile.m_nDoppelMin;
    unt.m_nDoppelMax = zeile.m_nDoppelMax;
    std::uint8_t leer = 0;
    if ((zeile.m_nFlags & CSttFach::kDoppelMinLeer) != 0) leer |= CUnt::kLeerDoppelMin;
    if ((zeile.m_nFlags & CSttFach::kDoppelMaxLeer) != 0) leer |= CUnt::kLeerDoppelMax;
    if (zeile.m_aBloecke.empty()) leer |= CUnt::kLeerBlock;
    unt.m_nLeer = static_cast<std::uint8_t>((unt.m_nLeer & ~kLeer) | leer);
    unt.m_aBloecke = zeile.m_aBloecke;
}

void CreateUntAusStundentafel(const CStTafel& tafel, CFachAuswahlListe& liste, int& nr, IUnterrichtBildenDialoge& dialoge)
{
    const std::vector<CKla*> klassen = KlassenDerTafel(tafel);
    if (klassen.empty()) return;
    CNachfrage nachfrage;
    nachfrage.SetStyle(48);
    for (const CSttFach& zeile : tafel.m_aFaecher) {
        CFachAuswahl* eintrag = liste.FindByName(zeile.m_strFach);
        if (eintrag == nullptr) continue;
        if (eintrag->m_cArt == CFachAuswahl::kOffen) {
            // "Für %s wurden keine passenden Fächer gefunden und daher kein Unterricht angelegt."
            nachfrage.Show(FormatLinguaText(40044, 1, zeile.m_strFach.c_str()));
            continue;
        }
        if (eintrag->m_apFaecher.empty()) continue;
        eintrag->m_nMinStd = ZeilenMin(zeile);
        eintrag->m_nMaxStd = ZeilenMax(zeile);
        if (eintrag->m_apFaecher.size() == 1) {
            for (CKla* kla : klassen) {
                if (CUnt* unt = CreateUnt(*kla, *eintrag->m_apFaecher.front(), eintrag->m_nMinStd, nr)) CopyZeilenWerte(*unt, zeile);
            }
            continue;
        }
        const std::optional<std::vector<int>> stunden = dialoge.Wochenstunden(tafel, *eintrag);
        if (!stunden) continue;
        for (std::size_t i = 0; i < eintrag->m_apFaecher.size() && i < stunden->size(); ++i) {
            if ((*stunden)[i] <= 0) continue;
            for (CKla* kla : klassen) {
                if (CUnt* unt = CreateUnt(*kla, *eintrag->m_apFaecher[i], (*stunden)[i], nr)) CopyZeilenWerte(*unt, zeile);
            }
        }
    }
}

void UnterrichtBilden(CStTafel* aktuell, IUnterrichtBildenDialoge& dialoge)
{
    const std::optional<CUnterrichtBildenWahl> wahl = dialoge.Wahl(true, aktuell);
    if (!wahl) return;
    TheDaten().RefreshViews(0);
    int nr = TheUntListe().GetMaxNr() + 1;
    CFachAuswahlListe liste(true);
    const std::vector<CStTafel*> tafeln = Elemente<CStTafel>('S');
    for (const CStTafel* tafel : tafeln) {
        if (tafel->m_aFaecher.empty()) continue;
        for (const CSttFach& zeile : tafel->m_aFaecher) liste.Add(zeile.m_strFach);
    }
    liste.ResolveFaecher(false);
    auto bilden = [&](const CStTafel& tafel) {
        if (wahl->bLoeschen) DeleteStundentafelUnt(tafel);
        CreateUntAusStundentafel(tafel, liste, nr, dialoge);
    };
    if (wahl->bNurAktuelle) {
        if (aktuell != nullptr) bilden(*aktuell);
    } else {
        for (const CStTafel* tafel : tafeln) bilden(*tafel);
    }
    TheUntListe().UpdateIfChanged(0);
    TheDaten().OpenStartWindows();
}

void FillStundentafel(CStTafel& tafel, bool basis)
{
    const std::vector<CKla*> klassen = KlassenDerTafel(tafel);
    if (klassen.empty()) return;
    if (basis && IstBawu()) {
        // Without the E-Stat exchange there is no statistics data: the
        // curriculum stays.
        BasisStundentafelBilden(tafel, *klassen.front());
        CDb::UpdateDb(tafel, CDb::kAktionLehrplan, CDb::kUnterLehrplanWert, CDb::kModusNeu, 0);
        return;
    }
    for (CKla* kla : klassen) {
        // The class's subjects with their weekly periods, from the coupling
        // lines of its lessons.
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (unt->IsGeloescht()) continue;
            std::vector<CFa*> faecher;
            for (const CKoppZeile& koppZeile : unt->m_aKoppZeilen) {
                std::vector<CKla*> zeilenKlassen;
                koppZeile.GetKlassen(*unt, zeilenKlassen);
                auto* fach = static_cast<CFa*>(koppZeile.GetElement(*unt, 'F'));
                if (fach == nullptr || std::ranges::find(zeilenKlassen, kla) == zeilenKlassen.end()) continue;
                if (std::ranges::find(faecher, fach) == faecher.end()) faecher.push_back(fach);
            }
            const int stunden = unt->m_nStunden;
            for (const CFa* fach : faecher) {
                const auto zeile = std::ranges::find_if(tafel.m_aFaecher, [fach](const CSttFach& z) {
                    return MatchWildcard(z.m_strFach, fach->m_strName);
                });
                if (zeile == tafel.m_aFaecher.end()) {
                    CSttFach neu;
                    neu.m_strFach = fach->m_strName;
                    neu.m_nWochenMin = static_cast<std::uint8_t>(stunden);
                    neu.m_nWochenMax = static_cast<std::uint8_t>(stunden);
                    neu.m_nFlags &= static_cast<std::uint8_t>(~(CSttFach::kWochenMinLeer | CSttFach::kWochenMaxLeer));
                    tafel.m_aFaecher.push_back(std::move(neu));
                    continue;
                }
                if ((zeile->m_nFlags & CSttFach::kWochenMinLeer) != 0) {
                    zeile->m_nWochenMin = static_cast<std::uint8_t>(stunden);
                    zeile->m_nFlags &= static_cast<std::uint8_t>(~CSttFach::kWochenMinLeer);
                } else {
                    zeile->m_nWochenMin = static_cast<std::uint8_t>(std::min<int>(zeile->m_nWochenMin, stunden));
                }
                if ((zeile->m_nFlags & CSttFach::kWochenMaxLeer) != 0) {
                    zeile->m_nWochenMax = static_cast<std::uint8_t>(stunden);
                    zeile->m_nFlags &= static_cast<std::uint8_t>(~CSttFach::kWochenMaxLeer);
                } else {
                    zeile->m_nWochenMax = static_cast<std::uint8_t>(std::max<int>(zeile->m_nWochenMax, stunden));
                }
            }
        }
    }
    CDb::UpdateDb(tafel, CDb::kAktionLehrplan, CDb::kUnterLehrplanWert, CDb::kModusNeu, 0);
}

void StundentafelBilden(CStTafel* aktuell, IUnterrichtBildenDialoge& dialoge)
{
    const std::optional<CUnterrichtBildenWahl> wahl = dialoge.Wahl(false, aktuell);
    if (!wahl) return;
    const bool basis = wahl->bBasis && IstBawu();
    if (wahl->bNurAktuelle) {
        if (aktuell != nullptr) FillStundentafel(*aktuell, basis);
        return;
    }
    for (CStTafel* tafel : Elemente<CStTafel>('S')) FillStundentafel(*tafel, basis);
}
