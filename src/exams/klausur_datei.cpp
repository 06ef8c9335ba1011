// The exams' data-file records: "0k" with the exam's head, then four kinds
// of "kk" lines (1 courses, 2 students, 3 supervising teachers and 4 rooms
// of each period). Courses and students go on in further lines of their
// kind when a line is full; a student marked deleted is not written, so the
// reader (which ends a line at an empty field) keeps the students behind it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/datum.h"
#include "base/datumformat.h"
#include "base/programm.h"
#include "base/fixfeld.h"
#include "exams/klausur.h"
#include "model/daten.h"
#include "model/elementfeld.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/fensterspalten.h"
#include "model/klausurdatei.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untperioden.h"

namespace {

constexpr int kKopfBreite = 218;
constexpr int kUnterBreite = 604;
constexpr int kErstesFeld = 18;
constexpr int kZeilenGrenze = 1200;
constexpr int kMaxFelder = 998;
constexpr std::size_t kFensterFelder = 22;  // the window record's fields are counted from here

// A fixed period number at the column, left-aligned; blank for 0.
void StundeSchreiben(CAsciZeilen& zeilen, int zeile, int stunde, int spalte)
{
    if (stunde != 0) zeilen.PutText(zeile, std::to_string(stunde), spalte);
}

int StundeLesen(std::string_view line, std::size_t spalte)
{
    if (line.size() <= spalte) return 0;
    return TextToInt(line.substr(spalte, 2));
}

// Fields of a "kk" kind that go on in a further line when the line is full.
void FortlaufendeFelder(CAsciZeilen& zeilen, char art, const std::vector<std::string>& felder)
{
    int zeile = zeilen.AddLine(std::string("kk") + art, kUnterBreite);
    int spalte = zeilen.PutFeld(zeile, kErstesFeld, kPutLeer);
    for (const std::string& feld : felder) {
        if (spalte + static_cast<int>(feld.size()) >= kZeilenGrenze) {
            zeile = zeilen.AddLine(std::string("kk") + art, kUnterBreite);
            spalte = zeilen.PutFeld(zeile, kErstesFeld, kPutLeer);
        }
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, feld);
    }
}

CElement* FindeElement(char art, std::string_view name)
{
    CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr && !name.empty() ? liste->FindByName(name, 0) : nullptr;
}

// The registration outlives every school; the exams are the current
// school's.
class CKlausurDatei final : public IKlausurDatei {
public:
    // The exams and the settings belong to the document being closed.
    void DeleteAll() override
    {
        TheKlausurListe().DeleteAll();
        TheKlausurListe().EinstellungenZuruecksetzen();
    }
    void ReadRecord(std::string_view line) override { TheKlausurListe().ReadRecord(line); }
    void NummernPruefen() override { TheKlausurListe().NummernPruefen(); }
    void ReadFensterSatz(std::string_view line) override { TheKlausurListe().ReadFensterSatz(line); }
    void FensterSatzSchreiben(std::string& line) override { TheKlausurListe().WriteFensterSatz(line); }
    [[nodiscard]] bool FensterGrundstellung() const override { return TheKlausurListe().IstFensterGrundstellung(); }
    void FensterSpalten(IFensterSpalten& spalten) override { TheKlausurListe().FensterSpalten(spalten); }
    [[nodiscard]] int KlausurZahl() const override
    {
        return static_cast<int>(TheKlausurListe().m_apKlausuren.size());
    }
    void WriteKlausur(int index, CAsciZeilen& zeilen) override
    {
        const auto& klausuren = TheKlausurListe().m_apKlausuren;
        if (index < 0 || static_cast<std::size_t>(index) >= klausuren.size()) return;
        const CKlausur& klausur = *klausuren[static_cast<std::size_t>(index)];
        if (!klausur.m_bGeloescht) klausur.WriteRecords(zeilen);
    }
};

}  // namespace

