#include "input/statistiktext.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "base/meldung.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/klammerfeld.h"
#include "model/student.h"
#include "model/untdatenbank.h"

namespace {

bool Flag(std::string_view text, int n) { return GetKlammerFeld(text, n) == "1"; }

void AddFlag(std::string& text, bool an) { AddKlammerFeld(text, an ? "1" : "0"); }

}  // namespace

std::string StatistikKopf(std::string_view land, std::string_view region)
{
    const std::string codes = std::string(land) + std::string(region);
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%6s  %c", codes.c_str(), '{');
    return puffer;
}

int ParallelKlassenNr(std::string_view kurzname)
{
    std::size_t anfang = kurzname.size();
    while (anfang > 0 && std::isdigit(static_cast<unsigned char>(kurzname[anfang - 1])) != 0) --anfang;
    if (anfang < kurzname.size()) {
        int zahl = 0;
        for (std::size_t i = anfang; i < kurzname.size() && zahl < 100000; ++i) zahl = zahl * 10 + (kurzname[i] - '0');
        return zahl;
    }
    if (!kurzname.empty()) {
        const int c = std::toupper(static_cast<unsigned char>(kurzname.back()));
        if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    }
    return 1;
}

CEStatKlasse EStatKlasseLesen(std::string_view text, std::string_view kurzname)
{
    CEStatKlasse w;
    w.klassenart = GetKlammerFeldInt(text, 1);
    w.profil = GetKlammerFeldInt(text, 2);
    w.bildungsgang = GetKlammerFeldInt(text, 3);
    w.beruf = GetKlammerFeldInt(text, 4);
    w.integrativ = Flag(text, 5);
    w.planKlasse = Flag(text, 6);
    w.planBezeichnung = std::string(GetKlammerFeld(text, 7));
    std::string_view merkmale = GetKlammerFeld(text, 8);
    while (!merkmale.empty()) {
        const std::size_t trenner = merkmale.find('~');
        const std::string teil(merkmale.substr(0, trenner));
        if (!teil.empty()) w.merkmale.push_back(std::atoi(teil.c_str()));
        merkmale = trenner == std::string_view::npos ? std::string_view() : merkmale.substr(trenner + 1);
    }
    w.ausgelagert = Flag(text, 9);
    w.ort = std::string(GetKlammerFeld(text, 10));
    w.aussenKlasse = Flag(text, 11);
    w.parallelNr = GetKlammerFeldInt(text, 12);
    if (w.parallelNr == 0) w.parallelNr = ParallelKlassenNr(kurzname);
    return w;
}

std::string EStatKlasseText(const CEStatKlasse& w, std::string_view kopf)
{
    std::string text(kopf);
    AddKlammerFeldInt(text, w.klassenart);
    AddKlammerFeldInt(text, w.profil);
    AddKlammerFeldInt(text, w.bildungsgang);
    AddKlammerFeldInt(text, w.beruf);
    AddFlag(text, w.integrativ);
    AddFlag(text, w.planKlasse);
    AddKlammerFeld(text, w.planBezeichnung);
    std::string merkmale;
    for (const int id : w.merkmale) {
        if (!merkmale.empty()) merkmale += '~';
        merkmale += std::to_string(id);
    }
    AddKlammerFeld(text, merkmale);
    AddFlag(text, w.ausgelagert);
    AddKlammerFeld(text, w.ort);
    AddFlag(text, w.aussenKlasse);
    AddKlammerFeldInt(text, w.parallelNr);
    return text;
}

CEStatLehrer EStatLehrerLesen(std::string_view text)
{
    CEStatLehrer w;
    w.familienstand = GetKlammerFeldInt(text, 1);
    w.konfession = GetKlammerFeldInt(text, 2);
    w.staatsangehoerigkeit = GetKlammerFeld(text, 3).empty() ? kStandardStaat : GetKlammerFeldInt(text, 3);
    w.amtsbezeichnung = GetKlammerFeldInt(text, 4);
    w.erstesBV = GetKlammerFeld(text, 5).empty() || Flag(text, 5);
    w.historie = GetKlammerFeld(text, 6).empty() ? 1 : GetKlammerFeldInt(text, 6);
    w.kinder = GetKlammerFeldInt(text, 7);
    w.geburtsort = std::string(GetKlammerFeld(text, 8));
    w.kategorie = GetKlammerFeldInt(text, 9);
    w.feld10 = std::string(GetKlammerFeld(text, 10));
    w.feld11 = std::string(GetKlammerFeld(text, 11));
    w.schultyp = GetKlammerFeldInt(text, 12);
    return w;
}

std::string EStatLehrerText(const CEStatLehrer& w, std::string_view kopf)
{
    std::string text(kopf);
    AddKlammerFeldInt(text, w.familienstand);
    AddKlammerFeldInt(text, w.konfession);
    AddKlammerFeldInt(text, w.staatsangehoerigkeit);
    AddKlammerFeldInt(text, w.amtsbezeichnung);
    AddFlag(text, w.erstesBV);
    AddKlammerFeldInt(text, w.historie);
    AddKlammerFeldInt(text, w.kinder);
    AddKlammerFeld(text, w.geburtsort);
    AddKlammerFeldInt(text, w.kategorie);
    AddKlammerFeldInt(text, std::atoi(w.feld10.c_str()));
    // Field 11 holds the qualification pairs; its ',' must survive, so it
    // is appended as it stands.
    text += w.feld11;
    text += '{';
    AddKlammerFeldInt(text, w.schultyp);
    return text;
}

int EStatFachLesen(std::string_view text) { return GetKlammerFeldInt(text, 1); }

std::string EStatFachText(int lehrfach, std::string_view kopf)
{
    std::string text(kopf);
    AddKlammerFeldInt(text, lehrfach);
    return text;
}

std::string ZweiFelderText(std::string_view feld1, std::string_view feld2, std::string_view kopf)
{
    std::string text(kopf);
    AddKlammerFeld(text, feld1);
    AddKlammerFeld(text, feld2);
    return text;
}

std::string ZweiFelderErsetzen(std::string_view alt, int feld, std::string_view wert, std::string_view kopf)
{
    std::string_view werte[2] = {GetKlammerFeld(alt, 1), GetKlammerFeld(alt, 2)};
    if (feld == 1 || feld == 2) werte[feld - 1] = wert;
    return ZweiFelderText(werte[0], werte[1], kopf);
}

bool StatistikSpeichern(CElement& element, const std::string& text)
{
    if (element.m_strFremddaten == text) return true;
    const int art = CDb::GetArtNr(element.m_cArt);
    if (CDbTabUser::CheckEdit(&element, art, 0, CDb::kModusNeu) == 0) return false;
    element.m_strFremddaten = text;
    MarkDokumentGeaendert();
    return true;
}

bool ExternFrei(const CStudent& student) { return student.AnzahlKursWahlen(false) == 0; }

bool ExternPruefen(const CStudent& student, bool extern_)
{
    if (!extern_ || ExternFrei(student)) return true;
    ShowMeldungText(kExternMitKurswahl);
    return false;
}
