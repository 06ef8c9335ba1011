// Taking an edited period list over into the model: numbering and mother
// links, deleting marked periods, ordering by start date, dividing the
// school year into periods and giving the division up.

#include <algorithm>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/optimiererdienste.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/student.h"
#include "model/untliste.h"
#include "model/detail/textnummern.h"

namespace {

constexpr int kOhneBeginndatum = 10062;     // "Stundenplanperiode ohne Beginndatum"

std::string PeriodenText(const CPeriode& periode) { return LinguaText(kTextPeriode, 1) + ": " + periode.m_strName; }

template <class F>
void FuerAlleStudenten(F&& aktion)
{
    CElListe* liste = TheDaten().GetListe('T');
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        if (auto* student = dynamic_cast<CStudent*>(element.get())) aktion(*student);
    }
}

}  // namespace

void CPeriodenVerw::CheckPerioden(int flags)
{
    ZahlAktualisieren();
    for (std::size_t i = 0; i < m_apPerioden.size(); ++i) {
        CPeriode& periode = *m_apPerioden[i];
        periode.m_nIndex = static_cast<std::uint8_t>(i);
        if (&periode == m_pAktivePeriode) m_nAktivIndex = static_cast<int>(i);
        if (periode.IsGeloescht()) continue;
        periode.m_nMutterIndex = 0;
        const int mutter = IndexOf(periode.m_pMutter);
        if (mutter >= 0) periode.m_nMutterIndex = static_cast<std::uint8_t>(mutter);
        if (periode.m_Von.IsEmpty() && (flags & 1) == 0) ShowMeldung(kOhneBeginndatum, PeriodenText(periode));
    }
}

void CPeriodenVerw::BearbeitePeriode(int index, int flags)
{
    NotifyAenderung(kNeuSync);
    CheckPerioden(0);
    CPeriode* periode = GetPeriode(index);
    if (periode == nullptr) return;

    const int quelle = QuellPeriode(index);
    EditPeriod(index, flags, quelle);
    PeriodeNeuLoeschen(index, flags);
    AliasPeriodeNeuLoeschen(index, flags);
    if ((flags & kPeriodeEntfernen) == 0) return;

    // The daughters of the deleted period hang under its mother.
    CPeriode* mutter = periode->m_pMutter == periode ? nullptr : periode->m_pMutter;
    for (const auto& andere : m_apPerioden) {
        if (andere->m_pMutter != periode) continue;
        andere->m_pMutter = mutter;
        andere->m_nMutterIndex = periode->m_nMutterIndex;
    }
    if (m_pAktivePeriode == periode) m_pAktivePeriode = nullptr;
    m_apPerioden.erase(m_apPerioden.begin() + index);
    ZahlAktualisieren();
}

void CPeriodenVerw::SortPerioden()
{
    CheckPerioden(1);
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (std::size_t i = 0; i + 1 < m_apPerioden.size(); ++i) {
            if (m_apPerioden[i]->m_Von.GetTag() <= m_apPerioden[i + 1]->m_Von.GetTag()) continue;
            std::swap(m_apPerioden[i], m_apPerioden[i + 1]);
            const int a = static_cast<int>(i);
            SwapPeriods(a, a + 1);
            PeriodenTauschen(a, a + 1);
            AliasPeriodenTauschen(a, a + 1);
            m_pAktivePeriode = nullptr;
            m_nAbschlussAktiv = -1;
            getauscht = true;
        }
    }
    CheckPerioden(1);
}

void CPeriodenVerw::LoescheMarkierte()
{
    // Every period added since the last take-over gets its data (they stand
    // at the end of the list).
    for (int neu = std::max(m_nDatensaetze, 1); neu < static_cast<int>(m_apPerioden.size()); ++neu) {
        BearbeitePeriode(neu, kPeriodeNeu);
    }
    for (std::size_t i = 0; i < m_apPerioden.size();) {
        if (m_apPerioden[i]->IsGeloescht()) {
            BearbeitePeriode(static_cast<int>(i), kPeriodeEntfernen);
        } else {
            ++i;
        }
    }
    SortPerioden();
}

void CPeriodenVerw::Abschliessen()
{
    SortPerioden();
    m_aAbschluss.clear();
    for (std::size_t i = 0; i < m_apPerioden.size(); ++i) {
        m_apPerioden[i]->m_nIndex = static_cast<std::uint8_t>(i);
        CPeriode kopie;
        kopie.CopyFrom(*m_apPerioden[i]);
        kopie.m_pMutter = nullptr;  // the copy keeps the mother's position only
        m_aAbschluss.push_back(std::move(kopie));
    }
    m_nDatensaetze = m_nPerioden;
    m_nAbschlussAktiv = m_pAktivePeriode != nullptr ? m_nAktivIndex : -1;
    if (m_nPerioden > 1) Wechseln(m_pAktivePeriode, nullptr, 0);
}

