// The import of the school-data transfer format: one line, by its tag, into
// one or several interchange records.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "interfaces/germany/imexstptransfer.h"
#include "interfaces/imexsatz.h"
#include "model/gru.h"
#include "model/sttfach.h"
#include "model/unt.h"
#include "model/zeitraster.h"

namespace {


bool BeginntOhneGrossKlein(std::string_view text, std::string_view anfang)
{
    if (anfang.size() > text.size()) return false;
    return std::equal(anfang.begin(), anfang.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// A value in thousandths: the text padded with '0' to three decimals, the
// point removed ("1.5" gives "1500").
std::string Tausendstel(std::string text)
{
    const std::size_t punkt = text.find('.');
    while (text.size() - punkt - 1 < 3) text += '0';
    text.erase(punkt, 1);
    return text;
}

// A value as the file writes it, with a decimal comma: the first ',' a
// point.
std::string MitPunkt(std::string wert)
{
    if (const std::size_t komma = wert.find(','); komma != std::string::npos) wert[komma] = '.';
    return wert;
}

}  // namespace

int CImExStpTransfer::ReadRecord(CImExSatz& satz)
{
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(true) < 0) return -1;
    // The empty read past the last line is no line of the file.
    const std::string tag = IsEnde() ? std::string() : P(1);
    if (!IsEnde()) m_Fortschritt.NaechsteZeile();
    if (m_bWartetAufKlassen && tag != "U6") {
        // A lesson line without classes is dropped when no "U6" follows.
        m_bWartetAufKlassen = false;
        satz.SetFelderBehalten(0);
    }
    satz.ClearFelder();
    satz.AddOptions(stptransfer::kOptImport);
    const int ergebnis = Lesen(tag, satz);
    if (!IsEnde()) m_Fortschritt.Zeigen(tag, stptransfer::KategorieText(tag));
    return ergebnis;
}

int CImExStpTransfer::Lesen(const std::string& tag, CImExSatz& satz)
{
    if (ZeilenInhaltPruefen(tag, tag == "S1" ? 2 : 3, 9) < 0) return -1;
    if (tag == "U0") {
        LeseSchuldaten(satz);
    } else if (tag == "R1") {
        satz.SetSatzArt(kImExRaum);
        stptransfer::Schluessel(satz, 0, Q(3));
        satz.SetFeld(CElFeld::Langname, Q(4));
        satz.SetFeld(CRaumFeld::Kapazitaet, P(6));
    } else if (tag == "R2") {
        return LeseGesperrt(satz, stptransfer::kSatzGesperrtRa, "R");
    } else if (tag == "A1") {
        satz.SetSatzArt(kImExAbteilung);
        satz.SetFeld(CElFeld::Fremdschluessel, Q(2));
        stptransfer::Schluessel(satz, 0, Q(3));
        satz.SetFeld(CElFeld::Langname, Q(4));
    } else if (tag == "S1") {
        satz.SetSatzArt(stptransfer::kSatzBeschreibung);
        stptransfer::Schluessel(satz, 0, Q(2));
        satz.SetFeld(CElFeld::Langname, Q(3));
    } else if (tag == "F1") {
        satz.SetSatzArt(kImExFach);
        satz.SetFeld(CElFeld::Fremdschluessel, P(2));
        stptransfer::Schluessel(satz, 0, Q(3));
        satz.SetFeld(CElFeld::Langname, Q(4));
        satz.SetFeld(CFaFeld::Alias, P(5));
    } else if (tag == "F2") {
        satz.SetSatzArt(kImExFach);
        satz.SetFeld(CElFeld::Fremdschluessel, P(2));
        stptransfer::Schluessel(satz, 0, Q(3));
        satz.SetFeld(CElFeld::Raum, Q(5));
    } else if (tag == "L1") {
        satz.SetSatzArt(kImExLehrer);
        satz.SetFeld(CElFeld::Fremdschluessel, Q(2));
        stptransfer::Schluessel(satz, 0, Q(3));
        satz.SetFeld(CElFeld::Langname, Q(4));
        satz.SetFeld(CLeFeld::Vorname, Q(5));
        satz.SetFeld(CElFeld::Text, Q(6));
        satz.SetFeld(CLeFeld::HohlMax, P(7));
        satz.SetFeld(CElFeld::Raum, Q(9));
        satz.SetFeld(CLeFeld::Stammschule, Q(10));
    } else if (tag == "L2") {
        return LeseGesperrt(satz, stptransfer::kSatzGesperrtLe, "L");
    } else if (tag == "L3") {
        return LeseLehrbefaehigungen(satz, 3);
    } else if (tag == "L4") {
        LeseLehrerListe(satz);
    } else if (tag == "L5") {
        return LeseWerte(satz);
    } else if (tag == "T1") {
        satz.SetSatzArt(stptransfer::kSatzStTafel);
        stptransfer::Schluessel(satz, 0, Q(3));
        satz.SetFeld(CStTafelFeld::Langname, Q(4));
        LeseStTafelZeilen(satz, 5, 6, 2);
        return 1;
    } else if (tag == "K1") {
        satz.SetSatzArt(kImExKlasse);
        satz.SetFeld(CElFeld::Fremdschluessel, Q(2));
        stptransfer::Schluessel(satz, 0, Q(3));
        satz.SetFeld(CElFeld::Langname, Q(4));
        satz.SetFeld(CKlaFeld::Abteilung, Q(5));
        satz.SetFeld(CKlaFeld::Klassenlehrer, Q(6));
        satz.SetFeld(CElFeld::Raum, Q(8));
        satz.SetFeld(CKlaFeld::Maennlich, P(10));
        satz.SetFeld(CKlaFeld::StTafel, Q(11));
        satz.SetFeld(CKlaFeld::Jahrgang, P(13));
        if (Q(14) == "0") satz.SetFeld(CElFeld::Merkmal1, "K");
        satz.SetFeld(CKlaFeld::Stammschule, Q(15));
    } else if (tag == "K2") {
        return LeseGesperrt(satz, stptransfer::kSatzGesperrtKl, "K");
    } else if (tag == "P1") {
        return LeseStudent(satz);
    } else if (tag == "P2") {
        // Further data of a student the file names by key.
        if (SchluesselPruefen(2, P(2)) < 0) return -1;
        satz.SetSatzArt(kImExStudent);
        stptransfer::Schluessel(satz, 0, P(2));
        satz.SetFeld(CStudentFeld::Geschlecht, P(6));
    } else if (tag == "U1") {
        return LeseUnterricht(satz);
    } else if (tag == "U6") {
        satz.SetSatzArt(kImExUntZeile);
        stptransfer::Schluessel(satz, 1, P(2));
        const int anzahl = Anzahl(3);
        std::string klassen;
        for (int i = 0; i < anzahl; ++i) klassen += (i > 0 ? "," : "") + Q(4 + i);
        satz.SetFeld(CUntFeld::Klasse, klassen);
    } else if (tag == "U2") {
        return LesePlatzierungen(satz);
    } else if (tag == "U5") {
        if (CUnt* unt = satz.GetUnterricht()) {
            if (CGru* gru = GruppeAusWochen(Q(3))) unt->m_pGru = gru;
        }
        return 1;
    } else {
        satz.Reset();
    }
    return 0;
}

int CImExStpTransfer::LeseGesperrt(CImExSatz& satz, int art, const char* buchstabe)
{
    satz.SetSatzArt(art);
    stptransfer::Schluessel(satz, 0, Q(2));
    satz.SetFeld(CZeitwunschFeld::Art, buchstabe);
    satz.SetFeld(CZeitwunschFeld::Wert, "-3");
    const int bloecke = Anzahl(3);
    for (int k = 0; k < bloecke; ++k) {
        const std::string tag = P(4 + 5 * k);
        const int erste = AtoiText(P(5 + 5 * k));
        // No day has more periods than a time grid can.
        const int anzahl = std::min(AtoiText(P(6 + 5 * k)), stptransfer::kPeriodenMax);
        if (art == stptransfer::kSatzGesperrtKl && AtoiText(tag) == 0 && erste == 0) continue;
        satz.SetFeld(CZeitwunschFeld::Tag, tag);
        for (int periode = erste; periode < erste + anzahl; ++periode) {
            satz.SetFeldInt(CZeitwunschFeld::Stunde, periode);
            Dispatch(satz);
        }
    }
    return 1;
}

int CImExStpTransfer::LeseWerte(CImExSatz& satz)
{
    // The values belong to a teacher; their count and each value are
    // numbers.
    const std::string lehrer = Q(3);
    if (SchluesselPruefen(3, lehrer) < 0 || ZahlPruefen(4, P(4)) < 0) return -1;
    const int anzahl = Anzahl(4);
    for (int k = 0; k < anzahl; ++k) {
        if (ZahlPruefen(7 + 4 * k, MitPunkt(P(7 + 4 * k))) < 0) return -1;
    }
    satz.SetSatzArt(kImExUntZeile);
    stptransfer::Schluessel(satz, 0, std::to_string(m_nWertUnt));
    --m_nWertUnt;
    satz.SetFeld(CUntFeld::Flags, "I");
    satz.SetFeld(CUntFeld::Lehrer, lehrer);
    double summe = 0.0;
    for (int k = 0; k < anzahl; ++k) {
        const std::string code = Q(5 + 4 * k);
        satz.SetFeld(CUntFeld::Fach, code);
        const std::string wert = MitPunkt(P(7 + 4 * k));
        const bool komma = wert != P(7 + 4 * k);
        if (code == "1") {
            summe = std::atof(wert.c_str());
        } else if (m_bWertImport != 0) {
            const double betrag = std::atof(wert.c_str());
            summe += P(6 + 4 * k) == "-" ? -betrag : betrag;
        } else {
            satz.SetFeld(CUntFeld::Wochenstunden, wert);
            satz.SetFeld(CUntFeld::Wert, komma ? Tausendstel(wert) : std::string());
            satz.SetFeld(CUntFeld::Text, Q(8 + 4 * k));
            Dispatch(satz);
        }
    }
    satz.ClearFelder();
    satz.SetSatzArt(kImExLehrer);
    stptransfer::Schluessel(satz, 0, lehrer);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%f", summe);
    satz.SetFeld(CLeFeld::WochenSoll, text.data());
    return 0;
}

int CImExStpTransfer::LeseStudent(CImExSatz& satz)
{
    satz.SetSatzArt(kImExStudent);
    const std::string klasse = Q(3);
    satz.SetFeld(CStudentFeld::Klasse, klasse);
    satz.SetFeld(CElFeld::Langname, Q(4));
    satz.SetFeld(CStudentFeld::Vorname, Q(5));
    satz.SetFeld(CStudentFeld::IdNummer, Q(7));
    std::string schluessel = Q(2);
    if (schluessel.empty()) schluessel = Q(7);
    // A line that names the student in none of its columns has no key.
    if (schluessel.empty() && !(klasse + Q(4) + Q(5)).empty()) schluessel = klasse + "_" + Q(4) + "_" + Q(5);
    // One line per student; the count of choices is a number.
    if (ElementSchluesselPruefen(kImExStudent, 2, schluessel) < 0 || ZahlPruefen(9, Q(9)) < 0) return -1;
    stptransfer::Schluessel(satz, 0, schluessel);
    const int wahlen = std::min(AtoiText(Q(9)), Spalten());
    if (wahlen < 1) return 0;
    Dispatch(satz);
    satz.SetSatzArt(stptransfer::kSatzKurswahl);
    satz.ClearFelder();
    satz.AddOptions(stptransfer::kOptAlleKurse);
    stptransfer::Schluessel(satz, 0, schluessel);
    satz.SetFeld(CKursWahlFeld::Klasse, klasse);
    for (int k = 0; k < wahlen; ++k) {
        std::string kurs = Q(10 + 4 * k);
        const std::string zusatz = Q(11 + 4 * k);
        if (!zusatz.empty() && !kurs.ends_with(zusatz)) kurs += zusatz;
        satz.SetFeld(CKursWahlFeld::Fach, kurs);
        Dispatch(satz);
    }
    return 1;
}

int CImExStpTransfer::LeseUnterricht(CImExSatz& satz)
{
    satz.SetSatzArt(kImExUntZeile);
    stptransfer::Schluessel(satz, 1, P(2));
    const std::string klassen = Q(3);
    satz.SetFeld(CUntFeld::Klasse, klassen);
    satz.SetFeld(CUntFeld::Lehrer, Q(4));
    std::string fach = Q(m_nFachSpalte);
    satz.SetFeld(CUntFeld::Fach, fach);
    // The other program may prefix subjects in another case.
    const std::string praefix = Q(30);
    if (BeginntOhneGrossKlein(fach, praefix)) {
        fach = praefix + fach.substr(praefix.size());
        satz.SetFeld(CUntFeld::Fach, fach);
    }
    satz.SetFeld(CUntFeld::WunschRaum, Q(8));
    satz.SetFeld(CUntFeld::Wochenstunden, Q(9));
    satz.SetFeld(CUntFeld::Text, Q(10));
    satz.SetFeld(CUntFeld::Maennlich, Q(15));
    if (const std::string von = Q(28); !von.empty()) satz.SetFeld(CUntFeld::Von, von);
    if (const std::string bis = Q(29); !bis.empty()) satz.SetFeld(CUntFeld::Bis, bis);
    m_strGruppenName = Q(18);
    if (!klassen.empty()) return 0;
    // The classes follow in "U6" lines.
    satz.SetFelderBehalten(1);
    m_bWartetAufKlassen = true;
    return 1;
}

int CImExStpTransfer::LesePlatzierungen(CImExSatz& satz)
{
    LesePlatzSchluessel(satz);
    std::vector<std::uint8_t> laengen;
    const int anzahl = Anzahl(3);
    for (int k = 0; k < anzahl; ++k) {
        satz.SetFeld(CUntStundeFeld::Tag, P(4 + 6 * k));
        satz.SetFeld(CUntStundeFeld::Position, P(5 + 6 * k));
        const std::string laenge = P(6 + 6 * k);
        satz.SetFeld(CUntStundeFeld::Anzahl, laenge);
        satz.SetFeld(CUntStundeFeld::Raum, Q(7 + 6 * k));
        Dispatch(satz);
        if (const int n = AtoiText(laenge); n > 1) laengen.push_back(static_cast<std::uint8_t>(std::min(n, 255)));
    }
    CUnt* unt = satz.GetUnterricht();
    if (laengen.empty() || unt == nullptr) return 1;
    const auto doppel = std::erase(laengen, std::uint8_t{2});
    if (doppel > 0) {
        unt->m_nDoppelMin = unt->m_nDoppelMax = static_cast<std::uint8_t>(std::min<std::size_t>(doppel, 255));
        unt->m_nLeer &= static_cast<std::uint8_t>(~(CUnt::kLeerDoppelMin | CUnt::kLeerDoppelMax));
    }
    if (!laengen.empty()) unt->m_aBloecke = laengen;
    return 1;
}
