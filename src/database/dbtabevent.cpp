#include "database/dbtabevent.h"

#include <algorithm>
#include <memory>

#include "base/flagbits.h"
#include "base/kennbuchstaben.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"

namespace {

constexpr int kTextVeranstaltung = 22164;  // line 3: "Veranstaltung"

void EinmalAnhaengen(std::vector<CElement*>& liste, CElement* element)
{
    if (element != nullptr && std::ranges::find(liste, element) == liste.end()) liste.push_back(element);
}

CElement* ElementVon(char art, std::int32_t nummer)
{
    const CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr && nummer != 0 ? liste->FindByNr(nummer, 1) : nullptr;
}

}  // namespace

CDbTabEvent::CDbTabEvent(CDbSitzung& sitzung) : CDbTabObjekte(sitzung, kCode, "EVENT_ID") {}

std::vector<CVeranstaltung*> CDbTabEvent::Objekte() const
{
    std::vector<CVeranstaltung*> objekte;
    for (const auto& va : TheTavero().GetVeranstaltungen()) objekte.push_back(va.get());
    return objekte;
}

std::int32_t CDbTabEvent::Schluessel(const CVeranstaltung& va) const { return va.m_nNummer; }

bool CDbTabEvent::IstGeloescht(const CVeranstaltung& va) const { return va.IsGeloescht(); }

CVeranstaltung* CDbTabEvent::Finden(std::int32_t nummer) const { return TheTavero().GetVeranstaltung(nummer, 0); }

bool CDbTabEvent::ObjektLoeschen(CVeranstaltung& va)
{
    va.SetFlag(CVeranstaltung::kGeloescht, true);
    return true;
}

bool CDbTabEvent::IstGueltig(CVeranstaltung& va)
{
    if ((TheTavero().m_Flags2 & CTavero::kLaden) != 0 || va.IsGeloescht() || va.IsLeer()) return false;
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int beginn = sj.GetBeginn().GetTag();
    const int ende = sj.GetEnde().GetTag();
    if (va.m_Von.GetTag() > ende || va.m_Bis.GetTag() < beginn) return false;
    if (va.m_Von.GetTag() < beginn) va.m_Von = CDatum::FromTag(beginn);
    if (va.m_Bis.GetTag() > ende) va.m_Bis = CDatum::FromTag(ende);
    return true;
}

CVeranstaltung* CDbTabEvent::AusObjekt(const CDbObjekt& objekt) const { return dynamic_cast<CVeranstaltung*>(objekt.Element()); }

std::string CDbTabEvent::GetListText() const { return LinguaText(kTextVeranstaltung, 3); }

std::string CDbTabEvent::GetElementText() const
{
    const CVeranstaltung* va = Aktuell();
    return GetListText() + ": " + std::to_string(va != nullptr ? va->m_nNummer : 0);
}

