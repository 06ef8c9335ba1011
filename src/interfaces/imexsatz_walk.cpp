// The walks of the interchange record over the model: one next step per
// kind, and the count of the records a walk yields.

#include "calendar/kalender.h"
#include "exams/klausur.h"
#include "interfaces/imexsatz.h"
#include "model/aktuelleperiode.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/sttafel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"

namespace {

bool IstUnterKind(int art) { return art == kImExLehrbefaehigung || art == kImExStTafel || art == kImExKurswahl; }

bool IstZeitwunschKind(int art) { return art >= kImExZeitwunschLehrer && art <= kImExZeitwunschFach; }

// A short name that an export never writes.
bool IstLeererName(const std::string& name) { return name.empty() || name == "."; }

// The sub-items of an element that kinds 15, 18 and 24 walk.
int UnterAnzahl(const CElement& element, int art)
{
    if (element.IsGeloescht()) return 0;
    if (art == kImExLehrbefaehigung) {
        const auto* le = dynamic_cast<const CLe*>(&element);
        return le != nullptr ? static_cast<int>(le->m_aLbef.size()) : 0;
    }
    if (art == kImExStTafel) {
        const auto* tafel = dynamic_cast<const CStTafel*>(&element);
        return tafel != nullptr ? static_cast<int>(tafel->m_aFaecher.size()) : 0;
    }
    const auto* student = dynamic_cast<const CStudent*>(&element);
    return student != nullptr ? static_cast<int>(student->m_apWahlen.size()) : 0;
}

// A time request a kind-25 to kind-28 record is written for.
bool HatZeitwunsch(const CElement& element, int slot)
{
    const char art = element.m_cArt;
    if (art == 'L' || art == 'K') return element.GetZeitwunsch(slot) != 0;
    return element.m_Zeitwunsch.Get(slot) != 0;
}

bool IstGueltigeUnt(const CUnt* unt) { return unt != nullptr && unt->m_nNummer != 0 && !unt->IsGeloescht(); }

// The lessons of the number are all deleted (and there is one).
bool NurGeloeschteUnt(int nummer)
{
    bool geloescht = false;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_nNummer != nummer) continue;
        if (!unt->IsGeloescht()) return false;
        geloescht = true;
    }
    return geloescht;
}

int KlassenZahl(const CUnt& unt, int zeile)
{
    if (zeile < 0 || zeile >= static_cast<int>(unt.m_aKoppZeilen.size())) return 1;
    const auto anzahl = static_cast<int>(unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)].m_aKlaIndex.size());
    return anzahl > 0 ? anzahl : 1;
}

// The placement entries of a lesson the kind-11 walk looks at: in minute
// mode the timed entries, when the lesson has them.
int StundenZahl(const CUnt& unt)
{
    if (IsMinutenStundenplan() && unt.m_pMinStd != nullptr) return unt.m_pMinStd->GetAnzahl();
    return static_cast<int>(unt.m_aStd.size());
}

bool HatZeit(const CUnt& unt, int index)
{
    if (IsMinutenStundenplan() && unt.m_pMinStd != nullptr) return unt.m_pMinStd->GetAt(index) != nullptr;
    return unt.m_aStd[static_cast<std::size_t>(index)].IstPlatziert();
}

bool AbsenzAusgelassen(const CAbsenz& absenz)
{
    return (absenz.m_nStatus & CAbsenz::kGeloescht) != 0 || absenz.m_nStatus >= 64 || absenz.m_nNummer == 0 ||
           (absenz.m_nMarken & CAbsenz::kOhneGrund) != 0;
}

// Advances an index over a list until the entry passes; the list's size
// when none does.
template <class Liste, class Test>
int NaechsterIndex(const Liste& liste, int index, Test passt)
{
    const auto anzahl = static_cast<int>(liste.size());
    if (index < 0) index = -1;
    while (++index < anzahl) {
        if (passt(*liste[static_cast<std::size_t>(index)])) return index;
    }
    return anzahl;
}

}  // namespace

