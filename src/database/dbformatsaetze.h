#pragma once
// The recordsets of the window tables: input masks and their fields,
// timetable formats and their cell fields, screen sets, stored views and
// window placements. A value wider than its Byte column keeps its low byte;
// a 16-bit value in an Int column is stored sign-extended.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "database/dbmasken.h"
#include "database/dbstammsatz.h"

// The table "InputFormat": one input mask (CMask0).
class CDbInputFormat : public CDbStammSatz<CDbInputFormat, CDbMasken, 0> {
public:
    static constexpr const char* kTabelle = "[InputFormat]";
    static constexpr const char* kSchluessel = "INPUT_FORMAT_ID";

    CDbInputFormat() { Binden(); }
    CDbInputFormat(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbInputFormat>> Spalten();

    std::string m_PrintFont;
    std::int32_t m_ActualELEMENT_ID2 = 0;
    std::string m_HeaderFields;
    std::uint8_t m_Type2 = 0;
    std::string m_ColumnsStr;
    std::string m_ColumnsActiveStr;
    std::string m_ColWidthsStr;
    std::uint8_t m_LayoutHaeder = 0;
    std::uint8_t m_ColsFixed = 0;
    std::int32_t m_NoCol = 0;
    std::int32_t m_ColWidth = 0;
    std::int32_t m_NoColTeacher = 0;
    std::string m_TypeX;

private:
    void Binden();
};

// The table "InputFormatField": one stored field (CFeld) of a mask, keyed
// by the mask's id and the field's 1-based position (Number).
class CDbInputFormatField : public CDbStammSatz<CDbInputFormatField, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[InputFormatField]";
    static constexpr const char* kSchluessel = "INPUT_FORMAT_ID";

    CDbInputFormatField() { Binden(); }
    CDbInputFormatField(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbInputFormatField>> Spalten();

    std::string m_FieldName;
    std::int32_t m_Col = 0;
    std::int32_t m_Width = 0;
    std::int32_t m_WidthMax = 0;
    std::int32_t m_SortNumber = 0;
    std::string m_Filter;
    std::string m_Header1;
    std::string m_Header2;

private:
    void Binden();
};

// The table "TT_Format": one timetable format (CStp). The fourteen
// relative-font texts follow the named columns; 13 and 14 stay empty.
// A copy keeps 100 characters of Flags.
class CDbTT_Format : public CDbStammSatz<CDbTT_Format, CDbMasken, 0> {
public:
    static constexpr const char* kTabelle = "[TT_Format]";
    static constexpr const char* kSchluessel = "TT_FORMAT_ID";
    static constexpr std::size_t kRelativeFonts = 14;
    static constexpr std::size_t kFlagsLaenge = 100;

    CDbTT_Format() { Binden(); }
    CDbTT_Format(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbTT_Format>> Spalten();

    void DoFieldExchange(CFeldAustausch& fx) override;
    [[nodiscard]] bool IsEqual(const CDbElement0& anderer) const override;
    CDbElement0& CopyFrom(const CDbElement0& anderer) override;
    int CountFields() override;

    std::uint8_t m_TypeHeader1 = 0;
    std::uint8_t m_TypeHeader2 = 0;
    std::uint8_t m_Format = 0;
    std::uint8_t m_FixedFlag = 0;
    std::int32_t m_NoCol = 0;
    std::int32_t m_Col1 = 0;
    std::int32_t m_ColAct = 0;
    std::int32_t m_NoCol11 = 0;
    std::int32_t m_NoCol20_30 = 0;
    std::uint8_t m_NoColFtn = 0;
    std::uint8_t m_NoColFtn11_30 = 0;
    std::uint8_t m_ColA = 0;
    std::int32_t m_NoRow = 0;
    std::int32_t m_Row1 = 0;
    std::int32_t m_RowAct = 0;
    std::int32_t m_NoRow11 = 0;
    std::int32_t m_NoRow20_30 = 0;
    std::int32_t m_NoRowTitle = 0;
    std::uint8_t m_RowA = 0;
    std::uint8_t m_TypeTitle = 0;
    std::uint8_t m_IntHeadingRow11_30 = 0;
    std::uint8_t m_IntHeadingCol11_30 = 0;
    std::int32_t m_TT_Version = 0;
    std::uint8_t m_NoDaysPerSheet = 0;
    std::int32_t m_LayoutHeader = 0;
    std::int32_t m_LayoutLessn = 0;
    std::int32_t m_LayoutLessn1 = 0;
    std::uint8_t m_Position1 = 0;
    std::uint8_t m_Position2 = 0;
    std::uint8_t m_Position3 = 0;
    std::uint8_t m_NoTTPerPage = 0;
    std::uint8_t m_NoTTPerPage1 = 0;
    std::uint8_t m_NoTTPerPage2 = 0;
    std::uint8_t m_PeriodFrom = 0;
    std::uint8_t m_PeriodTo = 0;
    std::int32_t m_WeekPeriodFrom = 0;
    std::int32_t m_WeekPeriodTo = 0;
    std::uint8_t m_NoNamesPerLine = 0;
    std::uint8_t m_NoTimesPerLine = 0;
    std::uint8_t m_MinutDayFrom = 0;
    std::uint8_t m_MinutDayTo = 0;
    std::int32_t m_MinutPeriodFrom = 0;
    std::int32_t m_MinutPeriodTo = 0;
    std::uint8_t m_MinutWeekPeriodFrom = 0;
    std::uint8_t m_MinutWeekPeriodTo = 0;
    std::int32_t m_INPUT_FORMAT_ID = 0;
    std::int32_t m_SizeLeftX = 0;
    std::int32_t m_SizeLeftY = 0;
    std::int32_t m_SizeTopX = 0;
    std::int32_t m_SizeTopY = 0;
    std::int32_t m_HtmlTitleWidth = 0;
    std::int32_t m_HtmlColHeight = 0;
    std::int32_t m_HtmlColWidth = 0;
    std::int32_t m_HtmlTitleAlign = 0;
    std::int32_t m_HtmlColAlign = 0;
    std::int32_t m_HtmlFieldWidth = 0;
    // The format's two print values and the report's timetables per page
    // (format 94); 0 in rows written before they were kept.
    std::int32_t m_PrintValue1 = 0;
    std::int32_t m_PrintValue2 = 0;
    std::uint8_t m_NoTTPerPage94 = 0;
    std::array<std::string, kRelativeFonts> m_RelativeFont{};

private:
    void Binden();
};

// The table "TT_FormatField": one field of a format's cell-field list
// (Number 100, 101, 102 or 55) at its 1-based position Number1.
class CDbTT_FormatField : public CDbStammSatz<CDbTT_FormatField, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[TT_FormatField]";
    static constexpr const char* kSchluessel = "TT_FORMAT_ID";

