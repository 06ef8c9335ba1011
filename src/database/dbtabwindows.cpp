#include "database/dbtabwindows.h"

#include <memory>

#include "database/dbsitzung.h"
#include "database/dbtabfensterliste.h"
#include "database/dbtabscreenset.h"
#include "database/dbtabstamm.h"
#include "database/dbtabviews.h"
#include "database/dbvergleich.h"
#include "document/bildschirmsatz.h"
#include "document/fenster.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/untdatenbank.h"

namespace {

using fensterspalten::Tausch;

// The kind letter that stands for "any" in the element selection windows.
constexpr char kArtOffen = '?';

}  // namespace

CDbTabWindows::CDbTabWindows(CDbSitzung& sitzung) : CDbTab(sitzung, kCode) { m_bNoReRead = true; }

std::vector<CDbBedingung> CDbTabWindows::GetFilterBedingungen(std::int32_t /*counterLimit*/) const
{
    auto filter = CDbTab::GetFilterBedingungen(0);
    filter.push_back({"Owner", DbVergleich::NullOderGleich, m_Sitzung.m_UserId});
    return filter;
}

std::string CDbTabWindows::GetKeyColumn(int i) const
{
    if (i == 1) return "Type";
    return i == 2 ? "ID" : std::string();
}

std::vector<std::string> CDbTabWindows::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    for (const char* spalte : {"Type", "ID", "Owner", "Number"}) sort.emplace_back(spalte);
    return sort;
}

int CDbTabWindows::OwnerTyp() const { return m_pCurOwner != nullptr ? m_pCurOwner->GetWindowType() : 0; }

CFenster* CDbTabWindows::OwnerFenster() const
{
    const auto* liste = dynamic_cast<const CDbTabFensterListe*>(m_pCurOwner);
    return liste != nullptr ? liste->GetAkt() : nullptr;
}

std::int32_t CDbTabWindows::GetKeyValue(int i)
{
    if (i == 1) return OwnerTyp();
    return i == 2 ? GetElementId() : 0;
}

std::int32_t CDbTabWindows::GetElementId() { return OwnerId(); }

std::int32_t CDbTabWindows::OwnerId() const
{
    if (const CFenster* fenster = OwnerFenster()) return fenster->m_nId;
    const auto* sets = dynamic_cast<const CDbTabScreenSet*>(m_pCurOwner);
    const CScreenSet* set = sets != nullptr ? sets->GetAkt() : nullptr;
    return set != nullptr ? set->m_nId : 0;
}

int CDbTabWindows::CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const
{
    return CDbTab::CompareRecords(a, b, flags & ~1);
}

int CDbTabWindows::CompareOwnerRecord(const CDbElement0& satz) const
{
    const int ergebnis = DbOrdnung(satz.m_Type, OwnerTyp());
    return ergebnis != 0 ? ergebnis : DbOrdnung(satz.m_Id, OwnerId());
}

void CDbTabWindows::ExchangeSubFields(CDbWindows& satz, CFenster& fenster, int flags)
{
    if ((flags & (kElementZuSatz | kSatzZuElement)) == 0) return;
    const bool hin = (flags & kElementZuSatz) != 0;
    Tausch(hin, satz.m_NameW, fenster.m_strName);
    Tausch(hin, satz.m_LESSON_ID, fenster.m_nNummer);
    Tausch(hin, satz.m_PositionX, fenster.m_nX);
    Tausch(hin, satz.m_PositionY, fenster.m_nY);
    Tausch(hin, satz.m_PositionMinimizedX, fenster.m_nMinX);
    Tausch(hin, satz.m_PositionMinimizedY, fenster.m_nMinY);
    Tausch(hin, satz.m_WindowSizeX, fenster.m_nBreite);
    Tausch(hin, satz.m_WindowSizeY, fenster.m_nHoehe);
    Tausch(hin, satz.m_SizeSubWindow1, fenster.m_aPane[0]);
    Tausch(hin, satz.m_SizeSubWindow2, fenster.m_aPane[1]);
    Tausch(hin, satz.m_SizeSubWindow3, fenster.m_aPane[2]);
}

void CDbTabWindows::ZeileBauen(CFenster& fenster, std::int32_t owner, std::int32_t nummer)
{
    auto satz = std::make_unique<CDbWindows>();
    CopyElementToSatz(*satz, false);
    satz->m_Owner = owner;
    satz->m_Type = static_cast<std::uint8_t>(OwnerTyp());
    satz->m_Number = nummer;
    satz->m_TypeM = TypCodeText(fenster.m_nTyp);
    satz->m_Flags = fenster.WriteFlagLetters();
    satz->m_Type1 = static_cast<std::uint8_t>(CDb::GetArtNr(fenster.m_cArt));
    CElListe* liste = TheDaten().GetListe(fenster.m_cArt);
    if (fenster.m_pElement == nullptr && !fenster.m_strElement.empty() && liste != nullptr) {
        fenster.m_pElement = liste->FindByName(fenster.m_strElement, CElListe::kNameStill | CElListe::kNameMeldung);
    }
    satz->m_ActualELEMENT_ID = CDbTabStamm::DbNr(fenster.m_pElement);
    satz->m_DateFrom = fenster.m_DatumVon.GetYmd();
    satz->m_DateTo = fenster.m_DatumBis.GetYmd();
    ExchangeSubFields(*satz, fenster, kElementZuSatz);
    m_apSubSaetze.push_back(std::move(satz));
}

