#include "database/dbtabalias.h"

#include <algorithm>
#include <utility>

#include "base/datenfeld.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "base/zeigermenge.h"
#include "database/dbsitzung.h"
#include "database/dbvergleich.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untperioden.h"

namespace {

constexpr std::uint8_t kAliasCode = 7;
constexpr int kTextAlias = 8099;        // "Alias (Zweit-Namen)"
constexpr int kMaxAliasElemente = 100;  // ElementIds parts read at most


// The TERM_ID of an alias's rows.
std::int32_t AliasTermId(const CAlias& alias) { return GetPeriodenZahl() > 1 ? alias.m_nPeriode + 1 : 0; }

// The period index of a row's TERM_ID.
int AliasPeriode(std::int32_t termId) { return GetPeriodenZahl() > 1 ? std::max(termId - 1, 0) : 0; }

// The lesson or element is gone for the period: its copy there is missing
// or deleted.
bool UntWeg(CUnt* unt, int periode)
{
    CUnt* kopie = GetPeriodenZahl() > 1 ? unt->GetPeriodenKopie(periode) : unt;
    return kopie == nullptr || kopie->IsGeloescht();
}

bool ElementWeg(CElement* element, int periode)
{
    CElement* kopie = GetPeriodenZahl() > 1 ? element->GetPeriodEl(periode, 0) : element;
    return kopie == nullptr || kopie->IsGeloescht();
}

}  // namespace

CDbTabAlias::CDbTabAlias(CDbSitzung& sitzung) : CDbTab(sitzung, kAliasCode) {}

void CDbTabAlias::InitListe() { m_pAliases = &TheDaten().m_apAliases; }

std::string CDbTabAlias::GetKeyColumn(int i) const
{
    switch (i) {
        case 1: return "Type";
        case 2: return "ALIAS_ID";
        case 3: return "TERM_ID";
        default: return {};
    }
}

std::vector<std::string> CDbTabAlias::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.insert(sort.end(), {"Type", "ALIAS_ID", "TERM_ID"});
    return sort;
}

std::string CDbTabAlias::GetListText() const { return LinguaText(kTextAlias, 1); }

// ---- the walk ---------------------------------------------------------------

CAlias* CDbTabAlias::AliasAt(int i) const
{
    if (m_pAliases == nullptr || i < 0 || i >= static_cast<int>(m_pAliases->size())) return nullptr;
    return (*m_pAliases)[static_cast<std::size_t>(i)].get();
}

int CDbTabAlias::GetSortCount() const { return m_pAliases != nullptr ? static_cast<int>(m_pAliases->size()) : 0; }

void CDbTabAlias::FillSortArray()
{
    if (m_pAliases == nullptr) return;
    for (const auto& alias : *m_pAliases) alias->m_nTabCode = static_cast<std::uint8_t>(CDb::GetArtNr(alias->m_cArt));
}

bool CDbTabAlias::First(int flags)
{
    m_pAlias = nullptr;
    m_nIndex = -1;
    m_nFlags = flags;
    if ((flags & kErstesSofort) != 0) return Next(0);
    return false;
}

bool CDbTabAlias::Next(int flags)
{
    m_nFlags |= flags;
    CAlias* letztes = m_pAlias;
    for (int i = m_nIndex + 1; i < GetSortCount(); ++i) {
        m_pAlias = AliasAt(i);
        if ((m_nFlags & kMitZeilen) != 0 && GetSatzCount() == 0) continue;
        m_nIndex = i;
        return false;
    }
    m_pAlias = letztes;
    return true;
}

int CDbTabAlias::CompareArrayEntries(int i, int j, int flags) const
{
    const CAlias* a = AliasAt(i);
    const CAlias* b = AliasAt(j);
    if ((flags & kNachTabelle) != 0) {
        int ergebnis = DbOrdnung(a->m_nTabCode, b->m_nTabCode);
        if (ergebnis == 0) ergebnis = DbOrdnung(a->m_nDbId, b->m_nDbId);
        if (ergebnis == 0) ergebnis = DbOrdnung(a->m_nPeriode, b->m_nPeriode);
        return ergebnis;
    }
    if ((flags & kNachPeriode) != 0) {
        const int ergebnis = DbOrdnung(a->m_nPeriode, b->m_nPeriode);
        return ergebnis != 0 ? ergebnis : DbOrdnung(static_cast<unsigned char>(a->m_cArt), static_cast<unsigned char>(b->m_cArt));
    }
    return DbOrdnung(a->m_nSortId, b->m_nSortId);
}

