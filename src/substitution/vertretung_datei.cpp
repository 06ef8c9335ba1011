// A substitution in the data file: the "0V" record with its absences
// ("Va") and its class lists ("Vk"), and the values fixed after reading.
//
// "0V" fields: 1 number, 2 day, 3 period, 4 substitute, 5 substituted
// teacher, 6 substitution subject, 7 substitution room, 8 lesson number,
// 9 planned subject, 10 corridor, 11 planned room, 12 group number, 13-17
// the five flag bytes (the marks without the ones that live only while the
// program runs), 18 the statistics letter, 19 the count of linked entries,
// 20 and 21 the two texts, 22 the move kind, 23 the exam number.
// "Va": the absence numbers from field 1 on.
// "Vk": field 1 is 1 for the planned classes and 2 for the substitution's
// classes, the class names follow one to a field.

#include <memory>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "substitution/satzfelder.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

namespace {

constexpr int kVtrSatzBreite = 400;
constexpr int kVtrErstesKomma = 3;
constexpr int kVtrKlassenFeld = 2;

enum VertretungFeld : int {
    kVtrNummer = 1,
    kVtrTag,
    kVtrStunde,
    kVtrVertreter,
    kVtrLehrer,
    kVtrVtrFach,
    kVtrVtrRaum,
    kVtrUntNr,
    kVtrFach,
    kVtrGang,
    kVtrRaum,
    kVtrKopplung,
    kVtrFlags1,
    kVtrFlags2,
    kVtrFlags3,
    kVtrArt,
    kVtrMarken,
    kVtrStatistik,
    kVtrVerweise,
    kVtrText,
    kVtrText2,
    kVtrVerlegung,
    kVtrKlausur,
};

}  // namespace

std::unique_ptr<CVertretung> CVertretung::FromRecord(std::string_view line)
{
    auto vertretung = std::make_unique<CVertretung>();
    CVertretung& v = *vertretung;
    const CFeldZeile felder(line);
    v.m_nNummer = felder.IntFeld(kVtrNummer);
    felder.DatumFeld(kVtrTag, v.m_Tag);
    v.m_nStunde = static_cast<std::uint8_t>(felder.IntFeld(kVtrStunde));
    v.m_pVertreter = SatzElement('L', felder.Feld(kVtrVertreter));
    v.m_pLehrer = SatzElement('L', felder.Feld(kVtrLehrer));
    v.m_pVtrFach = SatzElement('F', felder.Feld(kVtrVtrFach));
    v.m_pVtrRaum = SatzElement('R', felder.Feld(kVtrVtrRaum));
    v.m_nUntNr = felder.IntFeld(kVtrUntNr);
    v.m_pFach = SatzElement('F', felder.Feld(kVtrFach));
    v.m_pGang = SatzElement('H', felder.Feld(kVtrGang));
    v.m_pRaum = SatzElement('R', felder.Feld(kVtrRaum));
    v.m_nKopplung = static_cast<std::uint8_t>(felder.IntFeld(kVtrKopplung));
    v.m_nFlags = static_cast<std::uint8_t>(felder.IntFeld(kVtrFlags1));
    v.m_nFlags2 = static_cast<std::uint8_t>(felder.IntFeld(kVtrFlags2));
    v.m_nFlags3 = static_cast<std::uint8_t>(felder.IntFeld(kVtrFlags3));
    v.m_nArt = static_cast<std::uint8_t>(felder.IntFeld(kVtrArt));
    v.m_nMarken = static_cast<std::uint8_t>(felder.IntFeld(kVtrMarken) & ~kMarkenFluechtig);
    const std::string statistik = felder.Feld(kVtrStatistik);
    v.m_cStatistik = statistik.empty() ? ' ' : statistik.front();
    v.m_nVerweisZahl = felder.IntFeld(kVtrVerweise);
    v.m_strText = felder.Feld(kVtrText);
    v.m_strText2 = felder.Feld(kVtrText2);
    v.m_nVerlegung = static_cast<std::uint8_t>(felder.IntFeld(kVtrVerlegung));
    v.m_nKlausurNr = felder.IntFeld(kVtrKlausur);
    CTavero& tavero = TheTavero();
    if ((tavero.m_Flags2 & CTavero::kImport) != 0) v.Setze(kImportiert, true);
    tavero.m_pAktVertretung = &v;
    return vertretung;
}

