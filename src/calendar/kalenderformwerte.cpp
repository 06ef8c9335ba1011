#include "calendar/kalenderformwerte.h"

#include <string>

#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/textformen.h"
#include "calendar/kalender.h"
#include "calendar/kalenderdienste.h"
#include "model/absenzgrund.h"
#include "model/dokumentaenderung.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"

namespace {

// The shift between a period and its label (label of period 1 minus 1).
int KalStundenVersatz() { return TheZeitraster().m_nErsteNummer - 1; }

std::string KalOhneRand(const std::string& text)
{
    const auto anfang = text.find_first_not_of(" \t\r\n");
    if (anfang == std::string::npos) return {};
    const auto ende = text.find_last_not_of(" \t\r\n");
    return text.substr(anfang, ende - anfang + 1);
}

bool KalDarfBearbeiten() { return CDbTabUser::CheckEdit(nullptr, CKalenderFormWerte::kRechtKalTag, 0, 1) != 0; }

}  // namespace

std::string KalFreieStundenText(const CKalTag& tag) { return NumberListText(tag.m_FreieStunden, KalStundenVersatz()); }

void KalFreieStundenLesen(CKalTag& tag, const std::string& text)
{
    tag.m_FreieStunden.clear();
    const std::string getrimmt = KalOhneRand(text);
    if (!getrimmt.empty()) NumberListFromText(getrimmt, tag.m_FreieStunden, -KalStundenVersatz());
}

void CKalenderFormWerte::LadeTag()
{
    const CKalender& kalender = TheKalender();
    const CKalTag* tag = kalender.m_pAktTag;
    m_nDatum = kalender.m_AktDatum.GetTag();
    m_nWoche = kalender.m_AktTagInfo.m_nKW;
    if (tag == nullptr) return;
    m_bFeiertag = tag->IstFeiertag();
    m_bUnterrichtsfrei = tag->IstUnterrichtsfrei();
    m_Notiz = tag->m_Text;
    m_AltText = tag->m_AltText;
    m_FreieStundenText = KalFreieStundenText(*tag);
    const std::string titel = LinguaText(22173, 1);
    m_TagesTexteKnopf = tag->m_Texte.empty() ? titel : std::to_string(tag->m_Texte.size()) + " " + titel;
    m_ErsterText = tag->m_Texte.empty() ? " " : tag->m_Texte.front().m_Text;
    m_WochenTyp = AktuellesSchuljahr().m_nWochenTypen > 1 ? std::string(1, kalender.m_AktTagInfo.m_cWochenTyp) : " ";
    m_Grund = tag->m_pGrund != nullptr ? tag->m_pGrund->m_strName : " ";
}

bool CKalenderFormWerte::Geaendert() const
{
    const CKalTag* tag = TheKalender().m_pAktTag;
    if (tag == nullptr) return false;
    return m_FreieStundenText != KalFreieStundenText(*tag) || m_Notiz != tag->m_Text ||
           m_bFeiertag != tag->IstFeiertag() || m_bUnterrichtsfrei != tag->IstUnterrichtsfrei();
}

CKalenderFormWerte::Ergebnis CKalenderFormWerte::SpeichereTag(int erster, int letzter)
{
    const IKalenderDienste* dienste = GetKalenderDienste();
    if (dienste != nullptr && dienste->PeriodenWechselLaeuft()) return Ergebnis::Unveraendert;
    CKalTag* tag = TheKalender().m_pAktTag;
    if (tag == nullptr || !Geaendert()) return Ergebnis::Unveraendert;
    if (!KalDarfBearbeiten()) {
        LadeTag();
        return Ergebnis::Verweigert;
    }
    tag->SetFreiTyp(m_bUnterrichtsfrei, m_bFeiertag, erster, letzter);
    const WordArray vorher = tag->m_FreieStunden;
    KalFreieStundenLesen(*tag, m_FreieStundenText);
    if (tag->m_FreieStunden != vorher) MarkDokumentGeaendert();
    if (m_Notiz != tag->m_Text) {
        tag->m_Text = m_Notiz;
        MarkDokumentGeaendert();
    }
    if (m_AltText != tag->m_AltText) {
        tag->m_AltText = m_AltText;
        MarkDokumentGeaendert();
    }
    return Ergebnis::Gespeichert;
}

bool CKalenderFormWerte::SetzeGrund(CAbsenzGrund* grund)
{
    CKalTag* tag = TheKalender().m_pAktTag;
    if (tag == nullptr || tag->m_pGrund == grund || !KalDarfBearbeiten()) return false;
    tag->m_pGrund = grund;
    // A changed reason is a change of the data file too.
    MarkDokumentGeaendert();
    return true;
}