void CPeriodenVerw::Uebernehmen(int flags)
{
    if ((flags & 1) != 0) {
        Abschliessen();
        m_nBeschaeftigt = 0;
        return;
    }
    if (m_pAktivePeriode != nullptr && m_pAktivePeriode->IsGeloescht() && !m_apPerioden.empty()) {
        m_pAktivePeriode = m_apPerioden.front().get();
        m_nAktivIndex = 0;
    }

    const int datensaetze = m_nDatensaetze;
    if (datensaetze <= 1) {
        // Periods marked for deletion before the school year was ever
        // divided hold no data yet: they simply leave the list.
        for (std::size_t i = 0; i < m_apPerioden.size();) {
            if (m_apPerioden[i]->IsGeloescht() && m_apPerioden.size() > 1) {
                CPeriode* weg = m_apPerioden[i].get();
                for (const auto& andere : m_apPerioden) {
                    if (andere->m_pMutter == weg) andere->m_pMutter = weg->m_pMutter == weg ? nullptr : weg->m_pMutter;
                }
                if (m_pAktivePeriode == weg) m_pAktivePeriode = nullptr;
                m_apPerioden.erase(m_apPerioden.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        CheckPerioden(1);
    }
    const int perioden = static_cast<int>(m_apPerioden.size());

    if (datensaetze <= 1 && perioden > 1) {
        // The school year has just been divided: every period gets the data.
        m_nBeschaeftigt = 1;
        m_nAllePerioden = 1;
        if (m_pAktivePeriode == nullptr) {
            m_pAktivePeriode = m_apPerioden.front().get();
            m_nAktivIndex = 0;
        }
        CreateTables();
        GruppenAnlegen();
        WahlenVerdoppeln();
        FuerAlleStudenten([perioden](CStudent& student) {
            for (int p = 2; p < perioden; ++p) student.WahlenPeriodeNeuLoeschen(p, kPeriodeNeu, 0);
        });
        AliasVerdoppeln();
        CheckNachLaden();
        NotifyAenderung(kNeuSync);
        m_nAllePerioden = 0;
        m_nBeschaeftigt = 0;
    } else {
        LoescheMarkierte();
        if (CUntListe* liste = GetUntListe()) liste->SetAenderung(CUntListe::kGeaendert);
    }

    const int jetzt = static_cast<int>(m_apPerioden.size());
    if (jetzt > 1 && datensaetze > 1) {
        CPeriode* aktiv = m_pAktivePeriode != nullptr ? m_pAktivePeriode : m_apPerioden.front().get();
        Wechseln(nullptr, aktiv, 0);
    }

    if (datensaetze > 1 && jetzt < 2) {
        // The division has been given up: the model keeps the remaining
        // period's data.
        DissolveTables();
        GruppenAufloesen();
        FuerAlleStudenten([](CStudent& student) {
            for (const auto& wal : student.m_apWahlen) wal->m_nPeriode = 0;
            student.m_apWahlenPerioden.clear();
        });
        SetPeriodenZahl(1);
        m_nPerioden = jetzt;
        m_pAktivePeriode = nullptr;
        m_nAktivIndex = 0;
        if (CUntListe* liste = GetUntListe()) liste->Recalc();
        TheDaten().UpdateGleichzeitig();
        KursDatenAktualisieren();
        SetPlanVorbereitung(0);
        if (IOptimiererDienste* optimierer = GetOptimiererDienste()) optimierer->StrukturenZuruecksetzen();
    }

    Uebernehmen(1);
    // A placeholder that stands in a period group stays (the group's
    // element); a list left empty gets one.
    TheDaten().CreateDefaultElements();
    if (m_apPerioden.size() < 2) m_pAktivePeriode = nullptr;
    UpdateTage(1);
    m_nBeschaeftigt = 0;
}

namespace {

constexpr int kTextSchuljahr = 6058;  // 1 "Schuljahr", 2 "Ganzes Schuljahr"

// The period covers the whole school year under its standard names.
void GanzesSchuljahr(CPeriode& periode)
{
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    periode.m_strName = LinguaText(kTextSchuljahr, 1);
    periode.m_strLangName = LinguaText(kTextSchuljahr, 2);
    periode.m_Von = schuljahr.m_Beginn;
    periode.m_Bis = schuljahr.m_Ende;
}

}  // namespace

void CPeriodenVerw::EnsurePeriode()
{
    if (m_apPerioden.empty()) {
        auto periode = std::make_unique<CPeriode>();
        GanzesSchuljahr(*periode);
        m_apPerioden.push_back(std::move(periode));
        ZahlAktualisieren();
    }
    TheDaten().RefreshViews(0);
    Abschliessen();
}

void CPeriodenVerw::AenderungAbschliessen()
{
    Uebernehmen(0);
    TheDaten().OpenStartWindows();
}

void CPeriodenVerw::NeuesSchuljahr()
{
    TheDaten().RefreshViews(0);
    CPeriode* aktiv = m_apPerioden.size() > 1 ? m_pAktivePeriode : nullptr;
    // Without an active period the first one stays.
    const CPeriode* bleibt = aktiv != nullptr ? aktiv : GetPeriode(0);
    for (int i = static_cast<int>(m_apPerioden.size()) - 1; i >= 0 && m_apPerioden.size() > 1; --i) {
        if (i >= static_cast<int>(m_apPerioden.size())) continue;
        CPeriode* periode = GetPeriode(i);
        if (periode == bleibt) continue;
        Abschliessen();
        periode->m_nFlags |= CPeriode::kGeloescht;
        Uebernehmen(0);
    }
    TheDaten().OpenStartWindows();
    if (aktiv != nullptr) GanzesSchuljahr(*aktiv);
    UpdateTage(1);
}
