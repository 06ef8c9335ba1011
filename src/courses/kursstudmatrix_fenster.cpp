#include "courses/kursstudmatrix_fenster.h"

#include <memory>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/textformen.h"
#include "document/fensterliste.h"
#include "model/fensterspalten.h"

CKursStudMatrixFenster::CKursStudMatrixFenster() : CMatrixFenster("Sm", 'c', Saetze::Haupt)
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

void CKursStudMatrixFenster::DruckGrundstellung()
{
    m_Layout = CSeitenLayout();
    m_Schrift = CSchrift();
    m_Schrift.m_nGroesse = 100;
    m_aDruck = {};
    m_Studenten.m_apElemente.clear();
    m_aKurse.clear();
}

void CKursStudMatrixFenster::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    DruckGrundstellung();
    m_Undo.Clear();
    m_pKlasse = nullptr;
    m_nJahrgang = 0;
}

bool CKursStudMatrixFenster::IstGrundstellung() const
{
    const CKursStudMatrixFenster frisch;
    return CStatischesFenster::IstGrundstellung() && m_aDruck == frisch.m_aDruck &&
           PageLayoutText(m_Layout) == PageLayoutText(frisch.m_Layout) &&
           SchriftText(m_Schrift) == SchriftText(frisch.m_Schrift);
}

void CKursStudMatrixFenster::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    zeilen.AddLine(WriteDruckRecord(), 0);
}

void CKursStudMatrixFenster::ReadNebenSatz(std::string_view line)
{
    if (line.starts_with("0Dc") && line.size() > 3 && line[3] != ' ') {
        ReadDruckRecord(line);
        return;
    }
    CStatischesFenster::ReadNebenSatz(line);
}

std::string CKursStudMatrixFenster::WriteDruckRecord() const
{
    std::string zeile(24, ' ');
    zeile.replace(0, 4, "0Dc1");
    const auto ziffer = [](int wert) { return static_cast<char>('0' + (wert >= 0 && wert <= 9 ? wert : 0)); };
    zeile[10] = ziffer(m_aDruck[0]);
    zeile[11] = ziffer(m_aDruck[1]);
    zeile[15] = m_aDruck[2] == 1 ? '1' : '0';
    int spalte = PutFeld(zeile, 24, kPutLeer);
    spalte = PutFeld(zeile, spalte, kPutText, SchriftText(m_Schrift));
    PutFeld(zeile, spalte, kPutText, PageLayoutText(m_Layout));
    if (zeile.size() < kSatzLaenge) zeile.resize(kSatzLaenge, ' ');
    return zeile;
}

void CKursStudMatrixFenster::ReadDruckRecord(std::string_view line)
{
    if (line.size() < 4 || line[3] == ' ') return;
    if (line[3] == '1') {
        const auto ziffer = [&line](std::size_t spalte) {
            return spalte < line.size() && line[spalte] >= '0' && line[spalte] <= '9' ? line[spalte] - '0' : 0;
        };
        m_aDruck[0] = ziffer(10);
        m_aDruck[1] = ziffer(11);
        m_aDruck[2] = ziffer(15) == 1 ? 1 : 0;
    }
    if (line.size() <= 22) return;
    const std::string_view felder = line.substr(22);
    if (const std::string schrift = GetFeld(felder, 1); !schrift.empty()) SchriftFromText(schrift, m_Schrift);
    if (const std::string layout = GetFeld(felder, 2); !layout.empty()) PageLayoutFromText(layout, m_Layout);
}

CKursStudMatrixFenster* GetKursStudMatrixFenster()
{
    return FindEigenesFenster<CKursStudMatrixFenster>("Sm");
}

void KursStudMatrixFensterAnmelden()
{
    EigenesFensterEinsetzen<CKursStudMatrixFenster>("Sm");
}

void CKursStudMatrixFenster::SpaltenTauschen(IFensterSpalten& spalten)
{
    fensterspalte::Schrift(spalten, m_Schrift);
    fensterspalte::Layout(spalten, m_Layout);
    fensterspalte::Schalter(spalten, m_aDruck[0]);
    fensterspalte::Zahl(spalten, m_aDruck[1]);
    fensterspalte::Zahl(spalten, m_aDruck[2]);
}
