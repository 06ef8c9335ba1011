// The time-request, grid, break-supervision, minute and per-day accessors.

#include "database/dbtabzeitwunsch.h"

#include <algorithm>
#include <array>

#include "base/periodenzahl.h"
#include "database/dbsitzung.h"
#include "database/dbtabtimerequestunt.h"
#include "database/dbzeitwunschsaetze.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untperioden.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

// Day and period of slot i of the time grid, {0, 0} when there is none.
std::pair<int, int> TagUndPeriode(int stunde)
{
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    return zr != nullptr ? std::pair<int, int>{zr->m_nTag, zr->m_nPeriode} : std::pair<int, int>{0, 0};
}

// The lesson of a row of Type 200: its database id in the term's copy.
CUnt* LektionDerZeile(const CDbElement0& satz)
{
    const int term = GetPeriodenZahl() > 1 && satz.m_TERM_ID >= 1 ? satz.m_TERM_ID - 1 : 0;
    return GetUntPerById(satz.m_Id, term);
}

// The element kinds whose lists keep per-term copies: classes, teachers
// and rooms.
bool HatTermKopien(const CElement* element)
{
    if (element == nullptr) return false;
    const char art = element->m_cArt;
    return art == 'K' || art == 'L' || art == 'R';
}

}  // namespace

// ---- shared base ------------------------------------------------------------------

CDbTabZeitwunschBasis::CDbTabZeitwunschBasis(CDbSitzung& sitzung, std::uint8_t tabCode)
    : CDbTabUnterzeilen(sitzung, tabCode, CDbTabStamm::kCodeLehrer)
{
}

std::string CDbTabZeitwunschBasis::GetKeyColumn(int i) const
{
    switch (i) {
        case 1: return "Type";
        case 2: return "ID";
        case 3: return "TERM_ID";
        default: return {};
    }
}

std::vector<std::string> CDbTabZeitwunschBasis::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.insert(sort.end(), {"Type", "ID", "TERM_ID", "Number"});
    return sort;
}

std::int32_t CDbTabZeitwunschBasis::GetKeyValue(int i)
{
    switch (i) {
        case 1: return OwnerCode();
        case 2: return GetElementId();
        case 3: {
            const CElement* element = OwnerElement();
            return element != nullptr ? element->GetPeriodNr() : 0;
        }
        default: return 0;
    }
}

CElement* CDbTabZeitwunschBasis::OwnerElement() const
{
    const CDbTab* owner = OwnerTab();
    return owner != nullptr ? owner->GetCurElement() : nullptr;
}

std::uint8_t CDbTabZeitwunschBasis::OwnerCode() const
{
    const CDbTab* owner = OwnerTab();
    return owner != nullptr ? owner->GetTabCode() : 0;
}

void CDbTabZeitwunschBasis::SubSatzKopf(CDbElement0& satz, std::int32_t& zeile, std::int32_t term)
{
    CopyElementToSatz(satz, false);
    satz.m_Type = OwnerCode();
    satz.m_Number = zeile++;
    satz.m_TERM_ID = term;
}

bool CDbTabZeitwunschBasis::NeuerOwner(const CDbElement0& satz)
{
    const CDbOwnerSchluessel schluessel{satz.m_Type, satz.m_Id, satz.m_TERM_ID};
    const bool neu = satz.m_Number == 1 || schluessel != m_LetzterOwner;
    m_LetzterOwner = schluessel;
    return neu;
}

bool CDbTabZeitwunschBasis::ImReRead() const { return m_Sitzung.m_State == CDbSitzung::kOffen; }

// ---- time requests by period ------------------------------------------------------

CDbTabTimeRequest::CDbTabTimeRequest(CDbSitzung& sitzung) : CDbTabZeitwunschBasis(sitzung, CDbSitzung::kZeitwunschCode) {}

CDbTabTimeRequest::CDbTabTimeRequest(CDbSitzung& sitzung, std::uint8_t tabCode) : CDbTabZeitwunschBasis(sitzung, tabCode) {}

std::unique_ptr<CDbTimeRequest0> CDbTabTimeRequest::NeuerSatz() const { return std::make_unique<CDbTimeRequest>(); }

