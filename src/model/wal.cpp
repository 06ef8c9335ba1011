#include "model/wal.h"

#include "base/datenfeld.h"
#include "base/zeigermenge.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kursdienste.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

constexpr int kMaxEintraege = 998;  // items ParseEntries reads at most
constexpr char kEintragTrenner = ',';
constexpr char kTeilTrenner = '/';

bool AusgesetztWal(const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2Inaktiv) != 0; }

// The entry's lesson takes its current number, then the lesson of that
// number becomes the entry's lesson.
void LinkEintrag(CWalEintrag& eintrag)
{
    if (eintrag.m_pKurs != nullptr) eintrag.m_nUntNummer = eintrag.m_pKurs->m_nNummer;
    eintrag.m_pKurs = TheUntListe().FindByNr(eintrag.m_nUntNummer, 0);
}

}  // namespace

std::string CWalEintrag::GetText() const
{
    if (m_pKurs == nullptr || m_pKurs->IsGeloescht()) return {};
    return std::to_string(m_pKurs->m_nNummer) + '~' + std::to_string(m_nFlags) + '~' + ElementName(m_pFa) + '~';
}

std::int32_t CWalEintrag::KursNummer() const { return m_pKurs != nullptr ? m_pKurs->m_nNummer : m_nUntNummer; }

void CWal::CopyFrom(const CWal& quelle)
{
    m_nFlags = quelle.m_nFlags;
    m_nPeriode = quelle.m_nPeriode;
    m_nUntNummer = quelle.m_nUntNummer;
    m_pFa = quelle.m_pFa;
    m_pKurs = quelle.m_pKurs;
    m_nSchluessel = quelle.m_nSchluessel;
    m_nNummer = quelle.m_nNummer;
    m_aEintraege = quelle.m_aEintraege;
    m_aUnterEintraege = quelle.m_aUnterEintraege;
    m_strText = quelle.m_strText;
}

CUnt* CWal::ResolveRefs()
{
    m_pKurs = TheUntListe().FindByNr(m_nUntNummer, 0);
    for (CWalEintrag& eintrag : m_aEintraege) LinkEintrag(eintrag);
    for (CWalEintrag& eintrag : m_aUnterEintraege) LinkEintrag(eintrag);
    return m_pKurs;
}

int CWal::CollectFaecher(std::vector<CFa*>& faecher) const
{
    PtrArrayAddUnique(faecher, m_pFa);
    for (const CWalEintrag& eintrag : m_aEintraege) PtrArrayAddUnique(faecher, eintrag.m_pFa);
    return static_cast<int>(faecher.size());
}

int CWal::CollectKurse(std::vector<CUnt*>& kurse) const
{
    PtrArrayAddUnique(kurse, m_pKurs);
    for (const CWalEintrag& eintrag : m_aEintraege) PtrArrayAddUnique(kurse, eintrag.m_pKurs);
    return static_cast<int>(kurse.size());
}

bool CWal::HasFreeKurs(const CStudent& student) const
{
    constexpr int kPruefModus = 4;
    for (const CWalEintrag& eintrag : m_aEintraege) {
        const CUnt* kurs = eintrag.m_pKurs;
        if (kurs == nullptr || kurs->IsGeloescht() || (kurs->m_nFlags & kKeinFreierKurs) != 0 || AusgesetztWal(*kurs)) {
            continue;
        }
        if (PruefeKurs(student, *kurs, eintrag.m_pFa, kPruefModus) != 0) continue;
        if ((m_nFlags & kNurKurs) != 0 && kurs != m_pKurs) continue;
        return true;
    }
    return false;
}

bool CWal::AlleIgnoriert() const
{
    for (const CWalEintrag& eintrag : m_aEintraege) {
        if (eintrag.m_pKurs == nullptr || (eintrag.m_pKurs->m_nFlags & CUnt::kIgnoriert) == 0) return false;
    }
    return true;
}

int CWal::IndexOfKurs() const
{
    if (m_pKurs == nullptr) return 0;
    for (std::size_t i = 0; i < m_aEintraege.size(); ++i) {
        const CWalEintrag& eintrag = m_aEintraege[i];
        if (eintrag.m_pKurs != nullptr && eintrag.m_pKurs->m_nNummer == m_pKurs->m_nNummer && eintrag.m_pFa == m_pFa) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void CWal::RemoveStudent(const CStudent& student) const { student.AusKursListe(m_pKurs); }

void CWal::Relink(CStudent& student)
{
    if (m_pKurs != nullptr && !m_pKurs->IsGeloescht()) return;
    CUnt* kurs = FindKurs(student, m_pKurs, m_pFa);
    if (kurs == nullptr || kurs == m_pKurs || kurs->m_pSchueler == nullptr) return;
    LinkKurs(*this, kurs, m_pFa, student);
}

int CWal::FindEntries(const CUnt* kurs, const CFa* fach, std::vector<const CWalEintrag*>* treffer) const
{
    return KursEintraege(*this, kurs, fach, treffer);
}

std::string CWal::FormatKurse(std::string_view trenner1, std::string_view trenner2) const
{
    std::string text;
    for (const CWalEintrag& eintrag : m_aEintraege) {
        if (!text.empty()) text += trenner2;
        text += std::to_string(eintrag.KursNummer());
        text += trenner1;
        text += ElementName(eintrag.m_pFa);
    }
    return text;
}

std::string CWal::FormatEntries(const std::vector<CWalEintrag>& eintraege)
{
    std::string text;
    for (const CWalEintrag& eintrag : eintraege) {
        if (!text.empty()) text += kEintragTrenner;
        text += std::to_string(eintrag.KursNummer());
        text += kTeilTrenner;
        text += std::to_string(eintrag.m_pFa != nullptr ? eintrag.m_pFa->m_nNummer : 0);
        text += kTeilTrenner;
        text += std::to_string(eintrag.m_nFlags);
    }
    return text;
}

void CWal::ParseEntries(std::string_view text, std::vector<CWalEintrag>& eintraege) const
{
    eintraege.clear();
    eintraege.reserve(5);
    const CElListe* faecher = TheDaten().GetListe('F');
    for (int n = 1; n <= kMaxEintraege; ++n) {
        const std::string item = SplitPart(text, n, kEintragTrenner);
        if (item.empty()) break;
        CUnt* kurs = GetUntPer(SplitPartInt(item, 1, kTeilTrenner), m_nPeriode);
        if (kurs == nullptr) continue;
        CWalEintrag eintrag;
        eintrag.m_pKurs = kurs;
        eintrag.m_nUntNummer = kurs->m_nNummer;
        const int fachNr = SplitPartInt(item, 2, kTeilTrenner);
        eintrag.m_pFa = faecher != nullptr ? dynamic_cast<CFa*>(faecher->FindByNr(fachNr, 0)) : nullptr;
        eintrag.m_nFlags = static_cast<std::uint8_t>(SplitPartInt(item, 3, kTeilTrenner));
        eintraege.push_back(eintrag);
    }
}
