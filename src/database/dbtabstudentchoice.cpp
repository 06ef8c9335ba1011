#include "database/dbtabstudentchoice.h"

#include <algorithm>
#include <memory>

#include "base/flagbits.h"
#include "base/kennbuchstaben.h"
#include "base/periodenzahl.h"
#include "base/tageswerte.h"
#include "database/dbschuelersaetze.h"
#include "database/dbsitzung.h"
#include "model/aktuelleperiode.h"
#include "base/datenfeld.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untperioden.h"
#include "model/wal.h"

namespace {

constexpr int kWahlStudentCode = 103;

// The TERM_ID of a choice's period: its index + 1 with several periods.
std::int32_t WahlTermId(const CWal& wal) { return GetPeriodenZahl() > 1 ? wal.m_nPeriode + 1 : 0; }

// A choice's own course and subject that none of its alternatives names
// (a choice read from a data file has no alternatives at all) go as the
// last entry of the alternatives' text, marked by this flag letter; without
// it they would be lost with the row.
constexpr char kEigenerEintrag = 'K';
constexpr std::size_t kListenBreite = 255;
constexpr char kEintragTrenner = ',';
constexpr char kTeilTrenner = '/';

// The choice's own course and subject as the alternatives' text carries
// them; empty when an alternative names them or the choice has neither.
std::string EigenerEintrag(const CWal& wal)
{
    if (wal.IndexOfKurs() != 0 || (wal.m_pKurs == nullptr && wal.m_pFa == nullptr)) return {};
    CWalEintrag eintrag;
    eintrag.m_pKurs = wal.m_pKurs;
    eintrag.m_nUntNummer = wal.m_pKurs != nullptr ? wal.m_pKurs->m_nNummer : 0;
    eintrag.m_pFa = wal.m_pFa;
    eintrag.m_nFlags = 0;
    return CWal::FormatEntries({eintrag});
}

}  // namespace

CDbTabStudentChoice::CDbTabStudentChoice(CDbSitzung& sitzung) : CDbTabUnterzeilen(sitzung, 170, kWahlStudentCode)
{
    m_bNumberSubSaetze = true;
}

CStudent* CDbTabStudentChoice::OwnerStudent() const
{
    const CDbTab* owner = OwnerTab();
    return owner != nullptr ? dynamic_cast<CStudent*>(owner->GetCurElement()) : nullptr;
}

std::vector<std::string> CDbTabStudentChoice::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.insert(sort.end(), {"STUDENT_ID", "TERM_ID", "Number"});
    return sort;
}

CElement* CDbTabStudentChoice::FindOwnerElement(const CDbElement0& satz) { return FindOwnerByKey(satz); }

bool CDbTabStudentChoice::HasSubRows() const
{
    CStudent* student = OwnerStudent();
    return student != nullptr && !student->GetWahlListe().empty();
}

int CDbTabStudentChoice::BuildSubSaetze()
{
    CStudent* student = OwnerStudent();
    if (student == nullptr) return 0;
    std::vector<CWal*> wahlen;
    for (const auto& wal : student->GetWahlListe()) wahlen.push_back(wal.get());
    std::stable_sort(wahlen.begin(), wahlen.end(), [](const CWal* a, const CWal* b) { return a->m_nPeriode < b->m_nPeriode; });
    std::int32_t nummer = 0;
    std::int32_t sortNummer = 0;
    for (const CWal* wal : wahlen) {
        nummer = std::max(nummer, wal->m_nSchluessel);
        sortNummer = std::max(sortNummer, wal->m_nNummer);
    }
    int anzahl = 0;
    for (CWal* wal : wahlen) {
        if (m_bNurAktuellePeriode && wal->m_nPeriode != AktuellePeriode()) continue;
        if (wal->m_nSchluessel == 0) wal->m_nSchluessel = ++nummer;
        if (wal->m_nNummer == 0) wal->m_nNummer = ++sortNummer;
        auto satz = std::make_unique<CDbStudentChoice>();
        CopyElementToSatz(*satz, false);
        satz->m_Number = wal->m_nSchluessel;
        satz->m_TERM_ID = WahlTermId(*wal);
        satz->m_Flags = (wal->m_nFlags & CWal::kNurKurs) != 0 ? "X" : "";
        // The position of the assigned course among the alternatives.
        satz->m_NumberAlternativeGiven = static_cast<std::uint8_t>(wal->IndexOfKurs());
        satz->m_AlternativeCourses = CWal::FormatEntries(wal->m_aEintraege);
        const std::string eigener = EigenerEintrag(*wal);
        const std::string mitEigenem =
            satz->m_AlternativeCourses + (satz->m_AlternativeCourses.empty() ? "" : ",") + eigener;
        if (!eigener.empty() && mitEigenem.size() <= kListenBreite) {
            satz->m_AlternativeCourses = mitEigenem;
            satz->m_Flags += kEigenerEintrag;
            // A reader that does not know the letter still finds the course
            // as the alternative assigned.
            if (wal->m_pKurs != nullptr) {
                satz->m_NumberAlternativeGiven = static_cast<std::uint8_t>(wal->m_aEintraege.size() + 1);
            }
        }
        satz->m_StandByCourses = CWal::FormatEntries(wal->m_aUnterEintraege);
        m_pWal = wal;
        ExchangeFields(*satz, kElementZuSatz);
        m_apSubSaetze.push_back(std::move(satz));
        ++anzahl;
    }
    m_pWal = nullptr;
    return anzahl;
}