int CDbTabTimeRequest::BuildRows(CZeitwunschArray werte, std::int32_t term)
{
    const int stunden = TheZeitraster().GetStunden();
    const int grenze = std::min(werte.GetSize() - 1, stunden);
    if (grenze < 1) return 0;
    std::vector<std::pair<int, int>> lage(static_cast<std::size_t>(grenze) + 1);
    for (int i = 1; i <= grenze; ++i) lage[static_cast<std::size_t>(i)] = TagUndPeriode(i);
    std::int32_t zeile = 1;
    int zeilen = 0;
    for (;;) {
        bool offen = false;
        std::uint8_t v = 0;
        int d0 = 0;
        int d1 = 0;
        int p0 = 0;
        int p1 = 0;
        for (int i = 1; i <= grenze; ++i) {
            const std::uint8_t wert = werte.Get(i);
            const auto [d, p] = lage[static_cast<std::size_t>(i)];
            if (d == 0) continue;
            if (!offen && wert != 0) {
                offen = true;
                v = wert;
                p0 = p1 = p;
                d0 = d1 = d;
            }
            // The first day's run of equal periods grows.
            if (offen && wert == v && d == d0 && p == p1 + 1) p1 = p;
            if (offen && p >= p0 && p <= p1) {
                if (wert != v) break;
                d1 = std::max(d1, d - 1);
                if (p == p1) d1 = d;
            }
        }
        if (!offen) break;
        for (int i = 1; i <= grenze; ++i) {
            const auto [d, p] = lage[static_cast<std::size_t>(i)];
            if (d >= d0 && d <= d1 && p >= p0 && p <= p1) werte.Set(i, 0);
        }
        auto satz = NeuerSatz();
        SubSatzKopf(*satz, zeile, term);
        satz->m_TimeRequest = v;
        satz->m_LessonFrom = static_cast<std::uint8_t>(p0);
        satz->m_LessonTo = static_cast<std::uint8_t>(p1);
        satz->m_DayFrom = static_cast<std::uint8_t>(d0);
        satz->m_DayTo = static_cast<std::uint8_t>(d1);
        m_apSubSaetze.push_back(std::move(satz));
        ++zeilen;
    }
    return zeilen;
}

void CDbTabTimeRequest::ApplyRow(const CDbTimeRequest0& satz)
{
    // A work array not yet sized for the owner takes the whole week first.
    if (m_Arbeit.GetSize() < 1) m_Arbeit.Clear();
    const int stunden = TheZeitraster().GetStunden();
    for (int i = 1; i <= stunden; ++i) {
        const auto [d, p] = TagUndPeriode(i);
        if (d < satz.m_DayFrom || p < satz.m_LessonFrom || p > satz.m_LessonTo) continue;
        if (d > satz.m_DayTo) break;
        m_Arbeit.Set(i, satz.m_TimeRequest);
    }
}

CElement* CDbTabTimeRequest::FindOwnerElement(const CDbElement0& satz)
{
    m_pGelesenUnt = nullptr;
    if (satz.m_Type == kCodeLektion) {
        m_pCurOwner = nullptr;
        m_pGelesenUnt = LektionDerZeile(satz);
        if (m_pGelesenUnt != nullptr) {
            if (auto* lektionen = dynamic_cast<CDbTabTimeRequestUnt*>(m_Sitzung.FindTab(CDbSitzung::kZeitwunschCode, m_pGelesenUnt))) {
                lektionen->SetCurUnt(m_pGelesenUnt);
            }
        }
        return nullptr;
    }
    return CDbTab::FindOwnerElement(satz);
}

bool CDbTabTimeRequest::ReadSatz()
{
    const auto* satz = dynamic_cast<const CDbTimeRequest0*>(GetRecord());
    if (satz == nullptr) return false;
    if (NeuerOwner(*satz)) m_Arbeit.Clear();
    ApplyRow(*satz);
    CElement* element = FindOwnerElement(*satz);
    // A row read back reaches its owner at EndSubRows; a row of an unknown
    // owner has no effect and stays.
    if (ImReRead()) return true;
    if (m_pGelesenUnt != nullptr) m_pGelesenUnt->m_Zeitwunsch.Copy(m_Arbeit);
    else if (element != nullptr) element->m_Zeitwunsch.Copy(m_Arbeit);
    return true;
}

