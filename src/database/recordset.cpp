#include "database/recordset.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "database/datenbank.h"
#include "database/dbfehler.h"
#include "database/detail/odbcanweisung.h"

namespace {

const char* VergleichText(DbVergleich vergleich)
{
    switch (vergleich) {
        case DbVergleich::Gleich: return " = ";
        case DbVergleich::Ungleich: return " <> ";
        case DbVergleich::Kleiner: return " < ";
        case DbVergleich::KleinerGleich: return " <= ";
        case DbVergleich::Groesser: return " > ";
        case DbVergleich::GroesserGleich: return " >= ";
        case DbVergleich::NullOderGleich: return " = ";
    }
    return " = ";
}

// An empty value of each column's kind: what a new row starts from.
std::vector<CDbWert> LeereWerte(const std::vector<CDbSpaltenInfo>& spalten)
{
    std::vector<CDbWert> werte;
    werte.reserve(spalten.size());
    for (const auto& spalte : spalten) {
        if (spalte.art == DbArt::Text) werte.emplace_back(std::string());
        else werte.emplace_back(std::int32_t{0});
    }
    return werte;
}

}  // namespace

std::string SqlBezeichner(std::string_view name)
{
    std::string text = "\"";
    for (const char c : name) {
        if (c == '"') text += '"';
        text += c;
    }
    return text + "\"";
}

std::string SqlBedingungen(const std::vector<CDbBedingung>& filter, std::vector<CDbWert>& parameter)
{
    std::string sql;
    for (std::size_t i = 0; i < filter.size(); ++i) {
        const std::string spalte = SqlBezeichner(filter[i].spalte);
        sql += i == 0 ? " WHERE " : " AND ";
        if (filter[i].vergleich == DbVergleich::NullOderGleich) sql += "(" + spalte + " = 0 OR " + spalte + " = ?)";
        else sql += spalte + VergleichText(filter[i].vergleich) + "?";
        parameter.push_back(filter[i].wert);
    }
    return sql;
}

std::string FilterText(const std::vector<CDbBedingung>& filter)
{
    std::string text;
    for (const CDbBedingung& bedingung : filter) {
        if (!text.empty()) text += " and ";
        const bool oder = bedingung.vergleich == DbVergleich::NullOderGleich;
        if (oder) text += "(" + bedingung.spalte + " = 0 or ";
        text += bedingung.spalte + VergleichText(bedingung.vergleich);
        if (const auto* zahl = std::get_if<std::int32_t>(&bedingung.wert)) text += std::to_string(*zahl);
        else text += "'" + std::get<std::string>(bedingung.wert) + "'";
        if (oder) text += ")";
    }
    return text;
}

CRecordset::CRecordset() = default;

CRecordset::CRecordset(std::string dsn, CDatabase* db) : m_strDsn(std::move(dsn)), m_pDatabase(db) {}

CRecordset::~CRecordset()
{
    if (m_bOffen && m_pDatabase != nullptr) m_pDatabase->Abmelden(this);
}

std::string CRecordset::GetDefaultConnect() const { return "DSN=" + m_strDsn + ";"; }

std::vector<CDbSpaltenInfo> CRecordset::Spalten()
{
    std::vector<CDbSpaltenInfo> spalten;
    CFeldAustausch fx(spalten);
    DoFieldExchange(fx);
    return spalten;
}

std::string CRecordset::TabellenName() const
{
    std::string name = GetDefaultSQL();
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    return name;
}

void CRecordset::Open(OpenType typ, std::uint32_t optionen)
{
    if (m_pDatabase == nullptr || !m_pDatabase->IsOpen())
        throw std::logic_error("recordset " + GetDefaultSQL() + " opened without an open database");
    if (typ == useDefaultType) typ = m_nDefaultType;
    m_bNurLesen = typ == forwardOnly || (optionen & readOnly) != 0;
    Lesen();
    m_bOffen = true;
    m_pDatabase->Anmelden(this);
}

void CRecordset::Close()
{
    if (m_bOffen && m_pDatabase != nullptr) m_pDatabase->Abmelden(this);
    m_bOffen = false;
    m_Zeilen.clear();
    m_nPos = 0;
    m_bNachLoeschen = false;
    m_Bearbeitung = Bearbeitung::Keine;
}

void CRecordset::Requery()
{
    if (!m_bOffen) throw std::logic_error("Requery on a closed recordset " + GetDefaultSQL());
    Lesen();
}