void CKlausur::WriteRecords(CAsciZeilen& zeilen) const
{
    const int kopf = zeilen.AddLine("0k", kKopfBreite);
    StundeSchreiben(zeilen, kopf, m_nErsteStunde, 2);
    StundeSchreiben(zeilen, kopf, m_nLetzteStunde, 5);
    int spalte = zeilen.PutFeld(kopf, kErstesFeld, kPutLeer);
    spalte = zeilen.PutFeld(kopf, spalte, kPutZahl, {}, m_nNummer);
    spalte = zeilen.PutFeld(kopf, spalte, kPutText, m_strName);
    spalte = zeilen.PutFeld(kopf, spalte, kPutDatum, {}, m_nTag);
    spalte = zeilen.PutFeld(kopf, spalte, kPutText, m_strText);
    zeilen.PutFeld(kopf, spalte, kPutText, m_strStatistik);

    std::vector<std::string> felder;
    for (const CKlausurKurs& kurs : m_aKurse) {
        felder.push_back(std::to_string(kurs.pUnt != nullptr ? kurs.pUnt->m_nNummer : 0) + "~" +
                         (kurs.pFach != nullptr ? NameFeldText(kurs.pFach->m_strName) : std::string()) + "~" +
                         std::to_string(kurs.nZeile));
    }
    FortlaufendeFelder(zeilen, '1', felder);
    felder.clear();
    for (const CStudent* student : m_apStudenten) {
        if (student == nullptr || student->IsGeloescht()) continue;
        felder.push_back(NameFeldText(student->m_strName));
    }
    FortlaufendeFelder(zeilen, '2', felder);
    for (const char art : {'3', '4'}) {
        const int zeile = zeilen.AddLine(std::string("kk") + art, kUnterBreite);
        spalte = zeilen.PutFeld(zeile, kErstesFeld, kPutLeer);
        for (std::size_t slot = 0; slot < m_aAufsichten.size(); ++slot) {
            const int s = static_cast<int>(slot);
            spalte = zeilen.PutFeld(zeile, spalte, kPutText, art == '3' ? LehrerText("~", s) : RaumText("~", s));
        }
    }
}

void CKlausurListe::ReadRecord(std::string_view line)
{
    if (line.size() < 2) return;
    if (line.substr(0, 2) == "0k") {
        const CFeldZeile felder(line);
        CDatum datum;
        felder.DatumFeld(3, datum, kDatumLeerBeginn);
        m_pGelesen = NeueKlausur(felder.Feld(2), datum.GetTag(), StundeLesen(line, 2), StundeLesen(line, 5));
        m_pGelesen->m_nNummer = felder.IntFeld(1);
        m_pGelesen->m_strText = felder.Feld(4);
        m_pGelesen->m_strStatistik = felder.Feld(5);
        return;
    }
    // A "kk" line before the first "0k" line has no exam.
    if (line.substr(0, 2) != "kk" || line.size() < 3 || m_pGelesen == nullptr) return;
    CKlausur& klausur = *m_pGelesen;
    const char art = line[2];
    const int perioden = static_cast<int>(klausur.m_aAufsichten.size());
    const CFeldZeile felder(line);
    for (int r = 0; r < kMaxFelder; ++r) {
        const std::string feld = felder.Feld(r + 1);
        if (art == '1' || art == '2') {
            if (feld.empty()) return;
        } else if (r >= perioden) {
            return;
        }
        if (art == '1') {
            const int nummer = SplitPartInt(feld, 1);
            const std::string name = SplitPart(feld, 2);
            if (nummer == 0 || name.empty()) continue;
            CUnt* unt = GetUntPer(nummer, GetPeriodeAmTag(klausur.GetTag()));
            auto* fach = dynamic_cast<CFa*>(FindeElement('F', name));
            if (unt != nullptr && fach != nullptr) klausur.m_aKurse.emplace_back(unt, fach, SplitPartInt(feld, 3));
        } else if (art == '2') {
            if (auto* student = dynamic_cast<CStudent*>(FindeElement('T', feld))) klausur.m_apStudenten.push_back(student);
        } else if (art == '3' || art == '4') {
            // Every name of the field is read back.
            for (int teil = 1;; ++teil) {
                const std::string name = SplitPart(feld, teil);
                if (name.empty()) break;
                if (art == '3') {
                    klausur.AddLehrer(r, dynamic_cast<CLe*>(FindeElement('L', name)));
                } else {
                    klausur.AddRaum(r, dynamic_cast<CRaum*>(FindeElement('R', name)));
                }
            }
        }
    }
}