bool CDbTabEvent::ReadSatz()
{
    auto* satz = dynamic_cast<CDbEvent*>(GetRecord());
    if (satz == nullptr) return false;
    CTavero& tavero = TheTavero();
    CVeranstaltung* va = ImSyncZyklus() ? Finden(satz->m_Id) : nullptr;
    if (va == nullptr) {
        va = &tavero.AddVeranstaltung(std::make_unique<CVeranstaltung>());
        m_bModelChanged = true;
    }
    SetAktuell(va);
    va->m_nNummer = satz->m_Id;
    tavero.m_nVAZaehler = std::max(tavero.m_nVAZaehler, va->m_nNummer);
    SetzeBits(va->m_nFlags, CVeranstaltung::kZaehlen, HasFlagLetter(satz->m_Flags, 'Z'));
    const CElListe* gruende = TheDaten().GetListe('W');
    va->m_pGrund =
        dynamic_cast<CAbsenzGrund*>(gruende != nullptr ? gruende->FindByNr(satz->m_ABSENCE_REASON_ID, 0) : nullptr);
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

CDbElement0* CDbTabEvent::UpdateSatz(int /*zeile*/)
{
    CVeranstaltung* va = Aktuell();
    CopyElementToSatz(m_Puffer, false);
    if (va == nullptr || !IstGueltig(*va)) {
        m_Puffer.m_Deleted = true;
        return &m_Puffer;
    }
    m_Puffer.m_Flags = (va->m_nFlags & CVeranstaltung::kZaehlen) != 0 ? "Z" : "";
    m_Puffer.m_ABSENCE_REASON_ID = DbElementNr(va->m_pGrund);
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabEvent::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbEvent*>(&satz0);
    CVeranstaltung* va = Aktuell();
    if (satz == nullptr || va == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        // The sort number is the event's place in the list.
        const auto& liste = TheTavero().GetVeranstaltungen();
        const auto it = std::ranges::find_if(liste, [&](const auto& v) { return v.get() == va; });
        va->m_nSortNr = static_cast<std::int32_t>(it - liste.begin()) + 1;
        satz->m_SortId = va->m_nSortNr;
        satz->m_Text = va->m_strText;
        satz->m_LessonFrom = static_cast<std::uint8_t>(va->m_nStundeVon);
        satz->m_LessonTo = static_cast<std::uint8_t>(va->m_nStundeBis);
        satz->m_DateFrom = DbYmd(va->m_Von);
        satz->m_DateTo = DbYmd(va->m_Bis);
    } else if ((flags & kSatzZuElement) != 0) {
        va->m_nSortNr = satz->m_SortId;
        va->m_strText = satz->m_Text;
        va->m_nStundeVon = satz->m_LessonFrom;
        va->m_nStundeBis = satz->m_LessonTo;
        va->m_Von.Set(satz->m_DateFrom, 1);
        va->m_Bis.Set(satz->m_DateTo, 1);
    }
}

void CDbTabEvent::AfterRead() { TheTavero().SortiereVeranstaltungen(); }

// ---- the members -------------------------------------------------------------

CDbTabEventElement::CDbTabEventElement(CDbSitzung& sitzung) : CDbTabUnterObjekte(sitzung, kCode) {}

bool CDbTabEventElement::HasSubRows() const
{
    const CVeranstaltung* va = OwnerObjekt();
    return va != nullptr && (!va->m_apKlassen.empty() || !va->m_apKlTeile.empty() || !va->m_apLehrer.empty() ||
                             !va->m_apRaeume.empty() || !va->m_apAbsenzen.empty());
}

void CDbTabEventElement::BeginSubRows()
{
    if (CVeranstaltung* va = OwnerObjekt()) {
        va->m_apKlassen.clear();
        va->m_apKlTeile.clear();
        va->m_apLehrer.clear();
        va->m_apRaeume.clear();
        va->m_apAbsenzen.clear();
    }
}

int CDbTabEventElement::BuildSubSaetze()
{
    const CVeranstaltung* va = OwnerObjekt();
    if (va == nullptr) return 0;
    const std::size_t n = std::max({va->m_apKlassen.size(), va->m_apKlTeile.size(), va->m_apLehrer.size(),
                                    va->m_apRaeume.size(), va->m_apAbsenzen.size()});
    const auto an = [](const std::vector<CElement*>& liste, std::size_t i) {
        return i < liste.size() ? DbElementNr(liste[i]) : 0;
    };
    for (std::size_t i = 0; i < n; ++i) {
        auto satz = std::make_unique<CDbEventElement>();
        CopyElementToSatz(*satz, false);
        satz->m_Number = static_cast<std::int32_t>(i + 1);
        satz->m_CLASS_ID = an(va->m_apKlassen, i);
        satz->m_CLASS_PART_ID = an(va->m_apKlTeile, i);
        satz->m_TEACHER_ID = an(va->m_apLehrer, i);
        satz->m_EV_ROOM_ID = an(va->m_apRaeume, i);
        const CAbsenz* absenz = i < va->m_apAbsenzen.size() ? va->m_apAbsenzen[i] : nullptr;
        satz->m_ABSENCE_ID = absenz != nullptr ? absenz->m_nNummer : 0;
        m_apSubSaetze.push_back(std::move(satz));
    }
    return static_cast<int>(n);
}

bool CDbTabEventElement::ReadSatz()
{
    auto* satz = dynamic_cast<CDbEventElement*>(GetRecord());
    if (satz == nullptr) return false;
    FindOwnerElement(*satz);
    CVeranstaltung* va = OwnerObjekt();
    if (va == nullptr) return false;
    EinmalAnhaengen(va->m_apKlassen, ElementVon('K', satz->m_CLASS_ID));
    EinmalAnhaengen(va->m_apKlTeile, ElementVon('K', satz->m_CLASS_PART_ID));
    EinmalAnhaengen(va->m_apLehrer, ElementVon('L', satz->m_TEACHER_ID));
    EinmalAnhaengen(va->m_apRaeume, ElementVon('R', satz->m_EV_ROOM_ID));
    if (CAbsenz* absenz = satz->m_ABSENCE_ID != 0 ? TheTavero().GetAbsenz(satz->m_ABSENCE_ID, 0) : nullptr)
        va->AddAbsenz(absenz);
    return true;
}
