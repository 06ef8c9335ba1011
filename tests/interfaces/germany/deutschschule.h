#pragma once
// The fixture school as the German interfaces see it: school number 1234,
// a school year of two weeks, and lessons that show the cases of the
// statistics file, and the program's settings: a single lesson, two coupled lessons (one with a class
// of another school), a lesson not counted in the statistics ('-'), a
// lesson of a placeholder teacher and one without subject.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/happ.h"
#include "interfaces/germany/importstatus.h"
#include "support/fixture.h"

class CUnt;

// What an import page would show, call by call.
struct ImportStatusProtokoll : IImportStatus {
    void SetInfo(const std::string& text) override { info.push_back(text); }
    void SetZeilennummer(const std::string& text) override { zeilen.push_back(text); }
    std::vector<std::string> info;
    std::vector<std::string> zeilen;
};

class DeutschSchulTest : public SchulTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The lessons of the school.
    void Unterrichte();
    // The file's bytes.
    static std::string Lesen(const std::filesystem::path& datei);
    // A golden file of the folder tests/interfaces/germany/golden.
    static std::string Golden(const std::string& name);

    CLe* m_pFragezeichen = nullptr;
    // The settings the pages remember.
    std::unique_ptr<CHApp> m_pApp;
};
