#include "courses/bandmatrix_fenster.h"

#include <algorithm>
#include <memory>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/textformen.h"
#include "base/fixfeld.h"
#include "base/textformat.h"
#include "document/fensterliste.h"
#include "model/fensterspalten.h"

void CDruckDetails::Set(int erste, int zellen, std::string_view statistik, bool wiederholen)
{
    m_nErste = erste;
    m_nZellen = zellen;
    m_strStatistik.assign(statistik);
    m_bErsteWiederholen = wiederholen;
}

CKursKopplungFenster::CKursKopplungFenster() : CMatrixFenster("Kk", 'b', Saetze::Haupt)
{
    m_nX = 50;
    m_nY = 50;
    m_nBreite = 800;
    m_nHoehe = 600;
    m_aPane[0] = 450;
    m_aPane[1] = 150;
    m_aPane[2] = 0;
    GrundstellungMerken();
    DruckGrundstellung();
}

void CKursKopplungFenster::DruckGrundstellung()
{
    m_Layout = CSeitenLayout();
    m_Schrift = CSchrift();
    m_Schrift.m_nGroesse = 100;
    m_aDetails = {};
    m_aDruckWerte = {};
    m_nDruckListe = kListeMatrix;
    m_Kursauswahl.m_apElemente.clear();
    m_aKurseDruck.clear();
}

void CKursKopplungFenster::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    DruckGrundstellung();
    Clear();
}

void CKursKopplungFenster::Clear()
{
    m_Undo.Clear();
    m_pKlasse = nullptr;
    m_nJahrgang = -1;
}

bool CKursKopplungFenster::IstGrundstellung() const
{
    CKursKopplungFenster frisch;
    return CStatischesFenster::IstGrundstellung() && m_aDetails == frisch.m_aDetails &&
           m_aDruckWerte == frisch.m_aDruckWerte && PageLayoutText(m_Layout) == PageLayoutText(frisch.m_Layout) &&
           SchriftText(m_Schrift) == SchriftText(frisch.m_Schrift);
}

void CKursKopplungFenster::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    for (const char liste : {'1', '2', '3'}) zeilen.AddLine(WriteDruckRecord(liste), 0);
}

void CKursKopplungFenster::ReadNebenSatz(std::string_view line)
{
    if (line.starts_with("0Db") && line.size() > 3 && line[3] != ' ') {
        ReadDruckRecord(line);
        return;
    }
    CStatischesFenster::ReadNebenSatz(line);
}

std::string CKursKopplungFenster::WriteDruckRecord(char liste) const
{
    const int index = liste - '1';
    if (index < 0 || index > 2) return {};
    const CDruckDetails& details = m_aDetails[static_cast<std::size_t>(index)];
    std::string zeile = "0Db";
    zeile += liste;
    zeile += ' ';
    zeile += FormatText("%03d%03d", std::clamp(details.m_nErste, 0, 999), std::clamp(details.m_nZellen, 0, 999));
    int spalte = PutFeld(zeile, 24, kPutLeer);
    spalte = PutFeld(zeile, spalte, kPutText, SchriftText(m_Schrift));
    spalte = PutFeld(zeile, spalte, kPutText, PageLayoutText(m_Layout));
    spalte = PutFeld(zeile, spalte, kPutZahl, {}, m_aDruckWerte[1]);
    spalte = PutFeld(zeile, spalte, kPutZahl, {}, m_aDruckWerte[0]);
    PutFeld(zeile, spalte, kPutZahl, {}, m_aDruckWerte[2]);
    return zeile;
}

namespace {

// Three digits at the position (from 0); -1 when they are not all digits.
int DruckZahl(std::string_view line, std::size_t position)
{
    if (line.size() < position + 3) return -1;
    int wert = 0;
    for (std::size_t i = position; i < position + 3; ++i) {
        if (line[i] < '0' || line[i] > '9') return -1;
        wert = wert * 10 + (line[i] - '0');
    }
    return wert;
}

}  // namespace

void CKursKopplungFenster::ReadDruckRecord(std::string_view line)
{
    if (line.size() < 4) return;
    const int index = line[3] - '1';
    if (index < 0 || index > 2) return;
    CDruckDetails& details = m_aDetails[static_cast<std::size_t>(index)];
    if (const int erste = DruckZahl(line, 5); erste >= 0) details.m_nErste = erste;
    if (const int zellen = DruckZahl(line, 8); zellen >= 0) details.m_nZellen = zellen;
    if (line.size() <= 22) return;
    const std::string_view felder = line.substr(22);
    if (const std::string schrift = GetFeld(felder, 1); !schrift.empty()) SchriftFromText(schrift, m_Schrift);
    if (const std::string layout = GetFeld(felder, 2); !layout.empty()) PageLayoutFromText(layout, m_Layout);
    constexpr std::array<std::size_t, 3> kWert{1, 0, 2};
    for (int feld = 3; feld <= 5; ++feld) {
        const std::string text = GetFeld(felder, feld);
        if (!text.empty()) m_aDruckWerte[kWert[static_cast<std::size_t>(feld - 3)]] = TextToInt(text);
    }
}

void CKursKopplungFenster::StoreDruckDetails(int liste, const CDruckDetails& details)
{
    if (liste >= kListeMatrix && liste <= kListeKursKurs) m_aDetails[static_cast<std::size_t>(liste - kListeMatrix)] = details;
}

CDruckDetails CKursKopplungFenster::LoadDruckDetails(int liste) const
{
    if (liste >= kListeMatrix && liste <= kListeKursKurs) return m_aDetails[static_cast<std::size_t>(liste - kListeMatrix)];
    return {};
}

CKursKopplungFenster* GetKursKopplungFenster()
{
    return FindEigenesFenster<CKursKopplungFenster>("Kk");
}

void KursKopplungFensterAnmelden()
{
    EigenesFensterEinsetzen<CKursKopplungFenster>("Kk");
}

void CKursKopplungFenster::SpaltenTauschen(IFensterSpalten& spalten)
{
    fensterspalte::Schrift(spalten, m_Schrift);
    fensterspalte::Layout(spalten, m_Layout);
    CDruckDetails& matrix = m_aDetails[0];
    spalten.Schalter(matrix.m_bErsteWiederholen);
    for (int* zahl : {&m_nBandSort, &m_nAnzahl, &m_aDruckWerte[0], &m_aDruckWerte[1], &m_aDruckWerte[2], &m_nDruckListe,
                      &matrix.m_nErste, &matrix.m_nZellen}) {
        fensterspalte::Zahl(spalten, *zahl);
    }
}
