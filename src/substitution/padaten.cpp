#include "substitution/padaten.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "base/datum.h"
#include "base/kennbuchstaben.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "model/aenderungsliste.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/untdatenbank.h"
#include "model/vtreinstellungen.h"
#include "model/zeitraster.h"
#include "substitution/paersatz.h"
#include "substitution/paplan.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

namespace {

constexpr int kMeldungFixiert = -(16532 * 100 + 1);
constexpr int kMeldungKeineAufsicht = -(23515 * 100 + 1);
constexpr int kMeldungKeinGang = -(10130 * 100 + 1);
constexpr int kMeldungDisloz = -(20009 * 100 + 1);
constexpr int kFrageAlleLoeschen = -(23510 * 100 + 1);
constexpr int kFrageLoeschen = -(23513 * 100 + 1);
constexpr int kRechtPausenaufsicht = 238;

// A teacher that takes part in break supervision.
bool PaIstKandidat(const CElement& le)
{
    return !le.IsGeloescht() && !le.IsIgnoriert() && !le.m_strName.starts_with("?");
}

CLe* PaLehrer(CElement* element) { return element != nullptr && element->m_cArt == 'L' ? static_cast<CLe*>(element) : nullptr; }

}  // namespace

// ---- CPaGewichte ----------------------------------------------------------------

void CPaGewichte::AusZiffern(const std::array<std::uint8_t, kZiffern>& ziffern)
{
    m_nMaxProTag = ziffern[0];
    for (std::size_t i = 0; i < m_aGewicht.size(); ++i)
        m_aGewicht[i] = std::min<std::uint16_t>(ziffern[i + 1], kHoechster);
}

void CPaGewichte::InZiffern(std::array<std::uint8_t, kZiffern>& ziffern) const
{
    // A digit holds 0 to 9.
    ziffern[0] = static_cast<std::uint8_t>(std::min<int>(m_nMaxProTag, 9));
    for (std::size_t i = 0; i < m_aGewicht.size(); ++i)
        ziffern[i + 1] = static_cast<std::uint8_t>(std::min<int>(m_aGewicht[i], kHoechster));
}

// ---- CPaLehrer -----------------------------------------------------------------

bool CPaLehrer::HatSlot(int slot) const
{
    return std::find(m_aSlots.begin(), m_aSlots.end(), static_cast<std::uint16_t>(slot)) != m_aSlots.end();
}

// ---- CPaAufsicht ---------------------------------------------------------------

CAufsichtEintrag* CPaAufsicht::Eintrag() const
{
    if (m_pGang == nullptr || m_nIndex < 0 || static_cast<std::size_t>(m_nIndex) >= m_pGang->m_aAufsichten.size())
        return nullptr;
    return &m_pGang->m_aAufsichten[static_cast<std::size_t>(m_nIndex)];
}

void CPaAufsicht::Leeren()
{
    m_nFlags = 0;
    m_pGang = nullptr;
    m_pLehrer = nullptr;
    m_nIndex = -1;
    m_nTag = 0;
    m_nPause = 0;
    m_nMinuten = 0;
}

void CPaAufsicht::Laden(CGang* gang, int index)
{
    Leeren();
    if (gang == nullptr || index < 0 || static_cast<std::size_t>(index) >= gang->m_aAufsichten.size()) return;
    m_pGang = gang;
    m_nIndex = index;
    const CAufsichtEintrag& eintrag = gang->m_aAufsichten[static_cast<std::size_t>(index)];
    m_nTag = eintrag.m_nWochentag;
    m_nPause = eintrag.m_nPause;
    if (m_nTag == 0) {
        m_nTag = 1;
        m_nPause = 1;
    }
    m_nMinuten = eintrag.m_nArt;
    if (gang->m_cDisloz == '\0') gang->m_cDisloz = ' ';
    CLe* lehrer = PaLehrer(eintrag.m_pElement);
    if (lehrer != nullptr && !lehrer->IsIgnoriert() && !lehrer->IsGeloescht()) m_pLehrer = lehrer;
}

void CPaAufsicht::Loeschen()
{
    if (CAufsichtEintrag* eintrag = Eintrag()) eintrag->m_nFlags |= CAufsichtEintrag::kGeloescht;
    Leeren();
    m_nFlags = kGeloescht;
}