void CDbTabAlias::SwapArrayEntries(int i, int j)
{
    std::swap((*m_pAliases)[static_cast<std::size_t>(i)], (*m_pAliases)[static_cast<std::size_t>(j)]);
}

void CDbTabAlias::Sortieren(int flags)
{
    FillSortArray();
    SortArray(flags);
}

void CDbTabAlias::BeforeWriteTable() { Sortieren(kNachTabelle); }

void CDbTabAlias::AfterWriteTable() { Sortieren(kNachSortId); }

void CDbTabAlias::AfterRead() { Sortieren(kNachSortId); }

// ---- the current alias --------------------------------------------------------

std::int32_t CDbTabAlias::GetElementId() { return m_pAlias != nullptr ? m_pAlias->m_nDbId : 0; }

void CDbTabAlias::SetElementId(std::int32_t id)
{
    if (m_pAlias != nullptr) m_pAlias->m_nDbId = id;
}

std::int32_t CDbTabAlias::GetSortId() { return m_pAlias != nullptr ? m_pAlias->m_nSortId : 0; }

void CDbTabAlias::SetSortId(std::int32_t sortId)
{
    if (m_pAlias != nullptr) m_pAlias->m_nSortId = sortId;
}

std::int32_t CDbTabAlias::GetSortIdAt(int i) const
{
    const CAlias* alias = AliasAt(i);
    return alias != nullptr ? alias->m_nSortId : 0;
}

std::uint8_t CDbTabAlias::GetTermIndex() const
{
    return m_pAlias != nullptr ? static_cast<std::uint8_t>(m_pAlias->m_nPeriode) : 0;
}

std::int32_t CDbTabAlias::GetElementTerm() const { return m_pAlias != nullptr ? AliasTermId(*m_pAlias) : 0; }

std::int32_t CDbTabAlias::GetKeyValue(int i)
{
    if (m_pAlias == nullptr) return 0;
    switch (i) {
        case 1: return CDb::GetArtNr(m_pAlias->m_cArt);
        case 2: return m_pAlias->m_nDbId;
        case 3: return AliasTermId(*m_pAlias);
        default: return 0;
    }
}

std::string CDbTabAlias::GetElementName(const CElement0* element) const
{
    const auto* alias = dynamic_cast<const CAlias*>(element);
    return alias != nullptr ? alias->GetText(0) : CDbTab::GetElementName(element);
}

std::string CDbTabAlias::GetElementText() const { return m_pAlias != nullptr ? m_pAlias->GetText(0) : std::string(); }

int CDbTabAlias::GetSatzCount() const
{
    CAlias* alias = m_pAlias;
    if (alias == nullptr) return 0;
    const int periode = alias->m_nPeriode;
    if (alias->m_cArt == 'U') {
        std::erase_if(alias->m_apUnt, [periode](CUnt* unt) { return UntWeg(unt, periode); });
    } else {
        std::erase_if(alias->m_apElemente, [periode](CElement* element) { return ElementWeg(element, periode); });
    }
    return alias->GetAnzahl() > 0 ? 1 : 0;
}

bool CDbTabAlias::IsElementDeleted() const
{
    return m_pAlias == nullptr || m_pAlias->IsGeloescht() || GetSatzCount() == 0;
}

CElement* CDbTabAlias::DeleteMemElement(CElement* /*element*/)
{
    if (m_pAlias != nullptr) {
        m_pAlias->m_nFlags |= CAlias::kGeloescht;
        m_bModelChanged = true;
    }
    return nullptr;
}

CElement* CDbTabAlias::FindMemElement(const CDbElement0& satz)
{
    m_pAlias = FindAlias(satz.m_Id, CDbSitzung::GetArtLetter(satz.m_Type), -1);
    return nullptr;
}

// ---- rows -----------------------------------------------------------------------

int CDbTabAlias::CompareElementRecord(const CDbElement0& satz)
{
    if (m_pAlias == nullptr) return 1;
    int ergebnis = DbOrdnung(m_pAlias->m_nTabCode, satz.m_Type);
    if (ergebnis == 0) ergebnis = DbOrdnung(m_pAlias->m_nDbId, satz.m_Id);
    if (ergebnis == 0) ergebnis = DbOrdnung(AliasTermId(*m_pAlias), satz.m_TERM_ID);
    return ergebnis;
}

