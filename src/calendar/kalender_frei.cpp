// The calendar form's free marks of a day: a lesson-free day or a public
// holiday is a single-day entry of the holiday list, and the school year's
// day table is built again from that list.

#include "calendar/kalender.h"

#include <algorithm>
#include <memory>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "calendar/kalenderdienste.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/schuljahr.h"
#include "model/untdatenbank.h"

namespace {

// "Mehrere unterrichtsfreie Tage" / "bitte als Ferien eingeben."
constexpr int kKalMehrereTage = 22003;
// The user action (and access right) of the holidays.
constexpr int kKalAktionFerien = 22;

}  // namespace

void CKalTag::SetFreiTyp(bool frei, bool feiertag, int erster, int letzter)
{
    if (erster < letzter) ShowMeldung(kKalMehrereTage);
    // In database mode the holidays are changed only with their access
    // right and within their user action; a refusal changes nothing.
    if (CDbTabUser::CheckRecht(kKalAktionFerien) == 0) return;
    const CDbAktionsKlammer aktion(kKalAktionFerien);
    if (!aktion.Erlaubt()) return;

    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int tag = std::clamp(erster, sj.GetBeginn().GetTag(), std::max(sj.GetBeginn().GetTag(), sj.m_Ende.GetTag()));
    if (feiertag) frei = true;
    m_Flags = static_cast<std::uint8_t>((m_Flags & ~(kUnterrichtsfrei | kFeiertag)) | (frei ? kUnterrichtsfrei : 0) |
                                        (feiertag ? kFeiertag : 0));

    CElListe& liste = TheFerienListe();
    bool gefunden = false;
    bool geaendert = false;
    for (int i = 0; i < liste.GetSize(); ++i) {
        auto* ferien = dynamic_cast<CFerien*>(liste.GetAt(i));
        if (ferien == nullptr || ferien->m_Von.GetTag() > tag || ferien->m_Bis.GetTag() < tag) continue;
        const bool einTag = ferien->m_Von.GetTag() == ferien->m_Bis.GetTag();
        if (feiertag && !einTag) continue;
        if (frei) {
            ferien->SetGeloescht(false);
            if ((ferien->m_nFlagF != 0) != feiertag) geaendert = true;
            ferien->m_nFlagF = feiertag ? 1 : 0;
            gefunden = true;
        } else if (einTag) {
            ferien->SetGeloescht(true);
            gefunden = true;
            geaendert = true;
        } else {
            ShowMeldung(kKalMehrereTage);
        }
    }
    const bool neu = !gefunden && frei;
    if (!neu && !geaendert) return;
    if (neu) {
        auto ferien = std::make_unique<CFerien>();
        const CTagInfo info(tag);
        ferien->m_strName = info.m_strKurz;
        ferien->m_strLangname = info.m_strLang;
        ferien->m_Von = CDatum::FromTag(tag);
        ferien->m_Bis = CDatum::FromTag(tag);
        ferien->m_nFlagF = feiertag ? 1 : 0;
        liste.Add(std::move(ferien));
    }

    IKalenderDienste* dienste = GetKalenderDienste();
    if (dienste != nullptr) dienste->SperreVtrMasken(true);
    MarkDokumentGeaendert();
    TheSchuljahr().BuildKalender();
    if (dienste != nullptr) dienste->SperreVtrMasken(false);
}