void CPaAufsicht::SetLehrer(CElement* neu)
{
    CAufsichtEintrag* eintrag = Eintrag();
    if (eintrag == nullptr) return;
    if (m_Daten.AenderungGesperrt()) return;
    CLe* s = PaLehrer(neu);
    if (s == m_pLehrer) return;
    if (s != nullptr && s->IsGeloescht()) {
        eintrag->m_pElement = nullptr;
        eintrag->m_strName.clear();
        eintrag->m_nFlags |= CPaDaten::kFehlgeschlagen;
        return;
    }
    if (s != nullptr && s->IsIgnoriert()) s = nullptr;
    const int slot = CPaDaten::AufsichtSlot(m_nTag, m_nPause);
    // The new teacher's row is looked for before the old one gives up the
    // slot, so that a refused teacher leaves every row as it was.
    CPaLehrer* neueZeile = s != nullptr ? m_Daten.FindZeile(s) : nullptr;
    if (s != nullptr && neueZeile == nullptr) {
        ShowMeldung(kMeldungKeineAufsicht);
        return;
    }
    if (m_pLehrer != nullptr) {
        CPaLehrer* alteZeile = m_Daten.FindZeile(m_pLehrer);
        if (alteZeile == nullptr) return;
        auto it = std::find(alteZeile->m_aSlots.begin(), alteZeile->m_aSlots.end(), static_cast<std::uint16_t>(slot));
        if (it != alteZeile->m_aSlots.end()) alteZeile->m_aSlots.erase(it);
    }
    m_pLehrer = s;
    if (neueZeile != nullptr && !neueZeile->HatSlot(slot)) neueZeile->m_aSlots.push_back(static_cast<std::uint16_t>(slot));
    eintrag->m_pElement = s;
    eintrag->m_strName = s != nullptr ? s->m_strName : std::string();
    eintrag->m_nFlags &= static_cast<std::uint8_t>(~CPaDaten::kFehlgeschlagen);
    CGang* gang = m_pGang;
    if (gang->m_strName == CPaDaten::kTemporaerGang && s == nullptr) {
        eintrag->m_nFlags |= CAufsichtEintrag::kGeloescht;
        Leeren();
    }
    if (m_Daten.m_bVerknuepfen) return;
    MarkDokumentGeaendert();
}

// ---- CPaDaten ------------------------------------------------------------------

CPaDaten& ThePaDaten() { return TheSchule().Teil<CPaDaten>(); }

CPaDaten::CPaDaten() : m_Aufsicht(*this), m_Plan(ThePaPlan()) {}

CPaDaten::~CPaDaten() = default;

bool CPaDaten::IstSichtbar(const CAufsichtEintrag& eintrag)
{
    return !eintrag.IsGeloescht() && eintrag.m_nWochentag != 0 && eintrag.m_nPeriode == AktuellePeriode();
}

std::string CPaGewichte::Text(Index index)
{
    struct SText {
        int nr;
        int zeile;
    };
    static constexpr std::array<SText, kAnzahl> kTexte{{
        {23522, 3}, {23524, 3}, {23526, 1}, {23528, 1}, {23527, 1}, {23529, 1},
        {23530, 1}, {23531, 1}, {23521, 1}, {23543, 3}, {23533, 1}, {23534, 1},
    }};
    if (index < 0 || index >= kAnzahl) return {};
    const SText& text = kTexte[static_cast<std::size_t>(index)];
    return LinguaText(text.nr, text.zeile);
}

int CPaDaten::SlotVon(int tag, int pause)
{
    const CZeitraster& raster = TheZeitraster();
    if (pause < 1) return 0;
    int periode = std::min(pause, raster.m_nStundenProTag);
    // The break after the last period has the slot of the day's last period.
    if (pause > raster.m_nStundenProTag)
        while (periode > 0 && raster.GetStundenNr(tag, periode) == 0) --periode;
    return periode > 0 ? raster.GetStundenNr(tag, periode) : 0;
}

int CPaDaten::AufsichtSlot(int tag, int pause)
{
    const int slot = SlotVon(tag, pause);
    if (slot == 0 || pause <= TheZeitraster().m_nStundenProTag) return slot;
    return slot | kSlotNachLetzter;
}

