/*
 * Reads a whole content file into memory, turning each failure it detects into a ContentError with
 * the file's name and a reason. The cheap checks on the path and size come before the file is
 * opened, and the check of the text comes last.
 */
#include "view/content_loader.hpp"

#include <cstdio>
#include <system_error>

namespace ww::view {

namespace {

// Far beyond any scene or catalogue (the largest is some 200 KiB): a larger file is a mistake.
constexpr std::uintmax_t kMaxContentBytes = 64u << 20;

} // namespace

// Returns the reason for refusal, or nothing if the text passes. Only the first byte is looked at,
// and an empty text passes.
std::optional<std::string> NotContentText(const std::string& text) {
    if (!text.empty() && text[0] == '\0') return "the file starts with a NUL byte: it is not a text file";
    return std::nullopt;
}

std::string ReadContentFile(const std::filesystem::path& file) {
    const std::string shown = file.string();
    std::error_code ec;
    // Asked first, because a folder also exists and would pass the next check.
    if (std::filesystem::is_directory(file, ec)) throw ContentError(shown, "", "is a folder, not a file");
    if (!std::filesystem::exists(file, ec))
        throw ContentError(shown, "", "cannot open the file: there is no such file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxContentBytes)
        throw ContentError(shown, "",
                           "the file is " + std::to_string(size) + " bytes, more than a content file can be");
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) throw ContentError(shown, "", "cannot open the file");
    std::string text;
    // Only a hint to avoid regrowth; the loop below reads to the end whatever the size said.
    if (!ec) text.reserve(std::size_t(size));
    char chunk[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        text.append(chunk, n);
    // Must be asked before fclose, after which the stream may not be used. A short read alone does
    // not tell an error from the end of the file.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) throw ContentError(shown, "", "cannot read the file");
    if (auto why = NotContentText(text)) throw ContentError(shown, "", *why);
    return text;
}

} // namespace ww::view