bool CDbTabStudentChoice::ReadSatz()
{
    auto* satz = dynamic_cast<CDbStudentChoice*>(GetRecord());
    if (satz == nullptr) return false;
    auto* student = dynamic_cast<CStudent*>(FindOwnerElement(*satz));
    if (student == nullptr) return false;
    CWal* wal = student->FindOrCreateWahl(satz->m_Number, satz->m_TERM_ID);
    wal->m_nSchluessel = satz->m_Number;
    DetachKurs(*wal, *student);
    wal->m_bGelesen = true;
    std::string_view alternativen = satz->m_AlternativeCourses;
    std::string_view eigener;
    const bool mitEigenem = HasFlagLetter(satz->m_Flags, kEigenerEintrag);
    if (mitEigenem) {
        const std::size_t trenner = alternativen.rfind(kEintragTrenner);
        eigener = trenner == std::string_view::npos ? alternativen : alternativen.substr(trenner + 1);
        alternativen = trenner == std::string_view::npos ? std::string_view() : alternativen.substr(0, trenner);
    }
    wal->ParseEntries(alternativen, wal->m_aEintraege);
    wal->ParseEntries(satz->m_StandByCourses, wal->m_aUnterEintraege);
    const std::size_t gegeben = satz->m_NumberAlternativeGiven;
    if (mitEigenem) {
        const CElListe* faecher = TheDaten().GetListe('F');
        const int fachNr = SplitPartInt(eigener, 2, kTeilTrenner);
        wal->m_pFa = faecher != nullptr && fachNr != 0 ? dynamic_cast<CFa*>(faecher->FindByNr(fachNr, 0)) : nullptr;
        const int kursNr = SplitPartInt(eigener, 1, kTeilTrenner);
        if (kursNr != 0) student->AssignKurs(wal, GetUntPer(kursNr, wal->m_nPeriode), 1);
    } else if (gegeben > wal->m_aEintraege.size()) {
        return false;
    } else if (gegeben > 0) {
        const CWalEintrag& alternative = wal->m_aEintraege[gegeben - 1];
        wal->m_pFa = alternative.m_pFa;
        student->AssignKurs(wal, alternative.m_pKurs, 1);
    }
    SetzeBits(wal->m_nFlags, CWal::kNurKurs, HasFlagLetter(satz->m_Flags, 'X'));
    m_pWal = wal;
    ExchangeFields(*satz, kSatzZuElement);
    m_pWal = nullptr;
    return true;
}

void CDbTabStudentChoice::BeginSubRows()
{
    if (CStudent* student = OwnerStudent()) student->ClearWahlSeen();
}

void CDbTabStudentChoice::EndSubRows()
{
    if (CStudent* student = OwnerStudent()) student->EntferneUngeleseneWahlen(TheDaten().m_apEntfernteWahlen);
}

bool CDbTabStudentChoice::IsEqualElementData(const CElement0* a, const CElement0* b) const
{
    const auto* sa = dynamic_cast<const CStudent*>(a);
    const auto* sb = dynamic_cast<const CStudent*>(b);
    if (sa == nullptr || sb == nullptr) return sa == sb;
    const CTagesWerte* wa = sa->GetTagesWerte();
    const CTagesWerte* wb = sb->GetTagesWerte();
    if (wa == nullptr || wb == nullptr) return wa == wb;
    return wa->IsEqual(*wb);
}

void CDbTabStudentChoice::ExchangeFields(CDbElement0& satz, int flags)
{
    if (m_pWal == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz.m_SortId = m_pWal->m_nNummer;
        satz.m_Statistics = m_pWal->m_strText;
    } else if ((flags & kSatzZuElement) != 0) {
        m_pWal->m_nNummer = satz.m_SortId;
        m_pWal->m_strText = satz.m_Statistics;
    }
}