CUnt* CImExSatz::UntAnPos() const
{
    if (m_pUntListe == nullptr || m_nPos < 0 || m_nPos >= m_pUntListe->GetCount()) return nullptr;
    return m_pUntListe->GetUnt(m_nPos);
}

int CImExSatz::NextStep()
{
    switch (m_nArt & 0xFFF) {
    case kImExUntZeile: return NextUnterricht();
    case kImExStunde: return NextUntZeile();
    case kImExGruppe: return NextGruppe();
    case kImExAlias: return NextAlias();
    case kImExFerien: return NextFerien();
    case kImExZeitraster: return NextZeitraster();
    case kImExAbsenz: return NextAbsenz();
    case kImExVertretung: return NextVertretung();
    case kImExPeriode: return NextPeriode();
    case kImExUntFolg: return NextUntFolg();
    case kImExBandBed: return NextBandBed();
    case kImExKlausur: return NextKlausur();
    case kImExEreignis: return NextEreignis();
    default: return NextElement();
    }
}

int CImExSatz::Count()
{
    ResetPos();
    const int art = m_nArt & 0xFFF;
    const bool zeilenGanz = (art == kImExUntZeile || art == kImExStunde) && HasOption(kOptZeileGanz | kOptListen);
    int anzahl = 0;
    for (bool erster = true;; erster = false) {
        if (zeilenGanz && !erster) m_nSchritt = kZeileGanz;
        if (NextStep() != 0) break;
        ++anzahl;
    }
    ResetPos();
    return anzahl;
}

int CImExSatz::NextElement()
{
    if (m_nPos == kEnde) return 1;
    if (m_pElListe == nullptr) return WalkEnde();
    const auto elemente = m_pElListe->Elemente();
    const auto anzahl = static_cast<int>(elemente.size());
    const int art = m_nArt & 0xFFF;
    if (m_nPos < 0) {
        m_nPos = 0;
        m_nSub1 = static_cast<std::int16_t>(IstZeitwunschKind(art) ? 0 : -1);
    }
    if (IstUnterKind(art) || IstZeitwunschKind(art)) {
        const int slots = TheZeitraster().GetStunden();
        for (; m_nPos < anzahl; ++m_nPos, m_nSub1 = IstZeitwunschKind(art) ? 0 : -1) {
            const CElement& element = *elemente[static_cast<std::size_t>(m_nPos)];
            if (IstZeitwunschKind(art)) {
                // Sub-position 1 holds the slot, from 1.
                if (element.IsGeloescht()) continue;
                while (++m_nSub1 <= slots) {
                    if (HatZeitwunsch(element, m_nSub1)) return 0;
                }
                continue;
            }
            if (++m_nSub1 < UnterAnzahl(element, art)) return 0;
        }
        return WalkEnde();
    }
    if (m_nSub1 >= 0) ++m_nPos;
    m_nSub1 = 0;
    for (; m_nPos < anzahl; ++m_nPos) {
        const CElement& element = *elemente[static_cast<std::size_t>(m_nPos)];
        if (!element.IsGeloescht() && !IstLeererName(element.m_strName)) return 0;
    }
    return WalkEnde();
}

int CImExSatz::NextUnterricht()
{
    if (m_nPos == kEnde) return 1;
    if (m_pUntListe == nullptr) return WalkEnde();
    if (m_nPos < 0) {
        m_nPos = 0;
        m_nSub1 = 0;
        m_nSub2 = 0;
    } else {
        const CUnt* unt = UntAnPos();
        m_nSub2 = static_cast<std::int16_t>(m_nSub2 + m_nSchritt);
        m_nSchritt = 1;
        if (unt != nullptr && m_nSub2 < KlassenZahl(*unt, m_nSub1)) return 0;
        m_nSub2 = 0;
        ++m_nSub1;
        if (unt != nullptr && m_nSub1 < static_cast<int>(unt->m_aKoppZeilen.size())) return 0;
        ++m_nPos;
        m_nSub1 = 0;
    }
    m_nSchritt = 1;
    for (; m_nPos < m_pUntListe->GetCount(); ++m_nPos) {
        const CUnt* unt = UntAnPos();
        if (IstGueltigeUnt(unt) && !unt->m_aKoppZeilen.empty()) return 0;
    }
    return WalkEnde();
}

