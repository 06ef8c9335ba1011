#pragma once
// The master-data column catalogue: for every kind the all-master-data grid
// edits, its columns in a fixed order. A column's 1-based position is the
// key the grid, the field store, the lesson input's undo and the
// values-per-period grid share; column 0 is the grid's marker column. Per
// column: heading code, control id (the help context), cell kind, grey,
// the conditions under which it is offered and whether the beginner
// setting shows it.
//
// Kind letters here are element kinds (K, L, R, F, T, H, M, =, W) and, for
// the catalogue only, kStammAlias for the aliases' rows.

#include <cstdint>
#include <span>
#include <string_view>

class CElement;
class CSpaltenGridBasis;
class CSpaltenInfoArray;

// The catalogue's letter of the alias rows (no element kind).
inline constexpr char kStammAlias = 'A';

// Offer conditions of a column (bits; none: always offered).
namespace stammangebot {
inline constexpr std::uint8_t kKeinLight = 0x01;    // not in Light mode
inline constexpr std::uint8_t kKeineMinuten = 0x02;  // not in minute mode
inline constexpr std::uint8_t kNurMinuten = 0x04;    // only in minute mode
inline constexpr std::uint8_t kFremd = 0x08;         // only with "ShowForeignCols" 1
inline constexpr std::uint8_t kBezahlt = 0x10;       // only when paid substitutions are counted
inline constexpr std::uint8_t kGruppen = 0x20;       // only when a class has a class-group digit
}  // namespace stammangebot

// Beginner default of a column.
enum class StammAnfaenger : std::uint8_t { Nein, Ja, OhneLight };

struct CStammSpalte {
    std::int32_t nKopf = 0;
    std::int32_t nFeldId = 0;  // 0: none
    std::uint16_t nZelle = 0;  // kZelleText, kZelleZahl, kZelleHaken, kZelleWert
    bool bGrau = false;
    std::uint8_t nAngebot = 0;
    StammAnfaenger anfaenger = StammAnfaenger::Nein;
};

// The conditions the offer rules read; Aktuell() reads them from the
// program and the school at the moment of a set-up.
struct CStammBedingungen {
    bool bLight = false;
    bool bMinuten = false;
    bool bFremd = false;
    bool bBezahlt = false;
    bool bGruppen = false;
    [[nodiscard]] static CStammBedingungen Aktuell();
};

// The columns 1 .. count-1 of a kind (entry i is column i + 1); empty for a
// letter without catalogue.
[[nodiscard]] std::span<const CStammSpalte> StammSpalten(char art);
// The kind's column count with the marker column; 0 without catalogue.
[[nodiscard]] int StammSpaltenAnzahl(char art);
// The kind's settings section ("STAMM_EIN_KLASSE" ...); empty without one.
[[nodiscard]] std::string_view StammSektion(char art);
// The control id of a column; 0 for none.
[[nodiscard]] int StammFeldIdVon(char art, int spalte);

// The heading codes of columns 1 .. count-1 into those slots (slot 0 and the
// slots beyond stay).
void StammTitel(char art, std::span<std::int32_t> slots);
// The control ids likewise (columns without one leave their slot).
void StammFeldId(char art, std::span<std::int32_t> slots);
// The flags step of K, L, R, F, T: every slot grey 0 and available 1, the
// grey columns 1, the offer rules withdraw columns. True in Light mode.
bool StammSpaltenFlags(char art, std::span<std::int32_t> grau, std::span<std::int32_t> verfuegbar,
                       const CStammBedingungen& bedingungen);
// The first n active flags cleared, then the kind's beginner columns set.
void StammBeginnerSpalten(char art, std::span<std::int32_t> aktiv, int n, bool light);
// Completes the records (already holding the kind's count) of the element's
// kind: headings, flags, cell kinds, control ids. Other kinds: nothing.
void StammSpaltenInfos(const CElement& element, CSpaltenInfoArray& infos, const CStammBedingungen& bedingungen);

// The grid's column set-up and section of a kind: headings, control ids,
// column count, flags, section name and column 1 as the new-entry column.
void StammGridEinrichten(CSpaltenGridBasis& grid, char art, const CStammBedingungen& bedingungen);

// The kinds' own names for the catalogue's operations.
inline void StammTitelKla(std::span<std::int32_t> s) { StammTitel('K', s); }
inline void StammTitelLe(std::span<std::int32_t> s) { StammTitel('L', s); }
inline void StammTitelRa(std::span<std::int32_t> s) { StammTitel('R', s); }
inline void StammTitelFa(std::span<std::int32_t> s) { StammTitel('F', s); }
inline void StammTitelStudent(std::span<std::int32_t> s) { StammTitel('T', s); }
inline void StammTitelName(std::span<std::int32_t> s) { StammTitel('H', s); }
inline void StammTitelBeschreibung(std::span<std::int32_t> s) { StammTitel('=', s); }
inline void StammTitelAbsenzGrund(std::span<std::int32_t> s) { StammTitel('W', s); }
inline void StammTitelAlias(std::span<std::int32_t> s) { StammTitel(kStammAlias, s); }
inline void StammFeldIdKla(std::span<std::int32_t> s) { StammFeldId('K', s); }
inline void StammFeldIdLe(std::span<std::int32_t> s) { StammFeldId('L', s); }
inline void StammFeldIdRa(std::span<std::int32_t> s) { StammFeldId('R', s); }
inline void StammFeldIdFa(std::span<std::int32_t> s) { StammFeldId('F', s); }
inline void StammFeldIdStudent(std::span<std::int32_t> s) { StammFeldId('T', s); }
