#include "planning/meldungen.h"

#include <algorithm>
#include <array>
#include "base/happ.h"
#include "base/land.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untzellen.h"
#include "optimiser/optimierung.h"

namespace {

constexpr int kMaxZeilen = 8;
// "%d weitere Meldungen „%s“ ..." after the reports a repetition limit dropped.
constexpr int kMeldungenWeitere = 62903;

bool Hat(int flags, int bit) { return (flags & bit) != 0; }

bool IstGesperrt(const CUnt& unt)
{
    return (unt.m_nZustand1 & CUnt::kZ1Meldung) != 0 || (unt.m_nFlags & CUnt::kKeineAnalyse) != 0;
}

}  // namespace

CMeldungen& TheMeldungen() { return TheSchule().Teil<CMeldungen>(); }

int CMeldungen::IsSuppressed(int key, int flags)
{
    if (Hat(flags, kOhneTest)) return 0;
    m_bUnterdrueckt = 0;
    if ((Hat(flags, kNurBeimLaden) && !Gesammelt()) || (Hat(flags, kNichtAT) && GetLandKz() == "AT")) {
        m_bUnterdrueckt = 1;
        return 1;
    }
    if (!Hat(flags, kEinmal | kZweimal | kDreimal)) return 0;
    const auto schluessel = static_cast<std::uint16_t>(key);
    const auto anzahl = std::count(m_aSchluessel.begin(), m_aSchluessel.end(), schluessel);
    if ((Hat(flags, kEinmal) && anzahl >= 1) || (Hat(flags, kZweimal) && anzahl >= 2) ||
        (Hat(flags, kDreimal) && anzahl >= 3)) {
        m_bUnterdrueckt = 1;
        const auto it = std::find_if(m_aWeitere.begin(), m_aWeitere.end(), [key](const auto& w) { return w.first == key; });
        if (it != m_aWeitere.end()) {
            ++it->second;
        } else {
            m_aWeitere.emplace_back(key, 1);
        }
        return 1;
    }
    m_aSchluessel.push_back(schluessel);
    return 0;
}

int CMeldungen::IsReported(int key, std::string_view text)
{
    for (std::size_t i = 0; i < m_aGemeldetNr.size(); ++i) {
        if (m_aGemeldetNr[i] == key && m_astrGemeldet[i] == text) return 1;
    }
    m_aGemeldetNr.push_back(key);
    m_astrGemeldet.emplace_back(text);
    return 0;
}

void CMeldungen::Clear(int ueberschrift)
{
    m_nUeberschrift = ueberschrift;
    m_aEintraege.clear();
    m_aFlags.clear();
    m_aSchluessel.clear();
    m_aWeitere.clear();
    m_aGemeldetNr.clear();
    m_astrGemeldet.clear();
    m_nFehler = 0;
    m_nWarnungen = 0;
    if (CUntListe* liste = GetUntListe()) {
        for (const auto& unt : liste->Unterrichte()) {
            unt->m_nZustand1 = static_cast<std::uint8_t>(unt->m_nZustand1 & ~CUnt::kZ1Meldung);
        }
    }
}

int CMeldungen::Add(std::string_view text, int flags)
{
    if (m_bUnterdrueckt != 0 || text.empty()) return 0;
    m_aEintraege.push_back({std::string(text), {}});
    m_aFlags.push_back(static_cast<std::uint16_t>(flags & 0xFF));
    if (Hat(flags, kGezaehlt)) ++(Hat(flags, kHinweis) ? m_nWarnungen : m_nFehler);
    return 1;
}

void CMeldungen::AddById(int key, int flags)
{
    if (IsSuppressed(key, flags) != 0) return;
    if (Hat(flags, kSofort) && !Gesammelt()) {
        ShowMeldung(key);
        return;
    }
    if (key < 0) {
        Add(LinguaText(key), flags | kOhneTest);
        return;
    }
    for (int zeile = 1; zeile <= kMaxZeilen; ++zeile) {
        bool gefunden = false;
        const std::string text = LinguaText(key, zeile, &gefunden);
        if (!gefunden) break;
        if (Add(text, flags | kOhneTest) != 0) flags &= ~kGezaehlt;
    }
}

void CMeldungen::AddIdText(int key, std::string_view text, int flags)
{
    if (IsSuppressed(key, flags) != 0) return;
    if (IsReported(key, text) != 0) return;
    if (Hat(flags, kSofort) && !Gesammelt()) {
        ShowMeldung(key, text);
        return;
    }
    AddById(key, flags | kOhneTest);
    Add(text, (flags & ~kGezaehlt) | kOhneTest);
}

void CMeldungen::AddIdTexts(int key, std::string_view text1, std::string_view text2, int flags)
{
    if (IsSuppressed(key, flags) != 0) return;
    if (Hat(flags, kSofort) && !Gesammelt()) {
        ShowMeldung(key, text1, 0, text2);
        return;
    }
    AddById(key, flags | kOhneTest);
    Add(text1, (flags & ~kGezaehlt) | kOhneTest);
    Add(text2, (flags & ~kGezaehlt) | kOhneTest);
}