int CDbTabTimeRequest::BuildSubSaetze()
{
    const CElement* element = OwnerElement();
    if (element == nullptr) return 0;
    return BuildRows(element->m_Zeitwunsch, element->GetPeriodNr());
}

bool CDbTabTimeRequest::HasSubRows() const
{
    const CElement* element = OwnerElement();
    return element != nullptr && element->m_Zeitwunsch.HasValues();
}

bool CDbTabTimeRequest::IsEqualElementData(const CElement0* a, const CElement0* b) const
{
    const auto* ea = dynamic_cast<const CElement*>(a);
    const auto* eb = dynamic_cast<const CElement*>(b);
    if (ea == nullptr || eb == nullptr) return ea == eb;
    return ea->m_Zeitwunsch.IsEqual(eb->m_Zeitwunsch);
}

void CDbTabTimeRequest::SetFilter(std::int32_t counterLimit, int flags)
{
    CDbTab::SetFilter(counterLimit, flags);
    if (m_pRecord != nullptr && (flags & kFilterVollLaden) == 0)
        m_pRecord->m_Filter.push_back({"Type", DbVergleich::Kleiner, kCodeLektion});
}

int CDbTabTimeRequest::CompareTermOwner(const CDbElement0& satz) const
{
    int ergebnis = CDbTab::CompareOwnerRecord(satz);
    const CElement* element = OwnerElement();
    if (ergebnis == 0 && HatTermKopien(element)) {
        const int term = element->GetPeriodNr();
        ergebnis = static_cast<int>(satz.m_TERM_ID > term) - static_cast<int>(satz.m_TERM_ID < term);
    }
    return ergebnis;
}

int CDbTabTimeRequest::CompareOwnerRecord(const CDbElement0& satz) const { return CompareTermOwner(satz); }

void CDbTabTimeRequest::BeginSubRows() { m_Arbeit.Clear(); }

void CDbTabTimeRequest::EndSubRows()
{
    if (CElement* element = OwnerElement()) element->m_Zeitwunsch.Copy(m_Arbeit);
    else if (m_pGelesenUnt != nullptr) m_pGelesenUnt->m_Zeitwunsch.Copy(m_Arbeit);
}

// ---- class grid flags -------------------------------------------------------------

CDbTabSubstPlGrid::CDbTabSubstPlGrid(CDbSitzung& sitzung)
    : CDbTabTimeRequest(sitzung, kCode), m_pArbeit(std::make_unique<CKla>())
{
}

CDbTabSubstPlGrid::~CDbTabSubstPlGrid() = default;

std::unique_ptr<CDbTimeRequest0> CDbTabSubstPlGrid::NeuerSatz() const { return std::make_unique<CDbSubstPlGrid>(); }

CElement* CDbTabSubstPlGrid::FindOwnerElement(const CDbElement0& satz) { return CDbTab::FindOwnerElement(satz); }

void CDbTabSubstPlGrid::SetFilter(std::int32_t counterLimit, int flags) { CDbTab::SetFilter(counterLimit, flags); }

bool CDbTabSubstPlGrid::ReadSatz()
{
    const auto* satz = dynamic_cast<const CDbTimeRequest0*>(GetRecord());
    if (satz == nullptr) return false;
    if (NeuerOwner(*satz)) {
        auto* kla = dynamic_cast<CKla*>(FindOwnerElement(*satz));
        m_pZiel = kla != nullptr && ImReRead() ? m_pArbeit.get() : kla;
        if (m_pZiel != nullptr) {
            // The time grid's flags are not kept for a class that has rows.
            m_pZiel->ClearZeitrasterFlags();
            const int stunden = TheZeitraster().GetStunden();
            for (int s = 1; s <= stunden; ++s) CKla::SetZeitrasterFlag(m_pZiel, s, 0);
        }
    }
    if (m_pZiel == nullptr) return false;
    for (int tag = satz->m_DayFrom; tag <= satz->m_DayTo; ++tag) {
        for (int periode = satz->m_LessonFrom; periode <= satz->m_LessonTo; ++periode)
            m_pZiel->SetZeitrasterFlagTag(tag, periode, 1);
    }
    return true;
}

