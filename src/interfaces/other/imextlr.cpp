#include "interfaces/other/imextlr.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "base/helfertexte.h"
#include "interfaces/elementsatz.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/masterliste.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/landregeln_ie.h"
#include "model/landregeln_pruefziffern.h"
#include "model/le.h"
#include "model/stundenzeit.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "interfaces/other/tlrhilfen.h"

namespace {

constexpr int kSchulNrBreite = 6;
using tlr::kTage;
using tlr::Aktivitaet;
using tlr::ErsteKlasse;
using tlr::PlatzierteMinuten;
constexpr int kImExBeschreibung = 7;  // record kind of the descriptions

std::string TlrFormat(const char* format, int wert)
{
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

// Right-aligned in the width, padded on the left with 0; a longer text
// stays whole.
std::string MitNullen(std::string_view text, std::size_t breite)
{
    std::string ergebnis(text);
    if (ergebnis.size() < breite) ergebnis.insert(0, breite - ergebnis.size(), '0');
    return ergebnis;
}

const std::string& SchulNummer() { return TheDaten().m_strSchulNummer; }

std::string Heute()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    char text[48];
    std::snprintf(text, sizeof text, "%02d%02d%04d", zeit.tm_mday, zeit.tm_mon + 1, zeit.tm_year + 1900);
    return text;
}

// "hhmm" as "hh:mm".
std::string MitDoppelpunkt(std::string text)
{
    if (text.size() >= 2) text.insert(2, ":");
    return text;
}

// The programme text of the class: its curriculum's short name (class
// record field 21).
std::string Programm(const CKla* kla)
{
    if (kla == nullptr) return {};
    CImExSatz satz(kImExKlasse, 0);
    WriteImEx(*kla, satz);
    return satz.GetFeld(CKlaFeld::StTafel);
}

}  // namespace

CImExTLR::CImExTLR(char modus, std::filesystem::path pfad)
    : CImExFile(modus, std::move(pfad)), m_strDatum(Heute())
{
    SetAblehnungScheitert(true);
    SetTrennzeichen(';', '"');
}

CImExTLR::~CImExTLR() = default;

std::string CImExTLR::BasisName(std::string_view schulNummer, int jahr)
{
    return "TU" + MitNullen(schulNummer, kSchulNrBreite) + "." + TlrFormat("%02d", ((jahr % 100) + 100) % 100);
}

const CTLRGruppe* CImExTLR::Gruppe(std::string_view kurzname) const
{
    const auto it = m_Gruppen.find(kurzname);
    return it != m_Gruppen.end() ? it->second.get() : nullptr;
}

// ---- Subject file ------------------------------------------------------------

int CImExTLR::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(true) < 0) return -1;
    if (IsEnde()) return 1;
    const std::string typ = GetField(1);
    int art = 0;
    if (typ == "SU") art = kImExFach;
    if (typ == "DE") art = kImExBeschreibung;
    if (art == 0) return 1;
    const std::string name = GetField(2);
    // One line per subject and per description, each named by its key.
    if (ElementSchluesselPruefen(art, 2, name) < 0) return -1;
    satz.SetSatzArt(art);
    satz.ClearFelder();
    satz.SetZeile(0, name, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CElFeld::Name, name);
    satz.SetFeld(CElFeld::Langname, GetField(3));
    if (art == kImExFach) {
        satz.SetFeld(CFaFeld::Alias, GetField(4));
        satz.SetFeld(CElFeld::Merkmal1, GetField(5));
        satz.SetFeld(CElFeld::Merkmal2, GetField(6));
        satz.SetFeld(CElFeld::Text, GetField(7));
        satz.SetFeld(CElFeld::Fremddaten, GetField(8));
    }
    return 0;
}

// ---- Records -------------------------------------------------------------------

int CImExTLR::WriteRecord(CImExSatz& satz)
{
    const int wort = satz.GetSatzArt(1);
    switch (wort & 0xFFF) {
    case kImExSchule: WriteTH1(satz); break;
    case kImExLehrer:
        if ((wort & kOptT3) != 0) {
            WriteT3(satz);
        } else if ((wort & kOptT4) != 0) {
            WriteT4(satz);
        } else {
            WriteT2(satz);
        }
        break;
    case kImExZeitraster: WriteT5(satz); break;
    default: CImExFile::WriteRecord(satz); break;
    }
    return 0;
}