bool CPaDaten::FensterOffen() const { return m_Plan.m_pGrid != nullptr; }

bool CPaDaten::AenderungGesperrt() const
{
    if (m_bSchuljahrWechsel || !FensterOffen() || !IstPeriodeFixiert()) return false;
    ShowMeldung(kMeldungFixiert);
    return true;
}

bool CPaDaten::IstPeriodeFixiert()
{
    if (GetPeriodenZahl() < 2) return false;
    const CPeriode* periode = ThePeriodenVerw().m_pAktivePeriode;
    return periode != nullptr && (periode->m_nFlags & CPeriode::kFixiert) != 0;
}

std::vector<CGang*> CPaDaten::Gaenge()
{
    std::vector<CGang*> gaenge;
    const CElListe* liste = TheDaten().GetListe('H');
    if (liste == nullptr) return gaenge;
    for (const auto& element : liste->Elemente()) {
        auto* gang = dynamic_cast<CGang*>(element.get());
        // The unnamed placeholder "." of a new school is no corridor.
        if (gang == nullptr || gang->IsGeloescht() || gang->m_strName.empty() || gang->m_strName == ".") continue;
        gaenge.push_back(gang);
    }
    return gaenge;
}

bool CPaDaten::GangPasst(std::string_view gang, std::string_view feld)
{
    if (feld.empty()) return false;
    std::string a(gang);
    std::string b(feld);
    const std::size_t laenge = std::max(a.size(), b.size());
    a.resize(laenge, ' ');
    b.resize(laenge, ' ');
    return MatchWildcard(a, b);
}

int CPaDaten::DatumVon(int tag)
{
    const CDatum& plan = TheKalender().m_AktDatum;
    if (plan.IsEmpty()) return 0;
    return plan.GetTag() + tag - plan.GetWochentag();
}

CPaLehrer* CPaDaten::FindZeile(const CElement* lehrer)
{
    if (lehrer == nullptr) return nullptr;
    for (const auto& zeile : m_apZeilen) {
        if (zeile->m_pLehrer != nullptr && zeile->m_pLehrer->m_strName == lehrer->m_strName) {
            // The planning-period copies of a teacher share one row.
            if (lehrer->m_cArt == 'L') zeile->m_pLehrer = const_cast<CLe*>(static_cast<const CLe*>(lehrer));
            return zeile.get();
        }
    }
    return nullptr;
}

void CPaDaten::BuildLehrer()
{
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return;
    // The short names that have a row: a school of many teachers is walked
    // once.
    std::unordered_set<std::string> vorhanden;
    for (const auto& zeile : m_apZeilen) {
        if (zeile->m_pLehrer != nullptr) vorhanden.insert(zeile->m_pLehrer->m_strName);
    }
    for (const auto& element : liste->Elemente()) {
        if (!PaIstKandidat(*element) || !vorhanden.insert(element->m_strName).second) continue;
        auto zeile = std::make_unique<CPaLehrer>();
        zeile->m_pLehrer = static_cast<CLe*>(element.get());
        m_apZeilen.push_back(std::move(zeile));
    }
}

void CPaDaten::DeleteLehrer()
{
    m_apZeilen.clear();
    m_Aufsicht.Leeren();
}

void CPaDaten::Verknuepfen()
{
    m_bVerknuepfen = true;
    for (CGang* gang : Gaenge()) {
        for (std::size_t i = 0; i < gang->m_aAufsichten.size(); ++i) {
            const CAufsichtEintrag& eintrag = gang->m_aAufsichten[i];
            if (eintrag.IsGeloescht() || eintrag.m_nWochentag == 0) continue;
            CElement* lehrer = eintrag.m_pElement;
            m_Aufsicht.Laden(gang, static_cast<int>(i));
            m_Aufsicht.m_pLehrer = nullptr;
            if (lehrer != nullptr) m_Aufsicht.SetLehrer(lehrer);
        }
    }
    m_Aufsicht.Leeren();
    m_bVerknuepfen = false;
}

