// The period manager's period list, the active period, the switch between
// periods and the assignment of the school-year days to the periods.

#include <algorithm>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "model/aenderungsliste.h"
#include "model/aktuelleperiode.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/optimiererdienste.h"
#include "model/periodenname.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/stpel.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/detail/textnummern.h"

namespace {

// The table code of the periods in the database queue.
constexpr int kDbPerioden = 152;

// Marks the period changed (letter G); a mark newly set is queued for the
// database, which keeps it in the period's row.
void GeaendertMarkieren(CPeriode& periode)
{
    if ((periode.m_nFlags & CPeriode::kGeaendert) != 0) return;
    periode.m_nFlags |= CPeriode::kGeaendert;
    CDb::UpdateDbListe(' ', kDbPerioden, CDb::kModusAendern, 0);
}

// Sets the busy flag for its lifetime and restores the former value.
class CBeschaeftigt {
public:
    explicit CBeschaeftigt(int& flag) : m_Flag(flag), m_nVorher(flag) { m_Flag = 1; }
    ~CBeschaeftigt() { m_Flag = m_nVorher; }
    CBeschaeftigt(const CBeschaeftigt&) = delete;
    CBeschaeftigt& operator=(const CBeschaeftigt&) = delete;
    [[nodiscard]] int Vorher() const { return m_nVorher; }

private:
    int& m_Flag;
    int m_nVorher;
};

constexpr int kPeriodeOhneSchultage = 10141;    // "Periode hat 0 Schultage ..."
constexpr int kFlagsOhneSchultage = 9;

std::optional<CPeriodenSpanne> AktivePeriodenSpanne()
{
    const CPeriodenVerw& verw = ThePeriodenVerw();
    if (GetPeriodenZahl() < 2 || verw.m_pAktivePeriode == nullptr) return std::nullopt;
    return CPeriodenSpanne{verw.m_pAktivePeriode->m_Von, verw.m_pAktivePeriode->m_Bis};
}

std::string NameDerPeriode(int periode) { return ThePeriodenVerw().GetPeriodenName(periode, 0); }

}  // namespace

void PeriodenVerwAnmelden()
{
    SetAktuellePeriodenSpanneFn(&AktivePeriodenSpanne);
    SetPeriodenNameFn(&NameDerPeriode);
}

void CPeriodenVerw::ZahlAktualisieren()
{
    m_nPerioden = static_cast<int>(m_apPerioden.size());
    if (m_nPerioden > 0) SetPeriodenZahl(m_nPerioden);
}

int CPeriodenVerw::IndexOf(const CPeriode* periode)
{
    ZahlAktualisieren();
    if (periode == nullptr) return -1;
    const auto stelle = std::find_if(m_apPerioden.begin(), m_apPerioden.end(), [periode](const auto& p) { return p.get() == periode; });
    return stelle == m_apPerioden.end() ? -1 : static_cast<int>(stelle - m_apPerioden.begin());
}

CPeriode* CPeriodenVerw::GetPeriode(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_apPerioden.size()) return nullptr;
    return m_apPerioden[static_cast<std::size_t>(index)].get();
}

std::string CPeriodenVerw::GetPeriodenName(int index, int flags) const
{
    const CPeriode* periode = m_apPerioden.size() < 2 ? nullptr : GetPeriode(index);
    if (periode == nullptr) return {};
    std::string text;
    if ((flags & 1) != 0) text = LinguaText(kTextPeriode, 1) + ": ";
    return text + periode->m_strName;
}

CElPeriodenGruppen* CPeriodenVerw::GetGruppen(char art)
{
    switch (art) {
    case 'K':
        return &m_apKlaGruppen;
    case 'L':
        return &m_apLeGruppen;
    case 'R':
        return &m_apRaumGruppen;
    default:
        return nullptr;
    }
}

void CPeriodenVerw::ClearPeriodenMarken()
{
    bool geloescht = false;
    for (const auto& periode : m_apPerioden) {
        if ((periode->m_nFlags & CPeriode::kGeaendert) == 0) continue;
        periode->m_nFlags &= static_cast<std::uint8_t>(~CPeriode::kGeaendert);
        geloescht = true;
    }
    if (geloescht) CDb::UpdateDbListe(' ', kDbPerioden, CDb::kModusAendern, 0);
}

CPeriode* CPeriodenVerw::NotifyAenderung(int option)
{
    if ((option & kNeuSync) != 0) m_nNeuSync = 1;
    if ((option & kAktivGeaendert) == 0) return nullptr;
    if (GetPeriodenZahl() < 2 || m_pAktivePeriode == nullptr) {
        m_nNeuSync = 1;
        return nullptr;
    }
    GeaendertMarkieren(*m_pAktivePeriode);
    return m_pAktivePeriode;
}

