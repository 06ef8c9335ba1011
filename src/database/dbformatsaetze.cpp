#include "database/dbformatsaetze.h"

#include <array>

#include "base/utf8.h"

namespace {

using IfS = CDbEigeneSpalte<CDbInputFormat>;
using If = CDbInputFormat;

constexpr std::array kInputFormatSpalten{
    IfS{"PrintFont", DbArt::Text, &If::m_PrintFont},
    IfS{"ActualELEMENT_ID2", DbArt::Long, &If::m_ActualELEMENT_ID2},
    IfS{"HeaderFields", DbArt::Text, &If::m_HeaderFields},
    IfS{"Type2", DbArt::Byte, &If::m_Type2},
    IfS{"ColumnsStr", DbArt::Text, &If::m_ColumnsStr},
    IfS{"ColumnsActiveStr", DbArt::Text, &If::m_ColumnsActiveStr},
    IfS{"ColWidthsStr", DbArt::Text, &If::m_ColWidthsStr},
    IfS{"LayoutHaeder", DbArt::Byte, &If::m_LayoutHaeder},
    IfS{"ColsFixed", DbArt::Byte, &If::m_ColsFixed},
    IfS{"NoCol", DbArt::Int, &If::m_NoCol},
    IfS{"ColWidth", DbArt::Int, &If::m_ColWidth},
    IfS{"NoColTeacher", DbArt::Int, &If::m_NoColTeacher},
    IfS{"TypeX", DbArt::Text, &If::m_TypeX},
};

using IffS = CDbEigeneSpalte<CDbInputFormatField>;
using Iff = CDbInputFormatField;

constexpr std::array kInputFormatFieldSpalten{
    IffS{"FieldName", DbArt::Text, &Iff::m_FieldName},
    IffS{"Col", DbArt::Int, &Iff::m_Col},
    IffS{"Width", DbArt::Int, &Iff::m_Width},
    IffS{"WidthMax", DbArt::Int, &Iff::m_WidthMax},
    IffS{"SortNumber", DbArt::Int, &Iff::m_SortNumber},
    IffS{"Filter", DbArt::Text, &Iff::m_Filter},
    IffS{"Header1", DbArt::Text, &Iff::m_Header1},
    IffS{"Header2", DbArt::Text, &Iff::m_Header2},
};

using TtS = CDbEigeneSpalte<CDbTT_Format>;
using Tt = CDbTT_Format;

constexpr std::array kTT_FormatSpalten{
    TtS{"TypeHeader1", DbArt::Byte, &Tt::m_TypeHeader1},
    TtS{"TypeHeader2", DbArt::Byte, &Tt::m_TypeHeader2},
    TtS{"Format", DbArt::Byte, &Tt::m_Format},
    TtS{"FixedFlag", DbArt::Byte, &Tt::m_FixedFlag},
    TtS{"NoCol", DbArt::Int, &Tt::m_NoCol},
    TtS{"Col1", DbArt::Int, &Tt::m_Col1},
    TtS{"ColAct", DbArt::Int, &Tt::m_ColAct},
    TtS{"NoCol11", DbArt::Int, &Tt::m_NoCol11},
    TtS{"NoCol20_30", DbArt::Int, &Tt::m_NoCol20_30},
    TtS{"NoColFtn", DbArt::Byte, &Tt::m_NoColFtn},
    TtS{"NoColFtn11_30", DbArt::Byte, &Tt::m_NoColFtn11_30},
    TtS{"ColA", DbArt::Byte, &Tt::m_ColA},
    TtS{"NoRow", DbArt::Int, &Tt::m_NoRow},
    TtS{"Row1", DbArt::Int, &Tt::m_Row1},
    TtS{"RowAct", DbArt::Int, &Tt::m_RowAct},
    TtS{"NoRow11", DbArt::Int, &Tt::m_NoRow11},
    TtS{"NoRow20_30", DbArt::Int, &Tt::m_NoRow20_30},
    TtS{"NoRowTitle", DbArt::Int, &Tt::m_NoRowTitle},
    TtS{"RowA", DbArt::Byte, &Tt::m_RowA},
    TtS{"TypeTitle", DbArt::Byte, &Tt::m_TypeTitle},
    TtS{"IntHeadingRow11_30", DbArt::Byte, &Tt::m_IntHeadingRow11_30},
    TtS{"IntHeadingCol11_30", DbArt::Byte, &Tt::m_IntHeadingCol11_30},
    TtS{"TT_Version", DbArt::Int, &Tt::m_TT_Version},
    TtS{"NoDaysPerSheet", DbArt::Byte, &Tt::m_NoDaysPerSheet},
    TtS{"LayoutHeader", DbArt::Int, &Tt::m_LayoutHeader},
    TtS{"LayoutLessn", DbArt::Int, &Tt::m_LayoutLessn},
    TtS{"LayoutLessn1", DbArt::Int, &Tt::m_LayoutLessn1},
    TtS{"Position1", DbArt::Byte, &Tt::m_Position1},
    TtS{"Position2", DbArt::Byte, &Tt::m_Position2},
    TtS{"Position3", DbArt::Byte, &Tt::m_Position3},
    TtS{"NoTTPerPage", DbArt::Byte, &Tt::m_NoTTPerPage},
    TtS{"NoTTPerPage1", DbArt::Byte, &Tt::m_NoTTPerPage1},
    TtS{"NoTTPerPage2", DbArt::Byte, &Tt::m_NoTTPerPage2},
    TtS{"PeriodFrom", DbArt::Byte, &Tt::m_PeriodFrom},
    TtS{"PeriodTo", DbArt::Byte, &Tt::m_PeriodTo},
    TtS{"WeekPeriodFrom", DbArt::Int, &Tt::m_WeekPeriodFrom},
    TtS{"WeekPeriodTo", DbArt::Int, &Tt::m_WeekPeriodTo},
    TtS{"NoNamesPerLine", DbArt::Byte, &Tt::m_NoNamesPerLine},
    TtS{"NoTimesPerLine", DbArt::Byte, &Tt::m_NoTimesPerLine},
    TtS{"MinutDayFrom", DbArt::Byte, &Tt::m_MinutDayFrom},
    TtS{"MinutDayTo", DbArt::Byte, &Tt::m_MinutDayTo},
    TtS{"MinutPeriodFrom", DbArt::Int, &Tt::m_MinutPeriodFrom},
    TtS{"MinutPeriodTo", DbArt::Int, &Tt::m_MinutPeriodTo},
    TtS{"MinutWeekPeriodFrom", DbArt::Byte, &Tt::m_MinutWeekPeriodFrom},
    TtS{"MinutWeekPeriodTo", DbArt::Byte, &Tt::m_MinutWeekPeriodTo},
    TtS{"INPUT_FORMAT_ID", DbArt::Int, &Tt::m_INPUT_FORMAT_ID},
    TtS{"SizeLeftX", DbArt::Int, &Tt::m_SizeLeftX},
    TtS{"SizeLeftY", DbArt::Int, &Tt::m_SizeLeftY},
    TtS{"SizeTopX", DbArt::Int, &Tt::m_SizeTopX},
    TtS{"SizeTopY", DbArt::Int, &Tt::m_SizeTopY},
    TtS{"HtmlTitleWidth", DbArt::Int, &Tt::m_HtmlTitleWidth},
    TtS{"HtmlColHeight", DbArt::Int, &Tt::m_HtmlColHeight},
    TtS{"HtmlColWidth", DbArt::Int, &Tt::m_HtmlColWidth},
    TtS{"HtmlTitleAlign", DbArt::Int, &Tt::m_HtmlTitleAlign},
    TtS{"HtmlColAlign", DbArt::Int, &Tt::m_HtmlColAlign},
    TtS{"HtmlFieldWidth", DbArt::Int, &Tt::m_HtmlFieldWidth},
    TtS{"PrintValue1", DbArt::Int, &Tt::m_PrintValue1},
    TtS{"PrintValue2", DbArt::Int, &Tt::m_PrintValue2},
    TtS{"NoTTPerPage94", DbArt::Byte, &Tt::m_NoTTPerPage94},
};

constexpr std::array<const char*, CDbTT_Format::kRelativeFonts> kRelativeFontNamen{"RelativeFont1", "RelativeFont2", "RelativeFont3", "RelativeFont4", "RelativeFont5", "RelativeFont6", "RelativeFont7", "RelativeFont8", "RelativeFont9", "RelativeFont10", "RelativeFont11", "RelativeFont12", "RelativeFont13", "RelativeFont14"};

using TtfS = CDbEigeneSpalte<CDbTT_FormatField>;
using Ttf = CDbTT_FormatField;

constexpr std::array kTT_FormatFieldSpalten{
    TtfS{"FieldType", DbArt::Text, &Ttf::m_FieldType},
    TtfS{"NoElement", DbArt::Byte, &Ttf::m_NoElement},
    TtfS{"Width", DbArt::Int, &Ttf::m_Width},
    TtfS{"Length", DbArt::Int, &Ttf::m_Length},
    TtfS{"RelativeFont", DbArt::Text, &Ttf::m_RelativeFont},
    TtfS{"Font", DbArt::Text, &Ttf::m_Font},
};

using SsS = CDbEigeneSpalte<CDbScreenSet>;
using Ss = CDbScreenSet;

constexpr std::array kScreenSetSpalten{
    SsS{"Modus", DbArt::Text, &Ss::m_Modus},
    SsS{"NumberS", DbArt::Byte, &Ss::m_NumberS},
};

using VwS = CDbEigeneSpalte<CDbViews>;

constexpr std::array kViewsSpalten{
    VwS{"TypeM", DbArt::Text, &CDbViews::m_TypeM},
};

constexpr std::array<const char*, CDbViews::kBools> kFieldBoolNamen{"FieldBool1", "FieldBool2", "FieldBool3", "FieldBool4", "FieldBool5", "FieldBool6", "FieldBool7", "FieldBool8", "FieldBool9", "FieldBool10", "FieldBool11", "FieldBool12", "FieldBool13", "FieldBool14", "FieldBool15", "FieldBool16", "FieldBool17", "FieldBool18", "FieldBool19", "FieldBool20"};
constexpr std::array<const char*, CDbViews::kInts> kFieldIntNamen{"FieldInt1", "FieldInt2", "FieldInt3", "FieldInt4", "FieldInt5", "FieldInt6", "FieldInt7", "FieldInt8", "FieldInt9", "FieldInt10", "FieldInt11", "FieldInt12", "FieldInt13", "FieldInt14", "FieldInt15", "FieldInt16", "FieldInt17", "FieldInt18", "FieldInt19", "FieldInt20"};
constexpr std::array<const char*, CDbViews::kLongs> kFieldLongNamen{"FieldLong1", "FieldLong2", "FieldLong3", "FieldLong4", "FieldLong5", "FieldLong6", "FieldLong7", "FieldLong8"};
constexpr std::array<const char*, CDbViews::kTexte> kFieldTextNamen{"FieldText255A", "FieldText255B", "FieldText255C", "FieldText255D", "FieldText255E", "FieldText255F", "FieldText255G", "FieldText255H"};

using WnS = CDbEigeneSpalte<CDbWindows>;
using Wn = CDbWindows;

constexpr std::array kWindowsSpalten{
    WnS{"TypeM", DbArt::Text, &Wn::m_TypeM},
    WnS{"NameW", DbArt::Text, &Wn::m_NameW},
    WnS{"Type1", DbArt::Byte, &Wn::m_Type1},
    WnS{"ActualELEMENT_ID", DbArt::Long, &Wn::m_ActualELEMENT_ID},
    WnS{"LESSON_ID", DbArt::Long, &Wn::m_LESSON_ID},
    WnS{"DateFrom", DbArt::Long, &Wn::m_DateFrom},
    WnS{"DateTo", DbArt::Long, &Wn::m_DateTo},
    WnS{"PositionX", DbArt::Long, &Wn::m_PositionX},
    WnS{"PositionY", DbArt::Long, &Wn::m_PositionY},
    WnS{"PositionMinimizedX", DbArt::Long, &Wn::m_PositionMinimizedX},
    WnS{"PositionMinimizedY", DbArt::Long, &Wn::m_PositionMinimizedY},
    WnS{"WindowSizeX", DbArt::Long, &Wn::m_WindowSizeX},
    WnS{"WindowSizeY", DbArt::Long, &Wn::m_WindowSizeY},
    WnS{"SizeSubWindow1", DbArt::Long, &Wn::m_SizeSubWindow1},
    WnS{"SizeSubWindow2", DbArt::Long, &Wn::m_SizeSubWindow2},
    WnS{"SizeSubWindow3", DbArt::Long, &Wn::m_SizeSubWindow3},
};

// Binds the members of an array under the names given, in order.
template <class T, std::size_t N>
void ArrayAustauschen(CFeldAustausch& fx, const std::array<const char*, N>& namen, DbArt art, std::array<T, N>& werte)
{
    for (std::size_t i = 0; i < N; ++i) fx.Feld(namen[i], art, &werte[i]);
}

}  // namespace