int CDbTabWindows::BuildSubSaetze()
{
    std::vector<std::int32_t> owners{0};
    if (m_Sitzung.m_UserId != 0) owners.push_back(m_Sitzung.m_UserId);
    const auto* sets = dynamic_cast<const CDbTabScreenSet*>(m_pCurOwner);
    CScreenSet* set = sets != nullptr ? sets->GetAkt() : nullptr;
    CFenster* fenster = OwnerFenster();
    // A format or mask is brought up to date as for its own row and for the
    // data file, so that its window rows keep the element and the dates the
    // file keeps.
    const int typ = OwnerTyp();
    if (fenster != nullptr && fenster->m_nId != 0 && (typ == 1 || typ == 2)) {
        if (typ == 1) fenster->BeforeWrite();
        fenster->AfterRead();
    }
    for (const std::int32_t owner : owners) {
        if (set != nullptr) {
            std::int32_t nummer = 0;
            for (CFenster& eintrag : set->m_aEintraege) ZeileBauen(eintrag, owner, ++nummer);
        } else if (fenster != nullptr && fenster->m_nId != 0) {
            // A descriptor without id (not yet stored) has no row: none
            // could be read back to it, and all such rows share one key.
            ZeileBauen(*fenster, owner, 0);
        }
    }
    return static_cast<int>(m_apSubSaetze.size());
}

CElement* CDbTabWindows::FindOwnerElement(const CDbElement0& satz)
{
    m_pCurOwner = nullptr;
    switch (satz.m_Type) {
    case kTypScreenSet:
        if (auto* sets = dynamic_cast<CDbTabScreenSet*>(m_Sitzung.FindTab(CDbTabScreenSet::kCode))) {
            m_pCurOwner = sets;
            sets->SetCurrentObjekt(satz.m_Id != 0 ? FindScreenSetById(satz.m_Id) : nullptr);
        }
        break;
    case 1:
    case 2:
    case 3:
    case 4: {
        // The formats' (10), the masks' (11) or the views' (12) accessor.
        const int code = satz.m_Type <= 2 ? 9 + satz.m_Type : CDbTabViews::kCode;
        auto* owner = dynamic_cast<CDbTabFensterListe*>(m_Sitzung.FindTab(code));
        if (owner == nullptr) break;
        m_pCurOwner = owner;
        if (auto* views = dynamic_cast<CDbTabViews*>(owner)) owner->SetAkt(views->FindByTypId(satz.m_Type, satz.m_Id));
        else owner->SetAkt(owner->FindById(satz.m_Id));
        break;
    }
    default:
        break;
    }
    return nullptr;
}

void CDbTabWindows::ZeileLesen(CDbWindows& satz, CFenster& fenster)
{
    fenster.m_nTyp = TypCodeFromText(satz.m_TypeM);
    fenster.ReadFlagLetters(satz.m_Flags);
    // The shared row opens no window: only the user's own row says what he
    // left open.
    if (satz.m_Owner != m_Sitzung.m_UserId) fenster.ClearOpen();
    if (satz.m_Type1 != 0) fenster.m_cArt = CDbSitzung::GetArtLetter(satz.m_Type1);
    if (CElListe* liste = TheDaten().GetListe(fenster.m_cArt)) fenster.m_pElement = liste->FindByNr(satz.m_ActualELEMENT_ID, 1);
    if ((fenster.m_nTyp == FensterTyp("Mv") || fenster.m_nTyp == FensterTyp("Ms")) &&
        static_cast<unsigned char>(fenster.m_cArt) <= ' ') {
        fenster.m_cArt = kArtOffen;
    }
    if (fenster.m_pElement != nullptr) fenster.m_strElement = fenster.m_pElement->m_strName;
    fenster.m_DatumVon.Set(satz.m_DateFrom, 1);
    fenster.m_DatumBis.Set(satz.m_DateTo, 1);
    ExchangeSubFields(satz, fenster, kSatzZuElement);
}

bool CDbTabWindows::ReadSatz()
{
    auto* satz = dynamic_cast<CDbWindows*>(GetRecord());
    if (satz == nullptr) return false;
    // Rows of other users are none of this program's business.
    if (satz->m_Owner != 0 && satz->m_Owner != m_Sitzung.m_UserId) return true;
    FindOwnerElement(*satz);
    if (satz->m_Type == kTypScreenSet) {
        const auto* sets = dynamic_cast<const CDbTabScreenSet*>(m_pCurOwner);
        CScreenSet* set = sets != nullptr ? sets->GetAkt() : nullptr;
        if (set == nullptr) return false;
        if (satz->m_Number == 1) {
            m_aSetOwner[set->m_nId] = satz->m_Owner;
            set->m_aEintraege.clear();
        }
        // A set no row numbered 1 has claimed keeps the shared windows.
        const auto owner = m_aSetOwner.find(set->m_nId);
        if ((owner != m_aSetOwner.end() ? owner->second : 0) != satz->m_Owner) return true;
        CFenster fenster;
        ZeileLesen(*satz, fenster);
        set->m_aEintraege.push_back(fenster);
        return true;
    }
    CFenster* fenster = OwnerFenster();
    if (fenster == nullptr) return false;
    ZeileLesen(*satz, *fenster);
    // A format or mask takes the row as it takes its data file record: a
    // format shows the dates read (within the school year) and finds its
    // element. A mask takes its default fields now that it has its type code.
    if (const int typ = OwnerTyp(); typ == 1 || typ == 2) fenster->AfterRead();
    fenster->BeforeWrite();
    return true;
}
