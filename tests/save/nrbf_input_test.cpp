// The format's pieces as both readers read them: texts are checked to be UTF-8 however long they
// are and wherever a stray byte stands, whether the file ends right after them or goes on.

#include "save/nrbf_input.hpp"

#include <gtest/gtest.h>
#include <string>

namespace ww::nrbf {
namespace {

// A text record's length and bytes, then `after` bytes of something else.
std::vector<uint8_t> TextThen(const std::string& text, std::size_t after) {
    std::vector<uint8_t> bytes{uint8_t(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.insert(bytes.end(), after, uint8_t(0xFF));
    return bytes;
}

bool ReadsAsText(const std::string& text, std::size_t after) {
    const std::vector<uint8_t> bytes = TextThen(text, after);
    Input in(bytes, ReadLimits{});
    try {
        return in.Text("a string") == text;
    } catch (const FormatError&) {
        return false;
    }
}

TEST(NrbfInput, AStrayByteAnywhereInATextOfAnyLengthIsNotText) {
    for (std::size_t length = 1; length <= 40; ++length)
        for (std::size_t at = 0; at < length; ++at)
            for (const std::size_t after : {std::size_t(0), std::size_t(16)}) {
                std::string text(length, 'a');
                text[at] = char(0xFF);
                EXPECT_FALSE(ValidUtf8(text)) << length << " " << at;
                EXPECT_FALSE(ReadsAsText(text, after)) << length << " " << at << " " << after;
                std::string plain(length, 'a');
                EXPECT_TRUE(ReadsAsText(plain, after)) << length << " " << after;
                // A two-byte character there instead is text.
                if (at + 1 < length) {
                    plain.replace(at, 2, "\xC3\xA9");
                    EXPECT_TRUE(ValidUtf8(plain)) << length << " " << at;
                    EXPECT_TRUE(ReadsAsText(plain, after)) << length << " " << at << " " << after;
                }
            }
}

} // namespace
} // namespace ww::nrbf
