#include "calendar/kalender.h"

#include <algorithm>
#include <cstdio>

#include "base/logdatei.h"
#include "base/lokalzeit.h"
#include "base/programm.h"
#include "base/schuljahrbasis.h"
#include "base/textformen.h"
#include "calendar/kalenderdienste.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/kalendermarken.h"
#include "model/periodenverw.h"
#include "model/schule.h"

namespace {

// Day-table bits that make a day lesson-free, and the public-holiday bit.
constexpr std::uint8_t kKalTabelleFrei = 0x07;
constexpr std::uint8_t kKalTabelleFeiertag = 0x08;

std::string KalLangText(int tag) { return CTagInfo(tag).m_strLang; }

}  // namespace

IKalenderDienste* GetKalenderDienste() { return TheDienste().Get<IKalenderDienste>(); }
IKalenderDienste* SetKalenderDienste(IKalenderDienste* dienste) { return TheDienste().Set<IKalenderDienste>(dienste); }

CKalender& TheKalender() { return TheSchule().Teil<CKalender>(); }

CKalender::CKalender() = default;
CKalender::~CKalender() { DeleteTage(); }

std::time_t CKalender::Jetzt() const { return m_Uhr ? m_Uhr() : std::time(nullptr); }

int CKalender::ErsterTag() const { return AktuellesSchuljahr().GetBeginn().GetTag(); }
int CKalender::LetzterTag() const { return AktuellesSchuljahr().GetEnde().GetTag(); }

void CKalender::DeleteTage()
{
    m_Tage.clear();
    m_AktTagInfo = CTagInfo();
    m_Flags = 0;
    m_VorDatum.Reset();
    m_MerkDatum.Reset();
    m_pAktTag = nullptr;
    m_pLeseTag = nullptr;
    m_pGrid = nullptr;
}

void CKalender::Build()
{
    DeleteTage();
    const int erster = ErsterTag();
    const int letzter = LetzterTag();
    if (erster > 0) {
        for (int tag = erster; tag <= letzter; ++tag) m_Tage.push_back(std::make_unique<CKalTag>(tag));
    }
    m_pAktTag = m_Tage.empty() ? nullptr : m_Tage.front().get();
    m_pLeseTag = m_pAktTag;

    // Today's month and day, as a day of the school year.
    int heute = erster;
    if (const auto teile = LokaleZeitteile(Jetzt())) {
        char text[8];
        std::snprintf(text, sizeof text, "%04d", (teile->tm_mon + 1) * 100 + teile->tm_mday);
        const int tag = DatumFromText(text, 4).GetTag();
        if (tag >= erster && tag <= letzter) heute = tag;
    }
    m_AktDatum = CDatum::FromTag(heute);
    m_AktTagInfo.SetTag(heute);
}

CKalTag* CKalender::GetTag(int tag) const
{
    if (m_Tage.empty()) return nullptr;
    const long index = static_cast<long>(tag) - m_Tage.front()->m_Datum.GetTag();
    if (index < 0 || index >= static_cast<long>(m_Tage.size())) return m_Tage.front().get();
    return m_Tage[static_cast<std::size_t>(index)].get();
}

bool CKalender::HatTag(int tag) const
{
    return !m_Tage.empty() && tag >= m_Tage.front()->m_Datum.GetTag() && tag <= m_Tage.back()->m_Datum.GetTag();
}

void KalenderMarkenAnmelden()
{
    SetStundeMarkiertFn([](int tag, int periode) {
        const CKalender& kalender = TheKalender();
        return kalender.HatTag(tag) && kalender.IstUnterrichtsfrei(tag, periode, 0);
    });
}

bool CKalender::IstUnterrichtsfrei(int tag, int stunde, int optionen) const
{
    const CKalTag* kalTag = GetTag(tag);
    if (kalTag == nullptr) return false;
    if (kalTag->IstFeiertag()) return (optionen & kOhneFeiertage) == 0;
    if ((optionen & kNurFeiertage) != 0) return false;
    if (kalTag->IstUnterrichtsfrei()) return true;
    if (stunde == 0) return false;
    return kalTag->IstFreieStunde(stunde);
}

void CKalender::UpdateTagFlags()
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    for (const auto& kalTag : m_Tage) {
        const CSjTag* satz = sj.GetTagRecord(kalTag->m_Datum.GetTag());
        kalTag->m_Flags &= static_cast<std::uint8_t>(~(CKalTag::kUnterrichtsfrei | CKalTag::kFeiertag));
        if (satz == nullptr) continue;
        if ((satz->m_nFlags & kKalTabelleFeiertag) != 0) kalTag->m_Flags |= CKalTag::kFeiertag;
        if ((satz->m_nFlags & kKalTabelleFrei) != 0) kalTag->m_Flags |= CKalTag::kUnterrichtsfrei;
    }
}

