#include "support/datenschule.h"

#include <sstream>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/land.h"
#include "base/periodenzahl.h"
#include "document/asciarchiv.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/elementdatei.h"
#include "model/lesezustand.h"
#include "model/periodendatei.h"
#include "model/periodenverw.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "support/testenv.h"

namespace datenschule {

CElement* Neu(char art, const std::string& name, const std::string& langname)
{
    std::unique_ptr<CElement> element = CElListe::NewElement(art);
    element->m_strName = name;
    element->m_strLangname = langname;
    return TheDaten().GetListe(art)->Add(std::move(element));
}

void Leeren()
{
    // What refers to lessons goes before the lessons.
    TheDaten().m_apUntFolgen.clear();
    ThePeriodenVerw().DeleteAll();
    TheDaten().m_apAliases.clear();
    TheBandBedingungen().clear();
    TheUntListe().DeleteAll();
    TheDaten().ClearAktElemente();  // they point into the lists emptied next
    for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
    for (const char art : {'K', 'L', 'R'}) PeriodenGruppen(art)->clear();
    ResetDataReader();
}

std::vector<std::string> Zeilen(std::string_view bytes)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < bytes.size()) {
        std::size_t ende = bytes.find("\r\n", anfang);
        if (ende == std::string_view::npos) ende = bytes.size();
        zeilen.emplace_back(bytes.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    return zeilen;
}

std::vector<std::string> ZeilenMit(std::string_view bytes, std::string_view tag)
{
    std::vector<std::string> result;
    for (std::string& zeile : Zeilen(bytes)) {
        if (zeile.starts_with(tag)) result.push_back(std::move(zeile));
    }
    return result;
}


std::vector<std::string> Saetze(const CElement& element)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    WriteElementRecords(element, zeilen);
    zeilen.FinishLines();
    return zeilen.Zeilen();
}

std::vector<std::string> SaetzeMit(const CElement& element, std::string_view tag)
{
    std::vector<std::string> gefunden;
    for (std::string& zeile : Saetze(element)) {
        if (zeile.starts_with(tag)) gefunden.push_back(std::move(zeile));
    }
    return gefunden;
}

std::string Satz(const CElement& element, std::string_view tag)
{
    std::vector<std::string> zeilen = SaetzeMit(element, tag);
    return zeilen.empty() ? std::string() : std::move(zeilen.front());
}

namespace {

std::time_t FesteUhr() { return 1'700'000'000; }

}  // namespace

}  // namespace datenschule

void DatenDateiTest::SetUp()
{
    SetLandKz("DE");
    testenv::SetZeitraster(5, 6, 2);
    testenv::SetSchuljahr(20240902, 20250630);
    TheDaten().m_nDatenVersion = datenschule::kDatenVersion;
    SetDatenDateiUhr(&datenschule::FesteUhr);
    ResetSatzZuLangWarnung();
    datenschule::Leeren();
    testenv::Meldungen().Clear();
}

void DatenDateiTest::TearDown()
{
    datenschule::Leeren();
    SetDatenDateiUhr(nullptr);
    SetPeriodenDatei(nullptr);
    SetPeriodenZahl(1);
    SetLandKz("DE");
    TheDaten().m_nDatenVersion = 0;
    TheDaten().m_nKopfVersion = 0;
    testenv::SetZeitraster(0, 0);
    testenv::SetSchuljahr(0, 0);
    testenv::Meldungen().Clear();
}

std::string DatenDateiTest::Schreiben()
{
    CHDoc doc;
    CAsciArchiv archiv = CAsciArchiv::ZumSchreiben();
    doc.Serialize(archiv);
    return archiv.GetBytes();
}

void DatenDateiTest::Lesen(const std::string& bytes)
{
    datenschule::Leeren();
    CHDoc doc;
    std::istringstream quelle(bytes);
    CAsciArchiv archiv = CAsciArchiv::ZumLesen(quelle, bytes.size());
    doc.Serialize(archiv);
}

void DatenDateiTest::WieGeladen()
{
    TheDaten().CreateDefaultElements();
    TheDaten().m_nKopfVersion = 7;
}

void DatenDateiTest::LeseZeilen(const std::vector<std::string>& zeilen)
{
    CHDoc doc;
    for (const std::string& zeile : zeilen) ReadDataLine(doc, zeile);
}
