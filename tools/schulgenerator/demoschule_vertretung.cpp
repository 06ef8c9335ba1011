// The demo school's substitution planning: the stand-by duties of the
// upper school's teachers, and one school week with teacher absences and
// an excursion of grade 12. The absences make their open substitutions as
// the absence mask does; part of them the planner has decided already (a
// substitute, a substitute in another room, a cancellation), the rest wait
// for a substitute and the proposals.

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/datum.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "schulgenerator/demoschule.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"

namespace demoschule {

namespace {

// The periods of the stand-by duties on every day.
constexpr std::array kBereitschaftsPerioden{2, 4};

bool IstOberstufe(const CUnt& unt)
{
    return std::any_of(unt.m_apKla.begin(), unt.m_apKla.end(), [](const CKla* kla) { return kla->m_nJahrgang >= 11; });
}

// The teachers of the upper school's courses, in the order of the teacher list.
std::vector<CLe*> OberstufenLehrer()
{
    std::set<const CLe*> kurs;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht() || !IstOberstufe(*unt)) continue;
        kurs.insert(unt->m_apLe.begin(), unt->m_apLe.end());
    }
    std::vector<CElement*> alle;
    TheDaten().GetListe('L')->GetElemente(alle, 0);
    std::vector<CLe*> lehrer;
    for (CElement* element : alle) {
        auto* le = static_cast<CLe*>(element);
        if (kurs.contains(le)) lehrer.push_back(le);
    }
    return lehrer;
}

template <class T>
std::vector<T*> Elemente(char art)
{
    std::vector<CElement*> alle;
    TheDaten().GetListe(art)->GetElemente(alle, 0);
    std::vector<T*> elemente;
    for (CElement* element : alle) {
        if (element->m_strName != "." && element->m_strName != "?") elemente.push_back(static_cast<T*>(element));
    }
    return elemente;
}

CAbsenzGrund* Grund(const char* kurz, const char* lang)
{
    auto* grund = static_cast<CAbsenzGrund*>(TheDaten().GetListe('W')->GetOrCreate(kurz, 0, nullptr));
    grund->m_strLangname = lang;
    return grund;
}

CDatum Datum(int ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum;
}

// The teachers with a placed lesson on the weekday, in the order of the list.
std::vector<CLe*> LehrerMitUnterricht(int wochentag)
{
    std::vector<CLe*> lehrer;
    for (CLe* le : Elemente<CLe>('L')) {
        const CZeitraster& raster = TheZeitraster();
        int stunden = 0;
        for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) {
            if (!le->IsStundeFrei(raster.GetStundenNr(wochentag, periode))) ++stunden;
        }
        if (stunden >= 2) lehrer.push_back(le);
    }
    return lehrer;
}

// The first element of the list free at the record's slot that is not
// the record's own, from the n-th on.
template <class T>
T* Frei(const std::vector<T*>& elemente, const CVertretung& v, std::size_t n, bool lehrer)
{
    const int slot = TheZeitraster().GetStundenNr(v.m_Tag.GetWochentag(), v.m_nStunde);
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        T* element = elemente[(n + i) % elemente.size()];
        if (element == v.m_pLehrer || element == v.m_pRaum || !element->IsStundeFrei(slot)) continue;
        if (lehrer && !v.CheckVertreter(element)) continue;
        return element;
    }
    return nullptr;
}

struct SAbsenz {
    int von;         // yyyymmdd
    int bis;
    int stundeVon;
    int stundeBis;
    bool fortbildung;
};

// Eight absences of the week: sick days and further trainings.
constexpr std::array<SAbsenz, 8> kAbsenzen{{
    {20241118, 20241119, 1, 8, false},
    {20241118, 20241118, 1, 4, true},
    {20241119, 20241119, 1, 8, false},
    {20241119, 20241120, 1, 8, false},
    {20241120, 20241120, 3, 8, true},
    {20241121, 20241122, 1, 8, false},
    {20241122, 20241122, 1, 8, false},
    {20241122, 20241122, 1, 4, true},
}};

}  // namespace

void BereitschaftenAnlegen()
{
    auto* fach = static_cast<CFa*>(TheDaten().GetListe('F')->GetOrCreate("BER", 0, nullptr));
    fach->m_strLangname = "Bereitschaft";
    fach->m_nCodes2 |= CFa::kBereitschaft;
    const std::vector<CLe*> lehrer = OberstufenLehrer();
    if (lehrer.empty()) return;
    const CZeitraster& raster = TheZeitraster();
    std::size_t naechster = 0;
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        for (const int periode : kBereitschaftsPerioden) {
            const int slot = raster.GetStundenNr(tag, periode);
            for (std::size_t i = 0; i < lehrer.size(); ++i) {
                CLe* le = lehrer[(naechster + i) % lehrer.size()];
                if (!le->IsStundeFrei(slot)) continue;
                naechster += i + 1;
                auto neu = std::make_unique<CUnt>();
                neu->m_nStunden = 1;
                neu->m_nOffen = 1;
                neu->ResetStd();
                CUnt* unt = CUnt::InsertNew(std::move(neu), -1, le, fach, nullptr);
                bool neuePlatzierung = false;
                if (CUntStd* std = unt->PlaceAt(tag, periode, 0, neuePlatzierung)) {
                    std->m_nFlags |= CUntStd::kFixiert;
                    unt->RegisterStd(*std, 0);
                }
                unt->RecountOffen();
                break;
            }
        }
    }
}