bool CDbTabAlias::ReadSatz()
{
    auto* satz = dynamic_cast<CDbAlias*>(GetRecord());
    if (satz == nullptr || m_pAliases == nullptr) return false;
    const char art = CDbSitzung::GetArtLetter(satz->m_Type);
    const int periode = AliasPeriode(satz->m_TERM_ID);
    CAlias* alias = FindAlias(satz->m_Id, art, periode);
    if (alias == nullptr) {
        auto neu = std::make_unique<CAlias>(art);
        neu->m_nTabCode = static_cast<std::uint8_t>(CDb::GetArtNr(art));
        alias = neu.get();
        m_pAliases->push_back(std::move(neu));
        m_bModelChanged = true;
    }
    m_pAlias = alias;
    // A row read back names all the alias's elements.
    if (m_Sitzung.m_State == CDbSitzung::kOffen) {
        alias->m_apElemente.clear();
        alias->m_apUnt.clear();
    }
    alias->m_nDbId = satz->m_Id;
    alias->ReadFlagLetters(satz->m_Flags);
    alias->m_nPeriode = static_cast<std::int16_t>(periode);

    const CElListe* liste = art != 'U' ? TheDaten().GetListe(art) : nullptr;
    // The text starts with ",": its parts from the second on, up to the
    // first empty or 0.
    for (int n = 2; n < 2 + kMaxAliasElemente; ++n) {
        const int id = SplitPartInt(satz->m_ElementIds, n, ',');
        if (id == 0) break;
        if (art == 'U') {
            PtrArrayAddUnique(alias->m_apUnt, GetUntPerById(id, periode));
        } else if (liste != nullptr) {
            PtrArrayAddUnique(alias->m_apElemente, liste->FindByNr(id, 1));
        }
    }
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

CDbElement0* CDbTabAlias::UpdateSatz(int /*zeile*/)
{
    if (m_pAlias != nullptr) m_pAlias->m_nTabCode = static_cast<std::uint8_t>(CDb::GetArtNr(m_pAlias->m_cArt));
    CopyElementToSatz(m_Puffer, IsElementDeleted());
    if (m_pAlias == nullptr) return &m_Puffer;
    m_Puffer.m_TERM_ID = AliasTermId(*m_pAlias);
    m_Puffer.m_Flags.clear();
    m_pAlias->WriteFlagLetters(m_Puffer.m_Flags);
    std::string ids = ",";
    if (m_pAlias->m_cArt == 'U') {
        for (CUnt* unt : m_pAlias->m_apUnt) ids += std::to_string(unt->GetDbNr()) + ",";
    } else {
        for (CElement* element : m_pAlias->m_apElemente) ids += std::to_string(element->GetNummer()) + ",";
    }
    m_Puffer.m_ElementIds = std::move(ids);
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabAlias::ExchangeFields(CDbElement0& satz, int flags)
{
    if (m_pAlias == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz.m_Type = m_pAlias->m_nTabCode;
        satz.m_SortId = m_pAlias->m_nSortId;
        satz.m_Name = m_pAlias->m_strName;
    } else if ((flags & kSatzZuElement) != 0) {
        m_pAlias->m_nTabCode = satz.m_Type;
        m_pAlias->m_nSortId = satz.m_SortId;
        m_pAlias->m_strName = satz.m_Name;
    }
}

// ---- finding aliases ---------------------------------------------------------------

CAlias* CDbTabAlias::FindAlias(std::int32_t id, char art, int periode) const
{
    if (m_pAliases == nullptr) return nullptr;
    for (const auto& alias : *m_pAliases) {
        if (alias->m_nDbId == id && alias->m_cArt == art && (periode < 0 || alias->m_nPeriode == periode)) return alias.get();
    }
    return nullptr;
}

int CDbTabAlias::CollectAliases(const CAlias& alias, std::vector<CAlias*>& gleiche) const
{
    gleiche.clear();
    if (m_pAliases == nullptr) return 0;
    for (const auto& anderer : *m_pAliases) {
        if (anderer->m_cArt == alias.m_cArt && !anderer->IsGeloescht() && anderer->IsEqual(alias)) gleiche.push_back(anderer.get());
    }
    return static_cast<int>(gleiche.size());
}

std::vector<CAlias*> CDbTabAlias::GleicheId(const CAlias& alias) const
{
    std::vector<CAlias*> gleiche;
    if (m_pAliases == nullptr || alias.m_nDbId == 0) return gleiche;
    for (const auto& anderer : *m_pAliases) {
        if (anderer->m_cArt == alias.m_cArt && !anderer->IsGeloescht() && anderer->m_nDbId == alias.m_nDbId)
            gleiche.push_back(anderer.get());
    }
    return gleiche;
}

std::int32_t CDbTabAlias::GetOtherId(const CAlias& alias, const std::vector<CAlias*>& aliases)
{
    for (const CAlias* anderer : aliases) {
        if (anderer != &alias && anderer->m_nDbId != 0) return anderer->m_nDbId;
    }
    return 0;
}

bool CDbTabAlias::SelectPending(int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_aPending.size()) return CDbTab::SelectPending(i);
    auto* p = dynamic_cast<CAlias*>(m_aPending[static_cast<std::size_t>(i)].m_Objekt.Element());
    m_pAlias = p;
    if (p == nullptr || m_pAliases == nullptr) return CDbTab::SelectPending(i);
    const auto bitsSetzen = [&](std::int32_t bits) { m_aPending[static_cast<std::size_t>(i)].m_nBits = bits; };
    const auto einfuegen = [&](CAlias* alias, std::int32_t bits) {
        CDbAenderung eintrag;
        eintrag.m_Objekt = alias;
        eintrag.m_nBits = bits;
        eintrag.m_nTerm = static_cast<std::uint8_t>(alias->m_nPeriode);
        m_aPending.insert(m_aPending.begin() + i + 1, eintrag);
    };
    const std::vector<CAlias*> b = GleicheId(*p);
    std::vector<CAlias*> c;
    CollectAliases(*p, c);
    const bool nurP = c.size() == 1 && c.front() == p;

    // 1. Neither an alias with its id nor an equal one.
    if (b.empty() && c.empty()) return CDbTab::SelectPending(i);
    // 2. Without id: an equal alias lends its id.
    if (p->m_nDbId == 0) {
        CDbTab::SelectPending(i);
        if (nurP) return true;
        p->m_nDbId = GetOtherId(*p, c);
        bitsSetzen(1);
        return false;
    }
    // 3. Deleted while the id lives on in other periods: its rows are
    // rewritten, not deleted.
    if ((m_aPending[static_cast<std::size_t>(i)].m_nBits & 4) != 0) {
        if (!b.empty()) bitsSetzen(1);
        CDbTab::SelectPending(i);
        return false;
    }
    // 4. The aliases of its id are still the equal ones.
    if (PtrArraySameSet(b, c, 0)) {
        CDbTab::SelectPending(i);
        return false;
    }
    const bool alleinMitId = b.size() == 1 && b.front() == p;
    // 5. Alone with its id and now equal to others: its old rows go with a
    // deleted copy, and it takes their id.
    if (alleinMitId && !nurP) {
        auto kopie = std::make_unique<CAlias>(p->m_cArt);
        kopie->CopyFrom(*p);
        kopie->m_nDbId = p->m_nDbId;
        kopie->m_nSortId = p->m_nSortId;
        kopie->m_nTabCode = p->m_nTabCode;
        kopie->m_nFlags |= CAlias::kGeloescht;
        einfuegen(kopie.get(), 4);
        m_pAliases->push_back(std::move(kopie));
        p->m_nDbId = GetOtherId(*p, c);
        bitsSetzen(1);
        CDbTab::SelectPending(i);
        return false;
    }
    // 6. Alone with its id and equal to none: a new id.
    if (alleinMitId) {
        p->m_nDbId = 0;
        bitsSetzen(2);
        return CDbTab::SelectPending(i);
    }
    // 7. Others keep its id: their rows are rewritten, and it takes the id
    // of its equals or a new one.
    for (CAlias* anderer : b) {
        if (anderer == p) continue;
        einfuegen(anderer, 1);
        break;
    }
    if (nurP) {
        p->m_nDbId = 0;
        bitsSetzen(2);
    } else {
        p->m_nDbId = GetOtherId(*p, c);
        bitsSetzen(1);
    }
    return CDbTab::SelectPending(i);
}

// ---- the comparison ---------------------------------------------------------------

void CDbTabAlias::SetCurrentObjekt(const CDbObjekt& objekt) { m_pAlias = dynamic_cast<CAlias*>(objekt.Element()); }

void CDbTabAlias::JedesObjekt(const std::function<void(const CDbObjekt&, int)>& tun)
{
    if (m_pAliases == nullptr) return;
    for (const auto& alias : *m_pAliases) tun(CDbObjekt(alias.get()), -1);
}

int CDbTabAlias::AbleitungsModus(const CDbObjekt& objekt) const
{
    const auto* alias = dynamic_cast<const CAlias*>(objekt.Element());
    if (alias == nullptr) return 0;
    // An alias deleted before it ever had a row gets none.
    if (alias->IsGeloescht()) return alias->m_nDbId == 0 ? 0 : CDb::kModusLoeschen;
    return alias->m_nDbId == 0 ? CDb::kModusNeu : CDb::kModusAendern;
}
