#include "base/datum.h"
#include "base/zahlen.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "base/fixfeld.h"
#include "base/kalender.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/wochentag.h"

namespace {

constexpr int kFehlerJahr = 3;
constexpr int kFehlerMonat = 4;
constexpr int kFehlerTag = 5;
constexpr int kVorSchulbeginn = 16;
constexpr int kNachSchulende = 17;


// "%4d%2d%2d" of the parts, as the readers take it.
std::string TeileText(int jahr, int monat, int tag)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%4d%2d%2d", jahr, monat, tag);
    return buffer;
}

std::string TeileMeldung(int jahr, int monat, int tag)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%d %d %d", jahr, monat, tag);
    return buffer;
}

void SetzeTag(CDatum& datum, int n)
{
    datum.m_nTag = n;
    datum.m_nYmd = TagToYmd(n);
    datum.m_nYmdTag = n;
}

}  // namespace

int TagToYmd(int n)
{
    if (n == 0) return 0;
    const TagZerlegung z = ZerlegeTag(n);
    return z.jahr * 10000 + z.monat * 100 + z.tag;
}

CDatum CDatum::FromTag(int n)
{
    CDatum datum;
    SetzeTag(datum, n);
    return datum;
}

void CDatum::Swap(CDatum& other) noexcept
{
    std::swap(m_nYmd, other.m_nYmd);
    std::swap(m_nYmdTag, other.m_nYmdTag);
    std::swap(m_nTag, other.m_nTag);
}

void CDatum::SetMax(const CDatum& a, const CDatum& b) { m_nTag = std::max(a.m_nTag, b.m_nTag); }

void CDatum::SetMin(const CDatum& a, const CDatum& b) { m_nTag = std::min(a.m_nTag, b.m_nTag); }

void CDatum::AddTage(int n)
{
    if (IsEmpty()) return;
    SetzeTag(*this, m_nTag + n);
}

int CDatum::GetYmd() const
{
    if (m_nYmdTag != m_nTag) {
        m_nYmd = TagToYmd(m_nTag);
        m_nYmdTag = m_nTag;
    }
    return m_nYmd;
}

std::string CDatum::YmdText() const { return std::to_string(GetYmd()); }

int CDatum::GetWochentag() const { return WochentagVon(m_nTag, GetWochentagOffset()); }

// An empty date stays empty.
int CDatum::ToWochenAnfang()
{
    const int wochentag = GetWochentag();
    if (m_nTag != 0) m_nTag = m_nTag - wochentag + 1;
    return wochentag;
}

void CDatum::ToWochenEnde()
{
    if (m_nTag != 0) m_nTag = m_nTag - GetWochentag() + 7;
}

int CDatum::GetSchulwoche() const
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int erste = sj.m_ErsteWoche.GetTag();
    const int letzte = sj.m_LetzteWoche.GetTag();
    if (m_nTag < erste || m_nTag >= letzte + 7) return 0;
    return (m_nTag - erste) / 7 + 1;
}

bool CDatum::IstSchultag() const
{
    const CSjTag* record = AktuellesSchuljahr().GetTagRecord(m_nTag);
    return record != nullptr && (record->m_nFlags & CSjTag::kFreiBits) == 0;
}

int CDatum::GetPeriode() const
{
    const CSjTag* record = AktuellesSchuljahr().GetTagRecord(m_nTag);
    return record != nullptr ? record->m_nPeriode : 0;
}

void CDatum::Set(int value, int flags)
{
    if (value == 0) {
        Reset();
    } else if ((flags & 1) != 0) {
        FromString(std::to_string(value), 0);
    } else {
        SetzeTag(*this, value);
    }
}

std::time_t CDatum::ToCTime() const
{
    if (IsEmpty()) return 0;
    const TagZerlegung z = ZerlegeTag(m_nTag);
    std::tm zeit{};
    zeit.tm_year = z.jahr - 1900;
    zeit.tm_mon = z.monat - 1;
    zeit.tm_mday = z.tag;
    zeit.tm_isdst = 0;
    const std::time_t result = std::mktime(&zeit);
    if (result == static_cast<std::time_t>(-1)) throw std::invalid_argument("CDatum::ToCTime");
    return result;
}

int CDatum::Clamp(int flags)
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    int tag = m_nTag;
    int code = 0;
    if ((flags & 1) != 0) {
        if (tag < sj.m_Beginn.GetTag()) {
            tag = sj.m_Beginn.GetTag();
            code = kVorSchulbeginn;
        } else if (tag > sj.m_Ende.GetTag()) {
            tag = sj.m_Ende.GetTag();
            code = kNachSchulende;
        }
    }
    if ((flags & 2) != 0) {
        const int erste = sj.m_ErsteWoche.GetTag();
        const int letzte = sj.m_LetzteWoche.GetTag() + 6;
        if (tag < erste) {
            tag = erste;
            code = kVorSchulbeginn;
        } else if (tag > letzte) {
            tag = letzte;
            code = kNachSchulende;
        }
    }
    if ((flags & 4) != 0 && code != 0) ShowMeldung(code);
    if ((flags & 8) != 0) SetzeTag(*this, tag);
    return 1;
}

