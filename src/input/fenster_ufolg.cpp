// The descriptor of the lesson sequences window and its print records.

#include "input/fenster_ufolg.h"

#include <algorithm>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "document/fensterliste.h"
#include "model/fensterspalten.h"
#include "document/fenstertypen.h"

namespace {

constexpr int kDruckSatzBreite = 374;
constexpr int kDruckSchreibSpalte = 24;
constexpr int kDruckLeseSpalte = 22;

}  // namespace

CFensterUFolg::CFensterUFolg() : CStatischesFenster("Uf", 'V', Saetze::Haupt)
{
    m_nX = 10;
    m_nY = 10;
    m_nBreite = 410;
    m_nHoehe = 600;
    m_aPane = {220, 230, 100, 0};
    GrundstellungMerken();
}

bool CFensterUFolg::IstGrundstellung() const
{
    return CStatischesFenster::IstGrundstellung() && std::ranges::all_of(m_aDruck, [](int n) { return n == 0; });
}

void CFensterUFolg::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    m_aDruck.fill(0);
}

void CFensterUFolg::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    WriteDruckRecord('1', zeilen);
    WriteDruckRecord('2', zeilen);
}

void CFensterUFolg::WriteDruckRecord(char art, CAsciZeilen& zeilen) const
{
    const int index = zeilen.AddLine(std::string("0DV") + art, kDruckSatzBreite);
    int spalte = zeilen.PutFeld(index, kDruckSchreibSpalte, kPutLeer);
    for (const std::int32_t zahl : m_aDruck) {
        spalte = zeilen.PutFeld(index, spalte, kPutZahl, {}, static_cast<std::int16_t>(zahl));
    }
}

void CFensterUFolg::ReadDruckRecord(std::string_view line)
{
    if (line.size() <= static_cast<std::size_t>(kDruckLeseSpalte)) return;
    const std::string_view felder = line.substr(kDruckLeseSpalte);
    for (int n = 1; n <= kDruckZahlen; ++n) {
        const std::string feld = GetFeld(felder, n);
        if (!feld.empty()) m_aDruck[static_cast<std::size_t>(n - 1)] = TextToInt(feld);
    }
}

CFensterUFolg* GetUFolgFenster() { return FindEigenesFenster<CFensterUFolg>("Uf"); }

CFensterUFolg& TheUFolgFenster() { return dynamic_cast<CFensterUFolg&>(*FindStatischesFenster(FensterTyp("Uf"))); }

void CFensterUFolg::SpaltenTauschen(IFensterSpalten& spalten)
{
    for (const Druck schalter : {kFlag, kFixJedeSeite}) {
        int& wert = m_aDruck[static_cast<std::size_t>(schalter)];
        fensterspalte::Schalter(spalten, wert);
    }
    fensterspalte::Zahl(spalten, m_aDruck[static_cast<std::size_t>(kSpaltenJeSeite)]);
    fensterspalte::Zahl(spalten, m_aDruck[static_cast<std::size_t>(kZellBreite)]);
    for (const Druck zahl : {kKopfVariante, kFixSpalten}) {
        auto wert = static_cast<std::int16_t>(m_aDruck[static_cast<std::size_t>(zahl)]);
        fensterspalte::Zahl(spalten, wert);
        if (spalten.Lesen()) m_aDruck[static_cast<std::size_t>(zahl)] = wert;
    }
}

bool CFensterUFolg::ReadGruppenSatz(std::string_view line)
{
    if (!line.starts_with("0D") || (line.size() > 3 && line[3] == ' ')) return false;
    ReadDruckRecord(line);
    return true;
}
