// The substitutions other parts of the program make without the planning
// dialog: special duties and room bookings, break supervisions, room
// changes of the planning dialog and records made for a lesson. Every
// record made here is free-standing and has a day entry of its own.

#include <algorithm>
#include <memory>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeigermenge.h"
#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/gang.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untelemente.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"

namespace {

// Question whether a room may be used twice.
constexpr int kFrageRaumDoppelt = 20025;
// The right to plan substitutions in database mode.
constexpr int kRechtVertretung = 244;
// Austrian school type whose substitutions take the subject's mark letter.
constexpr int kSchulartMerkZeichen = 3;

// The state bits of a room that make it unavailable for a booking.
bool EinsatzRaumBelegt(const CVtrZustand& zustand)
{
    constexpr std::uint8_t kS0Belegt = CVtrZustand::kAbwesend | CVtrZustand::kBelegt | CVtrZustand::kVertritt;
    return (zustand.m_nS0 & kS0Belegt) != 0 || (zustand.m_nS2 & CVtrZustand::kGesperrt) != 0;
}

// The absence of the state that belongs to no absence range.
bool EinsatzAbsentOhneZeitraum(const CVtrZustand& zustand)
{
    const CAbsenz* absenz = zustand.m_pAbsenz;
    return absenz != nullptr && (absenz->m_nStatus & (CAbsenz::kZeitraum | CAbsenz::kZeitraumZweit)) == 0;
}

}  // namespace

bool CTavero::EigenerTag(CVertretung& vertretung)
{
    CKalender& kalender = TheKalender();
    const int tag = vertretung.m_Tag.GetTag();
    if (!kalender.HatTag(tag)) return false;
    CKalTag* kalTag = kalender.GetTag(tag);
    auto eintrag = std::make_unique<CAbsenzTag>();
    eintrag->m_pTag = kalTag;
    eintrag->m_nErsteStunde = static_cast<std::uint8_t>(vertretung.m_nStunde);
    eintrag->m_nLetzteStunde = static_cast<std::uint8_t>(vertretung.m_nStunde);
    eintrag->m_Vertretungen.push_back(&vertretung);
    kalTag->m_AbsenzTage.push_back(eintrag.get());
    m_EigeneTage.push_back(std::move(eintrag));
    return true;
}

bool CTavero::HatEigenenTag(const CVertretung& vertretung) const
{
    return std::any_of(m_EigeneTage.begin(), m_EigeneTage.end(), [&vertretung](const std::unique_ptr<CAbsenzTag>& e) {
        return std::find(e->m_Vertretungen.begin(), e->m_Vertretungen.end(), &vertretung) != e->m_Vertretungen.end();
    });
}

void CTavero::EigeneTageLeeren()
{
    for (const auto& eintrag : m_EigeneTage) {
        if (eintrag->m_pTag != nullptr) eintrag->m_pTag->RemoveAbsenzTag(eintrag.get());
    }
    m_EigeneTage.clear();
}

void CTavero::EigeneTageAnhaengen()
{
    CKalender& kalender = TheKalender();
    std::erase_if(m_EigeneTage, [&kalender](const std::unique_ptr<CAbsenzTag>& eintrag) {
        if (eintrag->m_pTag != nullptr) return false;
        const CVertretung* v = eintrag->m_Vertretungen.empty() ? nullptr : eintrag->m_Vertretungen.front();
        if (v == nullptr || !kalender.HatTag(v->m_Tag.GetTag())) return true;
        eintrag->m_pTag = kalender.GetTag(v->m_Tag.GetTag());
        eintrag->m_pTag->m_AbsenzTage.push_back(eintrag.get());
        return false;
    });
}

CVertretung* CTavero::FindSondereinsatz(int stunde, const CElement* vertreter, const CElement* raum,
                                        const CElement* fach, const CElement* klasse, int tag) const
{
    (void)fach;
    (void)klasse;
    for (const auto& eintrag : m_apVertretungen) {
        CVertretung& v = *eintrag;
        if (!v.Hat(CVertretung::kFreistehend) || v.IsGeloescht()) continue;
        if (v.m_Tag.GetTag() != tag || v.m_nStunde != stunde) continue;
        if (vertreter != nullptr && v.m_pVertreter != vertreter) continue;
        if (raum != nullptr && v.m_pVtrRaum != raum) continue;
        return &v;
    }
    return nullptr;
}