void CMeldungen::AddUnt(int key, CUnt* unt, std::span<CElement* const> elemente, int flags)
{
    std::string kopf;
    if (unt != nullptr) {
        if (IstGesperrt(*unt)) return;
        kopf = unt->GetNrText(CUnt::kTextMitTitel);
    }
    if (IsSuppressed(key, flags) != 0) return;
    if (unt != nullptr) {
        unt->m_nZustand1 |= CUnt::kZ1Meldung;
        if (GetPeriodenZahl() > 1 && !kopf.empty()) kopf += ", " + ThePeriodenVerw().GetPeriodenName(unt->m_nPeriode, 1);
    }
    const bool ohneElemente = std::all_of(elemente.begin(), elemente.end(), [](const CElement* e) { return e == nullptr; });
    if (kopf.empty() && ohneElemente) {
        AddById(key, flags | kGezaehlt | kOhneTest);
        return;
    }
    const bool ersterEintrag = Add(kopf + " ", flags | kGezaehlt | kOhneTest) != 0;
    AddById(key, kOhneTest);
    if (!ersterEintrag || m_aEintraege.empty()) return;
    std::vector<CElement*>& angehaengt = m_aEintraege.back().m_apElemente;
    for (CElement* element : elemente) {
        if (element != nullptr && std::find(angehaengt.begin(), angehaengt.end(), element) == angehaengt.end()) {
            angehaengt.push_back(element);
        }
    }
}

void CMeldungen::AddPlanung(int key, CUnt& unt, CFa* fach)
{
    if ((unt.m_nZustand2 & CUnt::kZ2AlleFix) != 0) return;
    const std::array<CElement*, 1> elemente{fach};
    AddUnt(key, &unt, elemente, kPlanungFlags);
}

// ---- Showing and checking ------------------------------------------------------

namespace {
struct CMeldungenDialogHaken {
    using Typ = MeldungenDialogFn;
};

int MeldungenErsatzDialog(CMeldungen& meldungen, int modus)
{
    // OK stays disabled while errors exist.
    return modus == 1 && meldungen.GetFehler() > 0 ? 2 : 1;
}

}  // namespace

MeldungenDialogFn SetMeldungenDialog(MeldungenDialogFn dialog) { return TheDienste().SetFn<CMeldungenDialogHaken>(dialog); }

int ShowMeldungNr(int nr, int nr2, unsigned style) { return ShowMeldung(nr, {}, nr2, {}, 0, style); }

int CMeldungen::Show(int modus)
{
    const CHApp* app = CHApp::Get();
    if (app != nullptr && app->m_bBatch != 0) return 1;
    const int anzeigen = app != nullptr ? app->GetSettingInt("Settings", "ShowAutoDiagnose", 0, 1) : 0;
    if (anzeigen == 0 && m_bLaden == 1) return 1;
    WeitereMelden();
    if (m_aEintraege.empty() && m_bPruefen == 0) return 1;
    const auto haken = TheDienste().GetFn<CMeldungenDialogHaken>();
    const int ergebnis = (haken != nullptr ? haken : MeldungenErsatzDialog)(*this, modus);
    Clear(m_nUeberschrift);
    return ergebnis;
}

void CMeldungen::WeitereMelden()
{
    for (const auto& [key, anzahl] : m_aWeitere) {
        const std::string text = key > 0 ? LinguaText(key, 1) : LinguaText(-key / 100, -key % 100);
        Add(FormatLinguaText(kMeldungenWeitere, 1, anzahl, text.c_str()), kOhneTest);
    }
    m_aWeitere.clear();
}

bool CMeldungen::Check(int optionen, std::span<const std::uint16_t> perioden)
{
    m_bPruefen = 1;
    Clear(kMeldungenAnalyse);
    m_aSchluessel.clear();
    CPeriodenVerw& verwaltung = ThePeriodenVerw();
    const int vorher = verwaltung.m_nAktivIndex;
    if (!perioden.empty()) {
        for (std::size_t i = 0; i < perioden.size(); ++i) {
            if (perioden[i] == 0) continue;
            verwaltung.SetAktivePeriode(static_cast<int>(i));
            Recalc();
        }
    } else {
        Recalc();
    }
    if ((optionen & 1) != 0) m_bPruefen = 0;
    m_bBoxAktiv = 1;
    const int ergebnis = Show(1);
    m_bBoxAktiv = 0;
    m_bPruefen = 0;
    if (!perioden.empty()) verwaltung.SetAktivePeriode(vorher);
    return ergebnis != 2;
}

void CMeldungen::Recalc()
{
    // Lessons and cells that disagree are reported before the planning
    // structures are built again from the lessons.
    UntZellenMelden();
    CDaten& daten = TheDaten();
    if (CElListe* klassen = daten.GetListe('K')) {
        klassen->m_nFlags |= CElListe::kAenderungWerte | CElListe::kAenderungAnsicht;
        klassen->UpdateIfChanged();
    }
    CUntListe& unterrichte = TheUntListe();
    unterrichte.SetAenderung(0x08 | 0x04);
    unterrichte.UpdateIfChanged(0);
    unterrichte.UpdateDates();
    SetPlanVorbereitung(0);
    TheOptimierung().m_nUmbau = COptimierung::kUmbauAlles;
    TheOptimierung().Vorbereiten();
}

void CMeldungen::LadenBeginnen()
{
    m_bLaden = 1;
    Clear(kMeldungenAnalyse);
}

bool CMeldungen::LadenBeenden()
{
    const bool gelesen = !m_aEintraege.empty();
    m_bLaden = 0;
    return gelesen;
}
