// Decoding the texts of the first header records again once the file's
// country code is known.

#include <string>

#include "base/codepage.h"
#include "document/kopfsaetze.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"

void KopfTexteUmkodieren(CKopfDokumentWerte& werte, Codepage gelesen, Codepage richtig)
{
    if (gelesen == richtig) return;
    const auto neu = [&](std::string& text) { text = CodepageToUtf8(Utf8ToCodepage(text, gelesen), richtig); };
    CDaten& daten = TheDaten();
    neu(daten.m_strAbteilung);
    neu(daten.m_strElementBezug);
    CDruckKopfFuss& druckKopf = TheDruckKopfFuss();
    std::string fusszeile = druckKopf.GetFusszeile();
    neu(fusszeile);
    druckKopf.SetFusszeile(fusszeile);
    neu(druckKopf.m_strSchule);
    neu(druckKopf.m_strSchule2);
    neu(druckKopf.m_strTitel);
    neu(druckKopf.m_strGueltig);
    for (std::string& text : werte.m_aAltKopf) neu(text);
}
