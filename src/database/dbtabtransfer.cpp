#include "database/dbtabtransfer.h"

#include <algorithm>
#include <memory>

#include "base/datum.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "substitution/tavero.h"
#include "substitution/verlegung.h"

namespace {

constexpr int kTextVerlegung = 22115;  // line 3: "Verlegung"

std::int32_t TagYmd(int tag) { return tag > 0 ? DbYmd(CDatum::FromTag(tag)) : 0; }

int YmdTag(std::int32_t ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum.GetTag();
}

}  // namespace

CDbTabTransfer::CDbTabTransfer(CDbSitzung& sitzung) : CDbTabObjekte(sitzung, kCode, "TRANSFER_ID") {}

std::vector<CVerlegung*> CDbTabTransfer::Objekte() const
{
    std::vector<CVerlegung*> objekte;
    for (const auto& verlegung : TheTavero().GetVerlegungen()) objekte.push_back(verlegung.get());
    return objekte;
}

std::int32_t CDbTabTransfer::Schluessel(const CVerlegung& verlegung) const { return verlegung.m_nNummer; }

bool CDbTabTransfer::IstGeloescht(const CVerlegung& verlegung) const { return verlegung.IsGeloescht(); }

CVerlegung* CDbTabTransfer::Finden(std::int32_t nummer) const { return TheTavero().GetVerlegung(nummer, 0); }

bool CDbTabTransfer::ObjektLoeschen(CVerlegung& verlegung)
{
    verlegung.m_nFlags |= CVerlegung::kGeloescht;
    return true;
}

std::string CDbTabTransfer::GetListText() const { return LinguaText(kTextVerlegung, 3); }

std::string CDbTabTransfer::GetElementText() const
{
    const CVerlegung* verlegung = Aktuell();
    return GetListText() + ": " + std::to_string(verlegung != nullptr ? verlegung->m_nNummer : 0);
}

bool CDbTabTransfer::ReadSatz()
{
    auto* satz = dynamic_cast<CDbTransfer*>(GetRecord());
    if (satz == nullptr) return false;
    CTavero& tavero = TheTavero();
    CVerlegung* verlegung = ImSyncZyklus() ? Finden(satz->m_Id) : nullptr;
    if (verlegung == nullptr) {
        auto neu = std::make_unique<CVerlegung>();
        neu->m_nNummer = satz->m_Id;
        verlegung = &tavero.AddVerlegung(std::move(neu));
        m_bModelChanged = true;
    }
    SetAktuell(verlegung);
    const CElListe* lehrer = TheDaten().GetListe('L');
    verlegung->m_pLehrer = lehrer != nullptr ? lehrer->FindByNr(satz->m_TEACHER_ID, 1) : nullptr;
    // Flags carries nothing.
    ExchangeFields(*satz, kSatzZuElement);
    tavero.m_nMaxVerlegung = std::max(tavero.m_nMaxVerlegung, verlegung->m_nNummer);
    verlegung->LinkVertretungen();
    return true;
}

CDbElement0* CDbTabTransfer::UpdateSatz(int /*zeile*/)
{
    CVerlegung* verlegung = Aktuell();
    CopyElementToSatz(m_Puffer, verlegung == nullptr || verlegung->IsGeloescht());
    m_Puffer.m_Flags.clear();
    if (verlegung == nullptr || !verlegung->IsValid()) {
        m_Puffer.m_Deleted = true;
        return &m_Puffer;
    }
    m_Puffer.m_TEACHER_ID = verlegung->m_pLehrer != nullptr ? verlegung->m_pLehrer->m_nNummer : 0;
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabTransfer::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbTransfer*>(&satz0);
    CVerlegung* verlegung = Aktuell();
    if (satz == nullptr || verlegung == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz->m_Id = verlegung->m_nNummer;
        satz->m_LESSON_ID = verlegung->m_nUntNr;
        satz->m_LessonFrom = static_cast<std::uint8_t>(verlegung->m_nVonStunde);
        satz->m_LessonTo = static_cast<std::uint8_t>(verlegung->m_nNachStunde);
        satz->m_DateFrom = TagYmd(verlegung->m_nVonTag);
        satz->m_DateTo = TagYmd(verlegung->m_nNachTag);
    } else if ((flags & kSatzZuElement) != 0) {
        verlegung->m_nNummer = satz->m_Id;
        verlegung->m_nUntNr = satz->m_LESSON_ID;
        verlegung->m_nVonStunde = satz->m_LessonFrom;
        verlegung->m_nNachStunde = satz->m_LessonTo;
        verlegung->m_nVonTag = YmdTag(satz->m_DateFrom);
        verlegung->m_nNachTag = YmdTag(satz->m_DateTo);
    }
}
