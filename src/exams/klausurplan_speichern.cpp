// Storing the exam planning form's working copy, the period labels of the
// form, the texts of an exam's list row and the list's date range.

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "base/datum.h"
#include "base/meldung.h"
#include "exams/klausur.h"
#include "exams/klausurplan_kern.h"
#include "model/dokumentaenderung.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"

namespace {

constexpr int kKeinUnterrichtstag = 40092;
constexpr int kVonStundeFalsch = 40089;
constexpr int kBisStundeFalsch = 40090;
// A "Date" number above this is a yyyymmdd date, not a day number.
constexpr int kYmdGrenze = 19000101;

// "d.m.yyyy" of a day number; empty without a day.
std::string TagText(int tag)
{
    if (tag <= 0) return {};
    const int ymd = CDatum::FromTag(tag).GetYmd();
    return std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + "." + std::to_string(ymd / 10000);
}

// The numbers of "a,b"; missing ones stay 0.
std::pair<int, int> ZweiZahlen(std::string_view text)
{
    std::pair<int, int> zahlen{0, 0};
    const std::size_t komma = text.find(',');
    const std::string_view erste = text.substr(0, komma);
    std::from_chars(erste.data(), erste.data() + erste.size(), zahlen.first);
    if (komma != std::string_view::npos) {
        const std::string_view zweite = text.substr(komma + 1);
        std::from_chars(zweite.data(), zweite.data() + zweite.size(), zahlen.second);
    }
    return zahlen;
}

int YmdZuTag(int ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum.GetTag();
}

}  // namespace

int KlausurErstesLabel()
{
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(1);
    return def != nullptr ? def->m_nLabelNr : 1;
}

int KlausurLetztesLabel() { return KlausurIndexZuLabel(std::max(1, TheZeitraster().m_nStundenProTag)); }

int KlausurLabelZuIndex(int label) { return label + 1 - KlausurErstesLabel(); }

int KlausurIndexZuLabel(int index) { return index + KlausurErstesLabel() - 1; }

int KlausurPruefen(const CKlausur& kopie)
{
    const CZeitraster& raster = TheZeitraster();
    const int wochentag = kopie.m_nTag > 0 ? CDatum::FromTag(kopie.m_nTag).GetWochentag() : 0;
    const CZrTagDef* tag = wochentag >= 1 && wochentag <= raster.GetTage() ? raster.GetTagDef(wochentag) : nullptr;
    if (tag == nullptr || tag->m_nLetzte == 0 || tag->m_nLetzte < tag->m_nErste) return kKeinUnterrichtstag;
    if (kopie.m_nErsteStunde < tag->m_nErste || kopie.m_nErsteStunde > tag->m_nLetzte) return kVonStundeFalsch;
    if (kopie.m_nLetzteStunde < tag->m_nErste || kopie.m_nLetzteStunde > tag->m_nLetzte) return kBisStundeFalsch;
    return 0;
}

int KlausurSpeichern(CKlausurListe& liste, const CKlausur& kopie)
{
    // Without the right of exam planning nothing is stored, as with the
    // window's commands.
    if (CDbTabUser::CheckRecht(kKlausurRecht, 0) == 0) return -1;
    if (CDbTabUser::CheckEdit(nullptr, klausurplan::kDbArt, 0, klausurplan::kDbNeu) == 0) return -1;
    if (const int fehler = KlausurPruefen(kopie); fehler != 0) {
        ShowMeldung(fehler);
        return fehler;
    }
    CKlausur* klausur = liste.m_pAktuell;
    if (klausur == nullptr) {
        klausur = liste.NeueKlausur(kopie.m_strName, kopie.m_nTag, kopie.m_nErsteStunde, kopie.m_nLetzteStunde);
        klausur->Copy(&kopie);
        liste.m_pAktuell = klausur;
    } else {
        const bool verschoben = klausur->m_nTag != kopie.m_nTag || klausur->m_nErsteStunde != kopie.m_nErsteStunde ||
                                klausur->m_nLetzteStunde != kopie.m_nLetzteStunde;
        liste.Uebernehmen(kopie);
        if (verschoben) {
            auto& alle = liste.m_apKlausuren;
            const auto stelle =
                std::find_if(alle.begin(), alle.end(), [klausur](const auto& k) { return k.get() == klausur; });
            if (stelle != alle.end()) {
                std::unique_ptr<CKlausur> eigen = std::move(*stelle);
                alle.erase(stelle);
                std::vector<CKlausur*> reihe;
                reihe.reserve(alle.size());
                for (const auto& k : alle) reihe.push_back(k.get());
                const int index = KlausurenSortiertEinfuegen(reihe, klausur);
                alle.insert(alle.begin() + index, std::move(eigen));
            }
        }
    }
    MarkDokumentGeaendert();
    return 0;
}

std::array<std::string, kKlausurSpalten> KlausurZeilenTexte(const CKlausur& klausur)
{
    return {TagText(klausur.m_nTag),
            std::to_string(klausur.GetVonStundeNr()),
            std::to_string(klausur.GetBisStundeNr()),
            klausur.m_strName,
            klausur.m_strText,
            klausur.KursText(false),
            std::to_string(klausur.m_apStudenten.size()),
            klausur.LehrerText(", ", -1),
            klausur.RaumText(", ", -1),
            klausur.KlassenText(", ")};
}

void CKlausurZeitraum::Lesen(int flag, std::string_view datum, int sjVon, int sjBis)
{
    nVon = nBehaltenVon = sjVon;
    nBis = nBehaltenBis = sjBis;
    bGanzesJahr = (flag & 1) != 0;
    if (datum.empty()) return;
    auto [von, bis] = ZweiZahlen(datum);
    if (von > kYmdGrenze) {
        von = YmdZuTag(von);
        bis = YmdZuTag(bis);
    }
    von = std::max(von, sjVon);
    bis = std::max(std::min(bis, sjBis), von);
    nBehaltenVon = von;
    nBehaltenBis = bis;
    if (!bGanzesJahr) {
        nVon = von;
        nBis = bis;
    }
}

std::string CKlausurZeitraum::DatumText() const
{
    const int von = bGanzesJahr ? nBehaltenVon : nVon;
    const int bis = bGanzesJahr ? nBehaltenBis : nBis;
    return std::to_string(von) + "," + std::to_string(bis);
}

void CKlausurZeitraum::GanzesJahrUmschalten(int sjVon, int sjBis)
{
    bGanzesJahr = !bGanzesJahr;
    if (bGanzesJahr) {
        nBehaltenVon = nVon;
        nBehaltenBis = nBis;
        nVon = sjVon;
        nBis = sjBis;
    } else {
        nVon = nBehaltenVon;
        nBis = nBehaltenBis;
    }
}

void CKlausurZeitraum::VonSetzen(int tag)
{
    nVon = tag;
    nBis = std::max(nBis, tag);
    bGanzesJahr = false;
}

void CKlausurZeitraum::BisSetzen(int tag)
{
    nBis = tag;
    nVon = std::min(nVon, tag);
    bGanzesJahr = false;
}