void CKalender::Normalize()
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    for (const auto& kalTag : m_Tage) {
        const CSjTag* satz = sj.GetTagRecord(kalTag->m_Datum.GetTag());
        if (satz != nullptr && (satz->m_nFlags & kKalTabelleFrei) != 0) kalTag->m_Flags |= CKalTag::kUnterrichtsfrei;
        if (!kalTag->m_AltText.empty() && kalTag->m_Texte.empty()) {
            CKalTagText text;
            text.m_Text = kalTag->m_AltText;
            kalTag->m_Texte.push_back(std::move(text));
        }
    }
    const int akt = m_AktDatum.GetTag();
    m_pAktTag = akt >= ErsterTag() && akt <= LetzterTag() ? GetTag(akt) : GetTag(ErsterTag());
}

int CKalender::SetAktTag(int tag, IHDocAnsicht* sender, bool update)
{
    IKalenderDienste* dienste = GetKalenderDienste();
    CPeriodenVerw& perioden = ThePeriodenVerw();
    if (perioden.m_nBeschaeftigt != 0) return 0;
    if (dienste != nullptr && dienste->PeriodenWechselLaeuft()) return 0;
    if (tag < ErsterTag() || tag > LetzterTag() || m_Tage.empty()) return 0;
    if ((m_Flags & kTagGesetzt) != 0 && tag == m_AktDatum.GetTag()) return 0;

    m_VorDatum = m_AktDatum;
    m_pAktTag = GetTag(tag);
    WriteLogLine("Tageswechsel: " + KalLangText(m_VorDatum.GetTag()) + " -> " + KalLangText(tag));
    m_AktDatum = CDatum::FromTag(tag);
    m_Flags |= kTagGesetzt;
    m_AktTagInfo.SetTag(tag);

    int ergebnis = 0;
    const int periode = m_AktTagInfo.m_nPeriode;
    if (periode != perioden.m_nAktivIndex && perioden.GetPeriode(periode) != nullptr) {
        if (dienste != nullptr) {
            dienste->SetPeriodenWechsel(true);
            dienste->SperreVtrMasken(true);
        }
        CDaten& daten = TheDaten();
        daten.RefreshViews(0);
        perioden.Wechseln(perioden.m_pAktivePeriode, perioden.GetPeriode(periode), 0);
        daten.OpenStartWindows();
        if (dienste != nullptr) {
            dienste->SperreVtrMasken(false);
            dienste->SetPeriodenWechsel(false);
            dienste->UpdateToolbars();
        }
        ergebnis = 1;
    }

    if (m_pGrid != nullptr && dienste != nullptr && dienste->HatTagesTitel()) dienste->SetTagesTitel(TagesTitel());
    if (update) {
        if (dienste != nullptr) dienste->CheckZaehlerTag(m_VorDatum.GetTag(), tag);
        if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(sender, kHintTag);
    }
    return ergebnis;
}

std::string CKalender::TagesTitel() const
{
    const CPeriodenVerw& perioden = ThePeriodenVerw();
    const int periode = m_AktTagInfo.m_nPeriode;
    std::string titel = m_AktTagInfo.m_strLang + " " + m_AktTagInfo.m_strWochentag;
    if (periode < static_cast<int>(perioden.m_apPerioden.size()) && !perioden.m_apPerioden.empty()) {
        titel += " / " + perioden.m_apPerioden[static_cast<std::size_t>(periode)]->m_strName;
    }
    return titel;
}

void CKalender::SetAktTagErneut()
{
    IKalenderDienste* dienste = GetKalenderDienste();
    if (m_pGrid != nullptr) {
        m_Flags &= static_cast<std::uint8_t>(~kTagGesetzt);
        SetAktTag(m_MerkDatum.GetTag(), nullptr, dienste != nullptr && dienste->HatTagesTitel());
        return;
    }
    const int planungsTag = dienste != nullptr ? dienste->GetPlanungsTag() : 0;
    SetAktTag(planungsTag != 0 ? planungsTag : m_MerkDatum.GetTag(), nullptr, false);
}

std::string CKalender::FreiTageText(int erster, int letzter) const
{
    std::string text;
    if (letzter < erster) return text;
    for (int tag = erster; tag <= letzter; ++tag) {
        const CTagInfo info(tag);
        if ((info.m_nFlags & CTagInfo::kSchultag) == 0) continue;
        const CKalTag* kalTag = GetTag(tag);
        if (kalTag == nullptr) continue;
        const bool stunden = !kalTag->m_FreieStunden.empty();
        if (!kalTag->IstUnterrichtsfrei() && !stunden) continue;
        text += info.m_strWochentag + " ";
        if (stunden) text += NumberListText(kalTag->m_FreieStunden);
    }
    return text;
}
