// The id changes of a correction package and the teaching-subject ids.

#include "interfaces/estat/estatkorrektur.h"

#include <string>

#include "base/int64text.h"
#include "base/kennbuchstaben.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatdaten.h"
#include "model/adresse.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/klammerfeld.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/leliste.h"
#include "model/sttafel.h"
#include "values/statpaare.h"

namespace estatkorrektur {
namespace {

// Value list 46, the teaching subjects.
constexpr int kLehrfachListe = 0x8000;
// The field of a subject's statistics text and of a teaching subject's
// text that holds the teaching-subject id, and the qualification type's.
constexpr int kLehrfachFeld = 1;
constexpr int kTypFeld = 3;
// The employment id in the teacher's statistics text.
constexpr int kBeschaeftigungFeld = 10;

CElListe* Liste(char art) { return TheDaten().GetListe(art); }

// Every element of the kind, deleted ones too, in list order.
template <class T, class Fn>
void FuerAlle(char art, Fn&& fn)
{
    CElListe* liste = Liste(art);
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        if (auto* t = dynamic_cast<T*>(element.get())) {
            if (fn(*t)) return;
        }
    }
}

// The element, not deleted, whose E-Stat id is the text.
CElement* NachId(char art, const std::string& id)
{
    CElListe* liste = Liste(art);
    return liste != nullptr ? liste->FindByKey(id, 0) : nullptr;
}

void IdAendern(char art, std::int64_t alt, std::int64_t neu)
{
    if (CElement* element = NachId(art, Int64ToStr(alt))) element->m_strFremdschluessel = Int64ToStr(neu);
}

// The first teacher whose list holds the old id: that entry takes the new.
void ListenIdAendern(std::unique_ptr<CLeListe> CLe::*liste, std::int64_t alt, std::int64_t neu)
{
    FuerAlle<CLe>('L', [&](CLe& le) {
        if ((le.*liste) == nullptr) return false;
        for (CLeListenEintrag& eintrag : (le.*liste)->m_aEintraege) {
            if (eintrag.m_nNummer == alt) {
                eintrag.m_nNummer = neu;
                return true;
            }
        }
        return false;
    });
}

bool LeerOderNull(std::string_view text) { return text.empty() || text == "0"; }

}  // namespace
}  // namespace estatkorrektur

int EStatKorrekturAnwenden(std::string_view spalte, std::int64_t /*datensatz*/, std::int64_t alt, std::int64_t neu)
{
    using namespace estatkorrektur;
    const std::string altText = Int64ToStr(alt);
    const std::string neuText = Int64ToStr(neu);
    if (spalte == "LEH_LEHRER_ID") {
        IdAendern('L', alt, neu);
    } else if (spalte == "KL_KLASSE_ID") {
        IdAendern('K', alt, neu);
    } else if (spalte == "KST_KLASSE_STUNDENTAFEL_ID") {
        // The row id is the class id + the row number x 1000.
        int index = -1;
        if (CStTafel* tafel = FindStundentafelZeile(Int64ToStr(alt / 1000), index)) {
            tafel->m_aFaecher[static_cast<std::size_t>(index)].m_aStatistik[kSttEStatWert] =
                static_cast<std::int32_t>(neu);
            SttGeaendert(*tafel);
        }
    } else if (spalte == "SCH_SCHUELER_ID") {
        if (CElement* student = NachId('T', altText)) {
            student->m_strFremdschluessel = neuText;
            if (student->m_strName == altText) student->m_strName = neuText;
        }
    } else if (spalte == "ADR_ADRESSE_ID") {
        FuerAlle<CLe>('L', [&](CLe& le) {
            if (le.m_pAdresse == nullptr || le.m_pAdresse->m_nNummer != alt) return false;
            le.m_pAdresse->m_nNummer = neu;
            return true;
        });
    } else if (spalte == "BV_BESCHAEFT_VERH_ID") {
        FuerAlle<CLe>('L', [&](CLe& le) {
            const std::string_view feld = GetKlammerFeld(le.m_strFremddaten, kBeschaeftigungFeld);
            if (feld.empty() || feld != altText) return false;
            SetKlammerFeld(le.m_strFremddaten, kBeschaeftigungFeld, neuText);
            return true;
        });
    } else if (spalte == "LR_LEHRER_REDUKTION_ID") {
        ListenIdAendern(&CLe::m_pReduktionen, alt, neu);
    } else if (spalte == "LF_LEHRER_FKT_AUFG_ID") {
        ListenIdAendern(&CLe::m_pFunktionen, alt, neu);
    } else if (spalte == "VO_VORGANG_ID") {
        ListenIdAendern(&CLe::m_pVorgaenge, alt, neu);
    } else if (spalte == "LB_LEHRERBEFAEHIGUNG_ID") {
        FuerAlle<CLe>('L', [&](CLe& le) {
            CStatPaarListe paare;
            ReadStatPaare(le, paare);
            for (CStatPaar& paar : paare) {
                if (paar.erstes != alt) continue;
                paar.erstes = neu;
                WriteStatPaare(le, paare);
                return true;
            }
            return false;
        });
    } else if (spalte == "LEF_LEHRFACH_ID") {
        FuerAlle<CLe>('L', [&](CLe& le) {
            for (CLbef& lbef : le.m_aLbef) {
                if (static_cast<std::int64_t>(lbef.m_nNummer) != alt) continue;
                lbef.m_nNummer = static_cast<std::int32_t>(neu);
                break;
            }
            return false;
        });
    }
    return 0;
}