CVertretung* CTavero::NeuerSondereinsatz(int stunde, CElement* vertreter, CElement* raum, CElement* fach,
                                         CElement* klasse, int tag)
{
    if (FindSondereinsatz(stunde, vertreter, raum, fach, klasse, tag) != nullptr) return nullptr;
    if (!TheKalender().HatTag(tag)) return nullptr;
    CVertretung& v = NeueVertretung(CDatum::FromTag(tag), stunde);
    v.Setze(CVertretung::kFreistehend, true);
    v.m_pVtrFach = fach;
    v.SetRaum(raum, 4);
    v.SetVertreter(vertreter);
    if (klasse != nullptr) v.m_apVtrKlassen.push_back(klasse);
    EigenerTag(v);
    MarkDokumentGeaendert();
    return &v;
}

int CTavero::PruefeBuchung(const CBuchung& buchung, int modus)
{
    // A booking outside the school year or the time grid has no slot to
    // take: nothing is made, and the test calls the room taken.
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const CZeitraster& raster = TheZeitraster();
    const bool imRaster = buchung.m_nTag >= sj.GetBeginn().GetTag() && buchung.m_nTag <= sj.GetEnde().GetTag() &&
                          buchung.m_nStundeVon >= 1 && buchung.m_nStundeVon <= buchung.m_nStundeBis &&
                          buchung.m_nStundeBis <= raster.m_nStundenProTag && TheKalender().HatTag(buchung.m_nTag);
    if (!imRaster) return modus == kBuchungPruefen ? 2 : 0;
    if (modus == kBuchungAnlegen) {
        if (CDbTabUser::CheckRecht(kRechtVertretung) == 0) return 0;
        for (int stunde = buchung.m_nStundeVon; stunde <= buchung.m_nStundeBis; ++stunde) {
            CVertretung* v = NeuerSondereinsatz(stunde, buchung.m_pLehrer, buchung.m_pRaum, buchung.m_pFach, nullptr,
                                                buchung.m_nTag);
            if (v == nullptr) continue;
            v->m_strText = buchung.m_strText;
            v->Setze(CVertretung::kRaumBuchung, true);
        }
        return 0;
    }
    CVtrZustand zustand;
    for (int stunde = buchung.m_nStundeVon; stunde <= buchung.m_nStundeBis; ++stunde) {
        if (buchung.m_pLehrer != nullptr) {
            zustand.Get(buchung.m_pLehrer, buchung.m_nTag, stunde, 0);
            if (EinsatzAbsentOhneZeitraum(zustand)) return 1;
        }
        if (buchung.m_pRaum != nullptr) {
            zustand.Get(buchung.m_pRaum, buchung.m_nTag, stunde, 0);
            if (EinsatzRaumBelegt(zustand)) return 2;
        }
    }
    return 0;
}

CVertretung* CTavero::NeueAufsichtsVtr(CElement* gang, CElement* lehrer, int tag, int stunde,
                                       const CAufsichtEintrag* aufsicht)
{
    if (gang == nullptr || !TheKalender().HatTag(tag)) return nullptr;
    CVertretung& v = NeueVertretung(CDatum::FromTag(tag), stunde);
    v.SetzeAlle(CVertretung::kFest, CVertretung::kFreistehend);
    v.m_pGang = gang;
    if (aufsicht != nullptr) {
        // The supervision entry names the supervising teacher.
        v.SetVertreter(aufsicht->m_pElement != nullptr ? aufsicht->m_pElement : lehrer);
        v.Setze(CVertretung::kFest, true);
    } else {
        v.SetVertreter(lehrer);
    }
    EigenerTag(v);
    MarkDokumentGeaendert();
    return &v;
}

CVertretung* CTavero::KopiereVtrMitRaum(const CVertretung& vertretung, CElement* raum)
{
    if (!TheKalender().HatTag(vertretung.m_Tag.GetTag())) return nullptr;
    auto kopie = std::make_unique<CVertretung>();
    kopie->CopyFrom(vertretung);
    kopie->m_nNummer = 0;
    kopie->m_Tag = vertretung.m_Tag;
    kopie->m_nStunde = vertretung.m_nStunde;
    kopie->Setze(CVertretung::kFreistehend, true);
    kopie->m_pVtrFach = vertretung.m_pVtrFach;
    kopie->m_pVtrRaum = nullptr;
    kopie->SetRaum(raum, 4);
    kopie->m_pVertreter = nullptr;
    kopie->SetVertreter(vertretung.m_pVertreter);
    CVertretung& v = AddVertretung(std::move(kopie));
    EigenerTag(v);
    MarkDokumentGeaendert();
    return &v;
}