void CPaDaten::NachLaden()
{
    m_Gewichte.AusZiffern(TheVtrEinstellungen().m_aZiffern);
    DeleteLehrer();
    BuildLehrer();
    Verknuepfen();
    SetOrtKennzeichen();
}

void CPaDaten::Reset()
{
    DeleteLehrer();
    m_pGangFilter = nullptr;
    m_nAktTag = 0;
    m_nAktPause = 0;
    m_bMinuten = false;
    m_bLangname = false;
    m_bDatum = false;
    m_nMaxPause = 0;
    m_nVonPause = 0;
    m_nBisPause = 0;
    m_nKuerzeste = 0;
    m_bPruefen = false;
    m_Gewichte = CPaGewichte();
}

int CPaDaten::CountAufsichten(int tag, int pause) const
{
    int anzahl = 0;
    for (CGang* gang : Gaenge())
        FuerEintraege(*gang, [&](int, const CAufsichtEintrag& e) {
            if (e.m_nWochentag == tag && e.m_nPause == pause) ++anzahl;
        });
    return anzahl;
}

bool CPaDaten::FindAufsicht(CGang* gang, const CElement* lehrer, int tag, int pause)
{
    m_Aufsicht.Leeren();
    if (gang == nullptr) return false;
    int gefunden = -1;
    FuerEintraege(*gang, [&](int index, const CAufsichtEintrag& e) {
        if (gefunden >= 0 || e.m_nWochentag != tag || e.m_nPause != pause) return;
        if (lehrer != nullptr && e.m_strName != lehrer->m_strName) return;
        gefunden = index;
    });
    if (gefunden < 0) return false;
    m_Aufsicht.Laden(gang, gefunden);
    return true;
}

bool CPaDaten::FindLehrerAufsicht(const CElement* lehrer, int tag, int pause)
{
    for (CGang* gang : Gaenge())
        if (FindAufsicht(gang, lehrer, tag, pause)) return true;
    return false;
}

bool CPaDaten::LadeZelle(int tag, int pause)
{
    if (m_Plan.m_cArt == CPaPlan::kLehrer) return FindLehrerAufsicht(m_Plan.m_pAktLehrer, tag, pause);
    return FindAufsicht(dynamic_cast<CGang*>(m_Plan.m_pAktGang), nullptr, tag, pause);
}

void CPaDaten::NeueAufsicht(std::string_view text)
{
    const int tag = m_nAktTag;
    const int pause = m_nAktPause;
    if (SlotVon(tag, pause) == 0) return;
    if (AenderungGesperrt()) return;
    m_Aufsicht.Leeren();
    m_Aufsicht.m_nFlags = CPaAufsicht::kNeu;
    m_Aufsicht.m_nTag = tag;
    m_Aufsicht.m_nPause = pause;
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(pause);
    int minuten = def != nullptr ? def->m_nPauseVor : 0;
    if (minuten <= 0) minuten = CAufsichtEintrag::kStandardArt;
    CGang* gang = nullptr;
    CElement* lehrer = nullptr;
    if (m_Plan.m_cArt != CPaPlan::kLehrer) {
        gang = dynamic_cast<CGang*>(m_Plan.m_pAktGang);
        if (m_bMinuten && !text.empty()) {
            minuten = 0;
            for (char c : text) {
                if (c < '0' || c > '9') break;
                minuten = minuten * 10 + (c - '0');
            }
        } else if (!text.empty()) {
            lehrer = TheDaten().FindElement(text, "L", CDaten::kFindExakt);
        }
    } else {
        lehrer = m_Plan.m_pAktLehrer;
        if (!text.empty()) gang = dynamic_cast<CGang*>(TheDaten().FindElement(text, "H", CDaten::kFindExakt));
    }
    if (gang == nullptr) return;
    const int index = gang->FindOrCreateAufsicht(nullptr, tag, pause);
    CAufsichtEintrag& eintrag = gang->m_aAufsichten[static_cast<std::size_t>(index)];
    eintrag.m_nArt = static_cast<std::uint8_t>(std::clamp(minuten, 0, 255));
    m_Aufsicht.m_pGang = gang;
    m_Aufsicht.m_nIndex = index;
    m_Aufsicht.m_nMinuten = eintrag.m_nArt;
    if (lehrer != nullptr) m_Aufsicht.SetLehrer(lehrer);
    MarkDokumentGeaendert();
}

