// The period manager's element side: the period groups of classes,
// teachers and rooms, and the period-dependent data of students and
// corridors when periods come, go or exchange places.

#include <algorithm>
#include <array>

#include "base/periodenzahl.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/gang.h"
#include "model/kla.h"
#include "model/kopienziel.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr std::array<char, 3> kGruppenArten{'K', 'L', 'R'};

template <class T, class F>
void FuerAlle(char art, F&& aktion)
{
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        if (auto* t = dynamic_cast<T*>(element.get())) aktion(*t);
    }
}

template <class T>
void Umlenken(T*& zeiger, const CKopienZiel& ziel)
{
    if (zeiger == nullptr) return;
    const auto stelle = ziel.find(zeiger);
    if (stelle != ziel.end()) zeiger = dynamic_cast<T*>(stelle->second);
}

template <class T>
void Umlenken(std::vector<T*>& zeiger, const CKopienZiel& ziel)
{
    for (T*& z : zeiger) Umlenken(z, ziel);
}

void UnterrichtUmlenken(CUnt& unt, const CKopienZiel& ziel)
{
    Umlenken(unt.m_apKla, ziel);
    Umlenken(unt.m_apLe, ziel);
    for (CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        Umlenken(zeile.m_pRaum, ziel);
        Umlenken(zeile.m_pWunschRaum, ziel);
    }
    for (CUntStd& eintrag : unt.m_aStd) Umlenken(eintrag.m_apRaeume, ziel);
}

void GruppePeriodeLoeschen(CElPerioden& gruppe, int index)
{
    auto& eintraege = gruppe.m_aEintraege;
    if (index < 0 || static_cast<std::size_t>(index) >= eintraege.size()) return;
    const CElement* kopie = eintraege[static_cast<std::size_t>(index)].m_pKopie;
    eintraege.erase(eintraege.begin() + index);
    const bool geteilt = std::any_of(eintraege.begin(), eintraege.end(), [kopie](const CElPeriodenEintrag& e) { return e.m_pKopie == kopie; });
    if (kopie != nullptr && !geteilt) {
        // Kept alive out of the copy list: lessons may still point to it.
        auto& kopien = gruppe.m_apKopien;
        const auto stelle = std::find_if(kopien.begin(), kopien.end(), [kopie](const auto& k) { return k.get() == kopie; });
        if (stelle != kopien.end()) {
            gruppe.m_apAbgelegt.push_back(std::move(*stelle));
            kopien.erase(stelle);
        }
    }
}

void GruppePeriodeEinfuegen(CElPerioden& gruppe, int index, int mutter, char art)
{
    auto& eintraege = gruppe.m_aEintraege;
    const std::size_t stelle = std::min(static_cast<std::size_t>(std::max(index, 0)), eintraege.size());
    const CElement* vorlage = mutter >= 0 && static_cast<std::size_t>(mutter) < eintraege.size() ? eintraege[static_cast<std::size_t>(mutter)].m_pKopie : nullptr;
    CElPeriodenEintrag neu;
    if (vorlage != nullptr && !vorlage->IsGeloescht()) {
        std::unique_ptr<CElement> kopie = CElListe::NewElement(art);
        if (kopie != nullptr) {
            kopie->CopyFrom(*vorlage, 0);
            kopie->m_nNummer = vorlage->m_nNummer;
            neu.m_pKopie = kopie.get();
            gruppe.m_apKopien.push_back(std::move(kopie));
        }
    }
    eintraege.insert(eintraege.begin() + static_cast<std::ptrdiff_t>(stelle), neu);
}

// Every entry's copy gets the group and the period of its position.
void Umnummerieren(CElPerioden& gruppe)
{
    for (std::size_t p = 0; p < gruppe.m_aEintraege.size(); ++p) {
        if (CElement* kopie = gruppe.m_aEintraege[p].m_pKopie) gruppe.Verbinde(kopie, static_cast<int>(p));
    }
}

void AufsichtenTauschen(CGang& gang, int a, int b)
{
    for (CAufsichtEintrag& eintrag : gang.m_aAufsichten) {
        if (eintrag.m_nPeriode == a) {
            eintrag.m_nPeriode = static_cast<std::uint8_t>(b);
        } else if (eintrag.m_nPeriode == b) {
            eintrag.m_nPeriode = static_cast<std::uint8_t>(a);
        }
    }
}

