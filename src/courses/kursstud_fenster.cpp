#include "courses/kursstud_fenster.h"

#include <algorithm>
#include <memory>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/helfertexte.h"
#include "courses/kursdaten_refresh.h"
#include "document/fensterliste.h"
#include "model/fensterspalten.h"

namespace {

constexpr std::size_t kKsFeldSpalte = 24;      // the comma part is written from here
constexpr std::size_t kKsFeldLeseSpalte = 22;  // ... and read from here
constexpr int kKsMaxLeseFelder = 6;

// A number of three digits at the column (zero-padded; clamped to fit).
void KsPutDrei(std::string& zeile, std::size_t spalte, int wert)
{
    PutZeroPadded(std::clamp(wert, 0, 999), zeile.data() + spalte, 3);
}

// The three digits at the column; the default for 0 or unreadable digits.
int KsGetDrei(std::string_view zeile, std::size_t spalte, int vorgabe)
{
    if (zeile.size() < spalte + 3) return vorgabe;
    const int wert = AtoiN(zeile.substr(spalte), 3);
    return wert > 0 ? wert : vorgabe;
}

bool KsHatZeichen(std::string_view zeile, std::size_t spalte, char zeichen)
{
    return spalte < zeile.size() && zeile[spalte] == zeichen;
}

void KsPutFlag(std::string& zeile, std::size_t spalte, bool an, char zeichen)
{
    if (an) zeile[spalte] = zeichen;
}

void KsPutFelder(std::string& zeile, const CObjListe* felder)
{
    int spalte = PutFeld(zeile, static_cast<int>(kKsFeldSpalte), kPutLeer);
    if (felder == nullptr) return;
    for (int i = 0; i < felder->GetSize(); ++i) {
        const CIntPaar& paar = (*felder)[i];
        if (paar.m_nArt <= 0) continue;
        spalte = PutFeld(zeile, spalte, kPutText, std::to_string(paar.m_nArt) + "/" + std::to_string(paar.m_nGroesse));
    }
}

void KsReadFelder(std::string_view zeile, CObjListe& felder)
{
    if (zeile.size() <= kKsFeldLeseSpalte) return;
    const std::string_view teil = zeile.substr(kKsFeldLeseSpalte);
    for (int n = 1; n <= kKsMaxLeseFelder; ++n) {
        CIntPaar paar(0, 0);
        if (paar.Parse(GetFeld(teil, n)) == 1) felder.Add(paar.m_nArt, paar.m_nGroesse);
    }
}

}  // namespace

CFensterKursStud::CFensterKursStud() : CStatischesFenster("Ks", 'K', Saetze::Haupt)
{
    m_nX = 100;
    m_nY = 100;
    m_nBreite = 520;
    m_nHoehe = 400;
    m_aPane = {180, 130, 200, 0};
    GrundstellungMerken();
}

std::string CFensterKursStud::WriteSettingsRecord(char nummer) const
{
    std::string z(kSatzLaenge, ' ');
    z[0] = '0';
    z[1] = 'D';
    z[2] = 'K';
    z[3] = nummer;
    const CObjListe* felder = nullptr;
    switch (nummer) {
    case '1':
        KsPutDrei(z, 5, m_nKurslistenProSeite);
        KsPutFlag(z, 9, m_bNachKlassen, 'S');
        KsPutFlag(z, 12, m_bStudentStatistik, 'S');
        KsPutFlag(z, 13, m_bWahlStatistik0, 'S');
        KsPutFlag(z, 23, m_bNachLangname, '1');
        felder = &m_KursFelder;
        break;
    case '2':
        KsPutDrei(z, 5, m_nStudentlistenProSeite);
        KsPutFlag(z, 11, !m_bMitUntNummer, '1');
        KsPutFlag(z, 12, m_bNurKurswahlen, 'K');
        KsPutFlag(z, 13, m_bWahlStatistik1, 'S');
        felder = &m_StudentFelder;
        break;
    case '4': KsPutDrei(z, 5, m_nNamenListe5); break;
    case '5': KsPutDrei(z, 5, m_nNamenListe4); break;
    case '6':
        z[4] = static_cast<char>('0' + std::clamp(m_aDruckLayout[1], 0, 9));
        KsPutDrei(z, 5, m_nListe6Nummer);
        z[8] = m_aDruckLayout[2] != 0 ? '1' : '0';
        z[10] = m_Liste6.nFixSpalten != 0 ? '1' : '0';
        KsPutDrei(z, 14, m_Liste6.nKursSpalte);
        KsPutDrei(z, 17, m_Liste6.nErsteSpalte);
        break;
    case '7': KsPutDrei(z, 5, m_nNamenListe7); break;
    default: break;
    }
    KsPutFelder(z, felder);
    return z;
}