// ---- InputFormat, InputFormatField --------------------------------------------------

void CDbInputFormat::Binden()
{
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbInputFormat>> CDbInputFormat::Spalten() { return kInputFormatSpalten; }

void CDbInputFormatField::Binden()
{
    m_bNumber = true;
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbInputFormatField>> CDbInputFormatField::Spalten() { return kInputFormatFieldSpalten; }

// ---- TT_Format, TT_FormatField ---------------------------------------------------------

void CDbTT_Format::Binden()
{
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbTT_Format>> CDbTT_Format::Spalten() { return kTT_FormatSpalten; }

void CDbTT_Format::DoFieldExchange(CFeldAustausch& fx)
{
    CDbStammSatz::DoFieldExchange(fx);
    ArrayAustauschen(fx, kRelativeFontNamen, DbArt::Text, m_RelativeFont);
}

bool CDbTT_Format::IsEqual(const CDbElement0& anderer) const
{
    const auto* format = dynamic_cast<const CDbTT_Format*>(&anderer);
    return format != nullptr && CDbStammSatz::IsEqual(anderer) && m_RelativeFont == format->m_RelativeFont;
}

CDbElement0& CDbTT_Format::CopyFrom(const CDbElement0& anderer)
{
    CDbStammSatz::CopyFrom(anderer);
    if (const auto* format = dynamic_cast<const CDbTT_Format*>(&anderer)) {
        // A format's option letters keep more than the common 50.
        m_Flags = std::string(Utf8Anfang(format->m_Flags, kFlagsLaenge));
        m_RelativeFont = format->m_RelativeFont;
    }
    return *this;
}

int CDbTT_Format::CountFields()
{
    CDbStammSatz::CountFields();
    m_RelativeFont = {};
    m_nFields += static_cast<int>(kRelativeFonts);
    return m_nFields;
}

void CDbTT_FormatField::Binden()
{
    m_bNumber = true;
    m_bNumber1 = true;
    m_bText = true;
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbTT_FormatField>> CDbTT_FormatField::Spalten() { return kTT_FormatFieldSpalten; }

// ---- ScreenSet, Views, Windows -------------------------------------------------------

void CDbScreenSet::Binden()
{
    m_bSortId = true;
    m_bName = true;
    m_bLongname = true;
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbScreenSet>> CDbScreenSet::Spalten() { return kScreenSetSpalten; }

void CDbViews::Binden()
{
    m_bType = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbViews>> CDbViews::Spalten() { return kViewsSpalten; }

void CDbViews::DoFieldExchange(CFeldAustausch& fx)
{
    CDbStammSatz::DoFieldExchange(fx);
    ArrayAustauschen(fx, kFieldBoolNamen, DbArt::Bool, m_FieldBool);
    ArrayAustauschen(fx, kFieldIntNamen, DbArt::Int, m_FieldInt);
    ArrayAustauschen(fx, kFieldLongNamen, DbArt::Long, m_FieldLong);
    ArrayAustauschen(fx, kFieldTextNamen, DbArt::Text, m_FieldText255);
}

bool CDbViews::IsEqual(const CDbElement0& anderer) const
{
    const auto* view = dynamic_cast<const CDbViews*>(&anderer);
    return view != nullptr && CDbStammSatz::IsEqual(anderer) && m_FieldBool == view->m_FieldBool &&
           m_FieldInt == view->m_FieldInt && m_FieldLong == view->m_FieldLong && m_FieldText255 == view->m_FieldText255;
}

CDbElement0& CDbViews::CopyFrom(const CDbElement0& anderer)
{
    CDbStammSatz::CopyFrom(anderer);
    if (const auto* view = dynamic_cast<const CDbViews*>(&anderer)) {
        m_FieldBool = view->m_FieldBool;
        m_FieldInt = view->m_FieldInt;
        m_FieldLong = view->m_FieldLong;
        m_FieldText255 = view->m_FieldText255;
    }
    return *this;
}

int CDbViews::CountFields()
{
    CDbStammSatz::CountFields();
    m_FieldBool = {};
    m_FieldInt = {};
    m_FieldLong = {};
    m_FieldText255 = {};
    m_nFields += static_cast<int>(kBools + kInts + kLongs + kTexte);
    return m_nFields;
}

void CDbWindows::Binden()
{
    m_bType = true;
    m_bOwner = true;
    m_bFlags = true;
    m_bNumber = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbWindows>> CDbWindows::Spalten() { return kWindowsSpalten; }

CDbElement0& CDbWindows::CopyFrom(const CDbElement0& anderer)
{
    CDbStammSatz::CopyFrom(anderer);
    m_NameW = std::string(Utf8Anfang(m_NameW, kNameLaenge));
    m_Flags = std::string(Utf8Anfang(m_Flags, kFlagsLaenge));
    return *this;
}