void AufsichtenPeriodeNeuLoeschen(CGang& gang, int index, int options, int mutter)
{
    auto& aufsichten = gang.m_aAufsichten;
    if ((options & CPeriodenVerw::kPeriodeLoeschen) != 0) {
        for (CAufsichtEintrag& eintrag : aufsichten) {
            if (eintrag.m_nPeriode == index) {
                eintrag.m_nFlags |= CAufsichtEintrag::kGeloescht;
            } else if (eintrag.m_nPeriode > index) {
                --eintrag.m_nPeriode;
            }
        }
    }
    if ((options & CPeriodenVerw::kPeriodeEinfuegen) != 0 && mutter >= 0) {
        // Later periods move up; the mother's entries are copied.
        for (CAufsichtEintrag& eintrag : aufsichten) {
            if (eintrag.m_nPeriode >= index) ++eintrag.m_nPeriode;
        }
        if (mutter >= index) ++mutter;
        const std::size_t anzahl = aufsichten.size();
        CElListe* lehrer = TheDaten().GetListe('L');
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (aufsichten[i].m_nPeriode != mutter || aufsichten[i].IsGeloescht()) continue;
            CAufsichtEintrag kopie = aufsichten[i];
            kopie.m_nPeriode = static_cast<std::uint8_t>(index);
            if (kopie.m_pElement == nullptr && lehrer != nullptr) kopie.m_pElement = lehrer->FindByName(kopie.m_strName, CElListe::kNameStill);
            aufsichten.push_back(std::move(kopie));
        }
    }
}

}  // namespace

void KopienUmlenken(const CKopienZiel& ziel)
{
    if (ziel.empty()) return;
    if (const CUntListe* liste = GetUntListe()) {
        for (const auto& unt : liste->Unterrichte()) UnterrichtUmlenken(*unt, ziel);
        for (const auto& unt : liste->Kopien()) UnterrichtUmlenken(*unt, ziel);
    }
    FuerAlle<CStudent>('T', [&ziel](CStudent& student) {
        Umlenken(student.m_pKlasse, ziel);
        Umlenken(student.m_apKlassen, ziel);
    });
}

CElPerioden* CPeriodenVerw::ErzeugeGruppe(CStpEl& element, CElPeriodenGruppen& gruppen)
{
    auto gruppe = std::make_unique<CElPerioden>();
    CElPerioden* neu = gruppe.get();
    gruppen.push_back(std::move(gruppe));
    const int perioden = std::max(GetPeriodenZahl(), 1);
    neu->m_aEintraege.assign(static_cast<std::size_t>(perioden), CElPeriodenEintrag{});
    const int aktuell = std::clamp(m_nAktivIndex, 0, perioden - 1);

    // The element keeps its place in the element list as the list element;
    // a copy of it becomes the first copy of the group.
    std::unique_ptr<CElement> kopie = CElListe::NewElement(element.m_cArt);
    if (kopie == nullptr) kopie = NewStpEl(element.m_cArt);
    if (kopie == nullptr) return neu;
    kopie->CopyFrom(element, 0);
    neu->m_pListenElement = &element;
    neu->m_nNummer = element.m_nNummer;
    neu->m_nNummer2 = element.m_nNummer2;
    const bool allePerioden = m_nAllePerioden != 0 || (element.m_nStpFlags & CStpEl::kPeriodeGeaendert) != 0;
    for (int p = 0; p < perioden; ++p) {
        if (allePerioden || p == aktuell) neu->m_aEintraege[static_cast<std::size_t>(p)].m_pKopie = kopie.get();
    }
    neu->Verbinde(kopie.get(), aktuell);
    neu->m_apKopien.push_back(std::move(kopie));
    neu->Verbinde(&element, aktuell);
    neu->m_nGeladen = aktuell;
    return neu;
}

void CPeriodenVerw::ErzeugeGruppen(CElPeriodenGruppen& gruppen, CElListe& liste)
{
    gruppen.clear();
    gruppen.reserve(static_cast<std::size_t>(liste.GetSize()));
    for (const auto& element : liste.Elemente()) {
        if (auto* stpEl = dynamic_cast<CStpEl*>(element.get())) ErzeugeGruppe(*stpEl, gruppen);
    }
}

void CPeriodenVerw::GruppenAnlegen()
{
    MarkDokumentGeaendert();
    for (const char art : kGruppenArten) {
        if (CElListe* liste = TheDaten().GetListe(art)) ErzeugeGruppen(*GetGruppen(art), *liste);
    }
}

