// The "Fd" record of a mask field: key, column, width, sort number, the
// three extra texts, print width and the field's option letters.

#include <algorithm>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/textrand.h"
#include "model/feld.h"

namespace {

constexpr int kFdBreiteMax = 5000;
constexpr int kFdErstesKomma = 3;
constexpr int kFdOptionFeld = 13;

}  // namespace

void CFeld::GetOptionBuchstaben(std::string& text) const
{
    if ((m_nAenderung & kDrucken) == 0) text += 'D';
    if ((m_nAenderung & kFett) != 0) text += 'f';
    if ((m_nAnzeige & kSortSpalte) != 0) text += 'F';
    if ((m_nAnzeige & kLangname) != 0) text += 'L';
    if ((m_nAnzeige & kSumme) != 0) text += 'S';
    if ((m_nAenderung & kUmbruch) != 0) text += 'Z';
}

void CFeld::SetOptionBuchstaben(std::string_view text)
{
    const auto hat = [text](char buchstabe) { return text.find(buchstabe) != std::string_view::npos; };
    SetAenderung(kDrucken, !hat('D'));
    SetAenderung(kFett, hat('f'));
    SetAnzeige(kSortSpalte, hat('F'));
    SetAnzeige(kLangname, hat('L'));
    SetAnzeige(kSumme, hat('S'));
    SetAenderung(kUmbruch, hat('Z'));
}

void CFeld::SetGezeigt(std::string_view schluessel)
{
    const bool nie = schluessel == "+++++" || schluessel == "stat2" || schluessel == "labt2" || schluessel == "labt3";
    SetAnzeige(kGezeigt, !nie);
}

void CFeld::WriteRecord(CAsciZeilen& zeilen) const
{
    const int zeile = zeilen.AddLine("Fd", 0);
    int spalte = zeilen.PutFeld(zeile, kFdErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, GetSchluessel());
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, std::to_string(m_nSpalte));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, std::to_string(m_nBreite));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, std::to_string(m_nSortNr));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strExtra1);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strExtra2);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strExtra3);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, std::to_string(m_nDruckBreite));
    for (int feld = 9; feld < kFdOptionFeld; ++feld) spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    std::string buchstaben;
    GetOptionBuchstaben(buchstaben);
    zeilen.PutFeld(zeile, spalte, kPutText, buchstaben);
}

void CFeld::ReadRecord(std::string_view line)
{
    const CFeldZeile felder(line);
    SetGezeigt(felder.Feld(1));
    m_nSpalte = static_cast<std::int16_t>(felder.IntFeld(2));
    m_nBreite = static_cast<std::int16_t>(std::min(felder.IntFeld(3), kFdBreiteMax));
    m_nSortNr = IsGezeigt() ? static_cast<std::int16_t>(felder.IntFeld(4)) : std::int16_t{0};
    m_strExtra1 = std::string(Getrimmt(felder.Feld(5, kFeldQuotesBehalten)));
    m_strExtra2 = felder.Feld(6);
    m_strExtra3 = felder.Feld(7);
    m_nDruckBreite = static_cast<std::int16_t>(felder.IntFeld(8));
    SetOptionBuchstaben(felder.Feld(kFdOptionFeld));
}
