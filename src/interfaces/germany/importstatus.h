#pragma once
// Where an import shows its progress: the category text of the record being
// read and the number of the line.

#include <string>

class IImportStatus {
public:
    virtual ~IImportStatus() = default;
    virtual void SetInfo(const std::string& text) = 0;
    virtual void SetZeilennummer(const std::string& text) = 0;
};
