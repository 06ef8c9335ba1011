// What exam planning asks of the substitution planning: the supervision
// duties of an exam, their removal, and the cancellation of the courses
// whose students write.

#include <algorithm>
#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "exams/klausur.h"
#include "model/aenderungsliste.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "substitution/absenz.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"

namespace {

constexpr int kTextIstAbsent = -2001801;       // "Ist absent:"
constexpr int kTextHatVertretung = -1007502;   // "hat Vertretung"
constexpr int kTextKlausurenUebernommen = 20021;
constexpr int kTextSondereinsaetze = 20022;

}  // namespace

CVertretung* CTavero::NeuerKlausurEinsatz(int stunde, CElement* lehrer, CElement* raum, CElement* fach,
                                          CKlausur* klausur)
{
    if (klausur == nullptr || !TheKalender().HatTag(klausur->GetTag())) return nullptr;
    CVertretung& v = NeueVertretung(CDatum::FromTag(klausur->GetTag()), stunde);
    v.Setze(CVertretung::kFreistehend, true);
    v.m_nKlausurNr = klausur->m_nNummer;
    v.m_pVtrFach = fach;
    v.m_strText = klausur->m_strText;
    v.SetVertreter(lehrer);
    v.SetRaum(raum, 4);
    v.SetKlassen(std::vector<CElement*>(klausur->m_apKlassen.begin(), klausur->m_apKlassen.end()));
    EigenerTag(v);
    MarkDokumentGeaendert();
    // The teacher's own lesson there with the exam's class is fixed.
    if (CStpElVtr* daten = lehrer != nullptr ? GetStpElVtr(lehrer) : nullptr; daten != nullptr && !v.m_apVtrKlassen.empty()) {
        CVertretung* eigene = daten->GetVertretung(klausur->GetTag(), stunde, CStpElVtr::kErhalten);
        if (eigene != nullptr && eigene != &v && eigene->m_pLehrer == lehrer &&
            std::find(eigene->m_apKlassen.begin(), eigene->m_apKlassen.end(), v.m_apVtrKlassen.front()) !=
                eigene->m_apKlassen.end()) {
            eigene->Setze(CVertretung::kFest, true);
        }
    }
    TheAenderungsListe().AddVtrAenderungText(v.m_nNummer, CAenderungsListe::kFeldVtrZuordnung, "1", "0");
    return &v;
}

CVertretung* CTavero::FindKlausurVtr(int stunde, const CKlausur& klausur) const
{
    for (const auto& eintrag : m_apVertretungen) {
        if (eintrag->m_nKlausurNr == klausur.m_nNummer && eintrag->m_nStunde == stunde &&
            eintrag->m_Tag.GetTag() == klausur.GetTag()) {
            return eintrag.get();
        }
    }
    return nullptr;
}