int CDbTabSubstPlGrid::BuildSubSaetze()
{
    const auto* kla = dynamic_cast<const CKla*>(OwnerElement());
    if (kla == nullptr || kla->GetZeitrasterFlagListe().empty()) return 0;
    CZeitwunschArray flags;
    for (const std::uint8_t flag : kla->GetZeitrasterFlagListe()) flags.m_aWerte.push_back(flag & 1U);
    return BuildRows(std::move(flags), kla->GetPeriodNr());
}

bool CDbTabSubstPlGrid::HasSubRows() const
{
    const auto* kla = dynamic_cast<const CKla*>(OwnerElement());
    return kla != nullptr && !kla->GetZeitrasterFlagListe().empty();
}

bool CDbTabSubstPlGrid::IsEqualElementData(const CElement0* a, const CElement0* b) const
{
    const auto* ka = dynamic_cast<const CKla*>(a);
    const auto* kb = dynamic_cast<const CKla*>(b);
    if (ka == nullptr || kb == nullptr) return ka == kb;
    return ka->GetZeitrasterFlagListe() == kb->GetZeitrasterFlagListe();
}

void CDbTabSubstPlGrid::BeginSubRows() { m_pArbeit->ClearZeitrasterFlags(); }

void CDbTabSubstPlGrid::EndSubRows()
{
    if (auto* kla = dynamic_cast<CKla*>(OwnerElement())) kla->GetZeitrasterFlagListe() = m_pArbeit->GetZeitrasterFlagListe();
}

// ---- break supervision ------------------------------------------------------------

CDbTabBreakSVRequest::CDbTabBreakSVRequest(CDbSitzung& sitzung)
    : CDbTabTimeRequest(sitzung, kCode), m_pArbeit(std::make_unique<CLe>())
{
}

CDbTabBreakSVRequest::~CDbTabBreakSVRequest() = default;

std::unique_ptr<CDbTimeRequest0> CDbTabBreakSVRequest::NeuerSatz() const { return std::make_unique<CDbBreakSVRequest>(); }

CElement* CDbTabBreakSVRequest::FindOwnerElement(const CDbElement0& satz) { return CDbTab::FindOwnerElement(satz); }

void CDbTabBreakSVRequest::SetFilter(std::int32_t counterLimit, int flags) { CDbTab::SetFilter(counterLimit, flags); }

int CDbTabBreakSVRequest::BuildFromSlots(const std::vector<std::uint16_t>& slots, std::int32_t term)
{
    if (slots.empty()) return 0;
    CZeitwunschArray werte;
    werte.Clear();
    for (const std::uint16_t slot : slots) {
        if (slot == 0) break;
        werte.Set(slot, 1);
    }
    return BuildRows(std::move(werte), term);
}

bool CDbTabBreakSVRequest::ReadSatz()
{
    const auto* satz = dynamic_cast<const CDbTimeRequest0*>(GetRecord());
    if (satz == nullptr) return false;
    if (NeuerOwner(*satz)) {
        auto* le = dynamic_cast<CLe*>(FindOwnerElement(*satz));
        m_pZiel = le != nullptr && ImReRead() ? m_pArbeit.get() : le;
        if (m_pZiel == nullptr) return false;
        m_pZiel->m_aAufsichtSperren.clear();
    }
    if (m_pZiel == nullptr) return false;
    const CZeitraster& raster = TheZeitraster();
    for (int tag = satz->m_DayFrom; tag <= satz->m_DayTo; ++tag) {
        for (int periode = satz->m_LessonFrom; periode <= satz->m_LessonTo; ++periode) {
            const int slot = raster.GetStundenNr(tag, periode);
            if (slot == 0) continue;
            auto& liste = m_pZiel->m_aAufsichtSperren;
            if (std::ranges::find(liste, slot) == liste.end()) liste.push_back(static_cast<std::uint16_t>(slot));
        }
    }
    return true;
}

int CDbTabBreakSVRequest::BuildSubSaetze()
{
    const auto* le = dynamic_cast<const CLe*>(OwnerElement());
    return le != nullptr ? BuildFromSlots(le->m_aAufsichtSperren, le->GetPeriodNr()) : 0;
}