void CTavero::SetzeRaum(CVertretung& vertretung, CElement* raum)
{
    if (m_apMarkiert.size() > 1) {
        SetzeRaumMarkierte(raum);
        return;
    }
    CVertretung* p = vertretung.m_nNummer >= 0 ? &vertretung : KopiereVtrMitRaum(vertretung, raum);
    if (p == nullptr) return;
    const bool ohneVertreter = vertretung.m_pLehrer != nullptr && vertretung.m_pVertreter == nullptr;
    const bool gespeichert = vertretung.m_nNummer > 0 && !vertretung.Hat(CVertretung::kLehrerAbsenz);
    if (ohneVertreter && (gespeichert || vertretung.m_nNummer < 0)) p->SetVertreter(vertretung.m_pLehrer);
    // An occupied room: the planner decides whether it is used twice.
    if (raum != nullptr && !p->m_Tag.IsEmpty()) {
        CVtrZustand zustand;
        zustand.Get(raum, p->m_Tag.GetTag(), p->m_nStunde, 0);
        const bool belegt = std::any_of(zustand.m_Belegung.begin(), zustand.m_Belegung.end(), [p](const CVtrBelegung& b) {
            const bool eigene = b.m_pVertretung == p || (b.m_pUnt != nullptr && p->m_nUntNr > 0 && b.m_pUnt->m_nNummer == p->m_nUntNr);
            return !eigene && (b.m_nMarken & CVtrBelegung::kNichtBlockierend) == 0;
        });
        if (belegt) {
            CUnt* unt = nullptr;
            for (const CVtrBelegung& b : zustand.m_Belegung) {
                if (b.m_pUnt != nullptr && (p->m_nUntNr <= 0 || b.m_pUnt->m_nNummer != p->m_nUntNr)) unt = b.m_pUnt;
            }
            RaumKonflikt(*p, unt, raum);
        }
    }
    p->SetRaum(raum, 0);
    Geaendert();
    MarkDokumentGeaendert();
}

void CTavero::SetzeRaumMarkierte(CElement* raum)
{
    for (CVertretung* v : m_apMarkiert) {
        if (v != nullptr) v->SetRaum(raum, 0);
    }
    Geaendert();
    MarkDokumentGeaendert();
}

CVertretung* CTavero::NeueVtrFuerUnterricht(int tag, int stunde, CUnt* unt, const CUntElementeEintrag* eintrag,
                                            const CUntElementeEintrag& aenderung, char art)
{
    if (!TheKalender().HatTag(tag)) return nullptr;
    auto neu = std::make_unique<CVertretung>();
    CVertretung& v = *neu;
    v.m_Tag = CDatum::FromTag(tag);
    v.m_nStunde = stunde;
    v.Setze(CVertretung::kNeu, true);
    v.Setze(CVertretung::kFreistehend, true);
    if (unt != nullptr) {
        v.m_nUntNr = unt->m_nNummer;
        if (eintrag != nullptr) {
            v.m_pLehrer = eintrag->m_pLe;
            v.m_pFach = eintrag->m_pFa;
            v.m_apKlassen.assign(eintrag->m_apKla.begin(), eintrag->m_apKla.end());
            v.m_pRaum = eintrag->m_pPlatzRaum != nullptr ? eintrag->m_pPlatzRaum : eintrag->m_pGeplRaum;
        } else {
            v.m_pLehrer = unt->m_apLe.empty() ? nullptr : unt->m_apLe.front();
            v.m_pFach = unt->m_apFa.empty() ? nullptr : unt->m_apFa.front();
            v.m_apKlassen.assign(unt->m_apKla.begin(), unt->m_apKla.end());
            v.m_pRaum = unt->GetGeplRaum(1);
        }
    }
    CElement* lehrer = aenderung.m_pLe;
    if (art == 'L' || (art == 'R' && lehrer == v.m_pLehrer)) {
        v.SetVertreter(lehrer);
    } else if (lehrer != nullptr && lehrer->m_strName.starts_with('?')) {
        v.SetVertreter(nullptr);
    } else {
        // A substitute who is not free leaves nothing behind.
        if (!v.CheckVertreter(lehrer)) return nullptr;
        v.SetVertreter(lehrer);
    }
    v.SetFach(aenderung.m_pFa);
    if (TheDaten().GetSchulart() == kSchulartMerkZeichen && aenderung.m_pFa != nullptr) {
        if (HatElementMerkmal(aenderung.m_pFa, "N")) {
            v.m_cStatistik = 'N';
        } else if (HatElementMerkmal(aenderung.m_pFa, "Z")) {
            v.m_cStatistik = 'Z';
        }
    }
    v.SetRaum(aenderung.m_pGeplRaum, art == 'R' ? 4 : 0);
    std::vector<CElement*> klassen(aenderung.m_apKla.begin(), aenderung.m_apKla.end());
    v.SetKlassen(klassen);
    if (v.m_pVertreter == v.m_pLehrer && PtrArraySameSet(v.m_apKlassen, v.m_apVtrKlassen, 0)) v.m_apVtrKlassen.clear();
    CVertretung& angelegt = AddVertretung(std::move(neu));
    EigenerTag(angelegt);
    MarkDokumentGeaendert();
    return &angelegt;
}

