#include "interfaces/germany/imexibis.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/codepage.h"
#include "base/datum.h"
#include "base/landcodepage.h"
#include "interfaces/imexsatz.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/stundeneintrag.h"
#include "model/zeitraster.h"
#include "substitution/klausur_vtrdienste.h"

namespace {

constexpr std::size_t kIbisNameFeld = 11;
constexpr std::size_t kIbisTextFeld = 101;

// A record of fixed length, zero at first, filled field by field.
class CIbisSatz {
public:
    explicit CIbisSatz(std::size_t laenge) : m_Bytes(laenge, '\0') {}

    void Zahl32(std::size_t position, std::uint32_t wert)
    {
        for (std::size_t i = 0; i < 4; ++i) Byte(position + i, wert >> (8 * i));
    }
    void Zahl16(std::size_t position, std::uint32_t wert)
    {
        Byte(position, wert);
        Byte(position + 1, wert >> 8);
    }
    void Byte(std::size_t position, std::uint32_t wert) { m_Bytes[position] = static_cast<char>(wert & 0xFF); }
    // The text in the code page, cut to one byte less than the field, so
    // that at least one zero byte follows it.
    void Text(std::size_t position, std::size_t feld, std::string_view text)
    {
        std::string bytes = Utf8ToCodepage(text, LandCodepage());
        if (bytes.size() > feld - 1) bytes.resize(feld - 1);
        m_Bytes.replace(position, bytes.size(), bytes);
    }
    void Name(std::size_t position, const CElement* element)
    {
        if (element != nullptr) Text(position, kIbisNameFeld, element->m_strName);
    }
    void Datum(int jahr, int monat, int tag)
    {
        Zahl16(4, static_cast<std::uint32_t>(jahr));
        Byte(6, static_cast<std::uint32_t>(monat));
        Byte(7, static_cast<std::uint32_t>(tag));
    }

    [[nodiscard]] std::string Nehmen() { return std::move(m_Bytes); }

private:
    std::string m_Bytes;
};

// The decimal value of the digits; 0 for none.
int IbisDezimal(std::string_view text)
{
    int wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

}  // namespace

namespace ibis {

int PeriodenNummer(int periode)
{
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(periode);
    return def != nullptr ? def->m_nLabelNr : periode;
}

std::string StundenSatz(const CStundenEintrag& eintrag, const CElement* lehrer, const CDatum& datum,
                        int periodenNummer, const CElement* klasse)
{
    CIbisSatz satz(kStundenSatzLaenge);
    satz.Zahl32(0, static_cast<std::uint32_t>(eintrag.nUntNr));
    const int ymd = datum.GetYmd();
    satz.Datum(ymd / 10000, ymd / 100 % 100, ymd % 100);
    satz.Byte(8, static_cast<std::uint32_t>(periodenNummer));
    satz.Name(9, lehrer);
    satz.Name(20, eintrag.pFach);
    satz.Name(31, klasse);
    satz.Name(42, eintrag.pRaum);
    return satz.Nehmen();
}

std::string VertretungSatz(const CImExSatz& quelle)
{
    CIbisSatz satz(kVertretungSatzLaenge);
    std::int32_t nummer = 0;
    quelle.GetFeldInt(CVertretungFeld::Nummer, nummer);
    satz.Zahl32(0, static_cast<std::uint32_t>(nummer));
    const std::string datum = quelle.GetFeld(CVertretungFeld::Datum);
    const std::string_view ymd = datum;
    satz.Datum(IbisDezimal(ymd.substr(0, 4)), IbisDezimal(ymd.substr(std::min<std::size_t>(4, ymd.size()), 2)),
               IbisDezimal(ymd.size() >= 2 ? ymd.substr(ymd.size() - 2) : ymd));
    std::int32_t stunde = 0;
    quelle.GetFeldInt(CVertretungFeld::Stunde, stunde);
    satz.Byte(8, static_cast<std::uint32_t>(stunde));
    struct SFeld {
        std::size_t position;
        std::size_t laenge;
        CVertretungFeld feld;
    };
    constexpr SFeld kFelder[] = {
        {9, kIbisNameFeld, CVertretungFeld::Lehrer},
        {20, kIbisNameFeld, CVertretungFeld::VtrLehrer},
        {31, kIbisNameFeld, CVertretungFeld::Fach},
        {42, kIbisNameFeld, CVertretungFeld::VtrFach},
        {53, kIbisNameFeld, CVertretungFeld::Raum},
        {64, kIbisNameFeld, CVertretungFeld::VtrRaum},
        {75, kIbisNameFeld, CVertretungFeld::Statistik},
        {86, kIbisTextFeld, CVertretungFeld::Klassen},
        {187, kIbisTextFeld, CVertretungFeld::AbsenzLangname},
        {288, kIbisTextFeld, CVertretungFeld::Text},
    };
    for (const SFeld& f : kFelder) satz.Text(f.position, f.laenge, quelle.GetFeld(f.feld));
    std::int32_t typ = 0;
    quelle.GetFeldInt(CVertretungFeld::Flags, typ);
    satz.Zahl32(389, static_cast<std::uint32_t>(typ));
    return satz.Nehmen();
}

}  // namespace ibis

CImExIbis::CImExIbis(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)) {}

int CImExIbis::WriteBytes(const void* daten, int laenge)
{
    if (laenge > 0) WriteRoh(std::string_view(static_cast<const char*>(daten), static_cast<std::size_t>(laenge)));
    return 0;
}

int CImExIbis::WriteStunden(const CDatum& erster, const CDatum& letzter, const std::vector<CElement*>& lehrer)
{
    const int perioden = TheZeitraster().m_nStundenProTag;
    std::vector<CStundenEintrag> eintraege;
    const auto schreiben = [this](const std::string& satz) {
        return WriteBytes(satz.data(), static_cast<int>(satz.size()));
    };
    for (CElement* element : lehrer) {
        auto* le = dynamic_cast<CLe*>(element);
        if (le == nullptr) continue;
        for (int tag = erster.GetTag(); tag <= letzter.GetTag(); ++tag) {
            const CDatum datum = CDatum::FromTag(tag);
            for (int periode = 1; periode <= perioden; ++periode) {
                eintraege.clear();
                SammleLehrerEintraege(*le, tag, periode, eintraege);
                const int nummer = ibis::PeriodenNummer(periode);
                for (const CStundenEintrag& eintrag : eintraege) {
                    if (eintrag.IsSonderfall()) continue;
                    if (eintrag.apKlassen.empty()) {
                        if (schreiben(ibis::StundenSatz(eintrag, le, datum, nummer, nullptr)) < 0) return -1;
                    }
                    for (const CElement* klasse : eintrag.apKlassen) {
                        if (schreiben(ibis::StundenSatz(eintrag, le, datum, nummer, klasse)) < 0) return -1;
                    }
                }
            }
            StepProgress();
        }
    }
    return 0;
}

int CImExIbis::WriteRecord(CImExSatz& satz)
{
    const std::string bytes = ibis::VertretungSatz(satz);
    return WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
}