void CRecordset::Lesen()
{
    const auto spalten = Spalten();
    if (static_cast<int>(spalten.size()) != m_nFields) {
        throw std::logic_error("recordset " + GetDefaultSQL() + " binds " + std::to_string(spalten.size()) +
                               " columns, m_nFields is " + std::to_string(m_nFields));
    }
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < spalten.size(); ++i) sql += (i > 0 ? ", " : "") + SqlBezeichner(spalten[i].name);
    sql += " FROM " + SqlBezeichner(TabellenName());
    std::vector<CDbWert> parameter;
    sql += SqlBedingungen(m_Filter, parameter);
    for (std::size_t i = 0; i < m_Sort.size(); ++i) sql += (i == 0 ? " ORDER BY " : ", ") + SqlBezeichner(m_Sort[i]);

    COdbcAnweisung anweisung(*m_pDatabase);
    anweisung.Ausfuehren(sql, parameter);
    std::vector<std::vector<CDbWert>> zeilen;
    while (anweisung.Naechste()) {
        std::vector<CDbWert> zeile;
        zeile.reserve(spalten.size());
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            const int nr = static_cast<int>(i) + 1;
            if (spalten[i].art == DbArt::Text) zeile.emplace_back(anweisung.Text(nr));
            else zeile.emplace_back(anweisung.Zahl(nr));
        }
        zeilen.push_back(std::move(zeile));
    }
    m_Zeilen = std::move(zeilen);
    m_nPos = 0;
    m_bNachLoeschen = false;
    m_Bearbeitung = Bearbeitung::Keine;
    ZeileLaden();
}

void CRecordset::ZeileLaden()
{
    if (m_nPos < 0 || m_nPos >= GetRecordCount()) return;
    CFeldAustausch fx(CFeldAustausch::Modus::Laden, m_Zeilen[static_cast<std::size_t>(m_nPos)]);
    DoFieldExchange(fx);
}

std::vector<CDbWert> CRecordset::WerteSammeln()
{
    std::vector<CDbWert> werte;
    CFeldAustausch fx(CFeldAustausch::Modus::Speichern, werte);
    DoFieldExchange(fx);
    return werte;
}

bool CRecordset::IsBOF() const { return m_Zeilen.empty() || m_nPos < 0; }

bool CRecordset::IsEOF() const { return m_Zeilen.empty() || m_nPos >= GetRecordCount(); }

void CRecordset::Move(long schritte)
{
    if (!m_bOffen) throw std::logic_error("Move on a closed recordset " + GetDefaultSQL());
    // After a Delete the row after the deleted one already stands at the
    // current position.
    if (m_bNachLoeschen && schritte > 0) --schritte;
    m_bNachLoeschen = false;
    m_Bearbeitung = Bearbeitung::Keine;
    m_nPos = std::clamp(m_nPos + schritte, -1L, GetRecordCount());
    ZeileLaden();
}

void CRecordset::MoveFirst()
{
    m_nPos = 0;
    m_bNachLoeschen = false;
    m_Bearbeitung = Bearbeitung::Keine;
    ZeileLaden();
}

void CRecordset::MoveLast()
{
    m_nPos = GetRecordCount() - 1;
    m_bNachLoeschen = false;
    m_Bearbeitung = Bearbeitung::Keine;
    ZeileLaden();
}

void CRecordset::Schreibbar() const
{
    if (!m_bOffen) throw std::logic_error("write on a closed recordset " + GetDefaultSQL());
    if (m_bNurLesen) throw std::logic_error("write on the read-only recordset " + GetDefaultSQL());
}

void CRecordset::AktuelleZeile() const
{
    if (m_bNachLoeschen || IsBOF() || IsEOF()) throw std::logic_error("no current row in " + GetDefaultSQL());
}

void CRecordset::AddNew()
{
    Schreibbar();
    auto leer = LeereWerte(Spalten());
    CFeldAustausch fx(CFeldAustausch::Modus::Laden, leer);
    DoFieldExchange(fx);
    m_Bearbeitung = Bearbeitung::Neu;
}

void CRecordset::Edit()
{
    Schreibbar();
    AktuelleZeile();
    m_Bearbeitung = Bearbeitung::Aendern;
}

std::string CRecordset::Schluessel(const std::vector<CDbSpaltenInfo>& spalten, std::vector<CDbWert>& parameter) const
{
    const auto& gelesen = m_Zeilen[static_cast<std::size_t>(m_nPos)];
    std::string sql;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        sql += (i == 0 ? " WHERE " : " AND ") + SqlBezeichner(spalten[i].name) + " = ?";
        parameter.push_back(gelesen[i]);
    }
    return sql;
}

