#include "model/untzellen.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/aktuelleperiode.h"
#include "base/texttabelle.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

// The kinds whose elements have occupancy cells: classes, teachers, rooms
// and students.
constexpr std::array kZellArten{'K', 'L', 'R', 'T'};

// At most this many disagreements become message lines.
constexpr int kMeldungenHoechstens = 20;

bool AktiveKopie(const CUnt& unt) { return GetPeriodenZahl() <= 1 || unt.m_nPeriode == AktuellePeriode(); }

template <class Fn>
void FuerZellElemente(Fn&& fn)
{
    for (const char art : kZellArten) {
        const CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) {
            if (auto* stpEl = dynamic_cast<CStpEl*>(element.get())) fn(*stpEl);
        }
    }
}

// The registered placement of the lesson at the slot, within its weekly
// periods; null when there is none.
const CUntStd* EingetragenAn(const CUnt& unt, int stunde)
{
    const std::size_t stunden = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    for (std::size_t i = 0; i < stunden; ++i) {
        const CUntStd& std = unt.m_aStd[i];
        if (std.m_nStunde == stunde && (std.m_nFlags & CUntStd::kEingetragen) != 0) return &std;
    }
    return nullptr;
}

// The lesson's registered placement at the slot has the element.
bool HatZelle(const CUnt& unt, const CStpEl& element, int stunde)
{
    const CUntStd* std = EingetragenAn(unt, stunde);
    if (std == nullptr) return false;
    if (std::find(std->m_apRaeume.begin(), std->m_apRaeume.end(), &element) != std->m_apRaeume.end()) return true;
    const std::vector<CStpEl*> elemente = unt.GetZellElemente();
    return std::find(elemente.begin(), elemente.end(), &element) != elemente.end();
}

// The element's cell at the slot names the lesson.
bool ZelleNennt(const CStpEl& element, int stunde, const CUnt& unt)
{
    return element.m_aSlots.GetUnt(stunde) == &unt || element.m_aSlots.IstWeiterer(stunde, &unt);
}

}  // namespace

CUntZellAbgleich::CUntZellAbgleich(CUnt& unt) : m_pUnt(&unt), m_bAussen(unt.m_nZellAbgleich == 0)
{
    ++unt.m_nZellAbgleich;
    if (m_bAussen) m_aVorher = unt.GetEingetrageneZellen();
}

CUntZellAbgleich::~CUntZellAbgleich() { Abschliessen(); }

void CUntZellAbgleich::Abschliessen()
{
    if (m_bFertig) return;
    m_bFertig = true;
    if (m_pUnt->m_nZellAbgleich > 0) --m_pUnt->m_nZellAbgleich;
    if (m_bAussen) m_pUnt->ZellenAbgleichen(m_aVorher);
}

namespace {

// UntInZellen for a lesson of the lesson list.
bool ListenUntInZellen(const CUnt& unt)
{
    if (IsMinutenStundenplan() || !AktiveKopie(unt) || unt.IsGeloescht()) return false;
    if (unt.m_pZeitbereich != nullptr) {
        // Compared afresh: the range's own bits may stem from an older
        // current range.
        CZeitbereich bereich(*unt.m_pZeitbereich);
        AktuellesSchuljahr().VergleicheMitAktuellem(bereich);
        if ((bereich.m_wFlags & CZeitbereich::kAktGemeinsam) == 0) return false;
    }
    return true;
}

}  // namespace

bool UntInZellen(const CUnt& unt)
{
    // A lesson outside the lesson list (a working copy) holds no cells.
    return ListenUntInZellen(unt) && TheUntListe().IndexOf(&unt) >= 0;
}