void AbsenzwocheAnlegen()
{
    CAbsenzGrund* krank = Grund("KR", "Krankheit");
    CAbsenzGrund* fortbildung = Grund("FB", "Fortbildung");
    CAbsenzGrund* exkursion = Grund("EX", "Exkursion");
    CTavero& tavero = TheTavero();
    std::set<const CLe*> abwesend;
    for (const SAbsenz& a : kAbsenzen) {
        const CDatum von = Datum(a.von);
        CLe* wer = nullptr;
        for (CLe* le : LehrerMitUnterricht(von.GetWochentag())) {
            if (!abwesend.contains(le)) {
                wer = le;
                break;
            }
        }
        if (wer == nullptr) continue;
        abwesend.insert(wer);
        CAbsenz& absenz = tavero.CAbsenzNeu();
        absenz.SetElement(wer);
        absenz.m_Von = von;
        absenz.m_Bis = Datum(a.bis);
        absenz.m_nStundeVon = a.stundeVon;
        absenz.m_nStundeBis = a.stundeBis;
        absenz.m_pGrund = a.fortbildung ? fortbildung : krank;
        absenz.Commit();
    }

    // Grade 12 goes on an excursion on Thursday with one of its teachers.
    CElement* jahrgang = TheDaten().GetListe('K')->FindByName("12", 0);
    CLe* begleiter = nullptr;
    for (CLe* le : LehrerMitUnterricht(Datum(kExkursionsTag).GetWochentag())) {
        if (abwesend.contains(le)) continue;
        const bool zwoelf = std::any_of(TheUntListe().Unterrichte().begin(), TheUntListe().Unterrichte().end(), [&](const auto& unt) {
            return !unt->IsGeloescht() && std::find(unt->m_apLe.begin(), unt->m_apLe.end(), le) != unt->m_apLe.end() &&
                   std::find(unt->m_apKla.begin(), unt->m_apKla.end(), jahrgang) != unt->m_apKla.end();
        });
        if (zwoelf) {
            begleiter = le;
            break;
        }
    }
    if (jahrgang != nullptr) {
        CVeranstaltung& fahrt = tavero.NeueVeranstaltung();
        fahrt.m_nNummer = tavero.NeueVANr();
        fahrt.m_apKlassen = {jahrgang};
        if (begleiter != nullptr) fahrt.m_apLehrer = {begleiter};
        fahrt.m_Von = Datum(kExkursionsTag);
        fahrt.m_Bis = fahrt.m_Von;
        fahrt.m_nStundeVon = 1;
        fahrt.m_nStundeBis = TheZeitraster().m_nStundenProTag;
        fahrt.m_pGrund = exkursion;
        fahrt.m_strText = "Exkursion Jahrgangsstufe 12";
        fahrt.SetFlag(CVeranstaltung::kGeaendert, true);
        fahrt.Commit();
    }

    // The planner's decisions so far, in the order of the records: a
    // substitute, open, a substitute in another room, a cancellation, open.
    const std::vector<CLe*> lehrer = Elemente<CLe>('L');
    // Another class or course room; the halls and specialist rooms stay
    // with their subjects.
    std::vector<CRaum*> raeume = Elemente<CRaum>('R');
    std::erase_if(raeume, [](const CRaum* raum) { return raum->m_strLangname.find("raum") == std::string::npos; });
    std::vector<CVertretung*> offen;
    for (const auto& v : tavero.GetVertretungen()) {
        if (!v->IsGeloescht() && v->IstLehrerOffen()) offen.push_back(v.get());
    }
    std::size_t n = 0;
    for (CVertretung* v : offen) {
        switch (n++ % 5) {
        case 0:
            v->SetVertreter(Frei(lehrer, *v, n * 7, true));
            break;
        case 2:
            if (CLe* vertreter = Frei(lehrer, *v, n * 7, true)) {
                v->SetVertreter(vertreter);
                if (CRaum* raum = Frei(raeume, *v, n * 3, false)) v->SetRaum(raum, 0);
            }
            break;
        case 3:
            v->SetEntfall(CVertretung::kEntfallBenutzer);
            break;
        default:
            break;
        }
    }
}

}  // namespace demoschule