void CRecordset::Update()
{
    Schreibbar();
    const auto spalten = Spalten();
    auto werte = WerteSammeln();
    std::vector<CDbWert> parameter = werte;
    const std::string tabelle = SqlBezeichner(TabellenName());
    const Bearbeitung bearbeitung = std::exchange(m_Bearbeitung, Bearbeitung::Keine);
    if (bearbeitung == Bearbeitung::Neu) {
        std::string namen;
        std::string fragen;
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            namen += (i > 0 ? ", " : "") + SqlBezeichner(spalten[i].name);
            fragen += i > 0 ? ", ?" : "?";
        }
        try {
            m_pDatabase->ExecuteSQL("INSERT INTO " + tabelle + " (" + namen + ") VALUES (" + fragen + ")", parameter);
        } catch (...) {
            // The members hold the current row again, as after a new row
            // written: a merge walking on compares with the row it stands on.
            ZeileLaden();
            throw;
        }
        m_Zeilen.push_back(std::move(werte));
        // The row current before AddNew comes back.
        ZeileLaden();
        return;
    }
    if (bearbeitung != Bearbeitung::Aendern) throw std::logic_error("Update without AddNew or Edit in " + GetDefaultSQL());
    AktuelleZeile();
    std::string sql = "UPDATE " + tabelle + " SET ";
    for (std::size_t i = 0; i < spalten.size(); ++i) sql += (i > 0 ? ", " : "") + SqlBezeichner(spalten[i].name) + " = ?";
    sql += Schluessel(spalten, parameter);
    // A change not written leaves the members with the row as read.
    long geaendert = 0;
    try {
        geaendert = m_pDatabase->ExecuteSQL(sql, parameter);
    } catch (...) {
        ZeileLaden();
        throw;
    }
    if (geaendert < 1) {
        ZeileLaden();
        throw CDbFehler(CDbFehler::Art::KeineZeile, "", 0, "the row of " + GetDefaultSQL() + " to update was not found");
    }
    m_Zeilen[static_cast<std::size_t>(m_nPos)] = std::move(werte);
}

std::optional<CDbWert> CRecordset::WertGelesen(std::string_view spalte)
{
    AktuelleZeile();
    const auto spalten = Spalten();
    const auto it = std::find_if(spalten.begin(), spalten.end(), [&](const CDbSpaltenInfo& s) { return s.name == spalte; });
    if (it == spalten.end()) return std::nullopt;
    return m_Zeilen[static_cast<std::size_t>(m_nPos)][static_cast<std::size_t>(it - spalten.begin())];
}

std::optional<CDbWert> CRecordset::WertJetzt(std::string_view spalte, std::span<const std::string> schluessel)
{
    AktuelleZeile();
    const auto spalten = Spalten();
    const auto& gelesen = m_Zeilen[static_cast<std::size_t>(m_nPos)];
    std::vector<CDbBedingung> filter;
    for (const std::string& name : schluessel) {
        const auto it = std::find_if(spalten.begin(), spalten.end(), [&](const CDbSpaltenInfo& s) { return s.name == name; });
        if (it == spalten.end()) throw std::logic_error(name + " is not a column of " + GetDefaultSQL());
        filter.push_back({name, DbVergleich::Gleich, gelesen[static_cast<std::size_t>(it - spalten.begin())]});
    }
    std::vector<CDbWert> parameter;
    const std::string sql = "SELECT " + SqlBezeichner(spalte) + " FROM " + SqlBezeichner(TabellenName()) +
                            SqlBedingungen(filter, parameter);
    COdbcAnweisung anweisung(*m_pDatabase);
    anweisung.Ausfuehren(sql, parameter);
    if (!anweisung.Naechste()) return std::nullopt;
    const auto art = std::find_if(spalten.begin(), spalten.end(), [&](const CDbSpaltenInfo& s) { return s.name == spalte; });
    if (art != spalten.end() && art->art == DbArt::Text) return CDbWert(anweisung.Text(1));
    return CDbWert(anweisung.Zahl(1));
}

void CRecordset::Delete()
{
    Schreibbar();
    AktuelleZeile();
    m_Bearbeitung = Bearbeitung::Keine;
    const auto spalten = Spalten();
    std::vector<CDbWert> parameter;
    const std::string sql = "DELETE FROM " + SqlBezeichner(TabellenName()) + Schluessel(spalten, parameter);
    if (m_pDatabase->ExecuteSQL(sql, parameter) < 1)
        throw CDbFehler(CDbFehler::Art::KeineZeile, "", 0, "the row of " + GetDefaultSQL() + " to delete was not found");
    m_Zeilen.erase(m_Zeilen.begin() + m_nPos);
    m_bNachLoeschen = true;
}