std::vector<SUntZellFehler> UntZellenPruefen()
{
    std::vector<SUntZellFehler> fehler;
    if (IsMinutenStundenplan()) return fehler;
    const int slots = TheZeitraster().GetStunden();
    // Every registered placement stands in its elements' cells.
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt& unt = *eintrag;
        if (!AktiveKopie(unt)) continue;
        for (const SUntZelle& zelle : unt.GetEingetrageneZellen()) {
            if (EingetragenAn(unt, zelle.m_nStunde) == nullptr || zelle.m_nStunde > slots) continue;
            if (!ZelleNennt(*zelle.m_pElement, zelle.m_nStunde, unt)) {
                fehler.push_back(SUntZellFehler{&unt, zelle.m_pElement, zelle.m_nStunde, false});
            }
        }
    }
    // Every lesson a cell names has a registered placement there with the
    // element.
    FuerZellElemente([&](CStpEl& element) {
        for (int stunde = 1; stunde <= slots; ++stunde) {
            std::vector<CUnt*> genannt;
            if (CUnt* unt = element.m_aSlots.GetUnt(stunde)) genannt.push_back(unt);
            element.m_aSlots.FuerWeitere(stunde, [&](CUnt* unt) { genannt.push_back(unt); });
            for (CUnt* unt : genannt) {
                if (unt != nullptr && !HatZelle(*unt, element, stunde)) {
                    fehler.push_back(SUntZellFehler{unt, &element, stunde, true});
                }
            }
        }
    });
    return fehler;
}

std::string UntZellFehlerText(const SUntZellFehler& fehler)
{
    CUntStd std;
    std.m_nStunde = static_cast<std::int16_t>(fehler.stunde);
    std::string text = fehler.unt != nullptr ? fehler.unt->GetNrText(CUnt::kTextMitTitel) : std::string();
    if (fehler.element != nullptr) text += " " + fehler.element->m_strName;
    text += " " + std.GetText();
    text += ": " + LinguaText(kMeldungUntZellen, fehler.zelleOhneStunde ? 2 : 3);
    return text;
}

int UntZellenMelden()
{
    const std::vector<SUntZellFehler> fehler = UntZellenPruefen();
    int gemeldet = 0;
    for (const SUntZellFehler& f : fehler) {
        if (gemeldet++ >= kMeldungenHoechstens) break;
        AutoMeldungIdText(kMeldungUntZellen, UntZellFehlerText(f), IAutoMeldungen::kFehler);
    }
    return static_cast<int>(fehler.size());
}

void UntZellenNeuAufbauen()
{
    if (IsMinutenStundenplan()) return;
    const int slots = TheZeitraster().GetStunden();
    FuerZellElemente([slots](CStpEl& element) {
        element.m_aSlots.LeereWeitere();
        for (int stunde = 1; stunde <= slots; ++stunde) {
            CStpElSlot* zelle = element.m_aSlots.GetSlot(stunde);
            if (zelle == nullptr) continue;
            zelle->m_pUnt = nullptr;
            zelle->m_nZustand &= ~CStpElSlot::kKollision;
        }
    });
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt& unt = *eintrag;
        for (CUntStd& std : unt.m_aStd) std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
        // Walked from the list, the lesson is in it: no search for it.
        if (unt.IsGeloescht() || !ListenUntInZellen(unt)) continue;
        const std::vector<CStpEl*> elemente = unt.GetZellElemente();
        const std::size_t stunden = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
        for (std::size_t i = 0; i < stunden; ++i) {
            CUntStd& std = unt.m_aStd[i];
            if (!std.IstPlatziert() || std.m_nStunde > slots || EingetragenAn(unt, std.m_nStunde) != nullptr) continue;
            std::vector<CStpEl*> alle = elemente;
            for (CRaum* raum : std.m_apRaeume) {
                if (raum != nullptr) alle.push_back(raum);
            }
            // An element without a cell at the slot (its cells not yet
            // dimensioned) leaves the entry unregistered.
            const bool zellen = std::all_of(alle.begin(), alle.end(),
                                            [&std](CStpEl* el) { return el->m_aSlots.GetSlot(std.m_nStunde) != nullptr; });
            if (!zellen) continue;
            std.Register(alle, unt);
            std.m_nFlags |= CUntStd::kEingetragen;
        }
    }
}