void CPeriodenVerw::GruppenAufloesen()
{
    MarkDokumentGeaendert();
    const bool einePeriode = GetPeriodenZahl() < 2;
    CKopienZiel ziel;
    for (const char art : kGruppenArten) {
        for (const auto& gruppe : *GetGruppen(art)) {
            CElement* listenElement = gruppe->m_pListenElement;
            if (listenElement == nullptr) continue;
            // With one period left the list element keeps that period's data.
            if (einePeriode) gruppe->GetKopie(0);
            for (const auto* kopien : {&gruppe->m_apKopien, &gruppe->m_apAbgelegt}) {
                for (const auto& kopie : *kopien) ziel[kopie.get()] = listenElement;
            }
        }
    }
    // Nothing may keep pointing to a copy that goes with its group.
    KopienUmlenken(ziel);
    for (const char art : kGruppenArten) {
        for (const auto& gruppe : *GetGruppen(art)) {
            if (auto* stpEl = dynamic_cast<CStpEl*>(gruppe->m_pListenElement)) {
                stpEl->m_pPerioden = nullptr;
                if (einePeriode) stpEl->m_nPeriode = 0;
            }
        }
        GetGruppen(art)->clear();
    }
}

void CPeriodenVerw::PeriodenTauschen(int a, int b)
{
    if (a < 0 || b < 0) return;
    for (const char art : kGruppenArten) {
        for (const auto& gruppe : *GetGruppen(art)) {
            auto& eintraege = gruppe->m_aEintraege;
            gruppe->m_nGeladen = CElPerioden::kKeinePeriode;
            if (static_cast<std::size_t>(std::max(a, b)) >= eintraege.size()) continue;
            std::swap(eintraege[static_cast<std::size_t>(a)], eintraege[static_cast<std::size_t>(b)]);
            gruppe->SetKopie(eintraege[static_cast<std::size_t>(a)].m_pKopie, a, 0);
            gruppe->SetKopie(eintraege[static_cast<std::size_t>(b)].m_pKopie, b, 0);
        }
    }
    ResetZustand();
    FuerAlle<CStudent>('T', [a, b](CStudent& student) { student.WahlenPeriodenTauschen(a, b); });
    FuerAlle<CGang>('H', [a, b](CGang& gang) { AufsichtenTauschen(gang, a, b); });
}

void CPeriodenVerw::PeriodeNeuLoeschen(int index, int options)
{
    MarkDokumentGeaendert();
    const int mutter = (options & kPeriodeEinfuegen) != 0 ? QuellPeriode(index) : -1;
    for (const char art : kGruppenArten) {
        for (const auto& gruppe : *GetGruppen(art)) {
            if ((options & kPeriodeLoeschen) != 0) GruppePeriodeLoeschen(*gruppe, index);
            if ((options & kPeriodeEinfuegen) != 0) GruppePeriodeEinfuegen(*gruppe, index, mutter, art);
            gruppe->m_nGeladen = CElPerioden::kKeinePeriode;
            Umnummerieren(*gruppe);
        }
    }
    FuerAlle<CStudent>('T', [&](CStudent& student) { student.WahlenPeriodeNeuLoeschen(index, options, mutter); });
    FuerAlle<CGang>('H', [&](CGang& gang) { AufsichtenPeriodeNeuLoeschen(gang, index, options, mutter); });
}

void CPeriodenVerw::WahlenVerdoppeln()
{
    ResetZustand();
    FuerAlle<CStudent>('T', [](CStudent& student) { student.WahlenVerdoppeln(); });
}

void CPeriodenVerw::WahlenLaden(int c)
{
    const int vorher = m_nWahlPeriode;
    FuerAlle<CStudent>('T', [c, vorher](CStudent& student) { student.SwitchWahlPeriode(c, vorher); });
    m_nWahlPeriode = c;
}

void CPeriodenVerw::ResetZustand()
{
    m_nWahlPeriode = -1;
    m_nFolgenPeriode = -1;
}

int CPeriodenVerw::QuellPeriode(int index) const
{
    const CPeriode* periode = GetPeriode(index);
    const int mutter = periode != nullptr ? periode->m_nMutterIndex : 0;
    return mutter > index ? mutter - 1 : mutter;
}
