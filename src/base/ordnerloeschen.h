#pragma once
// Deleting the files of a folder tree, and starting another program.

#include <filesystem>
#include <string>
#include <vector>

// Deletes every file of the folder and, level by level, of its subfolders;
// names beginning with "." are skipped, and so are entries the user may not
// change (read-only files) and symbolic links, which are never followed or
// removed. At a depth above 0 the folder itself is removed afterwards.
// 0, or -1 when a file cannot be deleted (the walk stops there) or a
// folder cannot be removed.
int DeleteTree(int tiefe, const std::filesystem::path& ordner);
// DeleteTree at depth 0 on the absolute path, so the folder stays. Refuses
// (1) a path shorter than four characters and the root "/".
int DeleteFolderContents(const std::filesystem::path& ordner);

// Starts the program with its arguments as a new process (no shell, no
// inherited descriptors beyond the standard ones); with `warten` waits up
// to 2000 ms for it to end its start. True when the process was created.
bool StartProcess(const std::vector<std::string>& befehl, bool warten);
