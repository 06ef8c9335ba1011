// An absence time range in the data file: the "0X" record, and its removal.
//
// "0X" fields: 1 number, 2 element name, 3 element kind letter, 4 first day,
// 5 first period, 6 last day, 7 last period, 8 the owner's lesson number,
// 9 and 10 the kind bytes, 11 and 12 the two flag bytes.

#include "substitution/abszeitraum.h"

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"

namespace {

constexpr int kZrSatzBreite = 200;
constexpr int kZrErstesKomma = 3;

enum ZeitraumFeld : int {
    kZrNummer = 1,
    kZrElement,
    kZrArt,
    kZrVon,
    kZrStundeVon,
    kZrBis,
    kZrStundeBis,
    kZrUnt,
    kZrArt1,
    kZrArt2,
    kZrFlags,
    kZrFlags2,
};

}  // namespace

std::unique_ptr<CAbsZeitraum> CAbsZeitraum::FromRecord(std::string_view line)
{
    auto zeitraum = std::make_unique<CAbsZeitraum>();
    CAbsZeitraum& z = *zeitraum;
    const CFeldZeile felder(line);
    z.m_nNummer = felder.IntFeld(kZrNummer);
    const std::string name = felder.Feld(kZrElement);
    const std::string art = felder.Feld(kZrArt);
    // Without a kind the element is a teacher.
    if (CElListe* liste = TheDaten().GetListe(art.empty() ? 'L' : art.front()); liste != nullptr && !name.empty()) {
        z.m_pElement = liste->FindByName(name, CElListe::kNameStill);
    }
    CDatum tag;
    felder.DatumFeld(kZrVon, tag);
    z.m_nTag = tag.IsEmpty() ? 0 : tag.GetTag();
    z.m_nStunde = static_cast<std::uint8_t>(felder.IntFeld(kZrStundeVon));
    CDatum bis;
    felder.DatumFeld(kZrBis, bis);
    z.m_nBisTag = bis.IsEmpty() ? 0 : bis.GetTag();
    z.m_nBisStunde = static_cast<std::uint8_t>(felder.IntFeld(kZrStundeBis));
    if (const int untNr = felder.IntFeld(kZrUnt); untNr > 0) z.m_pUnt = TheUntListe().FindByNr(untNr, 0);
    z.m_nArt1 = static_cast<std::uint8_t>(felder.IntFeld(kZrArt1));
    z.m_nArt2 = static_cast<std::uint8_t>(felder.IntFeld(kZrArt2));
    z.m_nFlags = static_cast<std::uint8_t>(felder.IntFeld(kZrFlags));
    z.m_nFlags2 = static_cast<std::uint8_t>(felder.IntFeld(kZrFlags2) & ~kImportiert);
    CTavero& tavero = TheTavero();
    if ((tavero.m_Flags2 & CTavero::kImport) != 0) z.m_nFlags2 |= kImportiert;
    tavero.m_pAktZeitraum = &z;
    return zeitraum;
}

void CAbsZeitraum::WriteRecord(CAsciZeilen& zeilen) const
{
    if (IsGeloescht() || m_pElement == nullptr || m_nNummer <= 0) return;
    const int zeile = zeilen.AddLine("0X", kZrSatzBreite);
    int spalte = zeilen.PutFeld(zeile, kZrErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nNummer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_pElement->m_strName);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, std::string(1, m_pElement->m_cArt));
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_nTag);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nStunde);
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_nBisTag);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nBisStunde);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_pUnt != nullptr ? m_pUnt->m_nNummer : 0);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nArt1);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nArt2);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nFlags);
    zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nFlags2 & ~kImportiert);
}

void CAbsZeitraum::Remove()
{
    m_nFlags |= kGeloescht;
    CTavero& tavero = TheTavero();
    for (const auto& absenz : tavero.GetAbsenzen()) {
        if (absenz->m_pZeitraum != this) continue;
        absenz->m_pZeitraum = nullptr;
        absenz->m_nZeitraumNr = 0;
    }
    if (tavero.m_pAktZeitraum == this) tavero.m_pAktZeitraum = nullptr;
}