    CDbTT_FormatField() { Binden(); }
    CDbTT_FormatField(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbTT_FormatField>> Spalten();

    std::string m_FieldType;
    std::uint8_t m_NoElement = 0;
    std::int32_t m_Width = 0;
    std::int32_t m_Length = 0;
    std::string m_RelativeFont;
    std::string m_Font;

private:
    void Binden();
};

// The table "ScreenSet": one screen set; its windows are Windows rows.
class CDbScreenSet : public CDbStammSatz<CDbScreenSet, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[ScreenSet]";
    static constexpr const char* kSchluessel = "SCREENSET_ID";

    CDbScreenSet() { Binden(); }
    CDbScreenSet(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbScreenSet>> Spalten();

    std::string m_Modus;
    std::uint8_t m_NumberS = 0;

private:
    void Binden();
};

// The table "Views": a stored view (Type 3) or the settings of another
// window descriptor (Type 4), in generic columns whose meaning the type
// code (TypeM) gives.
class CDbViews : public CDbStammSatz<CDbViews, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Views]";
    static constexpr const char* kSchluessel = "VIEWS_ID";
    static constexpr std::size_t kBools = 20;
    static constexpr std::size_t kInts = 20;
    static constexpr std::size_t kLongs = 8;
    static constexpr std::size_t kTexte = 8;

    CDbViews() { Binden(); }
    CDbViews(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbViews>> Spalten();

    void DoFieldExchange(CFeldAustausch& fx) override;
    [[nodiscard]] bool IsEqual(const CDbElement0& anderer) const override;
    CDbElement0& CopyFrom(const CDbElement0& anderer) override;
    int CountFields() override;

    std::string m_TypeM;
    std::array<bool, kBools> m_FieldBool{};
    std::array<std::int32_t, kInts> m_FieldInt{};
    std::array<std::int32_t, kLongs> m_FieldLong{};
    std::array<std::string, kTexte> m_FieldText255{};

private:
    void Binden();
};

// The table "Windows": one window placement, keyed by Type, ID, Owner (0
// the shared row, else the user's own) and Number. A copy keeps 20
// characters of NameW and 16 of Flags.
class CDbWindows : public CDbStammSatz<CDbWindows, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Windows]";
    static constexpr const char* kSchluessel = "ID";
    static constexpr std::size_t kNameLaenge = 20;
    static constexpr std::size_t kFlagsLaenge = 16;

    CDbWindows() { Binden(); }
    CDbWindows(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbWindows>> Spalten();

    CDbElement0& CopyFrom(const CDbElement0& anderer) override;

    std::string m_TypeM;
    std::string m_NameW;
    std::uint8_t m_Type1 = 0;
    std::int32_t m_ActualELEMENT_ID = 0;
    std::int32_t m_LESSON_ID = 0;
    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;
    std::int32_t m_PositionX = 0;
    std::int32_t m_PositionY = 0;
    std::int32_t m_PositionMinimizedX = 0;
    std::int32_t m_PositionMinimizedY = 0;
    std::int32_t m_WindowSizeX = 0;
    std::int32_t m_WindowSizeY = 0;
    std::int32_t m_SizeSubWindow1 = 0;
    std::int32_t m_SizeSubWindow2 = 0;
    std::int32_t m_SizeSubWindow3 = 0;

private:
    void Binden();
};
