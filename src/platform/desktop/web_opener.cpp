/*
 * Checks an address, then starts xdg-open on it as a child process without waiting for it to end.
 * Open keeps the child's pid in children_, and Reap polls those pids without blocking and forgets
 * the finished ones. Until Reap runs, a child that has ended stays a zombie.
 */
#include "platform/desktop/web_opener.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace ww::desktop {

bool IsWebAddress(std::string_view url) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    size_t rest = 0;
    if (lower(url.substr(0, 7)) == "http://")
        rest = 7;
    else if (lower(url.substr(0, 8)) == "https://")
        rest = 8;
    else
        return false;
    if (url.size() == rest || url[rest] == '/') return false; // no host
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Unsigned, so bytes from 0x80 up pass instead of comparing as negative.
        return u <= 0x20 || u == 0x7f;
    });
}

XdgWebOpener::~XdgWebOpener() {
    Reap();
}

void XdgWebOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        if (log_) log_->Write("not opened: \"" + url + "\" is not an http or https address");
        return;
    }
    // argv takes writable char pointers, hence the copies.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        if (log_) log_->Write("cannot open " + url + ": xdg-open: " + std::strerror(error));
        return;
    }
    children_.push_back(pid);
}

void XdgWebOpener::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // A result of 0 means still running, so the pid stays; ECHILD means there is nothing left
        // to wait for.
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

} // namespace ww::desktop
