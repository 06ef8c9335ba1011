#pragma once
// Starts a program as a child process for the tests that run the horix
// program itself: its arguments and environment as given, its working
// folder `ordner`, its stderr into `fehlerDatei`. The child's id, or -1.

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

inline pid_t ProzessStarten(std::vector<std::string> args, std::vector<std::string> umgebung,
                            const std::filesystem::path& ordner, const std::filesystem::path& fehlerDatei)
{
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : umgebung) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int fd = ::open(fehlerDatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0 || ::chdir(ordner.c_str()) != 0) ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    return kind;
}