bool CDbTabBreakSVRequest::HasSubRows() const
{
    const auto* le = dynamic_cast<const CLe*>(OwnerElement());
    return le != nullptr && !le->m_aAufsichtSperren.empty();
}

bool CDbTabBreakSVRequest::IsEqualElementData(const CElement0* a, const CElement0* b) const
{
    const auto* la = dynamic_cast<const CLe*>(a);
    const auto* lb = dynamic_cast<const CLe*>(b);
    if (la == nullptr || lb == nullptr) return la == lb;
    return la->m_aAufsichtSperren == lb->m_aAufsichtSperren;
}

void CDbTabBreakSVRequest::BeginSubRows()
{
    if (const auto* le = dynamic_cast<const CLe*>(OwnerElement())) m_pArbeit->CopyFrom(*le, 0);
    m_pArbeit->m_aAufsichtSperren.clear();
}

void CDbTabBreakSVRequest::EndSubRows()
{
    if (auto* le = dynamic_cast<CLe*>(OwnerElement())) le->m_aAufsichtSperren = m_pArbeit->m_aAufsichtSperren;
}

// ---- spans by minute --------------------------------------------------------------

CDbTabTimeRequestMinut::CDbTabTimeRequestMinut(CDbSitzung& sitzung) : CDbTabZeitwunschBasis(sitzung, kCode) {}

void CDbTabTimeRequestMinut::AddRow(std::int32_t& zeile, std::int32_t term, int tagVon, int tagBis, int von, int bis)
{
    auto satz = std::make_unique<CDbTimeRequestMinut>();
    SubSatzKopf(*satz, zeile, term);
    satz->m_TimeFrom = von;
    satz->m_TimeTo = bis;
    satz->m_DayFrom = static_cast<std::uint8_t>(tagVon);
    satz->m_DayTo = static_cast<std::uint8_t>(tagBis);
    satz->m_TimeRequest = 1;
    m_apSubSaetze.push_back(std::move(satz));
}

int CDbTabTimeRequestMinut::BuildRows(const CElement& element)
{
    if (element.m_pZeitSpannen == nullptr) return 0;
    const std::int32_t term = element.GetPeriodNr();
    std::int32_t zeile = 1;
    // The open group; a group is open while it holds a span (a span that
    // starts at minute 0 is kept as well).
    bool offen = false;
    int tagVon = 0;
    int tagBis = 0;
    int von = 0;
    int bis = 0;
    for (const CZeitSpanne& spanne : element.m_pZeitSpannen->m_aSpannen) {
        if (offen && spanne.m_nBeginn == von && spanne.Ende() == bis && spanne.m_nTag == tagBis + 1) {
            tagBis = spanne.m_nTag;
            continue;
        }
        if (offen) AddRow(zeile, term, tagVon, tagBis, von, bis);
        offen = true;
        tagVon = tagBis = spanne.m_nTag;
        von = spanne.m_nBeginn;
        bis = spanne.Ende();
    }
    if (offen) AddRow(zeile, term, tagVon, tagBis, von, bis);
    return zeile - 1;
}

CElement* CDbTabTimeRequestMinut::FindOwnerElement(const CDbElement0& satz) { return CDbTab::FindOwnerElement(satz); }

bool CDbTabTimeRequestMinut::ReadSatz()
{
    const auto* satz = dynamic_cast<const CDbTimeRequestMinut*>(GetRecord());
    if (satz == nullptr) return false;
    if (NeuerOwner(*satz)) m_pZiel = FindOwnerElement(*satz);
    if (m_pZiel == nullptr) return false;
    if (satz->m_DayTo < satz->m_DayFrom) return true;
    CZeitSpannen* liste = &m_Arbeit;
    if (!ImReRead()) {
        if (m_pZiel->m_pZeitSpannen == nullptr) m_pZiel->m_pZeitSpannen = std::make_unique<CZeitSpannen>();
        liste = m_pZiel->m_pZeitSpannen.get();
    }
    for (int tag = satz->m_DayFrom; tag <= satz->m_DayTo; ++tag)
        liste->m_aSpannen.push_back(CZeitSpanne::VonBis(tag, satz->m_TimeFrom, satz->m_TimeTo));
    return true;
}