int CPeriodenVerw::Wechseln(CPeriode* alt, CPeriode* neu, int flags)
{
    // The busy flag holds timers and re-entrant handlers off; a nested
    // switch leaves it as it found it, also when a step throws.
    const CBeschaeftigt beschaeftigt(m_nBeschaeftigt);
    const int b = IndexOf(alt);
    const int c = IndexOf(neu);
    const bool mehrere = GetPeriodenZahl() > 1 && m_apPerioden.size() > 1;
    if (mehrere && (b >= 0 || c >= 0)) {
        // The lessons keep their copies in the period tables from the first
        // switch on.
        const CUntListe* liste = GetUntListe();
        if (m_apUntPerioden.empty() && liste != nullptr && liste->GetCount() > 0) CreateTables(b >= 0 ? b : m_nAktivIndex);
        if (b >= 0) {
            StoreElemente(b, 0);
            StoreUntFolgen(b);
            StoreUnterrichte(b);
        }
        if (c >= 0) {
            UpdateTage(0);
            LoadElemente(c, flags);
            LoadUnterrichte(c, b);
            LoadUntFolgen(c);
            WahlenLaden(c);
            AliasInPeriode(c);
        }
    }
    if (c >= 0) {
        m_nAktivIndex = c;
        m_pAktivePeriode = neu;
        SetAktuellePeriode(static_cast<std::uint8_t>(c));
        if (mehrere) NachWechsel(c, flags);
    }
    return beschaeftigt.Vorher();
}

void CPeriodenVerw::NachWechsel(int c, int flags)
{
    CUntListe* liste = GetUntListe();
    if ((flags & 1) == 0) RebuildElLessons();
    if (liste != nullptr) liste->Recalc();
    TheDaten().UpdateGleichzeitig();
    KursDatenAktualisieren();
    // The elements' data as the load left it (an "x" appended, a
    // placeholder deleted) is what the period's copies hold.
    for (const char art : {'K', 'L', 'R'}) StoreElGruppe(*GetGruppen(art), c, kNachLaden);
    SetPlanVorbereitung(0);
    if (IOptimiererDienste* optimierer = GetOptimiererDienste()) optimierer->StrukturenZuruecksetzen();
}

void CPeriodenVerw::SetAktivePeriode(int index)
{
    CPeriode* ziel = GetPeriode(index);
    if (m_apPerioden.size() < 2 || ziel == nullptr || (ziel == m_pAktivePeriode && index == m_nAktivIndex)) return;
    Abschliessen();
    m_pAktivePeriode = ziel;
    m_nAktivIndex = IndexOf(ziel);
    TheAenderungsListe().Clear();
    Uebernehmen(0);
}

void CPeriodenVerw::UpdateTage(int option)
{
    ZahlAktualisieren();
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const int beginn = schuljahr.m_Beginn.GetTag();
    const auto kalenderTag = [&](int tag) -> CSjTag* {
        const int i = tag - beginn;
        if (beginn == 0 || i < 0 || static_cast<std::size_t>(i) >= schuljahr.m_aKalender.size()) return nullptr;
        return &schuljahr.m_aKalender[static_cast<std::size_t>(i)];
    };
    const int ende = beginn + static_cast<int>(schuljahr.m_aKalender.size()) - 1;

    for (std::size_t i = 0; i < m_apPerioden.size(); ++i) {
        CPeriode& periode = *m_apPerioden[i];
        periode.m_nIndex = static_cast<std::uint8_t>(i);
        if ((option & 1) != 0 && (!(periode.m_Von == periode.m_VorVon) || !(periode.m_Bis == periode.m_VorBis))) {
            if (m_apPerioden.size() < 2) {
                m_nNeuSync = 1;
            } else if (m_pAktivePeriode != nullptr) {
                GeaendertMarkieren(*m_pAktivePeriode);
            }
        }
        periode.m_VorVon = periode.m_Von;
        periode.m_VorBis = periode.m_Bis;
        // The first period takes every day; a later one its own days.
        const int von = i == 0 ? beginn : std::max(beginn, periode.m_Von.GetTag());
        const int bis = i == 0 ? ende : std::min(ende, periode.m_Bis.GetTag());
        for (int tag = von; tag <= bis; ++tag) {
            if (CSjTag* eintrag = kalenderTag(tag)) eintrag->m_nPeriode = static_cast<std::uint8_t>(i);
        }
    }

    for (std::size_t i = 0; i < m_apPerioden.size(); ++i) {
        CPeriode& periode = *m_apPerioden[i];
        ClearTageBits(periode.m_Schultage);
        for (const CSjTag& eintrag : schuljahr.m_aKalender) {
            if (eintrag.m_nPeriode != i || eintrag.m_nSchultagBit == 0 || eintrag.m_nWortIndex >= kTageBitWorte) continue;
            periode.m_Schultage[eintrag.m_nWortIndex] |= eintrag.m_nSchultagBit;
        }
        if (periode.GetSchultage() == 0) {
            AutoMeldungIdText(kPeriodeOhneSchultage, LinguaText(kTextPeriode, 1) + ": " + periode.m_strName, kFlagsOhneSchultage);
        }
    }
}

void CPeriodenVerw::DatenAnpassen()
{
    for (const auto& periode : m_apPerioden) {
        periode->m_Von.Normalize(false, 1);
        periode->m_Bis.Normalize(false, 2);
    }
}

void CPeriodenVerw::DeleteAll()
{
    for (CElPeriodenGruppen* gruppen : {&m_apKlaGruppen, &m_apLeGruppen, &m_apRaumGruppen}) gruppen->clear();
    m_apUntPerioden.clear();
    m_apFolgen.clear();
    m_apPerioden.clear();
    m_aAbschluss.clear();
    m_nPerioden = 0;
    m_nAktivIndex = 0;
    m_pAktivePeriode = nullptr;
    m_nDatensaetze = 0;
    m_nAbschlussAktiv = -1;
    m_nBeschaeftigt = 0;
    m_nPeriodenMarke = -1;
    ResetZustand();
    SetPeriodenZahl(1);
    SetAktuellePeriode(0);
}