int CImExSatz::NextUntZeile()
{
    if (m_nPos == kEnde) return 1;
    if (m_pUntListe == nullptr) return WalkEnde();
    if (m_nPos < 0) {
        m_nPos = 0;
        m_nSub1 = 0;
        m_nSub2 = 0;
        m_nSub3 = -1;
    }
    const int schritt = m_nSchritt;
    m_nSchritt = 1;
    const auto naechsteUnt = [this] {
        ++m_nPos;
        m_nSub1 = 0;
        m_nSub2 = 0;
        m_nSub3 = -1;
    };
    while (m_nPos < m_pUntListe->GetCount()) {
        const CUnt* unt = UntAnPos();
        if (!IstGueltigeUnt(unt) || unt->m_aKoppZeilen.empty()) {
            naechsteUnt();
            continue;
        }
        const int anzahl = StundenZahl(*unt);
        const bool zeileBeginnt = m_nSub3 < 0;
        while (++m_nSub3 < anzahl) {
            if (HatZeit(*unt, m_nSub3)) return 0;
        }
        // Past the entries: the line's record without placement; the
        // next step leaves the line.
        if (zeileBeginnt && HasOption(kOptOhneZeit)) return 0;
        m_nSub3 = -1;
        if (HasOption(kOptErsteZeile)) {
            naechsteUnt();
            continue;
        }
        m_nSub2 = static_cast<std::int16_t>(m_nSub2 + schritt);
        if (m_nSub2 < KlassenZahl(*unt, m_nSub1)) continue;
        m_nSub2 = 0;
        if (++m_nSub1 < static_cast<int>(unt->m_aKoppZeilen.size())) continue;
        naechsteUnt();
    }
    return WalkEnde();
}

bool CImExSatz::IsOhneZeit() const
{
    const CUnt* unt = UntAnPos();
    return unt == nullptr || m_nSub3 < 0 || m_nSub3 >= StundenZahl(*unt);
}

int CImExSatz::PosSetzen(int index, int anzahl)
{
    m_nPos = index;
    return index < anzahl ? 0 : WalkEnde();
}

int CImExSatz::NextImListe(char art)
{
    if (m_nPos == kEnde) return 1;
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return WalkEnde();
    const auto elemente = liste->Elemente();
    return PosSetzen(NaechsterIndex(elemente, m_nPos, [](const CElement& e) { return !e.IsGeloescht(); }),
                     static_cast<int>(elemente.size()));
}

int CImExSatz::NextGruppe() { return NextImListe('G'); }

int CImExSatz::NextFerien() { return NextImListe('I'); }

int CImExSatz::NextAlias()
{
    if (m_nPos == kEnde) return 1;
    const auto& aliases = TheDaten().m_apAliases;
    const bool nurKlassen = HasOption(kOptNurKlassenAlias);
    return PosSetzen(NaechsterIndex(aliases, m_nPos,
                                    [nurKlassen](const CAlias& a) {
                                        if (a.IsGeloescht() || !a.IsInPeriode(CAliasIter::kAktuellePeriode)) return false;
                                        return nurKlassen ? a.m_cArt == 'K' : a.GetAnzahl() >= 2;
                                    }),
                     static_cast<int>(aliases.size()));
}