void CDatum::Normalize(bool reset, int flags)
{
    if (IsEmpty()) return;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int beginn = sj.m_Beginn.GetTag();
    const int ende = sj.m_Ende.GetTag();
    if (m_nTag == sj.m_VorEnde.GetTag()) {
        SetzeTag(*this, ende);
    } else if (m_nTag == sj.m_VorBeginn.GetTag()) {
        SetzeTag(*this, beginn);
    } else if (reset) {
        SetzeTag(*this, (flags & 2) != 0 ? ende : beginn);
        return;
    } else if (sj.m_nJahresVerschiebung != 0) {
        const TagZerlegung z = ZerlegeTag(m_nTag);
        const int tag = (z.monat == 2 && z.tag == 29) ? 28 : z.tag;
        const std::string text = TeileText(z.jahr + sj.m_nJahresVerschiebung, z.monat, tag);
        FromFixedText(text.c_str(), static_cast<int>(text.size()), 0);
    }
    if (m_nTag < beginn) {
        SetzeTag(*this, beginn);
    } else if (m_nTag > ende) {
        SetzeTag(*this, ende);
    }
}

int CDatum::FromDigits(const char* text, int len, bool meldungen)
{
    std::array<char, 8> feld{};
    if (len == 4 || len == 6) {
        // The short forms end in mmdd; a blank leading digit of month or day is '0'.
        std::array<char, 6> kurz{};
        for (int i = 0; i < len; ++i) kurz[static_cast<std::size_t>(i)] = text[i];
        const int mm = len - 4;
        if (kurz[static_cast<std::size_t>(mm)] == ' ') kurz[static_cast<std::size_t>(mm)] = '0';
        if (kurz[static_cast<std::size_t>(mm + 2)] == ' ') kurz[static_cast<std::size_t>(mm + 2)] = '0';
        if (len == 4) {
            const CSchuljahrBasis& sj = AktuellesSchuljahr();
            bool nichtKleiner = true;
            for (int i = 0; i < 4; ++i) {
                const auto a = static_cast<unsigned char>(kurz[static_cast<std::size_t>(i)]);
                const auto b = static_cast<unsigned char>(sj.m_szBeginn[static_cast<std::size_t>(4 + i)]);
                if (a != b) {
                    nichtKleiner = a > b;
                    break;
                }
            }
            const auto& jahrText = nichtKleiner ? sj.m_szBeginn : sj.m_szEnde;
            for (std::size_t i = 0; i < 4; ++i) feld[i] = jahrText[i];
            for (std::size_t i = 0; i < 4; ++i) feld[4 + i] = kurz[i];
        } else {
            const bool neunzehn = kurz[0] >= '5';
            feld[0] = neunzehn ? '1' : '2';
            feld[1] = neunzehn ? '9' : '0';
            for (std::size_t i = 0; i < 6; ++i) feld[2 + i] = kurz[i];
        }
    } else if (len == 8) {
        for (std::size_t i = 0; i < 8; ++i) feld[i] = text[i];
    } else {
        // Only the three widths above are date fields; anything else is
        // no date at all.
        Reset();
        if (meldungen) ShowMeldung(kFehlerJahr, std::string_view(text, len > 0 ? static_cast<std::size_t>(len) : 0));
        return kFehlerJahr;
    }

    int fehler = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        if (feld[i] == ' ' || IstZiffer(feld[i])) continue;
        fehler = i < 4 ? kFehlerJahr : (i < 6 ? kFehlerMonat : kFehlerTag);
    }
    const int jahr = ParseFixedInt(feld.data(), 4);
    const int monat = ParseFixedInt(feld.data() + 4, 2);
    const int tag = ParseFixedInt(feld.data() + 6, 2);
    if (monat == 0) {
        m_nTag = 0;
        m_nYmd = 0;
        m_nYmdTag = 0;
        return 0;
    }
    if (fehler == 0) {
        if (monat < 1 || monat > 12) {
            fehler = kFehlerMonat;
        } else if (tag < 1 || tag > MonatsLaenge(monat, jahr)) {
            fehler = kFehlerTag;
        }
    }
    if (fehler != 0) {
        if (meldungen) ShowMeldung(fehler, std::string_view(text, static_cast<std::size_t>(len)));
        Reset();
        return fehler;
    }
    m_nTag = TagAusTeilen(jahr, monat, tag);
    m_nYmd = jahr * 10000 + monat * 100 + tag;
    m_nYmdTag = m_nTag;
    return 0;
}