void CPaDaten::ToggleSperrung(const std::vector<std::pair<int, int>>& zellen)
{
    auto* lehrer = PaLehrer(m_Plan.m_pAktLehrer);
    if (lehrer == nullptr || CDbTabUser::CheckRecht(kRechtPausenaufsicht) == 0) return;
    if (AenderungGesperrt()) return;
    auto& sperren = lehrer->m_aAufsichtSperren;
    const int aktSlot = AufsichtSlot(m_nAktTag, m_nAktPause);
    const bool sperren_ = std::find(sperren.begin(), sperren.end(), aktSlot) == sperren.end();
    for (const auto& [tag, pause] : zellen) {
        const int slot = AufsichtSlot(tag, pause);
        if (slot == 0) continue;
        const auto it = std::find(sperren.begin(), sperren.end(), static_cast<std::uint16_t>(slot));
        if (sperren_) {
            if (CPaLehrer* zeile = FindZeile(lehrer); zeile != nullptr && zeile->HatSlot(slot) && LadeZelle(tag, pause))
                m_Aufsicht.SetLehrer(nullptr);
            if (std::find(sperren.begin(), sperren.end(), static_cast<std::uint16_t>(slot)) == sperren.end())
                sperren.push_back(static_cast<std::uint16_t>(slot));
        } else if (it != sperren.end()) {
            sperren.erase(it);
        }
    }
    MarkDokumentGeaendert();
    m_Plan.Fuellen();
}

void CPaDaten::LoeschenAlle()
{
    if (CDbTabUser::CheckRecht(kRechtPausenaufsicht) == 0) return;
    if (m_bDatum) {
        LoeschenDatum();
        return;
    }
    if (IstPeriodeFixiert()) {
        ShowMeldung(kMeldungFixiert);
        return;
    }
    const bool lehrerSicht = m_Plan.m_cArt == CPaPlan::kLehrer;
    auto* aktGang = dynamic_cast<CGang*>(m_Plan.m_pAktGang);
    const CElement* aktLehrer = m_Plan.m_pAktLehrer;
    // Does the current corridor or teacher have a supervision?
    bool eigene = false;
    for (CGang* gang : Gaenge())
        FuerEintraege(*gang, [&](int, const CAufsichtEintrag& e) {
            if (lehrerSicht ? (aktLehrer != nullptr && e.m_strName == aktLehrer->m_strName)
                            : (gang == aktGang && e.m_pElement != nullptr))
                eigene = true;
        });
    const int frage = eigene ? kFrageLoeschen : kFrageAlleLoeschen;
    if (ShowMeldung(frage, {}, 0, {}, 0, MB_YESNO) != IDYES) return;
    for (CGang* gang : Gaenge()) {
        if (eigene && !lehrerSicht && gang != aktGang) continue;
        FuerEintraege(*gang, [&](int index, const CAufsichtEintrag& e) {
            if (e.m_pElement == nullptr && e.m_strName.empty()) return;
            if (eigene && lehrerSicht && (aktLehrer == nullptr || e.m_strName != aktLehrer->m_strName)) return;
            LehrerEntfernen(*gang, index);
        });
    }
    m_Aufsicht.Leeren();
    m_Plan.Fuellen();
}

void CPaDaten::LehrerEntfernen(CGang& gang, int index)
{
    m_Aufsicht.Laden(&gang, index);
    m_Aufsicht.SetLehrer(nullptr);
    // An ignored or deleted teacher was never loaded: the entry loses it
    // all the same, and a row it still has gives up the slot.
    CAufsichtEintrag& eintrag = gang.m_aAufsichten[static_cast<std::size_t>(index)];
    if (eintrag.IsGeloescht() || (eintrag.m_pElement == nullptr && eintrag.m_strName.empty())) return;
    if (CPaLehrer* zeile = FindZeile(eintrag.m_pElement)) {
        const auto slot = static_cast<std::uint16_t>(AufsichtSlot(eintrag.m_nWochentag, eintrag.m_nPause));
        if (auto it = std::find(zeile->m_aSlots.begin(), zeile->m_aSlots.end(), slot); it != zeile->m_aSlots.end())
            zeile->m_aSlots.erase(it);
    }
    eintrag.m_pElement = nullptr;
    eintrag.m_strName.clear();
    if (m_bVerknuepfen) return;
    MarkDokumentGeaendert();
}

