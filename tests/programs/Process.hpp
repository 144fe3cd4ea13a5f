// Another program, with pipes to its input and from its output. It is killed if it outlives this object.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test {

/// The path of a program that is built beside the tests.
std::string builtProgram(const std::string& name);

class Process {
public:
    /// Whether what the program writes to stderr is read along with its output, or goes where the test's own goes.
    enum class Errors { passOn, read };

    explicit Process(std::vector<std::string> command, Errors errors = Errors::passOn);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }

    void writeLine(const std::string& line) const;
    void closeInput();
    /// Nothing at the end of the output, or when the program stays silent for far too long.
    std::optional<std::string> readLine() const;
    std::vector<std::string> readAllLines() const;

    void signal(int number) const;
    /// Waits for the end. The status is -1 if a signal killed the program, or if it would not end.
    int exitStatus();

private:
    pid_t id_ = 0;
    int input_ = -1;
    int output_ = -1;
};

} // namespace test
