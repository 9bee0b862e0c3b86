/*
 * Spawns a program with two pipes, sends it lines, reads its output line by line, and kills or
 * reaps it. Output passes through a buffer that keeps whatever follows the first newline for the
 * next read. Once the exit has been collected, neither Kill nor the destructor signals the pid,
 * which the system may have reused. The object owns the process and both descriptors, so it cannot
 * be copied, and destroying it kills a child not yet waited for.
 */
#pragma once

// A program run as a child process with pipes to its standard input and output, for tests that
// drive the game from outside or kill it mid-way. Lines are read with a deadline.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ww::testing {

class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    // Starts `argv`; its standard error goes to `errorFile` (or is dropped when empty).
    explicit ChildProcess(const std::vector<std::string>& argv, const std::string& errorFile = "") {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO,
                                         errorFile.empty() ? "/dev/null" : errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The child needs only the duplicates on its standard streams. If it kept in[1], its own
        // copy of the write end would stop it from seeing the end of its input.
        for (int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        // The pointers borrow the strings of argv, which outlive the call, and a null pointer must
        // end the array. args[0] is taken as a path without a search in PATH, so argv must hold at
        // least the program.
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        // Only the parent's ends remain open here. Were out[1] still open, ReadLine would never
        // reach the end of the output.
        toChild_ = in[1];
        fromChild_ = out[0];
        if (spawned != 0) {
            // The destructor does not run when the constructor throws, so the pipes are closed
            // here. posix_spawn returns its error code, hence strerror(spawned) and not errno.
            Close();
            throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
        }
        started_ = Clock::now();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        Close();
    }

    Clock::time_point started() const { return started_; }

    bool Send(const std::string& line) {
        const std::string text = line + "\n";
        std::size_t done = 0;
        // A write may take only part of the text, so done marks where the next one continues.
        while (done < text.size()) {
            const ssize_t n = ::write(toChild_, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += std::size_t(n);
        }
        return true;
    }
    void CloseInput() {
        if (toChild_ >= 0) ::close(toChild_);
        toChild_ = -1;
    }

    // The next line of output, or nothing at the end of the output or at `deadline`.
    std::optional<std::string> ReadLine(Clock::time_point deadline = Clock::time_point::max()) {
        while (true) {
            // Buffered lines come before any check of the deadline or the end. After one read of
            // "ab\ncd\n", this call returns ab and the next returns cd without touching the pipe.
            if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            if (eof_) return std::nullopt;
            int wait = -1;
            if (deadline != Clock::time_point::max()) {
                // Rounded down to whole milliseconds, so 0.6 ms left counts as 0 and ends the
                // wait. Without a deadline, wait stays -1 and poll blocks.
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                if (left.count() <= 0) return std::nullopt;
                wait = int(left.count());
            }
            pollfd p{fromChild_, POLLIN, 0};
            const int ready = ::poll(&p, 1, wait);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) return std::nullopt;
            char chunk[4096];
            const ssize_t n = ::read(fromChild_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // The next round finds no newline and returns nothing; a last piece without a
                // newline stays in the buffer and is not reported as a line.
                eof_ = true;
                continue;
            }
            buffer_.append(chunk, std::size_t(n));
        }
    }

    void Kill() {
        if (pid_ > 0 && !exited_) ::kill(pid_, SIGKILL);
    }
    // The exit status as waitpid gives it.
    int Wait() {
        // A child can be reaped only once, so later calls return the stored status.
        if (exited_) return status_;
        while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        exited_ = true;
        return status_;
    }

private:
    void Close() {
        for (int* fd : {&toChild_, &fromChild_})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
    }

    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    std::string buffer_;
    bool eof_ = false, exited_ = false;
    int status_ = 0;
    Clock::time_point started_;
};

} // namespace ww::testing