void CFensterKursStud::ReadSettingsRecord(std::string_view z)
{
    if (z.size() < 4) return;
    switch (z[3]) {
    case '1':
        m_nKurslistenProSeite = KsGetDrei(z, 5, 1);
        m_bNachKlassen = KsHatZeichen(z, 9, 'S');
        m_bStudentStatistik = KsHatZeichen(z, 12, 'S');
        m_bWahlStatistik0 = KsHatZeichen(z, 13, 'S');
        m_bNachLangname = KsHatZeichen(z, 23, '1');
        KsReadFelder(z, m_KursFelder);
        break;
    case '2':
        m_nStudentlistenProSeite = KsGetDrei(z, 5, 1);
        m_bMitUntNummer = !KsHatZeichen(z, 11, '1');
        m_bNurKurswahlen = KsHatZeichen(z, 12, 'K');
        m_bWahlStatistik1 = KsHatZeichen(z, 13, 'S');
        KsReadFelder(z, m_StudentFelder);
        break;
    case '4': m_nNamenListe5 = KsGetDrei(z, 5, 6); break;
    case '5': m_nNamenListe4 = KsGetDrei(z, 5, 6); break;
    case '6':
        m_aDruckLayout[1] = z.size() > 4 && z[4] >= '0' && z[4] <= '9' ? z[4] - '0' : 0;
        m_nListe6Nummer = KsGetDrei(z, 5, 10);
        m_aDruckLayout[2] = KsHatZeichen(z, 8, '1') ? 1 : 0;
        m_Liste6.nFixSpalten = KsHatZeichen(z, 10, '1') ? 1 : 0;
        m_Liste6.nKursSpalte = KsGetDrei(z, 14, 8);
        m_Liste6.nErsteSpalte = KsGetDrei(z, 17, 8);
        break;
    case '7': m_nNamenListe7 = KsGetDrei(z, 5, 6); break;
    default: break;
    }
}

void CFensterKursStud::ReadNebenSatz(std::string_view line)
{
    if (line.starts_with("0DK") && line.size() > 3 && line[3] != ' ') {
        ReadSettingsRecord(line);
        return;
    }
    CStatischesFenster::ReadNebenSatz(line);
}

void CFensterKursStud::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    // The window record first (IstGrundstellung is this descriptor's).
    CStatischesFenster::WriteRecords(zeilen);
    for (const char nummer : kSatzFolge) zeilen.AddLine(WriteSettingsRecord(nummer), 0);
}

bool CFensterKursStud::DruckVorgaben() const
{
    return m_nKurslistenProSeite == 1 && m_nStudentlistenProSeite == 1 && m_nNamenListe4 == 6 && m_nNamenListe5 == 6 &&
           m_nNamenListe7 == 6 && m_bNachKlassen && m_bMitUntNummer && !m_bStudentStatistik && !m_bNurKurswahlen &&
           !m_bWahlStatistik0 && !m_bWahlStatistik1 && !m_bNachLangname && m_nListe6Nummer == 10 && m_Liste6.nKursSpalte == 8 &&
           m_Liste6.nErsteSpalte == 8 && m_Liste6.nFixSpalten == 0 && m_aDruckLayout[1] == 0 && m_aDruckLayout[2] == 0 &&
           m_KursFelder.GetSize() == 0 && m_StudentFelder.GetSize() == 0;
}

bool CFensterKursStud::IstGrundstellung() const { return CStatischesFenster::IstGrundstellung() && DruckVorgaben(); }

void CFensterKursStud::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    Reset();
}

void CFensterKursStud::Reset()
{
    m_KursFelder.DeleteAll();
    m_StudentFelder.DeleteAll();
    m_StudentenDruck.m_apElemente.clear();
    m_KurseDruck.m_apElemente.clear();
    m_aKurseDruck.clear();
    m_pKlasse = nullptr;
    m_nPin = 0;
    m_nJahrgang = 0;
    ClearUndo();
}

void CFensterKursStud::ClearUndo() { m_Undo.Clear(); }

void CFensterKursStud::SetActiveList(int liste)
{
    if (m_nBeschaeftigt != 0) return;
    m_nBeschaeftigt = 1;
    m_nAktiveListe = liste;
    if (m_pRahmen != nullptr) {
        if (!m_pRahmen->IstAktiv()) {
            RefreshKursDaten();
            Reload();
        }
        m_pRahmen->AlsKursFensterSetzen();
    }
    m_nBeschaeftigt = 0;
}

void CFensterKursStud::Reload()
{
    if (m_pRahmen != nullptr) m_pRahmen->Reload();
}

CFensterKursStud& TheFensterKursStud() { return *GetFensterKursStud(); }

CFensterKursStud* GetFensterKursStud()
{
    return FindEigenesFenster<CFensterKursStud>("Ks");
}

void KursStudFensterAnmelden()
{
    EigenesFensterEinsetzen<CFensterKursStud>("Ks");
}

void CFensterKursStud::SpaltenTauschen(IFensterSpalten& spalten)
{
    for (CObjListe* felder : {&m_KursFelder, &m_StudentFelder}) {
        std::string text = spalten.Lesen() ? std::string() : felder->GetText();
        if (spalten.Text(text) && spalten.Lesen()) felder->SetText(text);
    }
    for (bool* schalter : {&m_bNachKlassen, &m_bMitUntNummer, &m_bStudentStatistik, &m_bNurKurswahlen,
                           &m_bWahlStatistik0, &m_bWahlStatistik1, &m_bNachLangname}) {
        spalten.Schalter(*schalter);
    }
    fensterspalte::Schalter(spalten, m_aDruckLayout[2]);
    for (int* zahl : {&m_nKurslistenProSeite, &m_nStudentlistenProSeite, &m_nNamenListe4, &m_nNamenListe5,
                      &m_nNamenListe7, &m_nListe6Nummer, &m_aDruckLayout[1], &m_Liste6.nKursSpalte}) {
        fensterspalte::Zahl(spalten, *zahl);
    }
}