void CKlausurListe::ReadFensterSatz(std::string_view line)
{
    const auto spalte = [line](std::size_t n) { return n < line.size() ? line[n] : ' '; };
    const auto zahl = [line](std::size_t von) { return von < line.size() ? TextToInt(line.substr(von, 3)) : 0; };
    if (spalte(3) == ' ') {
        m_bMitUntNummer = spalte(4) != '0';
        m_nListenProSeite = zahl(8) == 0 ? 99 : zahl(8);
        m_nWochenMaximum = spalte(12) == ' ' ? 3 : zahl(12);
    }
    const std::string_view felder = line.size() > kFensterFelder ? line.substr(kFensterFelder) : std::string_view();
    int* const werte[] = {&m_nBeschriftung, &m_nBeschriftungJedeSeite, &m_nDruckWert3};
    for (int i = 0; i < 3; ++i) {
        if (!GetFeld(felder, i + 1).empty()) *werte[i] = GetIntFeld(felder, i + 1);
    }
}

void CKlausurListe::WriteFensterSatz(std::string& line) const
{
    constexpr std::size_t kFeld0 = 24;
    if (line.size() < kFeld0 + 1) line.resize(kFeld0 + 1, ' ');
    const auto dreistellig = [](int wert) {
        char puffer[8];
        std::snprintf(puffer, sizeof puffer, "%03d", std::clamp(wert, 0, 999));
        return std::string(puffer);
    };
    line[4] = m_bMitUntNummer ? '1' : '0';
    line.replace(8, 3, dreistellig(m_nListenProSeite));
    line.replace(12, 3, dreistellig(m_nWochenMaximum));
    // Field 0 is the comma at column 24; fields 1 to 3 follow it.
    std::string rest = line.substr(kFeld0 + 1);
    for (int i = 0; i < 3; ++i) {
        const std::size_t komma = rest.find(',');
        rest = komma == std::string::npos ? std::string() : rest.substr(komma + 1);
    }
    std::string felder = ",";
    for (const int wert : {m_nBeschriftung, m_nBeschriftungJedeSeite, m_nDruckWert3}) {
        const auto wert16 = static_cast<std::int16_t>(wert);
        felder += (wert16 != 0 ? std::to_string(wert16) : std::string()) + ",";
    }
    line = line.substr(0, kFeld0) + felder + rest;
    while (!line.empty() && (line.back() == ',' || line.back() == ' ')) line.pop_back();
}

void CKlausurListe::EinstellungenZuruecksetzen()
{
    m_bMitUntNummer = true;
    m_nListenProSeite = 99;
    m_nWochenMaximum = 3;
    m_nBeschriftung = 0;
    m_nBeschriftungJedeSeite = 0;
    m_nDruckWert3 = 0;
}

void CKlausurListe::FensterSpalten(IFensterSpalten& spalten)
{
    spalten.Schalter(m_bMitUntNummer);
    fensterspalte::Schalter(spalten, m_nBeschriftungJedeSeite);
    for (int* zahl : {&m_nListenProSeite, &m_nWochenMaximum, &m_nBeschriftung, &m_nDruckWert3})
        fensterspalte::Zahl(spalten, *zahl);
}

bool CKlausurListe::IstFensterGrundstellung() const
{
    return m_bMitUntNummer && m_nListenProSeite == 99 && m_nWochenMaximum == 3 && m_nBeschriftung == 0 &&
           m_nBeschriftungJedeSeite == 0 && m_nDruckWert3 == 0;
}

void KlausurDateiAnmelden() { SetKlausurDatei(&TheDienste().Objekt<CKlausurDatei>()); }
