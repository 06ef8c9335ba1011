#pragma once
// CBatchUmgebung: the program around the document during a batch run. No
// window exists and nobody can answer, so the document's questions have
// fixed answers: the save question is answered "No" (a document that a
// failed action left modified is closed without writing over its file) and
// no save path is chosen. The "ro" option makes the file read-only as in
// the interface.

#include "document/hdocumgebung.h"

class CBatchUmgebung final : public IHDocUmgebung {
public:
    explicit CBatchUmgebung(bool nurLesen) : m_bNurLesen(nurLesen) {}

    [[nodiscard]] bool IsNurLesenOption() const override { return m_bNurLesen; }
    int FrageSpeichern(const CHDoc& doc) override;
    std::optional<std::filesystem::path> FrageSpeicherPfad(const CHDoc& /*doc*/) override { return std::nullopt; }
    // The Info output context of the closed file goes with it.
    void DatenLeeren() override;

private:
    bool m_bNurLesen;
};

// Installs the environment for the lifetime of the object and puts the one
// before back afterwards.
class CUmgebungInstallation {
public:
    explicit CUmgebungInstallation(IHDocUmgebung& umgebung) : m_pVorher(SetHDocUmgebung(&umgebung)) {}
    ~CUmgebungInstallation() { SetHDocUmgebung(m_pVorher); }
    CUmgebungInstallation(const CUmgebungInstallation&) = delete;
    CUmgebungInstallation& operator=(const CUmgebungInstallation&) = delete;

private:
    IHDocUmgebung* m_pVorher;
};
