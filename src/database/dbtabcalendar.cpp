#include "database/dbtabcalendar.h"

#include <algorithm>
#include <memory>

#include "base/datenfeld.h"
#include "base/datum.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "database/dbsitzung.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kTextKalender = 16310;  // "Kalender"

}  // namespace

CDbTabCalendar::CDbTabCalendar(CDbSitzung& sitzung) : CDbTabObjekte(sitzung, kCode, "Date") {}

std::vector<CKalTag*> CDbTabCalendar::Objekte() const
{
    std::vector<CKalTag*> objekte;
    for (const auto& tag : TheKalender().m_Tage) objekte.push_back(tag.get());
    return objekte;
}

std::int32_t CDbTabCalendar::Schluessel(const CKalTag& tag) const { return DbYmd(tag.m_Datum); }

CKalTag* CDbTabCalendar::Finden(std::int32_t ymd) const
{
    CDatum datum;
    datum.Set(ymd, 1);
    const CKalender& kalender = TheKalender();
    // The calendar answers a day outside it with its first day, whose data
    // the row must not change.
    if (datum.IsEmpty() || !kalender.HatTag(datum.GetTag())) return nullptr;
    return kalender.GetTag(datum.GetTag());
}

std::string CDbTabCalendar::GetListText() const { return LinguaText(kTextKalender, 1); }

bool CDbTabCalendar::ReadSatz()
{
    auto* satz = dynamic_cast<CDbCalendar*>(GetRecord());
    if (satz == nullptr) return false;
    CKalTag* tag = Finden(satz->m_Id);
    SetAktuell(tag);
    if (tag == nullptr) return true;  // not applied; the row stays
    const CElListe* gruende = TheDaten().GetListe('W');
    tag->m_pGrund =
        dynamic_cast<CAbsenzGrund*>(gruende != nullptr ? gruende->FindByNr(satz->m_ABSENCE_REASON_ID, 0) : nullptr);
    tag->ReadFlagLetters(satz->m_Flags);
    // The free periods as the fields from the third on, as the data file's
    // calendar lines give them: the first 98 numbers of FreeLessons.
    tag->m_FreieStunden.clear();
    tag->ParseFreieStunden(",,," + satz->m_FreeLessons);
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

CDbElement0* CDbTabCalendar::UpdateSatz(int /*zeile*/)
{
    CopyElementToSatz(m_Puffer, false);
    const CKalTag* tag = Aktuell();
    if (tag == nullptr) return &m_Puffer;
    m_Puffer.m_ABSENCE_REASON_ID = tag->m_pGrund != nullptr ? tag->m_pGrund->m_nNummer : 0;
    m_Puffer.m_Flags.clear();
    tag->WriteFlagLetters(m_Puffer.m_Flags);
    for (const auto stunde : tag->m_FreieStunden) {
        if (!m_Puffer.m_FreeLessons.empty()) m_Puffer.m_FreeLessons += ',';
        m_Puffer.m_FreeLessons += std::to_string(stunde);
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabCalendar::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbCalendar*>(&satz0);
    CKalTag* tag = Aktuell();
    if (satz == nullptr || tag == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz->m_Text = tag->m_AltText;
        satz->m_Note = tag->m_Text;
    } else if ((flags & kSatzZuElement) != 0) {
        tag->m_AltText = satz->m_Text;
        tag->m_Text = satz->m_Note;
    }
}

// ---- the day texts -------------------------------------------------------------

CDbTabCalendarDay::CDbTabCalendarDay(CDbSitzung& sitzung) : CDbTabUnterObjekte(sitzung, kCode) {}

bool CDbTabCalendarDay::HasSubRows() const
{
    const CKalTag* tag = OwnerObjekt();
    return tag != nullptr && !tag->m_Texte.empty();
}

void CDbTabCalendarDay::BeginSubRows()
{
    if (CKalTag* tag = OwnerObjekt()) tag->m_Texte.clear();
}

int CDbTabCalendarDay::BuildSubSaetze()
{
    const CKalTag* tag = OwnerObjekt();
    if (tag == nullptr) return 0;
    std::int32_t nummer = 0;
    for (const CKalTagText& text : tag->m_Texte) {
        auto satz = std::make_unique<CDbCalendarDay>();
        CopyElementToSatz(*satz, false);
        satz->m_Number = ++nummer;
        satz->m_TypeE = static_cast<std::uint8_t>(CDb::GetArtNr(text.m_cArt));
        satz->m_ElementIds = ",";
        for (const CElement* element : text.m_Elemente) {
            if (element == nullptr || element->IsGeloescht()) continue;
            satz->m_ElementIds += std::to_string(element->m_nNummer) + ",";
            satz->m_TypeE = static_cast<std::uint8_t>(CDb::GetArtNr(element->m_cArt));
        }
        satz->m_DayText = text.m_Text;
        m_apSubSaetze.push_back(std::move(satz));
    }
    return nummer;
}

bool CDbTabCalendarDay::ReadSatz()
{
    auto* satz = dynamic_cast<CDbCalendarDay*>(GetRecord());
    if (satz == nullptr) return false;
    FindOwnerElement(*satz);
    CKalTag* tag = OwnerObjekt();
    if (tag == nullptr) return true;  // a day outside the calendar: not applied
    CKalTagText& text = tag->m_Texte.emplace_back();
    const char art = CDbSitzung::GetArtLetter(satz->m_TypeE);
    text.m_cArt = art;
    if (const CElListe* liste = art != ' ' ? TheDaten().GetListe(art) : nullptr) {
        for (int teil = 2; teil < 2 + kMaxElemente; ++teil) {
            const int nummer = SplitPartInt(satz->m_ElementIds, teil, ',');
            if (nummer == 0) break;
            CElement* element = liste->FindByNr(nummer, 0);
            if (element != nullptr && std::ranges::find(text.m_Elemente, element) == text.m_Elemente.end())
                text.m_Elemente.push_back(element);
        }
    }
    text.m_Text = satz->m_DayText;
    return true;
}