void CPaDaten::LoeschenDatum()
{
    const int datum = DatumVon(m_nAktTag);
    if (datum == 0) return;
    CVertretung* vertretung = m_Plan.m_cArt == CPaPlan::kLehrer
                                  ? FindPaVertretung(m_Plan.m_pAktLehrer, datum, m_nAktPause)
                                  : FindGangVertretung(m_Plan.m_pAktGang, datum, m_nAktPause);
    CTavero& tavero = TheTavero();
    if (vertretung != nullptr) {
        // A supervision the planner set up alone goes; one of the plan is
        // marked and then has no substitute.
        if (vertretung->Hat(CVertretung::kFreistehend)) {
            tavero.VtrEntfernen(*vertretung);
        } else {
            const bool fest = !vertretung->Hat(CVertretung::kFest);
            vertretung->Setze(CVertretung::kFest, fest);
            if (fest) vertretung->SetVertreter(nullptr);
        }
    } else if (m_Aufsicht.m_pGang != nullptr) {
        PaVertretungAnlegen(m_Aufsicht.m_pGang, m_Aufsicht.m_pLehrer, datum, m_nAktPause);
    } else {
        return;
    }
    tavero.Geaendert();
    MarkDokumentGeaendert();
    m_Plan.Fuellen();
}

void CPaDaten::SetOrtKennzeichen()
{
    const std::vector<CGang*> gaenge = Gaenge();
    for (CGang* gang : gaenge) gang->m_cDisloz = ' ';
    const CElListe* raeume = TheDaten().GetListe('R');
    if (raeume == nullptr) return;
    for (const auto& element : raeume->Elemente()) {
        const auto* raum = dynamic_cast<const CRaum*>(element.get());
        if (raum == nullptr || raum->IsGeloescht()) continue;
        for (const std::string* feld : {&raum->m_strGang1, &raum->m_strGang2}) {
            if (feld->empty()) continue;
            for (CGang* gang : gaenge) {
                if (!GangPasst(gang->m_strName, *feld)) continue;
                if (gang->m_cDisloz != ' ' && gang->m_cDisloz != raum->m_cDisloz)
                    ShowMeldung(kMeldungDisloz, gang->m_strName);
                gang->m_cDisloz = raum->m_cDisloz;
            }
        }
    }
}

void CPaDaten::Vorbereiten()
{
    BuildLehrer();
    const std::vector<CGang*> gaenge = Gaenge();
    m_Plan.m_pAktGang = gaenge.empty() ? nullptr : gaenge.front();
    m_Plan.m_pAktLehrer = nullptr;
    if (const CElListe* lehrer = TheDaten().GetListe('L'))
        for (const auto& element : lehrer->Elemente())
            if (!element->IsGeloescht()) {
                m_Plan.m_pAktLehrer = element.get();
                break;
            }
    m_bMinuten = false;
    m_nMaxPause = 0;
    for (CGang* gang : gaenge)
        for (const CAufsichtEintrag& e : gang->m_aAufsichten)
            if (!e.IsGeloescht()) m_nMaxPause = std::max<int>(m_nMaxPause, e.m_nPause);
}

void CPaDaten::AufsichtenAnpassen()
{
    // The new school year clears every supervision, fixed period or not.
    m_bSchuljahrWechsel = true;
    for (CGang* gang : Gaenge())
        for (std::size_t i = 0; i < gang->m_aAufsichten.size(); ++i) {
            const CAufsichtEintrag& e = gang->m_aAufsichten[i];
            if (e.IsGeloescht() || e.m_nWochentag == 0) continue;
            LehrerEntfernen(*gang, static_cast<int>(i));
        }
    m_Aufsicht.Leeren();
    m_bSchuljahrWechsel = false;
}

bool PausenaufsichtOeffnen()
{
    if (CPaDaten::Gaenge().empty()) {
        ShowMeldung(kMeldungKeinGang);
        return false;
    }
    ThePaDaten().Vorbereiten();
    return true;
}