void CVertretung::ReadUnterSatz(std::string_view line)
{
    const CFeldZeile felder(line);
    if (line.starts_with("Va")) {
        for (int feld = 1;; ++feld) {
            const std::string text = felder.Feld(feld);
            if (text.empty()) break;
            AddAbsenz(felder.IntFeld(feld));
        }
    } else if (line.starts_with("Vk")) {
        (felder.IntFeld(1) == 2 ? m_apVtrKlassen : m_apKlassen) = ReadNamenFelder(felder, kVtrKlassenFeld, 'K');
    }
}

void CVertretung::AfterRead()
{
    if (m_nNummer <= 0) return;
    CTavero& tavero = TheTavero();
    // A record of an absence that is no longer held loses the number.
    std::erase_if(m_aAbsenzen, [&tavero](std::uint16_t nummer) { return tavero.GetAbsenz(nummer) == nullptr; });
    if (m_aAbsenzen.empty()) Setze(kLehrerAbsenz, false);
}

bool CVertretung::IsValid() const
{
    if (IsGeloescht() || m_Tag.IsEmpty() || m_nStunde < 1) return false;
    // A record without anything to show: no lesson, teacher, duty or
    // corridor.
    return m_nUntNr > 0 || m_pLehrer != nullptr || m_pVertreter != nullptr || m_pGang != nullptr ||
           Hat(kSondereinsatz) || Hat(kFreistehend);
}

bool CVertretung::IsDoubleAbsenz() const { return m_aAbsenzen.size() > 1; }

void CVertretung::WriteRecord(CAsciZeilen& zeilen) const
{
    if (m_nNummer <= 0 || IsGeloescht()) return;
    const int zeile = zeilen.AddLine("0V", kVtrSatzBreite);
    int spalte = zeilen.PutFeld(zeile, kVtrErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nNummer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_Tag.IsEmpty() ? 0 : m_Tag.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nStunde);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, SatzName(m_pVertreter));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, SatzName(m_pLehrer));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, SatzName(m_pVtrFach));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, SatzName(m_pVtrRaum));
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nUntNr);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, SatzName(m_pFach));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, SatzName(m_pGang));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, SatzName(m_pRaum));
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nKopplung);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nFlags);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nFlags2);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nFlags3);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nArt);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nMarken & ~kMarkenFluechtig);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_cStatistik == ' ' ? std::string() : std::string(1, m_cStatistik));
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nVerweisZahl);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strText);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strText2);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nVerlegung);
    zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nKlausurNr);

    if (!m_aAbsenzen.empty()) {
        const int va = zeilen.AddLine("Va", kVtrSatzBreite);
        spalte = zeilen.PutFeld(va, kVtrErstesKomma, kPutLeer);
        for (const std::uint16_t nummer : m_aAbsenzen) spalte = zeilen.PutFeld(va, spalte, kPutZahl, {}, nummer);
    }
    const std::vector<CElement*>* listen[] = {&m_apKlassen, &m_apVtrKlassen};
    for (int i = 0; i < 2; ++i) {
        if (listen[i]->empty()) continue;
        const int vk = zeilen.AddLine("Vk", kVtrSatzBreite);
        spalte = zeilen.PutFeld(vk, kVtrErstesKomma, kPutLeer);
        spalte = zeilen.PutFeld(vk, spalte, kPutZahl, {}, i + 1);
        PutNamenFelder(zeilen, vk, spalte, *listen[i]);
    }
}