int CImExSatz::NextZeitraster()
{
    if (m_nPos == kEnde) return 1;
    const CZeitraster& raster = TheZeitraster();
    // Position: the day from 1; sub-position 1: the period of the day.
    if (m_nPos < 1) {
        m_nPos = 1;
        m_nSub1 = -1;
    }
    for (; m_nPos <= raster.GetTage(); ++m_nPos, m_nSub1 = -1) {
        const CZrTagDef* tag = raster.GetTagDef(m_nPos);
        if (tag == nullptr) continue;
        const int erste = tag->m_nErste > 0 ? tag->m_nErste : 1;
        const int letzte = tag->m_nLetzte > 0 ? tag->m_nLetzte : raster.m_nStundenProTag;
        m_nSub1 = static_cast<std::int16_t>(m_nSub1 < erste ? erste : m_nSub1 + 1);
        if (m_nSub1 <= letzte) return 0;
    }
    return WalkEnde();
}

int CImExSatz::NextAbsenz()
{
    if (m_nPos == kEnde) return 1;
    const auto& liste = TheTavero().GetAbsenzen();
    return PosSetzen(NaechsterIndex(liste, m_nPos, [](const CAbsenz& a) { return !AbsenzAusgelassen(a); }), static_cast<int>(liste.size()));
}

int CImExSatz::NextVertretung()
{
    if (m_nPos == kEnde) return 1;
    const auto& liste = TheTavero().GetVertretungen();
    return PosSetzen(NaechsterIndex(liste, m_nPos, [](const CVertretung& v) { return !v.Hat(CVertretung::kEntfernt) && !v.m_Tag.IsEmpty(); }), static_cast<int>(liste.size()));
}

int CImExSatz::NextEreignis()
{
    if (m_nPos == kEnde) return 1;
    const auto& liste = TheTavero().GetVeranstaltungen();
    return PosSetzen(NaechsterIndex(liste, m_nPos, [](const CVeranstaltung& v) { return !v.IsGeloescht(); }), static_cast<int>(liste.size()));
}

int CImExSatz::NextPeriode()
{
    if (m_nPos == kEnde) return 1;
    const auto& liste = ThePeriodenVerw().m_apPerioden;
    return PosSetzen(NaechsterIndex(liste, m_nPos, [](const CPeriode& p) { return !p.IsGeloescht(); }), static_cast<int>(liste.size()));
}

int CImExSatz::NextUntFolg()
{
    if (m_nPos == kEnde) return 1;
    const auto& folgen = TheDaten().m_apUntFolgen;
    if (m_nPos < 0) {
        m_nPos = 0;
        m_nSub1 = -1;
    }
    // With the member list in one record, one record per sequence.
    if (HasOption(kOptListen) && m_nSub1 >= 0) {
        ++m_nPos;
        m_nSub1 = -1;
    }
    for (; m_nPos < static_cast<int>(folgen.size()); ++m_nPos, m_nSub1 = -1) {
        const CUntFolg& folge = *folgen[static_cast<std::size_t>(m_nPos)];
        if (folge.IsGeloescht()) continue;
        while (++m_nSub1 < folge.GetCount()) {
            const CUnt* unt = folge.m_apUnterrichte[static_cast<std::size_t>(m_nSub1)];
            if (unt != nullptr && !unt->IsGeloescht()) return 0;
        }
    }
    return WalkEnde();
}

int CImExSatz::NextBandBed()
{
    if (m_nPos == kEnde) return 1;
    const auto& bedingungen = TheBandBedingungen();
    if (m_nPos < 0) {
        m_nPos = 0;
        m_nSub1 = -1;
    }
    for (; m_nPos < static_cast<int>(bedingungen.size()); ++m_nPos, m_nSub1 = -1) {
        const CBandBed& bedingung = bedingungen[static_cast<std::size_t>(m_nPos)];
        while (++m_nSub1 < static_cast<int>(bedingung.m_aNummern.size())) {
            if (!NurGeloeschteUnt(bedingung.m_aNummern[static_cast<std::size_t>(m_nSub1)])) return 0;
        }
    }
    return WalkEnde();
}

int CImExSatz::NextKlausur()
{
    if (m_nPos == kEnde) return 1;
    const auto& klausuren = TheKlausurListe().m_apKlausuren;
    m_nPos = m_nPos < 0 ? 0 : m_nPos + 1;
    return m_nPos < static_cast<int>(klausuren.size()) ? 0 : WalkEnde();
}
