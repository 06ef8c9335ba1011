#pragma once
// CAsciArchiv: the file a document's Serialize works on, either the file
// being read (its bytes in chunks, its length) or the file being written
// (the bytes collected for it; the document puts them on disk in one step
// when the write is complete).

#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <utility>

class CAsciArchiv {
public:
    // An archive that reads from the stream; `laenge` is the file's length.
    static CAsciArchiv ZumLesen(std::istream& quelle, std::uint64_t laenge) { return CAsciArchiv(&quelle, laenge); }
    // An archive that collects the bytes to be written, in the memory of
    // `puffer` (its contents are dropped).
    static CAsciArchiv ZumSchreiben(std::string puffer = {})
    {
        CAsciArchiv archiv(nullptr, 0);
        archiv.m_Bytes = std::move(puffer);
        archiv.m_Bytes.clear();
        return archiv;
    }

    [[nodiscard]] bool IsStoring() const { return m_pQuelle == nullptr; }
    [[nodiscard]] bool IsLoading() const { return m_pQuelle != nullptr; }

    // Reading: the length of the file.
    [[nodiscard]] std::uint64_t GetLength() const { return m_nLaenge; }
    // Reading: fills the buffer from the file and returns the number of bytes
    // read; 0 at the end of the file or after a read error.
    std::size_t Read(std::span<char> puffer);
    // Reading: true when reading from the file failed (not at its end).
    [[nodiscard]] bool IsFehler() const { return m_bFehler; }

    // Writing: appends the bytes as they are.
    void Write(std::string_view bytes) { m_Bytes.append(bytes); }
    // Writing: every byte written so far.
    [[nodiscard]] const std::string& GetBytes() const { return m_Bytes; }
    // Writing: the bytes, taken out of the archive (for their memory).
    [[nodiscard]] std::string NimmBytes() { return std::move(m_Bytes); }

private:
    CAsciArchiv(std::istream* quelle, std::uint64_t laenge) : m_pQuelle(quelle), m_nLaenge(laenge) {}

    std::istream* m_pQuelle;
    std::uint64_t m_nLaenge;
    bool m_bFehler = false;
    std::string m_Bytes;
};
