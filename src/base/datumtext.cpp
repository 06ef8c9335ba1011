#include "base/datumtext.h"

#include "base/eingabetext.h"
#include "base/kalender.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "base/taginfo.h"
#include "base/textformat.h"
#include "base/zellwert.h"

namespace {

constexpr int kOhneMeldungen = 0x01;

}  // namespace

std::string CompleteDateText(std::string_view text, std::string_view standard)
{
    std::string ergebnis;
    for (int n = 1; n <= 3; ++n) {
        std::string teil = TextPart(text, n, kDatumsTrenner);
        if (teil.empty()) teil = TextPart(standard, n, kDatumsTrenner);
        if (n > 1) ergebnis += '.';
        ergebnis += teil;
    }
    return ergebnis;
}

std::string DatePartsText(std::string_view text, int tag, int flags)
{
    if (text.empty()) return {};
    std::string eingabe(text);
    const int monat = DigitGroup(text, 2);
    if (monat < 1 || monat > 12) {
        // Without blanks in front: the date reader would take a blank for a
        // separator and find no day.
        eingabe = FormatText("%d.%d.", DigitGroup(text, 1), ZerlegeTag(tag).monat);
    }
    CDatum datum = CDatum::FromTag(tag);
    datum.ParseInput(eingabe, flags | kOhneMeldungen);
    return datum.YmdText();
}

int ParseDateCell(std::string_view text, CDatum& datum, int flags)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    if ((flags & 1) != 0) {
        datum = sj.m_Beginn;
    } else if ((flags & 2) != 0) {
        datum = sj.m_Ende;
    }
    text = Getrimmt(text);
    if (text.empty()) return 1;
    const CDatum gelesen = DatumFromText(DatePartsText(text, datum.GetTag(), flags), flags);
    if (gelesen.GetTag() == datum.GetTag()) return 0;
    datum = gelesen;
    return (sj.m_nStatus & CSchuljahrBasis::kFeldLeer) != 0 ? 1 : 0;
}

std::string DateRangeText(const CDatum& von, const CDatum& bis, int flag)
{
    const CTagInfo anfang(von.GetTag());
    if (von.GetTag() == bis.GetTag()) {
        return anfang.m_strKurz + "/" + ((flag & 1) != 0 ? anfang.m_strWochentag : anfang.m_strWochentagKurz);
    }
    return anfang.m_strKurz + " - " + CTagInfo(bis.GetTag()).m_strKurz;
}

std::string DatePeriodText(const CDatum& tag, int n)
{
    return CTagInfo(tag.GetTag()).m_strKurz + FormatText(" / %d", n);
}

void CellDateText(CZellWert& zelle, const CDatum& datum, bool leer, int flags)
{
    if (leer) {
        zelle.m_strText.clear();
        return;
    }
    const CTagInfo info(datum.GetTag());
    zelle.m_strText = zelle.m_nArt == CZellWert::kPersonenDatum ? info.m_strLang : info.m_strKurz;
    if ((flags & 1) != 0) zelle.m_strText += " " + info.m_strWochentagKurz;
}