int CDbTabTimeRequestMinut::BuildSubSaetze()
{
    const CElement* element = OwnerElement();
    return element != nullptr ? BuildRows(*element) : 0;
}

bool CDbTabTimeRequestMinut::HasSubRows() const
{
    const CElement* element = OwnerElement();
    return element != nullptr && element->m_pZeitSpannen != nullptr && !element->m_pZeitSpannen->m_aSpannen.empty();
}

bool CDbTabTimeRequestMinut::IsEqualElementData(const CElement0* a, const CElement0* b) const
{
    // An element without list counts as one with an empty list.
    const auto spannen = [](const CElement0* e) -> std::vector<CZeitSpanne> {
        const auto* element = dynamic_cast<const CElement*>(e);
        return element != nullptr && element->m_pZeitSpannen != nullptr ? element->m_pZeitSpannen->m_aSpannen
                                                                        : std::vector<CZeitSpanne>{};
    };
    return spannen(a) == spannen(b);
}

void CDbTabTimeRequestMinut::BeginSubRows() { m_Arbeit.m_aSpannen.clear(); }

void CDbTabTimeRequestMinut::EndSubRows()
{
    // Rows read back make the list when the element had none, as the full
    // load does.
    CElement* element = OwnerElement();
    if (element == nullptr) return;
    if (element->m_pZeitSpannen == nullptr) element->m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    element->m_pZeitSpannen->m_aSpannen = m_Arbeit.m_aSpannen;
}

// ---- per-day values ---------------------------------------------------------------

namespace {

// The bit of each field of a day word (1 whole day, 2 morning, 3 afternoon,
// as stored) and of a count word (1 free days, 2 mornings, 3 afternoons, 4
// half-days).
constexpr std::array<int, 3> kTagFeld{CTagesWerte::kGanzerTag, CTagesWerte::kVormittag, CTagesWerte::kNachmittag};
constexpr std::array<int, 4> kZaehlFeld{CTagesWerte::kFreieTage, CTagesWerte::kFreieVormittage,
                                        CTagesWerte::kFreieNachmittage, CTagesWerte::kFreieHalbtage};
constexpr std::uint32_t kDrei = 7U;

int Wochentage() { return std::clamp(TheZeitraster().GetTage(), 0, CTagesWerte::kWochentage - 1); }

void FeldSetzen(std::uint32_t& wort, int shift, int wert)
{
    wort = (wort & ~(kDrei << shift)) | ((static_cast<std::uint32_t>(wert) & kDrei) << shift);
}

}  // namespace

CDbTabDayRequest::CDbTabDayRequest(CDbSitzung& sitzung) : CDbTabZeitwunschBasis(sitzung, kCode) {}

void CDbTabDayRequest::AddRow(std::int32_t& zeile, std::int32_t term, int wert, int feld, int tag, int anzahl)
{
    if (wert == 0 || (tag == 0 && anzahl == 0)) return;
    auto satz = std::make_unique<CDbDayRequest>();
    SubSatzKopf(*satz, zeile, term);
    satz->m_TimeRequest = static_cast<std::uint8_t>(wert);
    satz->m_TypeDay = static_cast<std::uint8_t>(feld);
    satz->m_Day = static_cast<std::uint8_t>(tag);
    satz->m_NumberDays = static_cast<std::uint8_t>(anzahl);
    m_apSubSaetze.push_back(std::move(satz));
}

int CDbTabDayRequest::BuildRows(std::int32_t term, const CTagesWerte& werte)
{
    std::int32_t zeile = 1;
    const int tage = Wochentage();
    for (int tag = 1; tag <= tage; ++tag) {
        const std::uint32_t wort = werte.m_Tag[static_cast<std::size_t>(tag)];
        for (std::size_t f = 0; f < kTagFeld.size(); ++f)
            AddRow(zeile, term, TagesCode(wort, kTagFeld[f] + CTagesWerte::kGespeichert), static_cast<int>(f) + 1, tag, 0);
    }
    for (std::size_t r = 0; r < werte.m_Frei.size(); ++r) {
        for (std::size_t f = 0; f < kZaehlFeld.size(); ++f)
            AddRow(zeile, term, static_cast<int>(r) + 1, static_cast<int>(f) + 1, 0, TagesCode(werte.m_Frei[r], kZaehlFeld[f]));
    }
    return zeile - 1;
}

