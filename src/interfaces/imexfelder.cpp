// The field readers of the import file's current line.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "base/datum.h"
#include "base/fixfeld.h"
#include "base/linguaformat.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "interfaces/imexdatei.h"
#include "model/elliste.h"
#include "model/imexsatzkern.h"

std::string CImExFile::GetField(int n) const
{
    if (n < 1) return {};
    std::string text;
    int feld = 1;
    bool inText = false;
    for (const char c : m_strZeile) {
        if (c == m_cBegrenzer) {
            inText = !inText;
        } else if (c == m_cTrenner && !inText) {
            if (++feld > n) break;
        } else if (feld == n) {
            text += c;
        }
    }
    return text;
}

void CImExFile::GetText(int n, std::string& ziel) const
{
    std::string text = GetField(n);
    if (!text.empty()) ziel = std::move(text);
}

namespace {

// The field's number cut towards zero when it fits the target; a text that
// is no number or a number beyond the target's range refuses the line
// (named with its column) and leaves the target as an empty field does.
template <class T>
int ImExZahlLesen(const CImExFile& datei, int n, T& ziel, int flag)
{
    const std::string text = datei.GetField(n);
    if (text.empty()) return flag;
    if (Getrimmt(text).empty()) {
        ziel = 0;
        return 0;
    }
    const std::optional<double> zahl = CImExSatzKern::ZahlAusText(text);
    if (!zahl) {
        datei.AblehnungMelden(CImExSatzKern::KeineZahl(n, text));
        return flag;
    }
    constexpr double kMin = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double kMax = static_cast<double>(std::numeric_limits<T>::max());
    const double wert = std::trunc(*zahl);
    if (wert < kMin || wert > kMax) {
        datei.AblehnungMelden(FormatLinguaText(CImExSatzKern::kTextAblehnung, 2, n, text.c_str(),
                                               static_cast<int>(kMin), static_cast<int>(kMax)));
        return flag;
    }
    ziel = static_cast<T>(wert);
    return 0;
}

}  // namespace

int CImExFile::GetInt(int n, std::int32_t& ziel, int flag) const { return ImExZahlLesen(*this, n, ziel, flag); }
int CImExFile::GetShort(int n, std::int16_t& ziel, int flag) const { return ImExZahlLesen(*this, n, ziel, flag); }
int CImExFile::GetByte(int n, std::uint8_t& ziel, int flag) const { return ImExZahlLesen(*this, n, ziel, flag); }

void CImExFile::GetChar(int n, char& ziel) const
{
    const std::string text = GetField(n);
    if (!text.empty()) ziel = text.front();
}

void CImExFile::GetFixedText(int n, char* ziel, int breite) const
{
    const std::string text = GetField(n);
    if (text.empty() || breite <= 0) return;
    std::fill_n(ziel, breite, ' ');
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(breite)), ziel);
}

int CImExFile::GetDate(int n, CDatum& ziel, int flag, int richtung) const
{
    const std::string text = GetField(n);
    if (text.empty()) return flag;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const CDatum datum = DatumFromText(std::string_view(text).substr(0, 8), 0);
    if (datum.GetTag() <= sj.m_Beginn.GetTag()) {
        ziel = sj.m_Beginn;
        return richtung & kRichtungBeginn;
    }
    if (datum.GetTag() >= sj.m_Ende.GetTag()) {
        ziel = sj.m_Ende;
        return richtung & kRichtungEnde;
    }
    ziel = datum;
    return 0;
}

int CImExFile::GetZahlenPaar(int n, std::uint32_t& erste, std::uint32_t& zweite, int flag) const
{
    const std::string text1 = GetField(n);
    const std::string text2 = GetField(n + 1);
    if (text1.empty() && text2.empty()) return flag;
    erste = static_cast<std::uint32_t>(TextToInt(text1));
    zweite = static_cast<std::uint32_t>(TextToInt(text2));
    return 1;
}

CElement* CImExFile::FindElement(int n, CElListe& liste) const
{
    const std::string name = GetField(n);
    if (name.empty()) return nullptr;
    return liste.FindByName(name, CElListe::kNameStill);
}
