#pragma once
// The binary interface between the program and a school's own interface
// library ("Allgemeine Schnittstelle"). The program calls the library's one
// exported function with the callback; through the callback the library
// selects a record kind, imports, exports and deletes records and asks for
// texts. Every number is a little-endian 32-bit int unless said otherwise;
// texts are zero-terminated strings in the school's Windows code page.
// The layout is fixed: a library built against it must keep working.
//
// This header is plain C++ with C linkage for the two function types, so a
// library may include it without linking anything of the program.

#include <cstddef>
#include <cstdint>

extern "C" {

// One field entry of the call header.
struct ImExPluginFeld {
    std::uint16_t nModus;  // field mode: 0 replace, 1 delete, 2 append, 4 new only, 8 raw; 10 = wanted (export)
    std::uint16_t nFrei;
    std::int32_t nOffset;  // of the field's text in the data area; -1 = no text
};

// The call header, written by the library. A library that needs more than
// the 30 field entries given here makes the header larger and says so in
// nGroesse.
struct ImExPluginHeader {
    std::int32_t nFrei0;
    std::int32_t nVersion;   // 200 or more: nPeriode is valid
    std::int32_t nGroesse;   // size of the header in bytes
    std::int32_t nFrei1;
    std::uint8_t nPeriode;   // from 1; 0 = keep the current period
    std::uint8_t aFrei2[3];
    std::int32_t nArt;       // record kind (operations 2, 7); text number (operation 5)
    std::int32_t nZeilenArt; // options (2); line kind (3, 4, 7); capacity of the text (5)
    std::int32_t nFelder;    // number of field entries (3, 4)
    ImExPluginFeld aFelder[30];
};
// Operation 2 reads byte 28 + k (k = 1 to 31) as the lookup mode for
// references to elements of record kind k (0 short name, 1 foreign key,
// 2 alias); those bytes overlay nFelder and the first entries.

// The data buffer: this head, then the data area of nGroesse - 20 bytes.
struct ImExPluginBuffer {
    std::uint8_t aFrei0[8];
    std::int32_t nGroesse;  // of the whole buffer, this head included
    std::uint8_t aFrei1[8];
};

// The callback: operation, header, buffer; the result of the operation.
typedef std::int32_t (*ImExPluginCallbackFn)(std::uint32_t op, ImExPluginHeader* header, ImExPluginBuffer* buffer);
// The library's function ("KVUSERFUNC" unless set otherwise); its result
// is not used.
typedef std::int32_t (*ImExPluginFunktionFn)(ImExPluginCallbackFn callback);

}  // extern "C"

// Operations.
inline constexpr std::uint32_t kPluginBeginKind = 2;
inline constexpr std::uint32_t kPluginImport = 3;
inline constexpr std::uint32_t kPluginExport = 4;
inline constexpr std::uint32_t kPluginGetText = 5;
inline constexpr std::uint32_t kPluginEnd = 6;
inline constexpr std::uint32_t kPluginDelete = 7;

// Results besides those of the record's operations.
inline constexpr std::int32_t kPluginUnbekannt = -1;   // unknown operation
inline constexpr std::int32_t kPluginListenEnde = -1;  // export: no entity left
inline constexpr std::int32_t kPluginZuKlein = -2;     // header or buffer too small, text cut
inline constexpr std::int32_t kPluginOhneSchluessel = -3;
inline constexpr std::int32_t kPluginPeriode = -4;     // unusable period
inline constexpr std::int32_t kPluginNichtLoeschbar = -5;

// Field mode of a field the library wants exported.
inline constexpr std::uint16_t kPluginFeldGewuenscht = 10;
// The smallest header the export accepts (room for 30 entries).
inline constexpr std::int32_t kPluginExportKopf = 272;
// Where the data area begins in the buffer.
inline constexpr std::int32_t kPluginDatenAnfang = 20;
// The last byte of the header operation 2 reads (the lookup mode of kind 31).
inline constexpr std::int32_t kPluginSuchModusEnde = 28 + 31;

static_assert(sizeof(ImExPluginFeld) == 8 && offsetof(ImExPluginFeld, nOffset) == 4);
static_assert(offsetof(ImExPluginHeader, nVersion) == 4 && offsetof(ImExPluginHeader, nGroesse) == 8 &&
              offsetof(ImExPluginHeader, nPeriode) == 16 && offsetof(ImExPluginHeader, nArt) == 20 &&
              offsetof(ImExPluginHeader, nZeilenArt) == 24 && offsetof(ImExPluginHeader, nFelder) == 28 &&
              offsetof(ImExPluginHeader, aFelder) == 32 && sizeof(ImExPluginHeader) == kPluginExportKopf);
static_assert(offsetof(ImExPluginBuffer, nGroesse) == 8 && sizeof(ImExPluginBuffer) == kPluginDatenAnfang);
