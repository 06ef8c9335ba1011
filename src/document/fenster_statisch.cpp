// The single-instance window descriptor: its records and its opener.

#include "base/programm.h"
#include "document/fenster_statisch.h"

#include <map>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/fensterspalten.h"

namespace {

constexpr std::size_t kStatischLeseFelder = 22;  // the record's fields are counted from here

struct CFensterOeffnerHaken {
    using Typ = std::map<std::uint16_t, FensterOeffner>;
};

std::map<std::uint16_t, FensterOeffner>& Oeffner()
{
    return TheDienste().Wert<CFensterOeffnerHaken>();
}

}  // namespace

void SetFensterOeffner(std::uint16_t typ, FensterOeffner oeffner)
{
    if (oeffner) {
        Oeffner().insert_or_assign(typ, std::move(oeffner));
    } else {
        Oeffner().erase(typ);
    }
}

void CStatischesFenster::Open(int argument)
{
    const auto it = Oeffner().find(m_nTyp);
    if (it != Oeffner().end()) it->second(*this, argument);
}

CStatischesFenster::CStatischesFenster(std::string_view typ, char buchstabe, Saetze saetze,
                                       std::array<std::uint8_t, 2> zahlFelder)
    : m_cBuchstabe(buchstabe), m_eSaetze(saetze), m_aZahlFelder(zahlFelder)
{
    m_nTyp = FensterTyp(typ);
    GrundstellungMerken();
}

void CStatischesFenster::Grundstellung()
{
    m_aGehalten.clear();
    CopyFrom(m_Grundstellung);
    m_aZahlen = {};
}

bool CStatischesFenster::IstGrundstellung() const
{
    const CFenster& g = m_Grundstellung;
    return m_aGehalten.empty() && m_aZahlen == std::array<std::int32_t, 2>{} && m_strName == g.m_strName &&
           m_strElement == g.m_strElement && m_nFlags == g.m_nFlags && m_cArt == g.m_cArt && m_nNummer == g.m_nNummer &&
           m_nX == g.m_nX && m_nY == g.m_nY && m_nMinX == g.m_nMinX && m_nMinY == g.m_nMinY &&
           m_nBreite == g.m_nBreite && m_nHoehe == g.m_nHoehe && m_DatumVon.GetTag() == g.m_DatumVon.GetTag() &&
           m_DatumBis.GetTag() == g.m_DatumBis.GetTag() && m_aPane == g.m_aPane;
}

void CStatischesFenster::ReadMainRecord(std::string_view line)
{
    ReadRecord(line);
    if (m_eSaetze == Saetze::Gruppe) KeepRecord(line);
    const std::string_view felder = line.size() > kStatischLeseFelder ? line.substr(kStatischLeseFelder) : std::string_view();
    for (std::size_t i = 0; i < m_aZahlFelder.size(); ++i) {
        if (m_aZahlFelder[i] != 0) m_aZahlen[i] = GetIntFeld(felder, m_aZahlFelder[i]);
    }
}

void CStatischesFenster::FillFields(Worte& worte, Texte& texte) const
{
    GetRecordFields(worte, texte);
    for (std::size_t i = 0; i < m_aZahlFelder.size(); ++i) {
        if (m_aZahlFelder[i] != 0) worte[m_aZahlFelder[i]] = static_cast<std::uint16_t>(m_aZahlen[i]);
    }
}

void CStatischesFenster::WriteRecords(CAsciZeilen& zeilen)
{
    if (m_eSaetze == Saetze::Keine || IstGrundstellung()) return;
    if (m_eSaetze == Saetze::Haupt) {
        Worte worte{};
        Texte texte{};
        FillFields(worte, texte);
        WriteRecord(m_cBuchstabe, worte, texte, zeilen);
    }
    for (const std::string& satz : m_aGehalten) zeilen.AddLine(satz, 0);
}

void CStatischesFenster::SpaltenTauschen(IFensterSpalten& spalten)
{
    for (std::int32_t& zahl : m_aZahlen) spalten.Zahl(zahl);
}
