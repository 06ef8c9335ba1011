#include "interfaces/imexdbf.h"

#include "base/dateifehler.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "interfaces/dbftabelle.h"
#include "interfaces/imexsatz.h"

CImExDbf::CImExDbf(char modus, std::filesystem::path datei, CDbfTabelle* tabelle)
    : CImExBase(modus), m_pTabelle(tabelle), m_Pfad(std::move(datei))
{
}

void CImExDbf::Reset(char modus, std::filesystem::path datei, CDbfTabelle* tabelle)
{
    SetModus(modus);
    m_Pfad = std::move(datei);
    m_pTabelle = tabelle;
}

int CImExDbf::Open(int)
{
    if (m_pTabelle == nullptr) return -1;
    const bool ok = GetModus() == kImport ? m_pTabelle->OpenRead(m_Pfad) : m_pTabelle->Create(m_Pfad);
    return ok ? 0 : -1;
}

int CImExDbf::Close()
{
    // A table that could not be written fails the transfer (the table has
    // shown why).
    if (m_pTabelle != nullptr && !m_pTabelle->Close(0)) return -1;
    return 0;
}

int CImExDbf::ReadRecord(CImExSatz& satz)
{
    if (m_pTabelle == nullptr || m_pTabelle->ReadNext() != 0) {
        satz.ClearFelder();
        return 1;
    }
    m_pTabelle->ToRecord(satz);
    return 0;
}

int CImExDbf::WriteRecord(CImExSatz& satz)
{
    if (m_pTabelle != nullptr && m_pTabelle->FromRecord(satz) == 0) m_pTabelle->AppendRecord();
    return 0;
}

int CImExDbf::IsImportEnd(CImExSatz&)
{
    if (GetModus() != kImport) return 1;
    return m_pTabelle == nullptr || m_pTabelle->IsEof() ? 1 : 0;
}

std::string CImExDbf::GetFehlerText() const
{
    const std::error_code fehler = m_pTabelle != nullptr ? m_pTabelle->Fehler() : std::error_code();
    // A header or field list that does not fit: the file is no table, not
    // one in use.
    if (fehler == std::errc::invalid_argument) {
        return FormatLinguaText(CImExSatzKern::kTextAblehnung, 8, m_Pfad.string().c_str());
    }
    if (fehler) return FileErrorText(DateiFehlerUrsache(fehler));
    if (m_pTabelle == nullptr) return MeldungText(-80501);
    return LaufFehlerText();
}

void CImExDbf::Verwerfen()
{
    if (m_pTabelle != nullptr) m_pTabelle->Verwerfen();
}