void EStatLehrfaecherZuordnen()
{
    using namespace estatkorrektur;
    CEStatDaten& daten = GetEStatDaten();
    daten.LoadTabellen(kLehrfachListe, kEStatAlleEinzeln);
    if (const CEStatWerte* liste = daten.TabelleVonFlag(kLehrfachListe)) {
        FuerAlle<CFa>('F', [&](CFa& fach) {
            if (!GetKlammerFeld(fach.m_strFremddaten, kLehrfachFeld).empty()) return false;
            for (const auto& wert : *liste) {
                if (CompareNational(wert->Code, fach.m_strName) == 0 || CompareNational(wert->Text, fach.m_strName) == 0 ||
                    CompareNational(wert->Text, fach.m_strLangname) == 0) {
                    SetKlammerFeld(fach.m_strFremddaten, kLehrfachFeld, Int64ToStr(wert->Id));
                }
            }
            return false;
        });
    }
    CElListe* faecher = Liste('F');
    FuerAlle<CLe>('L', [&](CLe& le) {
        for (CLbef& lbef : le.m_aLbef) {
            if (LeerOderNull(GetKlammerFeld(lbef.m_strText, kLehrfachFeld)) && faecher != nullptr) {
                const CElement* fach = faecher->FindByName(lbef.m_strFach, CElListe::kNameStill);
                if (fach != nullptr) {
                    const std::string id(GetKlammerFeld(fach->m_strFremddaten, kLehrfachFeld));
                    if (!LeerOderNull(id)) SetKlammerFeld(lbef.m_strText, kLehrfachFeld, id);
                }
            }
            if (LeerOderNull(GetKlammerFeld(lbef.m_strText, kTypFeld))) {
                CStatPaarListe paare;
                if (ReadStatPaare(le, paare) == 1) SetKlammerFeld(lbef.m_strText, kTypFeld, Int64ToStr(paare.front().erstes));
            }
        }
        return false;
    });
}

CStTafel* FindStundentafelZeile(std::string_view zeilenId, int& index)
{
    index = -1;
    const auto nummer = static_cast<std::int32_t>(StrToInt64(zeilenId));
    // 0 is no row number: an unnumbered line is never the row.
    CElListe* liste = estatkorrektur::Liste('S');
    if (liste == nullptr || nummer == 0) return nullptr;
    for (const auto& element : liste->Elemente()) {
        auto* tafel = dynamic_cast<CStTafel*>(element.get());
        if (tafel == nullptr || tafel->IsGeloescht()) continue;
        for (std::size_t i = 0; i < tafel->m_aFaecher.size(); ++i) {
            if (tafel->m_aFaecher[i].m_aStatistik[kSttEStatWert] != nummer) continue;
            index = static_cast<int>(i);
            return tafel;
        }
    }
    return nullptr;
}

CKla* FindKlasseZuStundentafel(const CStTafel* tafel)
{
    CElListe* klassen = estatkorrektur::Liste('K');
    if (klassen == nullptr || tafel == nullptr) return nullptr;
    for (const auto& element : klassen->Elemente()) {
        auto* kla = dynamic_cast<CKla*>(element.get());
        if (kla != nullptr && !kla->IsGeloescht() && kla->m_pStTafel == tafel) return kla;
    }
    return nullptr;
}