int CTavero::SondereinsaetzeFuerKlausur(CKlausur& klausur, int slot)
{
    const int stunde = klausur.m_nErsteStunde + slot;
    if (CVertretung* vorhanden = FindKlausurVtr(stunde, klausur)) {
        if (!vorhanden->IsGeloescht()) return 0;
        vorhanden->Setze(CVertretung::kEntfernt, false);
        if (!HatEigenenTag(*vorhanden)) EigenerTag(*vorhanden);
        Geaendert();
        MarkDokumentGeaendert();
        return 1;
    }
    if (slot < 0 || static_cast<std::size_t>(slot) >= klausur.m_aAufsichten.size()) return 0;
    const CKlausurAufsicht& aufsicht = klausur.m_aAufsichten[static_cast<std::size_t>(slot)];
    CElement* fach = klausur.m_aKurse.empty() ? nullptr : klausur.m_aKurse.front().pFach;
    CElement* raum = aufsicht.apRaeume.empty() ? nullptr : aufsicht.apRaeume.front();
    const bool raumJeLehrer = aufsicht.apRaeume.size() == aufsicht.apLehrer.size();
    int anzahl = 0;
    CVtrZustand zustand;
    for (std::size_t i = 0; i < aufsicht.apLehrer.size(); ++i) {
        CLe* lehrer = aufsicht.apLehrer[i];
        if (lehrer == nullptr) continue;
        zustand.Get(lehrer, klausur.GetTag(), stunde, 0);
        if (zustand.m_pAbsenz != nullptr &&
            (zustand.m_pAbsenz->m_nStatus & (CAbsenz::kZeitraum | CAbsenz::kZeitraumZweit)) == 0) {
            ShowMeldung(kTextIstAbsent, lehrer->m_strName);
            continue;
        }
        if ((zustand.m_nS0 & CVtrZustand::kVertritt) != 0) {
            ShowMeldung(kTextHatVertretung, lehrer->m_strName);
            for (CVertretung* v : zustand.m_Alle) {
                if (v->m_pVertreter == lehrer) v->SetVertreter(nullptr);
            }
        }
        if (raumJeLehrer) raum = aufsicht.apRaeume[i];
        if (NeuerKlausurEinsatz(stunde, lehrer, raum, fach, &klausur) != nullptr) ++anzahl;
    }
    return anzahl;
}

void CTavero::KlausurenUebernehmen()
{
    int summe = 0;
    int klausuren = 0;
    CKlausurIter iter(CKlausurIter::kAuswahl);
    while (CKlausur* klausur = iter.Next()) {
        for (std::size_t slot = 0; slot < klausur->m_aAufsichten.size(); ++slot) {
            summe += SondereinsaetzeFuerKlausur(*klausur, static_cast<int>(slot));
        }
        ++klausuren;
    }
    if (summe > 0) MarkDokumentGeaendert();
    ShowMeldung(0, std::to_string(klausuren) + " " + LinguaText(kTextKlausurenUebernommen, 1), 0,
                std::to_string(summe) + " " + LinguaText(kTextSondereinsaetze, 1));
}

void CTavero::LoescheKlausurVtr(int klausurNr)
{
    if (klausurNr <= 0) return;
    std::vector<CVertretung*> treffer;
    for (const auto& eintrag : m_apVertretungen) {
        if (eintrag->m_nKlausurNr == klausurNr && !eintrag->IsGeloescht()) treffer.push_back(eintrag.get());
    }
    for (CVertretung* v : treffer) {
        const int tag = v->m_Tag.GetTag();
        CAbsenz* absenz = v->m_pVertreter != nullptr ? GetAbsenzAm(v->m_pVertreter, tag, v->m_nStunde, kMitZeitraum) : nullptr;
        VtrEntfernen(*v);
        // Only an absence the exam's absence range made for that day goes;
        // one entered by hand or reaching over other days stays.
        if (absenz != nullptr && (absenz->m_nStatus & CAbsenz::kZeitraum) != 0 && absenz->m_Von.GetTag() == tag &&
            absenz->m_Bis.GetTag() == tag) {
            absenz->Loeschen();
        }
    }
    if (!treffer.empty()) MarkDokumentGeaendert();
}

void CTavero::KursEntfall(const CKursSlot& slot)
{
    CElement* lehrer = slot.m_pLehrer;
    if (lehrer == nullptr && slot.m_pKlasse != nullptr && slot.m_pUnt != nullptr) {
        const CFa* fach = slot.m_pUnt->m_apFa.empty() ? nullptr : slot.m_pUnt->m_apFa.front();
        lehrer = slot.m_pUnt->GetLeFuerFaKla(fach, dynamic_cast<const CKla*>(slot.m_pKlasse));
    }
    if (lehrer == nullptr) return;
    CVtrZustand zustand;
    zustand.Get(lehrer, slot.m_nTag, slot.m_nStunde, 0);
    if (zustand.ErzeugeEntfall() > 0) {
        Geaendert();
        MarkDokumentGeaendert();
    }
}