void CImExTLR::WriteTH1(CImExSatz& satz)
{
    m_strZeile = "TH1";
    Feld(satz.GetFeld(CSchulFeld::SchulNummer), 6);
    Feld(satz.GetFeld(CSchulFeld::Beginn).substr(0, 4), 4);
    Feld("kv-Horix", 12);
    Feld(TlrFormat("%02d", 7), 3);
    Feld(TlrFormat("%03d", m_nLauf) + "001", 6);
    Feld(m_strDatum, 8);
    CImExFile::WriteRecord(satz);
}

bool CImExTLR::GetQualifikationsFach(const CLe& le, std::size_t& position, std::string& text)
{
    CElListe& faecher = *TheDaten().GetListe('F');
    while (position < le.m_aLbef.size()) {
        const std::string& fach = le.m_aLbef[position++].m_strFach;
        if (const CElement* fa = faecher.FindByName(fach, CElListe::kNameStill);
            fa != nullptr && fa->m_strName == fach && HatElementMerkmal(fa, "Qq")) {
            text = fach;
            return true;
        }
    }
    return false;
}

void CImExTLR::WriteT2(CImExSatz& satz)
{
    const int referenz = FuehrendeZahl(satz.GetFeld(CLeFeld::Alias));
    const auto* le = static_cast<const CLe*>(satz.m_pAktuell);
    if (referenz == 0 || le == nullptr) return;
    m_strZeile = "T2";
    Feld(m_strJahr, 4);
    Feld(SchulNummer(), 6);
    Feld(TlrFormat("%03d", referenz), 3);
    Feld(satz.GetFeld(CLeFeld::Vorname), 25);
    Feld(satz.GetFeld(CElFeld::Langname), 30);
    Feld(satz.GetFeld(CLeFeld::Geschlecht) == "1" ? "F" : "M", 1);
    std::size_t position = 0;
    bool weiter = true;
    for (int i = 0; i < 4; ++i) {
        std::string fach;
        weiter = weiter && GetQualifikationsFach(*le, position, fach);
        Feld(weiter ? fach : std::string(), 35);
    }
    Feld(!SchulNummer().empty() && SchulNummer().front() == '7' ? std::string() : satz.GetFeld(CLeFeld::PersonalNr), 10);
    Feld(satz.GetFeld(CElFeld::Text), 9);
    const int post = FindPostIE(satz.GetFeld(CLeFeld::Titel));
    Feld(post >= 1 ? TlrFormat("%d", post) : "6", 3);
    std::string status = satz.GetFeld(CLeFeld::Status);
    for (char& c : status) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Feld(status, 2);
    const std::string merkmal = satz.GetFeld(CElFeld::Merkmal1);
    Feld(!merkmal.empty() && (merkmal.front() == 'J' || merkmal.front() == 'j') ? "Y" : "", 1);
    const std::string schulNummern = satz.GetFeld(CLeFeld::Stammschule);
    for (int i = 1; i <= 4; ++i) Feld(::GetField(schulNummern, i, ';'), 6);
    CImExFile::WriteRecord(satz);
}

const CTLRGruppe* CImExTLR::GruppeDesLehrers(const CImExSatz& satz, const char* kennung, std::string& praefix) const
{
    const CTLRGruppe* gruppe = Gruppe(satz.GetFeld(CElFeld::Name));
    const int referenz = FuehrendeZahl(satz.GetFeld(CLeFeld::Alias));
    if (gruppe == nullptr || referenz == 0) return nullptr;
    praefix = kennung + m_strJahr + MitNullen(SchulNummer(), kSchulNrBreite) + TlrFormat("%03d", referenz);
    return gruppe;
}

void CImExTLR::ZeileFuellen(CImExSatz& untSatz, const CTLRPosten& posten)
{
    untSatz.SetSubPositionen(posten.m_nKoppZeile, 0, 0);
    posten.m_pUnt->WriteImEx(untSatz);
}

