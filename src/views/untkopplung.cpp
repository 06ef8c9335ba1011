#include "views/untkopplung.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/vertretungsdienste.h"
#include "views/editsperre.h"

namespace {

// The edit guard and the right of every lesson; false after a refusal.
bool DarfAendern(const std::vector<CUnt*>& unterrichte)
{
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreVerarbeitung, 0) != 0) return false;
    return UntRechtFuerAlle(unterrichte);
}

// The weekly periods of a lesson become `stunden`; its placements start
// again.
void SetWochenstunden(CUnt& unt, int stunden)
{
    const int raumZeilen = static_cast<int>(unt.m_aRaumZeilen.size());
    unt.m_nStunden = static_cast<std::uint8_t>(std::clamp(stunden, 0, 250));
    unt.SetZeilenAnzahl(raumZeilen, 1);
    unt.ResetStd();
    unt.RecountOffen();
}

// The lesson keeps only its coupling lines of the numbers, in that order,
// written through an edit buffer.
void NurZeilen(CUnt& unt, const std::vector<int>& zeilen)
{
    CUntPuffer puffer;
    puffer.Load(&unt, 0);
    std::vector<std::unique_ptr<CUntZeileText>> bleiben;
    for (const int zeile : zeilen) {
        if (zeile < 0 || zeile >= puffer.GetZeilenZahl()) continue;
        auto& text = puffer.m_apZeilen[static_cast<std::size_t>(zeile)];
        if (text != nullptr) bleiben.push_back(std::move(text));
    }
    puffer.m_apZeilen = std::move(bleiben);
    puffer.SetGeaendert(true);
    ApplyUntPuffer(puffer, &unt);
}

// CUnt::Delete refuses in substitution planning before it changes anything
// (and shows why): asked before a split makes its lessons, so that no new
// lesson, with the course choices it took over, has to go again.
bool LoeschenVerweigert(CUnt& unt) { return IstVertretungAktiv() && unt.Delete(0) == 0; }

// Takes the lessons made for a split out again.
void Verwerfen(CUntListe& liste, const std::vector<CUnt*>& neue)
{
    for (const CUnt* unt : neue) liste.Destroy(unt);
}

}  // namespace

bool UntRechtFuerAlle(const std::vector<CUnt*>& unterrichte)
{
    return std::all_of(unterrichte.begin(), unterrichte.end(), [](const CUnt* unt) {
        return CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, 2) != 0;
    });
}

CUnt* UntKoppeln(std::vector<CUnt*>& liste, int optionen)
{
    std::erase(liste, nullptr);
    if (liste.size() < 2 || !DarfAendern(liste)) return nullptr;
    std::stable_sort(liste.begin(), liste.end(), [](const CUnt* a, const CUnt* b) { return a->m_nStunden < b->m_nStunden; });
    CUnt* erste = liste.front();
    if ((optionen & kKoppelnSchuelerPruefen) != 0) {
        for (std::size_t i = 1; i < liste.size(); ++i) {
            if (erste->MergeSchueler(liste[i], CUnt::kMergePruefen) == 0) return nullptr;
        }
    }
    const int stunden = erste->m_nStunden;
    CUntPuffer puffer;
    puffer.Load(erste, 0);
    int gekoppelt = 0;
    for (std::size_t i = 1; i < liste.size(); ++i) {
        CUnt* weitere = liste[i];
        // A lesson that would be used up goes first; when it cannot go, its
        // lines do not join either.
        if (weitere->m_nStunden > stunden) {
            SetWochenstunden(*weitere, weitere->m_nStunden - stunden);
        } else if (weitere->Delete(0) == 0) {
            continue;
        }
        puffer.Load(weitere, CUntPuffer::kAnhaengen);
        erste->MergeSchueler(weitere, CUnt::kMergeVerschieben);
        ++gekoppelt;
    }
    if (gekoppelt == 0) return nullptr;
    puffer.SetGeaendert(true);
    puffer.MergeGleicheZeilen();
    ApplyUntPuffer(puffer, erste);
    TheUntListe().SetAenderung(CUntListe::kGeaendert);
    MarkDokumentGeaendert();
    return erste;
}

CUnt* UntEntkoppelnAlle(CUnt* unt, const CElement* element)
{
    if (unt == nullptr || (unt->m_aKoppZeilen.size() <= 1 && unt->m_apKla.size() <= 1)) return nullptr;
    if (!DarfAendern({unt}) || LoeschenVerweigert(*unt)) return nullptr;
    CUntListe& liste = TheUntListe();
    const int vorher = liste.GetCount();
    CUnt* ergebnis = nullptr;
    for (int zeile = 0; zeile < static_cast<int>(unt->m_aKoppZeilen.size()); ++zeile) {
        ergebnis = unt->EntkoppelnZeile(zeile, element, nullptr);
    }
    std::vector<CUnt*> neue;
    for (int i = vorher; i < liste.GetCount(); ++i) neue.push_back(liste.GetUnt(i));
    if (unt->Delete(0) == 0) {
        Verwerfen(liste, neue);
        return nullptr;
    }
    liste.SetAenderung(CUntListe::kGeaendert);
    MarkDokumentGeaendert();
    return ergebnis;
}

CUnt* UntEntkoppelnZeilen(CUnt* unt, const std::vector<int>& bleiben, const std::vector<int>& neu,
                          const CElement* element)
{
    if (unt == nullptr || !DarfAendern({unt}) || (bleiben.empty() && LoeschenVerweigert(*unt))) return nullptr;
    CUntListe& liste = TheUntListe();
    std::vector<CUnt*> neue;
    CUnt* zeigen = nullptr;
    for (const int zeile : neu) {
        if (zeile < 0 || static_cast<std::size_t>(zeile) >= unt->m_aKoppZeilen.size()) continue;
        auto kopie = std::make_unique<CUnt>();
        kopie->CopyFrom(*unt);
        CUnt* teil = liste.Add(std::move(kopie));
        teil->m_nNummer = 0;
        teil->AssignNr(1);
        for (CStpEl* el : teil->m_apKla) teil->AddToElement(el);
        for (CStpEl* el : teil->m_apLe) teil->AddToElement(el);
        NurZeilen(*teil, {zeile});
        neue.push_back(teil);
        if (element != nullptr && teil->HasElement(element, 0)) zeigen = teil;
    }
    if (zeigen == nullptr && !neue.empty()) zeigen = neue.back();
    if (bleiben.empty()) {
        if (unt->Delete(0) == 0) {
            Verwerfen(liste, neue);
            return nullptr;
        }
    } else {
        NurZeilen(*unt, bleiben);
        zeigen = unt;
    }
    liste.SetAenderung(CUntListe::kGeaendert | CUntListe::kUntNeu);
    MarkDokumentGeaendert();
    return zeigen;
}
