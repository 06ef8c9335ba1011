#pragma once
// The file a document keeps open after it was loaded, so that another
// program instance cannot take it at the same time: opened for reading and
// writing, with an exclusive lock or, on request, a shared one (so that
// shared holders may hold it together, but no exclusive holder).

#include <filesystem>

class CGehalteneDatei {
public:
    CGehalteneDatei() = default;
    ~CGehalteneDatei() { Schliessen(); }
    CGehalteneDatei(const CGehalteneDatei&) = delete;
    CGehalteneDatei& operator=(const CGehalteneDatei&) = delete;

    // Opens and locks the file, closing one held before. False when the file
    // cannot be opened for reading and writing or is locked by another holder.
    bool Oeffnen(const std::filesystem::path& pfad, bool exklusiv);
    void Schliessen();
    [[nodiscard]] bool IsOffen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
