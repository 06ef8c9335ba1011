#include "database/dbtababsence.h"

#include <memory>

#include "base/texttabelle.h"
#include "database/dbsitzung.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/untdatenbank.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"

namespace {

constexpr int kTextAbsenz = 22101;  // "Absenz"

}  // namespace

CDbTabAbsence::CDbTabAbsence(CDbSitzung& sitzung) : CDbTabObjekte(sitzung, kCode, "ABSENCE_ID") {}

std::vector<CAbsenz*> CDbTabAbsence::Objekte() const
{
    std::vector<CAbsenz*> objekte;
    for (const auto& absenz : TheTavero().GetAbsenzen()) objekte.push_back(absenz.get());
    return objekte;
}

std::int32_t CDbTabAbsence::Schluessel(const CAbsenz& absenz) const { return absenz.m_nNummer; }

bool CDbTabAbsence::IstGeloescht(const CAbsenz& absenz) const { return absenz.IsGeloescht(); }

CAbsenz* CDbTabAbsence::Finden(std::int32_t nummer) const { return TheTavero().GetAbsenz(nummer, 0); }

bool CDbTabAbsence::ObjektLoeschen(CAbsenz& absenz)
{
    absenz.SetFlag(CAbsenz::kGeloescht, true);
    return true;
}

CAbsenz* CDbTabAbsence::AusObjekt(const CDbObjekt& objekt) const { return dynamic_cast<CAbsenz*>(objekt.Element()); }

std::string CDbTabAbsence::GetListText() const { return LinguaText(kTextAbsenz, 1); }

std::string CDbTabAbsence::GetElementText() const
{
    const CAbsenz* absenz = Aktuell();
    return absenz != nullptr ? absenz->GetText(0) : std::string();
}

int CDbTabAbsence::GetSatzCount() const
{
    CAbsenz* absenz = Aktuell();
    // An absence without a number of its own (0, or the mark of none) has
    // no row.
    if (absenz == nullptr || !HatZeile(*absenz)) return 0;
    return absenz->IsWritable() ? 1 : 0;
}

bool CDbTabAbsence::HatZeile(const CAbsenz& absenz) const
{
    return absenz.m_nNummer != 0 && absenz.m_nNummer != CAbsenz::kOhneNummer;
}

bool CDbTabAbsence::ReadSatz()
{
    auto* satz = dynamic_cast<CDbAbsence*>(GetRecord());
    if (satz == nullptr) return false;
    const CElListe* liste = TheDaten().GetListe(CDbSitzung::GetArtLetter(satz->m_TypeA));
    CElement* element = liste != nullptr ? liste->FindByNr(satz->m_IDA, 1) : nullptr;
    if (element == nullptr) return false;

    CTavero& tavero = TheTavero();
    CAbsenz* absenz = ImSyncZyklus() ? Finden(satz->m_Id) : nullptr;
    if (absenz == nullptr) {
        absenz = &tavero.AddAbsenz(std::make_unique<CAbsenz>());
        m_bModelChanged = true;
    }
    SetAktuell(absenz);
    absenz->m_nNummer = satz->m_Id;
    if (absenz->m_nNummer > tavero.m_nMaxAbsenz && absenz->m_nNummer < CAbsenz::kOhneNummer)
        tavero.m_nMaxAbsenz = absenz->m_nNummer;
    absenz->m_pElement = element;
    const CElListe* gruende = TheDaten().GetListe('W');
    absenz->m_pGrund =
        dynamic_cast<CAbsenzGrund*>(gruende != nullptr ? gruende->FindByNr(satz->m_ABSENCE_REASON_ID, 0) : nullptr);
    // The model keeps no lesson move with an absence: TRANSFER_ID is not
    // taken.
    absenz->m_nVeranstNr = satz->m_EVENT_ID;
    absenz->m_pVeranstaltung = tavero.GetVeranstaltung(satz->m_EVENT_ID, 0);
    absenz->ReadFlagLetters(satz->m_Flags);
    ExchangeFields(*satz, kSatzZuElement);
    absenz->Normalize();
    if (ImSyncZyklus()) {
        // The substitution state follows the other user's change; nothing
        // goes back to the database.
        absenz->SetFlag(CAbsenz::kGeaendert, true);
        absenz->Commit(CAbsenz::kOhneGrundMeldung | CAbsenz::kOhneDatenbank);
    }
    return true;
}

CDbElement0* CDbTabAbsence::UpdateSatz(int /*zeile*/)
{
    CAbsenz* absenz = Aktuell();
    CopyElementToSatz(m_Puffer, absenz == nullptr || absenz->IsGeloescht());
    if (absenz == nullptr || !absenz->IsWritable()) {
        m_Puffer.m_Deleted = true;
        return &m_Puffer;
    }
    m_Puffer.m_TypeA = static_cast<std::uint8_t>(CDb::GetArtNr(absenz->m_pElement->m_cArt));
    m_Puffer.m_IDA = absenz->m_pElement->m_nNummer;
    m_Puffer.m_ABSENCE_REASON_ID = absenz->m_pGrund != nullptr ? absenz->m_pGrund->m_nNummer : 0;
    m_Puffer.m_TRANSFER_ID = 0;
    if (absenz->m_nVeranstNr != 0 && absenz->m_pVeranstaltung == nullptr)
        absenz->m_pVeranstaltung = TheTavero().GetVeranstaltung(absenz->m_nVeranstNr, 0);
    m_Puffer.m_EVENT_ID = absenz->m_pVeranstaltung != nullptr ? absenz->m_pVeranstaltung->m_nNummer : 0;
    m_Puffer.m_Flags.clear();
    absenz->WriteFlagLetters(m_Puffer.m_Flags);
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabAbsence::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbAbsence*>(&satz0);
    CAbsenz* absenz = Aktuell();
    if (satz == nullptr || absenz == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz->m_AbsText = absenz->m_strText;
        satz->m_LessonFrom = static_cast<std::uint8_t>(absenz->m_nStundeVon);
        satz->m_LessonTo = static_cast<std::uint8_t>(absenz->m_nStundeBis);
        satz->m_DateFrom = DbYmd(absenz->m_Von);
        satz->m_DateTo = DbYmd(absenz->m_Bis);
    } else if ((flags & kSatzZuElement) != 0) {
        absenz->m_strText = satz->m_AbsText;
        absenz->m_nStundeVon = satz->m_LessonFrom;
        absenz->m_nStundeBis = satz->m_LessonTo;
        absenz->m_Von.Set(satz->m_DateFrom, 1);
        absenz->m_Bis.Set(satz->m_DateTo, 1);
    }
}