void CDatum::FromFixedText(const char* text, int len, int flags)
{
    const bool meldungen = (flags & 4) == 0;
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    bool leer = true;
    for (int i = 0; i < len; ++i) {
        if (text[i] != ' ') {
            leer = false;
            break;
        }
    }
    if (leer) {
        int tag = 0;
        if ((flags & 1) != 0) {
            tag = sj.m_Beginn.GetTag();
        } else if ((flags & 2) != 0) {
            tag = sj.m_Ende.GetTag();
        }
        SetzeTag(*this, tag);
        sj.m_nStatus |= CSchuljahrBasis::kFeldLeer;
    } else {
        FromDigits(text, len, meldungen);
        sj.m_nStatus &= static_cast<std::uint8_t>(~CSchuljahrBasis::kFeldLeer);
    }
    if (IsEmpty()) m_nYmd = 0;
}

CDatum& CDatum::FromField(const char* text, int len, int flags)
{
    FromFixedText(text, len, flags);
    return *this;
}

void CDatum::FromString(std::string_view text, int flags)
{
    FromFixedText(text.data(), static_cast<int>(text.size()), flags);
}

CDatum DatumFromText(std::string_view text, int flags)
{
    CDatum datum;
    datum.FromString(text, flags);
    return datum;
}

int TagFromParts(int tag, int monat, int jahr, int flags)
{
    const bool meldungen = (flags & 1) != 0;
    int fehler = 0;
    if (tag < 1 || tag > 31) {
        fehler = kFehlerTag;
    } else if (monat < 1 || monat > 12) {
        fehler = kFehlerMonat;
    } else if (jahr < 1900 || jahr > 2100) {
        fehler = kFehlerJahr;
    }
    if (fehler != 0) {
        if (meldungen) ShowMeldung(fehler, TeileMeldung(jahr, monat, tag));
        return 0;
    }
    CDatum datum;
    datum.FromString(TeileText(jahr, monat, tag), meldungen ? 0 : 4);
    if (datum.IsEmpty()) return 0;
    const int n = datum.GetTag();
    if ((flags & 2) != 0) {
        const CSchuljahrBasis& sj = AktuellesSchuljahr();
        int code = 0;
        if (n < sj.m_ErsteWoche.GetTag()) {
            code = kVorSchulbeginn;
        } else if (n > sj.m_Ende.GetTag()) {
            code = kNachSchulende;
        }
        if (code != 0) {
            if (meldungen) ShowMeldung(code, TeileMeldung(jahr, monat, tag));
            return 0;
        }
    }
    const TagZerlegung z = ZerlegeTag(n);
    return (z.tag == tag && z.monat == monat && z.jahr == jahr) ? n : 0;
}

int CDatum::ParseInput(std::string_view text, int flags)
{
    // Groups of digits: day, month, then every digit after the second
    // separator makes up the year.
    std::array<std::string, 3> gruppen;
    std::size_t gruppe = 0;
    for (const char c : text) {
        if (IstZiffer(c)) {
            gruppen[gruppe] += c;
        } else if (gruppe < 2) {
            ++gruppe;
        }
    }
    auto zahl = [](const std::string& s) {
        int value = 0;
        for (const char c : s) value = value * 10 + (c - '0');
        return value;
    };
    int tag = zahl(gruppen[0]);
    int monat = zahl(gruppen[1]);
    int jahr = zahl(gruppen[2]);

    if (tag == 0 || tag > 31 || monat == 0) {
        const TagZerlegung z = ZerlegeTag(m_nTag);
        monat = z.monat;
        jahr = z.jahr;
    } else if (gruppen[2].empty()) {
        const CSchuljahrBasis& sj = AktuellesSchuljahr();
        const TagZerlegung beginn = ZerlegeTag(sj.m_Beginn.GetTag());
        const TagZerlegung ende = ZerlegeTag(sj.m_Ende.GetTag());
        jahr = beginn.jahr;
        if (monat < beginn.monat ||
            (monat == beginn.monat && tag < beginn.tag && ende.monat == beginn.monat)) {
            jahr += 1;
        }
    }
    if (jahr < 30) jahr += 2000;
    if (jahr < 200) jahr += 1900;

    int teileFlags = 0;
    if ((flags & 1) == 0) teileFlags |= 1;
    if ((flags & 2) == 0) teileFlags |= 2;
    const int n = TagFromParts(tag, monat, jahr, teileFlags);
    if (n == 0) return 0;
    SetzeTag(*this, n);
    return 1;
}

int CompareDatum(const CDatum& a, const CDatum& b)
{
    if (a.IsEmpty() || b.IsEmpty()) return 0;
    return b.GetTag() - a.GetTag() + 1;
}
