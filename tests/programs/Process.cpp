/*
 * Starts another program with pipes in place of its input and output, and lets a test write lines
 * to it, read its lines, signal it and collect its status. The constructor keeps one end of each
 * pipe and closes the program's ends; the destructor closes the input, asks the program to end and
 * waits for it. Reading and waiting both have a time limit, so a program that hangs fails a test
 * instead of blocking it. A process id of 0 means that there is nothing left to signal.
 */
#include "programs/Process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

namespace test {
namespace {

/// Only a program that hangs takes this long.
constexpr std::chrono::milliseconds kPatience{60'000};
constexpr std::chrono::milliseconds kPollTime{5};

// Gives the reading end first, then the writing end. Both close on exec, so a program started
// later does not inherit them and hold a pipe open.
std::array<int, 2> newPipe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    return ends;
}

} // namespace

std::string builtProgram(const std::string& name)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(std::vector<std::string> command, Errors errors)
{
    // The pointers lead into the strings of command, which outlives the call. The list must end
    // with a null.
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const auto [itsInput, input] = newPipe();
    const auto [output, itsOutput] = newPipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not close on exec, so the program keeps these and loses the other
    // ends.
    posix_spawn_file_actions_adddup2(&actions, itsInput, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, itsOutput, STDOUT_FILENO);
    if (errors == Errors::read)
        posix_spawn_file_actions_adddup2(&actions, itsOutput, STDERR_FILENO);
    const int failure = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // While this process held the writing end of the output, reading would never come to its end.
    close(itsInput);
    close(itsOutput);
    input_ = input;
    output_ = output;
    if (failure != 0)
        throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process()
{
    closeInput();
    if (id_ != 0) {
        signal(SIGTERM);
        exitStatus();
    }
    close(output_);
}

void Process::writeLine(const std::string& line) const
{
    const std::string text = line + '\n';
    if (write(input_, text.data(), text.size()) != std::ssize(text))
        throw std::runtime_error("cannot write " + line);
}

void Process::closeInput()
{
    if (input_ >= 0)
        close(std::exchange(input_, -1));
}

std::optional<std::string> Process::readLine() const
{
    // The time limit starts anew with each letter. Text after the last line break is dropped when
    // the output ends.
    std::string line;
    pollfd readable{.fd = output_, .events = POLLIN};
    for (char letter = 0; poll(&readable, 1, kPatience.count()) == 1 && read(output_, &letter, 1) == 1; line += letter)
        if (letter == '\n')
            return line;
    return std::nullopt;
}

std::vector<std::string> Process::readAllLines() const
{
    std::vector<std::string> lines;
    while (auto line = readLine())
        lines.push_back(std::move(*line));
    return lines;
}

void Process::signal(int number) const
{
    if (id_ != 0)
        kill(id_, number);
}

int Process::exitStatus()
{
    int status = 0;
    // Looks every 5 ms without blocking. After 60 seconds the program is killed, and the loop goes
    // on until it is reaped, which gives -1.
    for (std::chrono::milliseconds waited{}; waitpid(id_, &status, WNOHANG) == 0; waited += kPollTime) {
        if (waited > kPatience)
            signal(SIGKILL);
        std::this_thread::sleep_for(kPollTime);
    }
    // Once reaped, the id may be given to another process, so it must not be signalled again.
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace test