void CImExTLR::WriteT3(CImExSatz& satz)
{
    std::string praefix;
    const CTLRGruppe* gruppe = GruppeDesLehrers(satz, "T3", praefix);
    if (gruppe == nullptr) return;
    for (const CTLRPosten& posten : gruppe->m_aPosten) {
        if (posten.m_nArt != CTLRPosten::kKlassenkontakt) continue;
        CUnt& unt = *posten.m_pUnt;
        const CKoppZeile& zeile = unt.m_aKoppZeilen[static_cast<std::size_t>(posten.m_nKoppZeile)];
        CImExSatz untSatz(kImExUntZeile, 0);
        ZeileFuellen(untSatz, posten);
        std::int32_t schueler1 = 0;
        std::int32_t schueler2 = 0;
        untSatz.GetFeldInt(CUntFeld::Maennlich, schueler1);
        untSatz.GetFeldInt(CUntFeld::Weiblich, schueler2);
        const CElement* fa = zeile.GetElement(unt, 'F');
        m_strZeile = praefix;
        Feld(Programm(ErsteKlasse(unt, zeile)).substr(0, 3), 3);
        Feld(posten.m_strKlassenGruppe, 2);
        Feld(TlrFormat("%02d", schueler1 + schueler2) + "1", 3);
        Feld(posten.m_nFachNummer >= 1 && posten.m_nFachNummer <= 999 ? TlrFormat("%03d", posten.m_nFachNummer) : "000", 3);
        Feld(fa == nullptr ? std::string() : !fa->m_strLangname.empty() ? fa->m_strLangname : fa->m_strName, 25);
        const std::string merkmal = untSatz.GetFeld(CUntFeld::Statistik);
        const char g = !merkmal.empty() && (merkmal.front() == 'G' || merkmal.front() == 'g') ? 'G' : ' ';
        const std::string zeilenAnfang = m_strZeile;
        for (int k = 0; k < unt.m_nStunden; ++k) {
            int tag = 0;
            int periode = 0;
            if (unt.GetTagStunde(k, tag, periode) != 0) continue;
            char rest[32];
            std::snprintf(rest, sizeof rest, "%d%02d%c", tag, periode, g);
            m_strZeile = zeilenAnfang + rest;
            CImExFile::WriteRecord(satz);
        }
    }
}

void CImExTLR::WriteT4(CImExSatz& satz)
{
    std::string praefix;
    const CTLRGruppe* gruppe = GruppeDesLehrers(satz, "T4", praefix);
    if (gruppe == nullptr) return;
    const int tage = TheZeitraster().GetTage();
    for (const CTLRPosten& posten : gruppe->m_aPosten) {
        if (posten.m_nArt != CTLRPosten::kNichtKlassenkontakt) continue;
        CUnt& unt = *posten.m_pUnt;
        const CKoppZeile& zeile = unt.m_aKoppZeilen[static_cast<std::size_t>(posten.m_nKoppZeile)];
        CImExSatz untSatz(kImExUntZeile, 0);
        ZeileFuellen(untSatz, posten);
        const char aktivitaet = Aktivitaet(zeile.GetElement(unt, 'F'));
        m_strZeile = praefix;
        Feld(std::string{'0', aktivitaet}, 2);
        Feld(aktivitaet == '5' ? untSatz.GetFeld(CUntFeld::ZeilenText) : std::string(), 35);
        const std::string anfang = m_strZeile;
        const std::string programm =
            aktivitaet == '4' || aktivitaet == '5' ? Programm(ErsteKlasse(unt, zeile)).substr(0, 2) : std::string();
        const auto zeileSchreiben = [&](int tag, int stunden, int minuten) {
            m_strZeile = anfang;
            Feld(TlrFormat("%d", tag), 1);
            Feld(programm, 2);
            Feld(TlrFormat("%02d", stunden), 2);
            Feld(TlrFormat("%02d", minuten), 2);
            CImExFile::WriteRecord(satz);
        };
        std::array<int, kTage> minuten{};
        PlatzierteMinuten(unt, minuten);
        bool geschrieben = false;
        for (int tag = 1; tag <= std::min(tage, kTage); ++tag) {
            const int summe = minuten[static_cast<std::size_t>(tag - 1)];
            if (summe <= 0) continue;
            zeileSchreiben(tag, summe / 60, summe % 60);
            geschrieben = true;
        }
        int tag = 0;
        int stunden = 0;
        int minutenText = 0;
        // A text that is no day and time writes nothing: the checks report it.
        if (!geschrieben && ParseTagZeit(untSatz.GetFeld(CUntFeld::Text), tag, stunden, minutenText) == 0)
            zeileSchreiben(tag, stunden + minutenText / 60, minutenText % 60);
    }
}

void CImExTLR::WriteT5(CImExSatz& satz)
{
    std::int32_t periode = 0;
    satz.GetFeldInt(CZeitrasterFeld::Stunde, periode);
    m_strZeile = "T5";
    Feld(m_strJahr, 4);
    Feld(SchulNummer(), 6);
    Feld(satz.GetFeld(CZeitrasterFeld::Tag), 1);
    Feld("1", 1);
    Feld(TlrFormat("%02d", periode), 2);
    Feld(MitDoppelpunkt(satz.GetFeld(CZeitrasterFeld::Beginn)), 5);
    Feld(MitDoppelpunkt(satz.GetFeld(CZeitrasterFeld::Ende)), 5);
    CImExFile::WriteRecord(satz);
}