CElement* CDbTabDayRequest::FindOwnerElement(const CDbElement0& satz) { return CDbTab::FindOwnerElement(satz); }

bool CDbTabDayRequest::ReadSatz()
{
    const auto* satz = dynamic_cast<const CDbDayRequest*>(GetRecord());
    if (satz == nullptr) return false;
    if (NeuerOwner(*satz)) {
        m_pZiel = FindOwnerElement(*satz);
        if (!ImReRead()) m_Arbeit.Clear();
    }
    if (m_pZiel == nullptr) return false;
    // Fields outside the record (a count word other than 1 to 3, a day
    // beyond the week, another field number) are passed over.
    if (satz->IsCountRow()) {
        if (satz->m_TimeRequest >= 1 && satz->m_TimeRequest <= m_Arbeit.m_Frei.size() && satz->m_TypeDay >= 1 &&
            satz->m_TypeDay <= kZaehlFeld.size()) {
            FeldSetzen(m_Arbeit.m_Frei[satz->m_TimeRequest - 1U], kZaehlFeld[satz->m_TypeDay - 1U], satz->m_NumberDays);
        }
    } else if (satz->m_Day >= 1 && satz->m_Day <= Wochentage() && satz->m_TypeDay >= 1 && satz->m_TypeDay <= kTagFeld.size()) {
        std::uint32_t& wort = m_Arbeit.m_Tag[satz->m_Day];
        const int shift = kTagFeld[satz->m_TypeDay - 1U];
        FeldSetzen(wort, shift, satz->m_TimeRequest);
        FeldSetzen(wort, shift + CTagesWerte::kGespeichert, satz->m_TimeRequest);
    }
    if (ImReRead()) return true;
    if (CTagesWerte* ziel = m_pZiel->GetTagesWerteZumAendern()) {
        // The values the table does not carry stay the owner's.
        m_Arbeit.m_nOptionen = ziel->m_nOptionen;
        m_Arbeit.m_nGrenzen = ziel->m_nGrenzen;
        m_Arbeit.m_nGrenzen2 = ziel->m_nGrenzen2;
        ziel->Copy(m_Arbeit);
    }
    return true;
}

int CDbTabDayRequest::BuildSubSaetze()
{
    CElement* element = OwnerElement();
    const CTagesWerte* werte = element != nullptr ? element->GetTagesWerte() : nullptr;
    return werte != nullptr ? BuildRows(element->GetPeriodNr(), *werte) : 0;
}

bool CDbTabDayRequest::HasSubRows() const
{
    const CElement* element = OwnerElement();
    const CTagesWerte* werte = element != nullptr ? element->GetTagesWerte() : nullptr;
    return werte != nullptr && werte->HasValues();
}

bool CDbTabDayRequest::IsEqualElementData(const CElement0* a, const CElement0* b) const
{
    const auto* ea = dynamic_cast<const CElement*>(a);
    const auto* eb = dynamic_cast<const CElement*>(b);
    const CTagesWerte* wa = ea != nullptr ? ea->GetTagesWerte() : nullptr;
    const CTagesWerte* wb = eb != nullptr ? eb->GetTagesWerte() : nullptr;
    if (wa == nullptr || wb == nullptr) return wa == wb;
    return wa->IsEqual(*wb);
}

void CDbTabDayRequest::BeginSubRows() { m_Arbeit.Clear(); }

void CDbTabDayRequest::EndSubRows()
{
    CElement* element = OwnerElement();
    CTagesWerte* ziel = element != nullptr ? element->GetTagesWerteZumAendern() : nullptr;
    if (ziel == nullptr) return;
    m_Arbeit.m_nOptionen = ziel->m_nOptionen;
    m_Arbeit.m_nGrenzen = ziel->m_nGrenzen;
    m_Arbeit.m_nGrenzen2 = ziel->m_nGrenzen2;
    ziel->Copy(m_Arbeit);
}