void CTavero::RaumAenderung(CUnt& unt, int raumZeile, int slot, CElement* raum)
{
    if (TheKalender().m_AktDatum.IsEmpty()) return;
    const int tag = TheKalender().m_AktDatum.GetTag();
    const CZeitraster& raster = TheZeitraster();
    int periode = 0;
    for (int p = 1; p <= raster.m_nStundenProTag && periode == 0; ++p) {
        if (raster.GetStundenNrZuDatum(tag, p) == slot) periode = p;
    }
    if (periode == 0) return;
    for (std::size_t zeile = 0; zeile < unt.m_aKoppZeilen.size(); ++zeile) {
        const CKoppZeile& koppZeile = unt.m_aKoppZeilen[zeile];
        if (koppZeile.m_nRaumIndex != raumZeile + 1 || koppZeile.m_nLeIndex == 0 ||
            koppZeile.m_nLeIndex > unt.m_apLe.size()) {
            continue;
        }
        CElement* lehrer = unt.m_apLe[koppZeile.m_nLeIndex - 1];
        if (lehrer == nullptr) continue;
        // A record the teacher already has for the lesson there takes the
        // room; otherwise the change becomes a new one.
        CVertretung* vorhanden = GetStpElVtr(lehrer)->GetVertretung(tag, periode, CStpElVtr::kErhalten);
        if (vorhanden != nullptr && vorhanden->m_nUntNr == unt.m_nNummer && vorhanden->m_pLehrer == lehrer) {
            vorhanden->SetRaum(raum, 4);
            Geaendert();
            MarkDokumentGeaendert();
            continue;
        }
        CUntElemente elemente;
        elemente.m_pElement = lehrer;
        elemente.m_nTag = tag;
        elemente.m_nPeriode = static_cast<std::uint16_t>(periode);
        elemente.Fill(&unt, 0);
        const auto eintrag = std::find_if(elemente.m_aEintraege.begin(), elemente.m_aEintraege.end(),
                                          [zeile](const CUntElementeEintrag& e) {
                                              return e.m_nZeile == static_cast<std::int32_t>(zeile);
                                          });
        if (eintrag == elemente.m_aEintraege.end()) continue;
        CUntElementeEintrag aenderung;
        aenderung.m_apKla = eintrag->m_apKla;
        aenderung.m_pFa = eintrag->m_pFa;
        aenderung.m_pLe = eintrag->m_pLe;
        aenderung.m_pGeplRaum = dynamic_cast<CRaum*>(raum);
        NeueVtrFuerUnterricht(tag, periode, &unt, &*eintrag, aenderung, 'R');
    }
}

void CTavero::RaumKonflikt(CVertretung& vertretung, CUnt* unt, CElement* raum)
{
    if (unt == nullptr || raum == nullptr) return;
    if (ShowMeldungText(raum->m_strName + " " + LinguaText(kFrageRaumDoppelt, 1), MB_YESNO) == IDYES) {
        vertretung.Setze(CVertretung::kRaumDoppelt, true);
        return;
    }
    CUntElemente elemente;
    elemente.m_pElement = raum;
    elemente.m_nTag = vertretung.m_Tag.GetTag();
    elemente.m_nPeriode = static_cast<std::uint16_t>(vertretung.m_nStunde);
    elemente.Fill(unt, 0);
    const std::vector<CUntElementeEintrag> eintraege = elemente.m_aEintraege;
    for (const CUntElementeEintrag& eintrag : eintraege) {
        CUntElementeEintrag aenderung;
        aenderung.m_apKla = eintrag.m_apKla;
        aenderung.m_pFa = eintrag.m_pFa;
        aenderung.m_pLe = eintrag.m_pLe;
        CVertretung* neu =
            NeueVtrFuerUnterricht(vertretung.m_Tag.GetTag(), vertretung.m_nStunde, unt, &eintrag, aenderung, 'R');
        if (neu != nullptr) neu->m_pVtrRaum = nullptr;
    }
}
